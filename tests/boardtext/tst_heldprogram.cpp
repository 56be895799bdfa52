// The lines a memory image holds, as an editor shows them and a Memory save
// writes them back: every file the board's firmware saved keeps every byte
// of every line that stands as it was shown, machine code and all, and a
// line of machine code that changed is found before its bytes are lost.
#include "boardcases.h"
#include "boardsaves.h"
#include "boardtext/heldprogram.h"
#include "boardtext/ijpkmodule.h"
#include "boardtext/programfile.h"
#include "boardtext/programimage.h"
#include "boardtext/programsave.h"
#include "testfiles.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace IJPKModule;

namespace {

// The program an editor opened on the file shows, as the palette reads it.
QString Shown(const QByteArray& file)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("0.bin"));
    if (!TestFiles::WriteAll(path, file))
        return QStringLiteral("(not written)");
    const ProgramLoad load = LoadIJPK(path, 0, false, Doubts::TakeLikely);
    return load.form == ProgramForm::MemoryImage ? U16toU8(load.text, true) : QStringLiteral("(not an image)");
}

QByteArray SavedImage(const QString& text, const HeldProgram& held)
{
    const ProgramImage image = ConvertLinesToMem(held.ImageLines(text));
    return image.isValid() ? image.image : image.refusal.toUtf8();
}

} // namespace

class TestHeldProgram : public QObject {
    Q_OBJECT
private slots:
    // Every file the board's SAVE wrote and its LOAD took (random programs
    // of every length it saves, with machine code and code 0, 10 and 13 in
    // REMs and strings): left as shown, the image holds its bytes exactly;
    // a line added is typed, and every held line stays as it was.
    void everyBoardSaveKeepsItsBytesAsShown()
    {
        int held = 0;
        for (const BoardSave& save : BoardSaves()) {
            if (!save.loaded || save.file.isEmpty())
                continue;
            const QByteArray name = QByteArray::number(save.file.size()) + " bytes: " + save.file.toHex();
            const HeldProgram program = HeldProgram::FromSlot(save.file, 0);
            QVERIFY2(!program.isEmpty(), name.constData());
            const QString shown = Shown(save.file);
            QCOMPARE(SavedImage(shown, program).toHex(), save.file.leftJustified(kProgramImageSize, '\0').toHex());
            QVERIFY2(program.FirstLineLost(shown) == 0, name.constData());
            QVERIFY2(FirstLineChangedByImage(shown, program).line < 0, name.constData());
            const QList<LineRecord> records = ImageRecords(save.file, 0);
            if (records.constLast().number < kLargestLineNumber && save.file.size() <= kProgramImageSize - 8) {
                const QByteArray added = SavedImage(shown + QStringLiteral("32767 END\n"), program);
                const QList<LineRecord> withEnd = records + QList<LineRecord>{{kLargestLineNumber, "END"}};
                QCOMPARE(ImageRecords(added, 0), withEnd);
            }
            ++held;
        }
        QVERIFY(held > 200);
    }

    // A line of machine code changed, split or removed in the editor would
    // lose its bytes: it is found, by its number; an ordinary line changed,
    // or one that shows its held line again, loses nothing.
    void aChangedLineOfMachineCodeIsFound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("lost");
        QTest::newRow("code 0: its line changed") << "code0-in-rem" << "789\n" << "789X\n" << 30;
        QTest::newRow("code 0: its line removed") << "code0-in-rem" << u"30 REM 0\u010023456789\n"_qs << "" << 30;
        QTest::newRow("code 0: another line changed") << "code0-in-rem" << "\"HI\"" << "\"HI\":A=1" << 0;
        QTest::newRow("code 0: its number typed again after it")
            << "code0-in-rem" << "789\n" << "789\n30 REM\n" << 30;
        QTest::newRow("code 10: its first part changed") << "code10-in-rem" << "REM A\n" << "REM AZ\n" << 10;
        QTest::newRow("code 10: its parts joined") << "code10-in-rem" << "REM A\nBC" << "REM ABC" << 10;
        QTest::newRow("code 10: a line added") << "code10-in-rem" << "30 END\n" << "30 END\n40 END\n" << 0;
        QTest::newRow("code 13: its second part changed") << "code13-in-rem" << "\nBC\n" << "\nBD\n" << 10;
        QTest::newRow("CR LF: a comment after it changed") << "crlf-in-rem" << "TWO" << "TWO!" << 0;
        QTest::newRow("CR LF: its second part changed") << "crlf-in-rem" << "\nC\n" << "\nCD\n" << 10;
        QTest::newRow("code 9: its line changed") << "code9-in-string" << "B\"\n" << "BC\"\n" << 10;
        QTest::newRow("code 9: the other line changed") << "code9-in-string" << "END" << "STOP" << 0;
    }
    void aChangedLineOfMachineCodeIsFound()
    {
        QFETCH(QString, name);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, lost);
        const BoardCase board = BoardCaseNamed(name);
        QVERIFY(board.loaded);
        const HeldProgram program = HeldProgram::FromSlot(board.file, 0);
        const QString shown = Shown(board.file);
        QCOMPARE(program.FirstLineLost(shown), 0);
        QVERIFY2(shown.contains(from), qPrintable(shown));
        const QString edited = QString(shown).replace(from, to);
        QCOMPARE(program.FirstLineLost(edited), lost);
        // Once saved so, the slot holds the lines that stood: none is lost.
        QCOMPARE(program.KeptIn(edited).FirstLineLost(edited), 0);
        QCOMPARE(SavedImage(edited, program.KeptIn(edited)), SavedImage(edited, program));
    }

    // A slot the board's LOAD does not take as it stands, its first record
    // broken, holds no lines.
    void aSlotTheBoardsLoadRefusesHoldsNoLines()
    {
        for (const QString& name : BoardCaseNames()) {
            const BoardCase board = BoardCaseNamed(name);
            QCOMPARE(HeldProgram::FromSlot(board.file, 0).isEmpty(), board.loadedBytes == 0);
        }
    }

    // A damaged slot (its line numbers POKEd out of order: the board's LOAD
    // refuses it) still opens as the records it holds: left as shown, every
    // one is saved as it is held, a code 9 in a string too, not typed as two
    // blanks.
    void aDamagedSlotKeepsTheBytesOfItsRecordsAsShown_data()
    {
        QTest::addColumn<QByteArray>("file");
        // 10 PRINT "A<9>B", 20 END, 5 END: 5 follows 20.
        QTest::newRow("a code 9 in a string, line 5 after line 20")
            << QByteArray::fromHex("0a000c5052494e542022410942220000"
                                   "140004454e440000050004454e4400000000");
        int damaged = 0;
        for (const BoardSave& save : BoardSaves()) {
            if (save.loaded || CheckMemImage(save.file, 0).shape != ImageShape::Damaged)
                continue;
            QTest::addRow("board save of %d bytes", int(save.file.size())) << save.file;
            ++damaged;
        }
        QVERIFY(damaged > 20);
    }
    void aDamagedSlotKeepsTheBytesOfItsRecordsAsShown()
    {
        QFETCH(QByteArray, file);
        QCOMPARE(CheckMemImage(file, 0).shape, ImageShape::Damaged);
        const HeldProgram program = HeldProgram::FromSlot(file, 0);
        QVERIFY(!program.isEmpty());
        QList<LineRecord> records = ImageRecords(file, 0);
        std::ranges::stable_sort(records, {}, &LineRecord::number);
        const QString shown = Shown(file);
        QCOMPARE(ImageRecords(SavedImage(shown, program), 0), records);
        QCOMPARE(program.FirstLineLost(shown), 0);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestHeldProgram)
#include "tst_heldprogram.moc"

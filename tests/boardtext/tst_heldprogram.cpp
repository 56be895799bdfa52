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
#include <optional>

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

// The program shown of file with from made to; as shown where from is
// empty; nothing where the program does not show from.
std::optional<QString> ShownEdited(const QByteArray& file, const QString& from, const QString& to)
{
    const QString shown = Shown(file);
    if (from.isEmpty())
        return shown;
    if (!shown.contains(from))
        return std::nullopt;
    return QString(shown).replace(from, to);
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
        QTest::newRow("code 10: its first part changed") << "code10-in-rem" << "REM A\n" << "REM AZ\n" << 10;
        QTest::newRow("code 10: its parts joined") << "code10-in-rem" << "REM A\nBC" << "REM ABC" << 10;
        QTest::newRow("code 10: a line added") << "code10-in-rem" << "30 END\n" << "30 END\n40 END\n" << 0;
        QTest::newRow("code 13: its second part changed") << "code13-in-rem" << "\nBC\n" << "\nBD\n" << 10;
        QTest::newRow("CR LF: a comment after it changed") << "crlf-in-rem" << "TWO" << "TWO!" << 0;
        QTest::newRow("CR LF: its second part changed") << "crlf-in-rem" << "\nC\n" << "\nCD\n" << 10;
        QTest::newRow("CR LF and a last CR: a line added") << "crlf-and-cr-in-rem" << "30 END\n" << "30 END\n40 END\n"
                                                           << 0;
        QTest::newRow("CR LF and a last CR: its second part changed")
            << "crlf-and-cr-in-rem" << "\nDE\n" << "\nDF\n" << 10;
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

    // A line that stands as it was shown, but that the memory image would
    // not hold where it stood: a later line of its number replaces it (one
    // the board holds, its number POKEd, or one typed), or the image puts it
    // into the order of the numbers (its number POKEd below the one before).
    // It is found by its number, in the order the slot held the lines. Once
    // saved so, the slot holds the lines where the image put them: none is
    // found again.
    void aLineNotKeptWhereItStoodIsFound_data()
    {
        using Change = HeldProgram::PlaceChange;
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("from");  // empty: the program as shown
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("after");
        QTest::newRow("132 given twice") << "number-given-twice" << "" << "" << int(Change::Replaced) << 132 << 0;
        QTest::newRow("132 given twice alike") << "number-given-twice-alike" << "" << "" << int(Change::Replaced)
                                               << 132 << 0;
        QTest::newRow("132 given twice, the later removed")
            << "number-given-twice" << "132 PRINT 2\n" << "" << int(Change::None) << 0 << 0;
        QTest::newRow("132 given twice, the later given 140")
            << "number-given-twice" << "132 PRINT 2" << "140 PRINT 2" << int(Change::None) << 0 << 0;
        QTest::newRow("5 after 20") << "number-out-of-order" << "" << "" << int(Change::Moved) << 5 << 20;
        QTest::newRow("5 after 20, a line added") << "number-out-of-order" << "5 END\n" << "5 END\n40 END\n"
                                                  << int(Change::Moved) << 5 << 20;
        QTest::newRow("5 after 20, given 30") << "number-out-of-order" << "5 END" << "30 END" << int(Change::None)
                                              << 0 << 0;
        QTest::newRow("code 0: its number typed again after it")
            << "code0-in-rem" << "789\n" << "789\n30 REM\n" << int(Change::Replaced) << 30 << 0;
        QTest::newRow("an ordinary line's number typed again after it")
            << "code10-in-rem" << "30 END\n" << "30 END\n20 STOP\n" << int(Change::Replaced) << 20 << 0;
        QTest::newRow("code 10: a line added") << "code10-in-rem" << "30 END\n" << "30 END\n40 END\n"
                                               << int(Change::None) << 0 << 0;
        QTest::newRow("CR LF and a last CR, as shown") << "crlf-and-cr-in-rem" << "" << "" << int(Change::None)
                                                       << 0 << 0;
    }
    void aLineNotKeptWhereItStoodIsFound()
    {
        QFETCH(QString, name);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, kind);
        QFETCH(int, line);
        QFETCH(int, after);
        const BoardCase board = BoardCaseNamed(name);
        const HeldProgram program = HeldProgram::FromSlot(board.file, 0);
        QVERIFY(!program.isEmpty());
        const std::optional<QString> shownEdited = ShownEdited(board.file, from, to);
        QVERIFY2(shownEdited, qPrintable(Shown(board.file)));
        const QString& edited = *shownEdited;
        const HeldProgram::PlaceChange change = program.FirstLineOutOfPlace(edited);
        QCOMPARE(int(change.kind), kind);
        QCOMPARE(change.line, line);
        QCOMPARE(change.after, after);
        QCOMPARE(program.FirstLineLost(edited), 0);
        QCOMPARE(int(program.KeptIn(edited).FirstLineOutOfPlace(edited).kind), int(HeldProgram::PlaceChange::None));
    }

    // A line the board holds with code 10 or 13 in its text shows as two
    // lines or more, which a text file holds as lines of their own: found,
    // by its number, while it stands as it was shown.
    void aLineShownCutIsFound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("from");  // empty: the program as shown
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("line");
        QTest::newRow("code 10") << "code10-in-rem" << "" << "" << 10;
        QTest::newRow("code 13") << "code13-in-rem" << "" << "" << 10;
        QTest::newRow("CR LF") << "crlf-in-rem" << "" << "" << 10;
        QTest::newRow("CR LF and a last CR") << "crlf-and-cr-in-rem" << "" << "" << 10;
        QTest::newRow("code 10, a line added") << "code10-in-rem" << "30 END\n" << "30 END\n40 END\n" << 10;
        QTest::newRow("code 10, its first part changed") << "code10-in-rem" << "REM A\n" << "REM AZ\n" << 0;
        QTest::newRow("code 0") << "code0-in-rem" << "" << "" << 0;
        QTest::newRow("code 9") << "code9-in-string" << "" << "" << 0;
    }
    void aLineShownCutIsFound()
    {
        QFETCH(QString, name);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, line);
        const BoardCase board = BoardCaseNamed(name);
        QVERIFY(board.loaded);
        const std::optional<QString> edited = ShownEdited(board.file, from, to);
        QVERIFY2(edited, qPrintable(Shown(board.file)));
        QCOMPARE(HeldProgram::FromSlot(board.file, 0).FirstLineShownCut(*edited), line);
    }

    // A slot the board's LOAD does not take as it stands, its first record
    // broken, holds no lines; a damaged one (its records whole, a line
    // number out of order) holds its records.
    void aSlotTheBoardsLoadRefusesHoldsNoLines()
    {
        for (const QString& name : BoardCaseNames()) {
            const BoardCase board = BoardCaseNamed(name);
            const bool damaged = CheckMemImage(board.file, 0).shape == ImageShape::Damaged;
            QCOMPARE(HeldProgram::FromSlot(board.file, 0).isEmpty(), board.loadedBytes == 0 && !damaged);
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

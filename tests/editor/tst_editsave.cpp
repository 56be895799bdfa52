// Saving from the editor in every save type: the names and types the dialog
// offers, the file written (the pictures by their signatures), the file and
// title the editor keeps, what a cancelled or failed save leaves, and every
// form the editor reads opened again by the palette as the same program, a
// save that would not give the program back asked about first; and the
// memory-stack menu's slots, Append, Insert and Delete, byte for
// byte, a slot the board's own LOAD refuses as no stack's; and the board's
// own files opened, edited and saved again as its firmware saves them after
// the same edit, machine code kept in every line the user left.
#include "boardcases.h"
#include "boardsaves.h"
#include "editorfixture.h"
#include "filesizelimit.h"
#include "machinefiles.h"
#include "simulatorport.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include "boardtext/programimage.h"
#include "boardtext/programsave.h"
#include "boardtext/webemulator.h"
#include "controls/ijlistef.h"
#include "controls/txbbb.h"
#include "menuchoice.h"
#include "palette/toolwin.h"
#include "services/filetypes.h"
#include "services/localize.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace {

// 64 KiB of a flash dump: random data, then erased pages. No stack.
QByteArray DataThenErasedPages(quint32 seed)
{
    QByteArray binary(20000, Qt::Uninitialized);
    QRandomGenerator(seed).fillRange(reinterpret_cast<quint32*>(binary.data()), binary.size() / 4);
    return binary + QByteArray(65536 - binary.size(), char(0xFF));
}

// The editor File > Open in the palette opens the file in.
// The tool palette, with the editor windows it opens files in.
std::unique_ptr<toolwin> EditorPalette()
{
    EditWin::Register();
    toolwin::Register();
    return std::unique_ptr<toolwin>(toolwin::instance());
}

EditWin* OpenedEditor(toolwin& palette, const QString& path)
{
    ProgramEditor* opened = palette.DoFileOpen(path);
    return opened ? static_cast<EditWin*>(opened->editorWindow()) : nullptr;
}

// The same for a file first written with content, as the board's SAVE or
// another program left it; none when it could not be written.
EditWin* OpenedEditor(toolwin& palette, const QString& path, const QByteArray& content)
{
    return TestFiles::WriteAll(path, content) ? OpenedEditor(palette, path) : nullptr;
}

const QString kProgram = QStringLiteral("10 PRINT \"\u01B1\"\n20 END");

QByteArray Image(const QByteArray& program)
{
    return IJPKModule::ConvertBasicToMem(program).image;
}

const QByteArray kEmptySlot(1024, char(0xFF));

// "10 PRINT \"HI\"", "20 END", "30 REM 0123456789" with its "1" and "2"
// POKEd to 0 (machine code in a REM), as the board's SAVE wrote it: 40
// bytes, which its LOAD loads and RUN runs.
const QByteArray kBoardSavedRemCode = QByteArray::fromHex("0a000a5052494e542022484922001400"
                                                          "04454e4400001e000e52454d20300000"
                                                          "3334353637383900");

constexpr int kBoardAnswerMs = 10000;

// The program the board holds after LOAD of the bytes kept as its slot
// file, as "number text" lines: the board is the simulator, or the program
// it relays to (HALVICK_BOARD_COMMAND names the board's own firmware, whose
// console build keeps slot n as the file n.bin).
QByteArray LoadedByTheBoard(const QByteArray& slotFile)
{
    SimulatorPort board;
    if (const QString failed = board.open(); !failed.isEmpty())
        return "(no board: " + failed.toUtf8() + ')';
    if (!board.sim.setSlotFile(0, slotFile))
        return "(the slot file was not kept)";
    if (!board.type("LOAD 0", kBoardAnswerMs))
        return "(the board did not take LOAD 0)";
    return board.sim.programText();
}

// The 1024 bytes of a stack's slot, which the board is given as one of its own.
QByteArray SlotOf(const QByteArray& stack, int slot)
{
    return stack.mid(stack.size() - (slot + 1) * 1024, 1024);
}

// Types keys into the editor right after the first place its program holds
// `after`, as the user does with the caret put there.
bool TypeAfter(EditWin* editor, const QString& after, const QString& keys)
{
    const qsizetype at = editor->ProgramText().indexOf(after);
    if (at < 0)
        return false;
    QTextCursor cursor = editor->ListEF->textCursor();
    cursor.setPosition(int(at + after.size()));
    editor->ListEF->setTextCursor(cursor);
    QTest::keyClicks(editor->ListEF, keys);
    return true;
}

// Ctrl+S in the editor's text, the window in front as the user has it.
bool PressCtrlS(EditWin* editor)
{
    QApplication::setActiveWindow(editor);
    editor->ListEF->setFocus();
    if (!QTest::qWaitForWindowActive(editor))
        return false;
    QTest::keyClick(editor->ListEF, Qt::Key_S, Qt::ControlModifier);
    return true;
}

// The 1024 bytes of a program the board saved only as far as it goes.
QByteArray WholeSlot(const QByteArray& saved)
{
    return saved.leftJustified(1024, '\0');
}

// What the board's own SAVE writes for the program typed into it.
QByteArray SavedByTheBoard(const QList<QByteArray>& lines)
{
    SimulatorPort board;
    if (!board.open().isEmpty())
        return {};
    for (const QByteArray& line : lines) {
        if (!board.type(line, kBoardAnswerMs))
            return {};
    }
    if (!board.type("SAVE 0", kBoardAnswerMs))
        return {};
    QByteArray saved;
    if (!QTest::qWaitFor([&] { return !(saved = board.sim.slotFile(0)).isEmpty(); }, kBoardAnswerMs))
        return {};
    return saved;
}

} // namespace

class TestEditSave : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::UseCleanStandardPaths();
        QVERIFY(TestEnvironment::RegisterBoardFonts() > 0);
    }
    void init() { mFixture = std::make_unique<EditorFixture>(); }
    void cleanup() { mFixture.reset(); }

    void everySaveTypeWritesItsForm_data()
    {
        QTest::addColumn<int>("saveType");
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<bool>("bound");
        QTest::newRow("ASCII (CRLF)") << 0 << "Untitled.TXT" << "a.TXT" << "TXTBASIC"
                                      << QByteArray("10 PRINT \"\xB1\"\r\n20 END\r\n") << true;
        QTest::newRow("UTF-16") << 1 << "Untitled.TXT" << "b.TXT" << "TXTBASIC" << QByteArray("\xFF\xFE" "1\0" "0\0", 6)
                                << true;
        QTest::newRow("UTF-8") << 2 << "Untitled.TXT" << "c.TXT" << "TXTBASIC"
                               << QByteArray("\xEF\xBB\xBF" "10 PRINT \"\xC6\xB1\"\n20 END\n") << true;
        QTest::newRow("ASCII (LF)") << 3 << "Untitled.TXT" << "d.TXT" << "TXTBASIC"
                                    << QByteArray("10 PRINT \"\xB1\"\n20 END\n") << true;
        QTest::newRow("Memory") << 4 << "Untitled0.bin" << "e.bin" << "Memoy TYPE"
                                << Image("10 PRINT \"\xB1\"\n20 END\n") << true;
        QTest::newRow("HTML") << 5 << "Untitled.html" << "f.html" << "TXTHTML" << QByteArray("<") << false;
        // The pictures begin with their formats' signatures.
        QTest::newRow("JPEG") << 6 << "Untitled.JPG" << "g.JPG" << "JPEGTYPE" << QByteArray("\xFF\xD8\xFF") << false;
        QTest::newRow("PNG") << 7 << "Untitled.PNG" << "h.PNG" << "PNGTYPE" << QByteArray("\x89PNG\r\n\x1A\n")
                             << false;
        QTest::newRow("TIFF") << 8 << "Untitled.TIF" << "i.TIF" << "TIFFTYPE" << QByteArray("II*\0", 4) << false;
        QTest::newRow("web emulator shortcut") << 9 << "Untitled" << "j" << "Url TYPE" << QByteArray("[") << false;
    }

    void everySaveTypeWritesItsForm()
    {
        QFETCH(int, saveType);
        QFETCH(QString, suggested);
        QFETCH(QString, chosen);
        QFETCH(QString, filter);
        QFETCH(QByteArray, start);
        QFETCH(bool, bound);
        EditWin* editor = mFixture->Make(1);
        editor->SetProgramText(kProgram + u'\n');
        editor->SaveTypePU()->setCurrentIndex(saveType);
        QCOMPARE(editor->SaveBB()->text(), saveType >= 5 ? QStringLiteral("Exp.  ") : QStringLiteral("Save  "));
        const QString path = mFixture->Path(chosen);
        mFixture->messages.saveChoices.enqueue({path, filter});
        QCOMPARE(editor->DoSave(), true);
        const FileDialogRequest& dialog = mFixture->messages.fileDialogs.constLast();
        QCOMPARE(dialog.suggestedName, suggested);
        QCOMPARE(dialog.title, QStringLiteral("Save"));
        QCOMPARE(dialog.prompt, QStringLiteral("Please select save directory and file name..."));
        const QString written = saveType == 9 ? path + QStringLiteral(".url") : path;
        QVERIFY(QFileInfo::exists(written));
        QVERIFY(TestFiles::ReadAll(written).startsWith(start));
        QCOMPARE(editor->Document().mFile, bound ? written : QString());
        QCOMPARE(editor->windowTitle(), bound ? chosen + QStringLiteral(" (1)") : QStringLiteral("Untitled01 (1)"));
        editor->CheckDirty();
        // An export is no save of the program: it stays unsaved.
        QCOMPARE(editor->Document().mDirty, !bound);
        if (saveType == 9) {
            // The shortcut's address carries the program, as the web emulator reads it.
            const std::optional<QString> url = IJPKModule::RAVarURLInShortcut(TestFiles::ReadAll(written), filter);
            QVERIFY(url.has_value());
            QCOMPARE(IJPKModule::MakeRAVarToAsc(*url, IJPKModule::RAVarBaseURL(0)),
                     QByteArray("10 PRINT \"\xB1\"\n20 END\n"));
        }
    }

    // A Memory save holds the lines the board holds after they are typed,
    // their numbers read as the board reads them: the bytes are those of the
    // board's own SAVE of the same lines. A number the board keeps no line
    // for is refused by its line, and nothing is written.
    void aMemorySaveHoldsTheLinesAsTheBoardStoresThem()
    {
        EditWin* editor = mFixture->Make(1);
        editor->SetProgramText(u"11 9?\"X\"\n1 0 PRINT 5\n#14 ?7\n65556 ?8\n"_qs);
        editor->SaveTypePU()->setCurrentIndex(4);
        const QString path = mFixture->Path(QStringLiteral("typed.bin"));
        mFixture->messages.saveChoices.enqueue({path, QStringLiteral("Memoy TYPE")});
        QVERIFY(editor->DoSave());
        const QByteArray saved = QByteArray::fromHex("0a00085052494e54203500001400023f38007700043f22582200");
        QCOMPARE(TestFiles::ReadAll(path).toHex(), (saved + QByteArray(1024 - saved.size(), '\0')).toHex());

        EditWin* refused = mFixture->Make(2);
        refused->SetProgramText(u"10 ?1\n3 2 7 6 8 END\n"_qs);
        refused->SaveTypePU()->setCurrentIndex(4);
        const QString refusedPath = mFixture->Path(QStringLiteral("refused.bin"));
        mFixture->messages.saveChoices.enqueue({refusedPath, QStringLiteral("Memoy TYPE")});
        QVERIFY(!refused->DoSave());
        QVERIFY(!QFileInfo::exists(refusedPath));
        QVERIFY(!mFixture->messages.messages.isEmpty());
        const QString told = mFixture->messages.messages.constLast().message;
        QVERIFY2(told.contains(u"Line 2: \"3 2 7 6 8\""_qs), qPrintable(told));
    }

    // What an editor saves in a form it reads, the palette opens as the same
    // program into a new editor that has nothing to save.
    void aSavedProgramReopensUnchanged_data()
    {
        QTest::addColumn<int>("saveType");
        QTest::addColumn<QString>("name");
        QTest::newRow("ASCII (CRLF)") << 0 << "a.TXT";
        QTest::newRow("UTF-16") << 1 << "b.TXT";
        QTest::newRow("UTF-8") << 2 << "c.TXT";
        QTest::newRow("ASCII (LF)") << 3 << "d.TXT";
        QTest::newRow("Memory") << 4 << "e.bin";
    }
    void aSavedProgramReopensUnchanged()
    {
        QFETCH(int, saveType);
        QFETCH(QString, name);
        const std::unique_ptr<toolwin> palette = EditorPalette();
        EditWin* editor = mFixture->Make(1);
        const QString program = QStringLiteral(u"10 PRINT \"\u01B1\u0180\u01FF\"\n20 ' abc\n30 END\n");
        editor->SetProgramText(program);
        editor->SaveTypePU()->setCurrentIndex(saveType);
        const QString path = mFixture->Path(name);
        mFixture->messages.saveChoices.enqueue({path, saveType == 4 ? "Memoy TYPE" : "TXTBASIC"});
        QVERIFY(editor->DoSave());
        auto* reopened = OpenedEditor(*palette, path);
        QVERIFY(reopened);
        QCOMPARE(reopened->ProgramText(), program);
        QCOMPARE(reopened->Document().mFile, path);
        QCOMPARE(reopened->SaveTypePU()->currentIndex(), saveType == 4 ? 4 : 3);
        reopened->CheckDirty();
        QVERIFY(!reopened->Document().mDirty);
        reopened->close();
    }

    // The ASCII types write the codes 10 and 13 as the bytes of a line end;
    // the memory image ends a line at a code 10, losing the rest, and its
    // lines read back end at a code 13. Before a save whose file would open
    // with a line cut or lines joined, the user is asked, with the line and
    // the types that keep the character, and may stop it; No is the
    // default, so Return and Esc write nothing. A save that keeps every
    // line asks nothing and reopens as the program.
    void aSaveThatWouldNotReopenAsTheProgramAsksFirst_data()
    {
        QTest::addColumn<int>("saveType");
        QTest::addColumn<QString>("program");
        QTest::addColumn<qsizetype>("line");  // the line named; -1 when nothing is asked
        QTest::addColumn<int>("code");
        QTest::newRow("ASCII (LF), code 10 in a comment")
            << 3 << u"10 CLS\n20 'note\u010ANEW\n"_qs << qsizetype(2) << 10;
        QTest::newRow("ASCII (LF), code 13 before a line end joins the lines")
            << 3 << u"10 CLS\n20 ?1\n30 'B\u010D\n40 END\n"_qs << qsizetype(3) << 13;
        QTest::newRow("ASCII (CRLF), one line without its end")
            << 0 << u"20 'note\u010ANEW"_qs << qsizetype(1) << 10;
        QTest::newRow("ASCII (CRLF) keeps a lone LF among CR LF lines")
            << 0 << u"10 CLS\n20 'note\u010ANEW\n30 ?\"\u010D\"\n"_qs << qsizetype(-1) << 0;
        QTest::newRow("Memory, code 10 in a comment ends the line")
            << 4 << u"10 CLS\n20 'note\u010ANEW\n"_qs << qsizetype(2) << 10;
        QTest::newRow("Memory, code 13 in a string reads back as a line end")
            << 4 << u"10 CLS\n20 ?\"A\u010DB\"\n"_qs << qsizetype(2) << 13;
        QTest::newRow("Memory keeps the other codes")
            << 4 << u"10 CLS\n20 ?\"\u0110\u0101\u0180\"\n"_qs << qsizetype(-1) << 0;
        QTest::newRow("Memory, the board ends a line at its code 0")
            << 4 << u"10 CLS\n20 ?\"A\u0100B\"\n"_qs << qsizetype(2) << 0;
        QTest::newRow("UTF-16 keeps code 0") << 1 << u"10 CLS\n20 ?\"A\u0100B\"\n"_qs << qsizetype(-1) << 0;
        QTest::newRow("UTF-8 keeps code 0") << 2 << u"10 CLS\n20 ?\"A\u0100B\"\n"_qs << qsizetype(-1) << 0;
    }

    void aSaveThatWouldNotReopenAsTheProgramAsksFirst()
    {
        QFETCH(int, saveType);
        QFETCH(QString, program);
        QFETCH(qsizetype, line);
        QFETCH(int, code);
        const std::unique_ptr<toolwin> palette = EditorPalette();
        EditWin* editor = mFixture->Make(1);
        editor->SetProgramText(program);
        editor->SaveTypePU()->setCurrentIndex(saveType);
        const bool memory = saveType == IJPKModule::kSaveMemory;
        const QString path = mFixture->Path(memory ? QStringLiteral("cut.bin") : QStringLiteral("cut.TXT"));
        mFixture->messages.saveChoices.enqueue({path, memory ? QStringLiteral("MEMTYPE") : QStringLiteral("TXTBASIC")});
        if (line >= 0) {
            mFixture->messages.answers.enqueue(MessageAnswer::Cancel);
            QVERIFY(!editor->DoSave());
            QCOMPARE(mFixture->messages.messages.size(), 1);
            QVERIFY(mFixture->messages.messages[0].destructive);  // Return keeps the file too
            const QString type = editor->SaveTypePU()->currentText();
            QCOMPARE(mFixture->messages.messages[0].message,
                     code == 0 ? Localize::kCodeZeroInLineSave().arg(line).arg(type, u"UTF-16"_qs, u"UTF-8"_qs)
                               : Localize::kLineEndInLineSave().arg(line).arg(code).arg(type, u"UTF-16"_qs,
                                                                                         u"UTF-8"_qs));
            QVERIFY(mFixture->messages.fileDialogs.isEmpty());
            QVERIFY(!QFileInfo::exists(path));
            editor->CheckDirty();
            QVERIFY(editor->Document().mDirty);
            // Going on saves as the user chose.
            QVERIFY(editor->DoSave());
            QCOMPARE(mFixture->messages.messages.size(), 2);
            QVERIFY(QFileInfo::exists(path));
            return;
        }
        QVERIFY(editor->DoSave());
        QVERIFY(mFixture->messages.messages.isEmpty());
        auto* reopened = OpenedEditor(*palette, path);
        QVERIFY(reopened);
        QCOMPARE(reopened->ProgramText(), program);
        reopened->close();
    }

    // The board ends a line at its code 0 (typed or loaded, its line is a C
    // string): Save As in Memory asks first, naming the line, and going on
    // writes what the board's own SAVE of the same lines writes, an image
    // the palette opens again as the program the board holds.
    void aMemorySaveOfACode0KeepsTheLineAsTheBoardDoes_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("its glyph") << u"10 ?\"A\u0100B\"\n20 PRINT 2\n"_qs;
        QTest::newRow("the control, as a board-code file gives it")
            << QStringLiteral("10 ?\"A") + QChar(0) + QStringLiteral("B\"\n20 PRINT 2\n");
    }
    void aMemorySaveOfACode0KeepsTheLineAsTheBoardDoes()
    {
        QFETCH(QString, program);
        const std::unique_ptr<toolwin> palette = EditorPalette();
        EditWin* editor = mFixture->Make(1);
        editor->SetProgramText(program);
        editor->SaveTypePU()->setCurrentIndex(IJPKModule::kSaveMemory);
        const QString path = mFixture->Path(QStringLiteral("zero.bin"));
        mFixture->messages.saveChoices.enqueue({path, QStringLiteral("Memoy TYPE")});
        mFixture->messages.answers.enqueue(MessageAnswer::Action);
        QVERIFY(ChooseFromMenu(editor, QStringLiteral("FileMenu"), QStringLiteral("FileSaveAs")));
        QCOMPARE(mFixture->messages.messages.size(), 1);
        QCOMPARE(mFixture->messages.messages[0].message,
                 Localize::kCodeZeroInLineSave().arg(1).arg(u"Memory"_qs, u"UTF-16"_qs, u"UTF-8"_qs));
        // The board's SAVE after typing the same two lines.
        const QByteArray saved = QByteArray::fromHex("0a00043f224100001400085052494e5420320000");
        QCOMPARE(TestFiles::ReadAll(path).toHex(), (saved + QByteArray(1024 - saved.size(), '\0')).toHex());
        auto* reopened = OpenedEditor(*palette, path);
        QVERIFY(reopened);
        QCOMPARE(reopened->ProgramText(), u"10 ?\"A\n20 PRINT 2\n"_qs);
        QCOMPARE(reopened->SaveTypePU()->currentIndex(), int(IJPKModule::kSaveMemory));
        QCOMPARE(mFixture->messages.messages.size(), 1);
        reopened->close();
    }

    // A tab, for indenting or in a string, is typed to the board as two
    // blanks: the memory save holds the program as the board's SAVE does
    // after the same lines are typed.
    void aMemorySaveHoldsATabAsTheBoardTypesIt()
    {
        const std::unique_ptr<toolwin> palette = EditorPalette();
        EditWin* editor = mFixture->Make(1);
        editor->SetProgramText(u"10\tPRINT 1\n20 IF 1\tTHEN ?\"A\tB\"\n"_qs);
        editor->SaveTypePU()->setCurrentIndex(IJPKModule::kSaveMemory);
        const QString path = mFixture->Path(QStringLiteral("tabs.bin"));
        mFixture->messages.saveChoices.enqueue({path, QStringLiteral("Memoy TYPE")});
        QVERIFY(ChooseFromMenu(editor, QStringLiteral("FileMenu"), QStringLiteral("FileSaveAs")));
        const QByteArray saved = SavedByTheBoard({"10\tPRINT 1", "20 IF 1\tTHEN ?\"A\tB\""});
        QVERIFY(!saved.isEmpty());
        QCOMPARE(TestFiles::ReadAll(path).toHex(), saved.leftJustified(1024, '\0').toHex());
    }

    // Machine code POKEd into a REM may hold code 10 or 13, which the editor
    // shows as a line end: opening the board's file says so, before a save
    // from the editor could cut that line.
    void anImageLineHoldingALineEndIsToldOnOpening_data()
    {
        QTest::addColumn<char>("code");
        QTest::newRow("code 10") << '\n';
        QTest::newRow("code 13") << '\r';
    }
    void anImageLineHoldingALineEndIsToldOnOpening()
    {
        QFETCH(char, code);
        QByteArray saved = kBoardSavedRemCode;
        saved[30] = code;  // the "1" of line 30's REM
        const QString path = mFixture->Path(QStringLiteral("0.bin"));
        QVERIFY(TestFiles::WriteAll(path, saved));
        const std::unique_ptr<toolwin> palette = EditorPalette();
        auto* editor = OpenedEditor(*palette, path);
        QVERIFY(editor);
        const RecordingMessageService& messages = mFixture->messages;
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(messages.messages[0].message.startsWith(u"Line 30 of \"0.bin\" holds code 10 or 13"_qs),
                 qPrintable(messages.messages[0].message));
        editor->close();
    }

    // A file the board's SAVE wrote, opened, edited and saved again in the
    // Memory type it opens in, by Ctrl+S or by Save at the close question:
    // the file holds what the board's firmware saved after the same edit on
    // the board, every line the user left keeping its bytes (machine code
    // after a code 0, a code 10 or 13 shown as a line end, a code 9 in a
    // string), a tab typed into a new line two blanks. Nothing is asked.
    void aLineLeftAsItStandsKeepsTheBoardsBytesThroughASave_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");  // the firmware's SAVE after the same edit
        QTest::addColumn<bool>("byClosing");
        QTest::addColumn<int>("slot");  // 1: the board's file is slot 1 of a stack, chosen from its menu
        QTest::newRow("code 0 in a REM, another line changed, Ctrl+S")
            << "code0-in-rem" << "\"HI\"" << ":A=1" << "code0-in-rem-line10-changed" << false << 0;
        QTest::newRow("code 0 in a REM, another line changed, Save at closing")
            << "code0-in-rem" << "\"HI\"" << ":A=1" << "code0-in-rem-line10-changed" << true << 0;
        QTest::newRow("code 10 in a REM, a line added, Ctrl+S")
            << "code10-in-rem" << "30 END\n" << "40 END" << "code10-in-rem-line40-added" << false << 0;
        QTest::newRow("code 10 in a REM, a line added, Save at closing")
            << "code10-in-rem" << "30 END\n" << "40 END" << "code10-in-rem-line40-added" << true << 0;
        QTest::newRow("code 13 in a REM, a line added, Ctrl+S")
            << "code13-in-rem" << "30 END\n" << "40 END" << "code13-in-rem-line40-added" << false << 0;
        QTest::newRow("code 10 in a REM, slot 1 of a stack, a line added, Ctrl+S")
            << "code10-in-rem" << "30 END\n" << "40 END" << "code10-in-rem-line40-added" << false << 1;
        QTest::newRow("CR LF in a REM, a comment after it, a line added, Ctrl+S")
            << "crlf-in-rem" << "30 END\n" << "40 END" << "crlf-in-rem-line40-added" << false << 0;
        QTest::newRow("CR LF and a last CR in a REM, a line added, Ctrl+S")
            << "crlf-and-cr-in-rem" << "30 END\n" << "40 END" << "crlf-and-cr-in-rem-line40-added" << false << 0;
        QTest::newRow("CR LF and a last CR in a REM, a line added, Save at closing")
            << "crlf-and-cr-in-rem" << "30 END\n" << "40 END" << "crlf-and-cr-in-rem-line40-added" << true << 0;
        QTest::newRow("code 9 in a string, a line with a tab added, Ctrl+S")
            << "code9-in-string" << "20 END\n" << "30 PRINT \"C\tD\"" << "code9-in-string-line30-added" << false << 0;
    }
    void aLineLeftAsItStandsKeepsTheBoardsBytesThroughASave()
    {
        QFETCH(QString, opened);
        QFETCH(QString, after);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QFETCH(bool, byClosing);
        QFETCH(int, slot);
        const BoardCase original = BoardCaseNamed(opened);
        const BoardCase edited = BoardCaseNamed(saved);
        QVERIFY(original.loaded && edited.loaded);
        const QString file = mFixture->Path(QStringLiteral("0.bin"));
        const QByteArray below = slot == 1 ? Image("10 PRINT 0\n") : QByteArray();
        QVERIFY(TestFiles::WriteAll(file, slot == 1 ? WholeSlot(original.file) + below : original.file));
        const std::unique_ptr<toolwin> palette = EditorPalette();
        const QPointer<EditWin> editor = OpenedEditor(*palette, file);
        QVERIFY(editor);
        QCOMPARE(editor->SaveTypePU()->currentIndex(), int(IJPKModule::kSaveMemory));
        if (slot == 1)
            editor->StackPM()->setCurrentIndex(1);
        RecordingMessageService& messages = mFixture->messages;
        messages.messages.clear();  // a line holding code 10 or 13 is told of
        QVERIFY(TypeAfter(editor, after, typed));
        if (byClosing) {
            messages.answers.enqueue(MessageAnswer::Action);
            editor->close();
            QTest::qWait(1);
            QVERIFY(!editor);
            QCOMPARE(messages.messages.size(), 1);
            QCOMPARE(messages.messages[0].actionCaption, Localize::kSave());
        } else {
            QVERIFY(PressCtrlS(editor));
            QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.messages.value(0).message));
            QVERIFY(!editor->Document().mDirty);
        }
        QCOMPARE(TestFiles::ReadAll(file).toHex(), (WholeSlot(edited.file) + below).toHex());
        if (editor)
            editor->close();
    }

    // A damaged slot (line numbers POKEd out of order, which the board's
    // LOAD refuses) opens as the records read of it: a line added, Ctrl+S
    // writes every one of them as it is held, a code 9 in a string too, not
    // typed as two blanks, in the order of their numbers. Asked first: the
    // line that would not stay where it stood, then the file's replacing,
    // as the slot is no stack's.
    void aDamagedSlotKeepsTheBytesOfTheLinesLeftThroughASave_data()
    {
        QTest::addColumn<QByteArray>("damaged");
        // 10 PRINT "A<9>B", 20 END, 5 END: 5 follows 20.
        QTest::newRow("a code 9 in a string, line 5 after line 20")
            << QByteArray::fromHex("0a000c5052494e542022410942220000140004454e440000050004454e4400000000");
        for (const BoardSave& save : BoardSaves()) {
            if (!save.loaded && IJPKModule::CheckMemImage(save.file, 0).shape == IJPKModule::ImageShape::Damaged
                && IJPKModule::ConvertMemToBasic(save.file, 0).contains('\t'))
                QTest::addRow("the board's save of %lld bytes, a code 9 in a line", qint64(save.file.size()))
                    << save.file;
        }
    }
    void aDamagedSlotKeepsTheBytesOfTheLinesLeftThroughASave()
    {
        QFETCH(QByteArray, damaged);
        QCOMPARE(IJPKModule::CheckMemImage(damaged, 0).shape, IJPKModule::ImageShape::Damaged);
        const QString file = mFixture->Path(QStringLiteral("0.bin"));
        QVERIFY(TestFiles::WriteAll(file, damaged));
        const std::unique_ptr<toolwin> palette = EditorPalette();
        const QPointer<EditWin> editor = OpenedEditor(*palette, file);
        QVERIFY(editor);
        QCOMPARE(editor->SaveTypePU()->currentIndex(), int(IJPKModule::kSaveMemory));
        RecordingMessageService& messages = mFixture->messages;
        messages.messages.clear();  // the damage is told of
        QTextCursor cursor = editor->ListEF->textCursor();
        cursor.movePosition(QTextCursor::End);
        editor->ListEF->setTextCursor(cursor);
        QTest::keyClicks(editor->ListEF, editor->ProgramText().endsWith(u'\n') ? u"32767 END"_qs : u"\n32767 END"_qs);
        messages.answers.enqueue(MessageAnswer::Action);
        messages.answers.enqueue(MessageAnswer::Action);
        QVERIFY(PressCtrlS(editor));
        QCOMPARE(messages.messages.size(), 2);
        const QString& outOfPlace = messages.messages[0].message;
        QVERIFY2(outOfPlace.startsWith(u"Line "_qs) && outOfPlace.contains(u" stands "_qs), qPrintable(outOfPlace));
        QVERIFY(messages.messages[0].destructive);
        QCOMPARE(messages.messages[1].message, Localize::kNoStackReplaced().arg(u"0.bin"_qs));
        QList<IJPKModule::LineRecord> records = IJPKModule::ImageRecords(damaged, 0);
        std::ranges::stable_sort(records, {}, &IJPKModule::LineRecord::number);
        records.append({IJPKModule::kLargestLineNumber, "END"});
        QCOMPARE(IJPKModule::ImageRecords(TestFiles::ReadAll(file), 0), records);
        editor->close();
    }

    // A line of machine code the board holds, changed in the editor, would
    // be saved as the editor shows it, its bytes lost: Ctrl+S asks first,
    // naming the line, and so does Save at the close question. No is the
    // default, so Return and Esc keep the file as it was and the editor
    // open with its changes; Yes writes what the board's firmware saves
    // after the line, as the editor shows it, is typed.
    void aChangedLineOfMachineCodeIsAskedAboutAndReturnKeepsTheFile_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("saved");  // the firmware's SAVE after the line is typed
        QTest::addColumn<QString>("alsoAsked");  // asked after it, answered Yes
        QTest::newRow("machine code after a code 0") << "code0-in-rem" << "789" << "X" << 30
                                                     << "code0-in-rem-line30-typed" << QString();
        // Its second part, a line of its own now, has no number.
        QTest::newRow("machine code with a code 10, its first part changed")
            << "code10-in-rem" << "REM A" << "Z" << 10 << "code10-in-rem-line10-changed"
            << Localize::kNumberlessLineSave().arg(2).arg(u"Memory"_qs);
    }
    void aChangedLineOfMachineCodeIsAskedAboutAndReturnKeepsTheFile()
    {
        QFETCH(QString, opened);
        QFETCH(QString, after);
        QFETCH(QString, typed);
        QFETCH(int, line);
        QFETCH(QString, saved);
        QFETCH(QString, alsoAsked);
        const BoardCase original = BoardCaseNamed(opened);
        const BoardCase retyped = BoardCaseNamed(saved);
        QVERIFY(original.loaded && retyped.loaded);
        const QString file = mFixture->Path(QStringLiteral("0.bin"));
        const std::unique_ptr<toolwin> palette = EditorPalette();
        const QPointer<EditWin> editor = OpenedEditor(*palette, file, original.file);
        QVERIFY(editor);
        RecordingMessageService& messages = mFixture->messages;
        messages.messages.clear();
        QVERIFY(TypeAfter(editor, after, typed));
        const QString question = Localize::kHeldLineLostSave().arg(line).arg(u"Memory"_qs);

        messages.answers.enqueue(MessageAnswer::Cancel);  // Return or Esc
        QVERIFY(PressCtrlS(editor));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].message, question);
        QVERIFY(messages.messages[0].destructive);
        QCOMPARE(TestFiles::ReadAll(file), original.file);
        editor->CheckDirty();
        QVERIFY(editor->Document().mDirty);

        messages.answers.enqueue(MessageAnswer::Action);  // Save
        messages.answers.enqueue(MessageAnswer::Cancel);  // Return or Esc
        editor->close();
        QTest::qWait(1);
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(messages.messages.size(), 3);
        QCOMPARE(messages.messages[2].message, question);
        QVERIFY(messages.messages[2].destructive);
        QCOMPARE(TestFiles::ReadAll(file), original.file);

        messages.answers.enqueue(MessageAnswer::Action);
        messages.answers.enqueue(MessageAnswer::Action);
        QVERIFY(PressCtrlS(editor));
        const qsizetype askedBefore = alsoAsked.isEmpty() ? 4 : 5;
        QCOMPARE(messages.messages.size(), askedBefore);
        QCOMPARE(messages.messages[3].message, question);
        if (!alsoAsked.isEmpty())
            QCOMPARE(messages.messages[4].message, alsoAsked);
        QCOMPARE(TestFiles::ReadAll(file).toHex(), WholeSlot(retyped.file).toHex());
        // The slot holds the line as typed now: a later save asks nothing of
        // the bytes it held.
        QVERIFY(TypeAfter(editor, QString(), QStringLiteral("5 CLS")));
        QTest::keyClick(editor->ListEF, Qt::Key_Return);
        QVERIFY(PressCtrlS(editor));
        for (const MessageRequest& asked : messages.messages.mid(askedBefore))
            QVERIFY2(asked.message != question, qPrintable(asked.message));
        QCOMPARE(TestFiles::ReadAll(file).left(7).toHex(), QByteArray("050004434c5300"));
        editor->close();
    }

    // A line of machine code the board holds changed (its code 0 deleted),
    // and a new line holding the glyph of code 0 added: Ctrl+S asks of each
    // in turn, No the default of both, and stops at the first No, the file
    // kept; Yes to both writes the new line as the board types it, up to the
    // 0.
    void eachLineASaveWouldChangeIsAskedAboutInTurn_data()
    {
        QTest::addColumn<int>("yes");  // the questions answered Yes before the one answered No
        QTest::newRow("No to the line held") << 0;
        QTest::newRow("Yes to the line held, No to the line cut") << 1;
        QTest::newRow("Yes to both") << 2;
    }
    void eachLineASaveWouldChangeIsAskedAboutInTurn()
    {
        QFETCH(int, yes);
        const bool written = yes == 2;
        const BoardCase original = BoardCaseNamed(QStringLiteral("code0-in-rem"));
        QVERIFY(original.loaded);
        const QString file = mFixture->Path(QStringLiteral("0.bin"));
        const std::unique_ptr<toolwin> palette = EditorPalette();
        const QPointer<EditWin> editor = OpenedEditor(*palette, file, original.file);
        QVERIFY(editor);
        RecordingMessageService& messages = mFixture->messages;
        messages.messages.clear();
        QVERIFY(TypeAfter(editor, u"REM 0\u0100"_qs, QString()));
        QTest::keyClick(editor->ListEF, Qt::Key_Backspace);  // the 0 in line 30 deleted
        QVERIFY(TypeAfter(editor, u"789"_qs, QString()));
        QTest::keyClick(editor->ListEF, Qt::Key_Return);
        QTest::keyClicks(editor->ListEF, u"50 ?\"A"_qs);
        editor->ListEF->insertPlainText(u"\u0100"_qs);  // the glyph, pasted
        QTest::keyClicks(editor->ListEF, u"B\""_qs);
        const QStringList questions{
            Localize::kHeldLineLostSave().arg(30).arg(u"Memory"_qs),
            Localize::kCodeZeroInLineSave().arg(4).arg(u"Memory"_qs, u"UTF-16"_qs, u"UTF-8"_qs)};

        for (int i = 0; i < yes; ++i)
            messages.answers.enqueue(MessageAnswer::Action);
        if (!written)
            messages.answers.enqueue(MessageAnswer::Cancel);  // Return or Esc
        QVERIFY(PressCtrlS(editor));
        QCOMPARE(messages.messages.size(), std::min(yes + 1, 2));
        for (qsizetype i = 0; i < messages.messages.size(); ++i) {
            QCOMPARE(messages.messages[i].message, questions[i]);
            QVERIFY(messages.messages[i].destructive);
        }
        const QByteArray saved = TestFiles::ReadAll(file);
        QCOMPARE(saved != original.file, written);
        if (written)
            QVERIFY(IJPKModule::ImageRecords(saved, 0).contains(IJPKModule::LineRecord{50, "?\"A"}));
        editor->CheckDirty();
        QCOMPARE(editor->Document().mDirty, !written);
        editor->close();
    }

    // A line number POKEd to that of the line before it, or below it: the
    // board's LOAD refuses the file its SAVE wrote. A Memory save, with no
    // edit, would keep one line of each number, the last, in the order of
    // the numbers: it asks first, naming the line that would be lost or
    // moved, and No, as Return and Esc answer, keeps the file byte for byte.
    // Yes (and Yes to replacing the file, which holds no stack) writes what
    // the board's SAVE writes after the lines are typed as the editor shows
    // them.
    void aLineGivenTwiceOrOutOfOrderIsAskedAboutAndReturnKeepsTheFile_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("typed");  // the board's SAVE after the lines shown are typed
        QTest::addColumn<QString>("question");
        QTest::newRow("line 132 given twice") << "number-given-twice" << "number-given-twice-typed"
                                              << Localize::kHeldLineReplacedSave().arg(132).arg(u"Memory"_qs);
        QTest::newRow("line 132 given twice alike")
            << "number-given-twice-alike" << "number-given-twice-alike-typed"
            << Localize::kHeldLineReplacedSave().arg(132).arg(u"Memory"_qs);
        QTest::newRow("line 5 after line 20") << "number-out-of-order" << "number-out-of-order-typed"
                                              << Localize::kHeldLineMovedSave().arg(5).arg(20).arg(u"Memory"_qs);
    }
    void aLineGivenTwiceOrOutOfOrderIsAskedAboutAndReturnKeepsTheFile()
    {
        QFETCH(QString, opened);
        QFETCH(QString, typed);
        QFETCH(QString, question);
        const BoardCase original = BoardCaseNamed(opened);
        const BoardCase retyped = BoardCaseNamed(typed);
        QVERIFY(!original.loaded && retyped.loaded);
        const QString file = mFixture->Path(QStringLiteral("0.bin"));
        const std::unique_ptr<toolwin> palette = EditorPalette();
        const QPointer<EditWin> editor = OpenedEditor(*palette, file, original.file);
        QVERIFY(editor);
        QCOMPARE(editor->SaveTypePU()->currentIndex(), int(IJPKModule::kSaveMemory));
        QCOMPARE(editor->ProgramText().toLatin1(), IJPKModule::ConvertMemToBasic(original.file, 0));
        RecordingMessageService& messages = mFixture->messages;
        messages.messages.clear();  // the damage is told of

        messages.answers.enqueue(MessageAnswer::Cancel);  // Return or Esc
        editor->SaveBB()->click();
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].message, question);
        QVERIFY(messages.messages[0].destructive);
        QCOMPARE(TestFiles::ReadAll(file), original.file);

        messages.answers.enqueue(MessageAnswer::Action);
        messages.answers.enqueue(MessageAnswer::Action);  // the file, no stack, is replaced
        editor->SaveBB()->click();
        QCOMPARE(messages.messages.size(), 3);
        QCOMPARE(messages.messages[1].message, question);
        QCOMPARE(messages.messages[2].message, Localize::kNoStackReplaced().arg(u"0.bin"_qs));
        QCOMPARE(TestFiles::ReadAll(file).toHex(), WholeSlot(retyped.file).toHex());
        // The slot holds the lines in order now: a later save asks nothing.
        editor->SaveBB()->click();
        QCOMPARE(messages.messages.size(), 3);
        editor->close();
    }

    // A line of the board's file holding code 10 (machine code in a REM)
    // shows as two lines. Saved in a text type it would be written as two
    // lines: Save As asks first, naming the line, and No, as Return and Esc
    // answer, writes nothing. Going on writes the two lines; that file,
    // reopened and saved as a memory image, would leave out the line
    // without a number: Save As asks first again, and going on writes what
    // the board's SAVE writes after the text's lines are typed.
    void aBoardLineHoldingALineEndIsAskedAboutBeforeATextSave_data()
    {
        QTest::addColumn<int>("saveType");
        QTest::newRow("ASCII (CRLF)") << int(IJPKModule::kSaveAsciiCRLF);
        QTest::newRow("UTF-16") << int(IJPKModule::kSaveUtf16);
        QTest::newRow("UTF-8") << int(IJPKModule::kSaveUtf8);
        QTest::newRow("ASCII (LF)") << int(IJPKModule::kSaveAsciiLF);
    }
    void aBoardLineHoldingALineEndIsAskedAboutBeforeATextSave()
    {
        QFETCH(int, saveType);
        const BoardCase board = BoardCaseNamed(QStringLiteral("code10-in-rem"));
        const BoardCase typedAsText = BoardCaseNamed(QStringLiteral("code10-in-rem-typed-as-text"));
        QVERIFY(board.loaded && typedAsText.loaded);
        const QString file = mFixture->Path(QStringLiteral("0.bin"));
        const std::unique_ptr<toolwin> palette = EditorPalette();
        const QPointer<EditWin> editor = OpenedEditor(*palette, file, board.file);
        QVERIFY(editor);
        RecordingMessageService& messages = mFixture->messages;
        QCOMPARE(messages.messages.size(), 1);  // the line holding code 10 is told of
        messages.messages.clear();
        editor->SaveTypePU()->setCurrentIndex(saveType);
        const QString text = mFixture->Path(QStringLiteral("0.TXT"));
        const QString question = Localize::kHeldLineEndTextSave().arg(10).arg(editor->SaveTypePU()->currentText());

        messages.answers.enqueue(MessageAnswer::Cancel);  // Return or Esc
        QVERIFY(ChooseFromMenu(editor, QStringLiteral("FileMenu"), QStringLiteral("FileSaveAs")));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].message, question);
        QVERIFY(messages.messages[0].destructive);
        QVERIFY(messages.fileDialogs.isEmpty());
        QVERIFY(!QFileInfo::exists(text));

        messages.answers.enqueue(MessageAnswer::Action);
        messages.saveChoices.enqueue({text, QStringLiteral("TXTBASIC")});
        QVERIFY(ChooseFromMenu(editor, QStringLiteral("FileMenu"), QStringLiteral("FileSaveAs")));
        QCOMPARE(messages.messages.size(), 2);
        QVERIFY(QFileInfo::exists(text));
        editor->close();

        messages.messages.clear();
        const QPointer<EditWin> reopened = OpenedEditor(*palette, text);
        QVERIFY(reopened);
        QCOMPARE(reopened->ProgramText(), u"10 REM A\nBC\n20 PRINT \"TWO\"\n30 END\n"_qs);
        reopened->SaveTypePU()->setCurrentIndex(IJPKModule::kSaveMemory);
        const QString image = mFixture->Path(QStringLiteral("1.bin"));
        const QString numberless = Localize::kNumberlessLineSave().arg(2).arg(u"Memory"_qs);
        messages.answers.enqueue(MessageAnswer::Cancel);  // Return or Esc
        QVERIFY(ChooseFromMenu(reopened, QStringLiteral("FileMenu"), QStringLiteral("FileSaveAs")));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].message, numberless);
        QVERIFY(messages.messages[0].destructive);
        QVERIFY(!QFileInfo::exists(image));

        messages.answers.enqueue(MessageAnswer::Action);
        messages.saveChoices.enqueue({image, QStringLiteral("Memoy TYPE")});
        QVERIFY(ChooseFromMenu(reopened, QStringLiteral("FileMenu"), QStringLiteral("FileSaveAs")));
        QCOMPARE(messages.messages.size(), 2);
        QCOMPARE(TestFiles::ReadAll(image).toHex(), WholeSlot(typedAsText.file).toHex());
        reopened->close();
    }

    // The board's LOAD takes a file of one byte 0 for the empty program
    // (it reads line number 0 at once): it opens as that, in the Memory
    // type and without a word, and a line typed and saved by Ctrl+S is
    // written into its slot without asking to replace the file.
    void aFileOfOneByte0OpensAsTheEmptyProgramTheBoardsLoadTakes()
    {
        const BoardCase board = BoardCaseNamed(QStringLiteral("one-byte-0"));
        QVERIFY(board.loaded);
        QCOMPARE(board.loadedBytes, 0);
        const QString file = mFixture->Path(QStringLiteral("0.bin"));
        const std::unique_ptr<toolwin> palette = EditorPalette();
        const QPointer<EditWin> editor = OpenedEditor(*palette, file, board.file);
        QVERIFY(editor);
        RecordingMessageService& messages = mFixture->messages;
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.messages.value(0).message));
        QCOMPARE(editor->ProgramText(), QString());
        QCOMPARE(editor->SaveTypePU()->currentIndex(), int(IJPKModule::kSaveMemory));
        QTest::keyClicks(editor->ListEF, QStringLiteral("10 PRINT 1"));
        QVERIFY(PressCtrlS(editor));
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.messages.value(0).message));
        QCOMPARE(TestFiles::ReadAll(file).toHex(), Image("10 PRINT 1\n").toHex());
        editor->close();
    }

    // Append and Insert show a new, empty slot: the lines the slot left
    // holds are none of its own, and its save asks nothing of them.
    void aNewSlotAsksNothingOfTheLinesTheSlotLeftHolds_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("appended");
        QTest::newRow("Append") << "Append" << true;
        QTest::newRow("Insert") << "Insert" << false;
    }
    void aNewSlotAsksNothingOfTheLinesTheSlotLeftHolds()
    {
        QFETCH(QString, command);
        QFETCH(bool, appended);
        const BoardCase board = BoardCaseNamed(QStringLiteral("code0-in-rem"));
        const QString file = mFixture->Path(QStringLiteral("0.bin"));
        QVERIFY(TestFiles::WriteAll(file, board.file));
        const std::unique_ptr<toolwin> palette = EditorPalette();
        auto* editor = OpenedEditor(*palette, file);
        QVERIFY(editor);
        editor->StackPM()->setCurrentText(command);
        QCOMPARE(editor->ProgramText(), QString());
        QTest::keyClicks(editor->ListEF, QStringLiteral("10 PRINT 1"));
        QVERIFY(PressCtrlS(editor));
        QVERIFY2(mFixture->messages.messages.isEmpty(), qPrintable(mFixture->messages.messages.value(0).message));
        const QByteArray stack = appended ? Image("10 PRINT 1\n") + WholeSlot(board.file)
                                          : WholeSlot(board.file) + Image("10 PRINT 1\n");
        QCOMPARE(TestFiles::ReadAll(file).toHex(), stack.toHex());
        editor->close();
    }

    // A slot that begins 0xFF 0xFF but is not erased (a line number POKEd
    // to #FFFF, then saved) is one the board's LOAD refuses: the file holds
    // no stack, so it opens as text, told so, and a Memory save into the
    // editor's own file, or Insert, asks before it rewrites the file; No, as
    // Return and Esc answer, keeps it.
    void aSlotTheBoardsLoadRefusesIsNoStackToWriteInto_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("opensAsText");
        const BoardCase saved = BoardCaseNamed(QStringLiteral("first-number-ffff"));
        const BoardCase given = BoardCaseNamed(QStringLiteral("ffff-then-a-program"));
        QTest::newRow("the board's SAVE with its first number made #FFFF") << saved.file << true;
        QTest::newRow("a program, then a slot of #FFFF and a record")
            << given.file + Image("10 PRINT 1\n") << false;
    }
    void aSlotTheBoardsLoadRefusesIsNoStackToWriteInto()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, opensAsText);
        QVERIFY(!BoardCaseNamed(QStringLiteral("first-number-ffff")).loaded);
        QVERIFY(!BoardCaseNamed(QStringLiteral("ffff-then-a-program")).loaded);
        const QString file = mFixture->Path(QStringLiteral("0.bin"));
        QVERIFY(TestFiles::WriteAll(file, content));
        const std::unique_ptr<toolwin> palette = EditorPalette();
        auto* editor = OpenedEditor(*palette, file);
        QVERIFY(editor);
        RecordingMessageService& messages = mFixture->messages;
        QCOMPARE(messages.messages.size(), opensAsText ? 1 : 0);
        if (opensAsText) {
            QVERIFY2(messages.messages[0].message.contains(u"holds no memory image"_qs),
                     qPrintable(messages.messages[0].message));
            editor->SaveTypePU()->setCurrentIndex(IJPKModule::kSaveMemory);
        }
        messages.messages.clear();
        editor->SetProgramText(QStringLiteral("10 PRINT 2\n"));

        messages.answers.enqueue(MessageAnswer::Cancel);
        QVERIFY(PressCtrlS(editor));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].message, Localize::kNoStackReplaced().arg(u"0.bin"_qs));
        QVERIFY(messages.messages[0].destructive);
        QCOMPARE(TestFiles::ReadAll(file), content);

        messages.answers.enqueue(MessageAnswer::Alternate);  // the changes go
        messages.answers.enqueue(MessageAnswer::Cancel);
        editor->StackPM()->setCurrentText(QStringLiteral("Insert"));
        QCOMPARE(messages.messages.size(), 3);
        QVERIFY2(messages.messages[2].message.contains(u"\"0.bin\" holds no memory stack"_qs),
                 qPrintable(messages.messages[2].message));
        QVERIFY(messages.messages[2].destructive);
        QCOMPARE(TestFiles::ReadAll(file), content);
        messages.answers.enqueue(MessageAnswer::Alternate);
        editor->close();
        QCOMPARE(TestFiles::ReadAll(file), content);
    }

    // A text file opened and saved as a memory image holds what the board's
    // firmware saved after the same lines were typed into it: a tab in a
    // string or a comment as the two blanks the board types for it, as a
    // send gives it, and a line number typed alone deleting its line.
    void anOpenedTextSavedInMemoryHoldsWhatTheBoardHoldsAfterTypingIt_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"tab-in-string", "tabs-in-rem", "tabs-in-comment", "tabs-in-code-and-string",
                                 "numbers-alone-delete", "tabbed-lines"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void anOpenedTextSavedInMemoryHoldsWhatTheBoardHoldsAfterTypingIt()
    {
        QFETCH(QString, name);
        const BoardCase board = BoardCaseNamed(name);
        QVERIFY(board.loaded && !board.typed.isEmpty());
        const QString text = mFixture->Path(name + QStringLiteral(".txt"));
        QVERIFY(TestFiles::WriteAll(text, board.typed));
        const std::unique_ptr<toolwin> palette = EditorPalette();
        auto* editor = OpenedEditor(*palette, text);
        QVERIFY(editor);
        editor->SaveTypePU()->setCurrentIndex(IJPKModule::kSaveMemory);
        const QString image = mFixture->Path(name + QStringLiteral(".bin"));
        mFixture->messages.saveChoices.enqueue({image, QStringLiteral("Memoy TYPE")});
        QVERIFY(ChooseFromMenu(editor, QStringLiteral("FileMenu"), QStringLiteral("FileSaveAs")));
        QVERIFY2(mFixture->messages.messages.isEmpty(), qPrintable(mFixture->messages.messages.value(0).message));
        QCOMPARE(TestFiles::ReadAll(image).toHex(), WholeSlot(board.file).toHex());
        editor->close();
    }

    // A file that holds no memory stack, a text, is replaced by the image
    // alone, as a new file is: the board's LOAD reads from the start of the
    // file, and would find the old text there.
    void aMemorySaveOverATextWritesTheImageAlone()
    {
        QByteArray text;
        for (int line = 1; text.size() < 3292; ++line)
            text += QByteArray::number(line * 10) + " PRINT \"" + QByteArray(40, char('A' + line % 26)) + "\"\r\n";
        text.truncate(3292);
        const QString big = mFixture->Path(QStringLiteral("big.bas"));
        QVERIFY(TestFiles::WriteAll(big, text));
        EditWin* editor = mFixture->Make(1);
        editor->SetProgramText(QStringLiteral("10 PRINT \"HI\"\n20 GOTO 10\n"));
        editor->SaveTypePU()->setCurrentIndex(IJPKModule::kSaveMemory);
        mFixture->messages.saveChoices.enqueue({big, QStringLiteral("Memoy TYPE")});
        QVERIFY(ChooseFromMenu(editor, QStringLiteral("FileMenu"), QStringLiteral("FileSaveAs")));
        // The board's SAVE of the same two lines.
        const QByteArray saved = QByteArray::fromHex("0a000a5052494e54202248492200140008474f544f2031300000");
        const QByteArray image = saved + QByteArray(1024 - saved.size(), '\0');
        QCOMPARE(TestFiles::ReadAll(big).toHex(), image.toHex());
        QCOMPARE(editor->Document().mFile, big);

        // The editor's own .bin that held a text is saved as its image the same way.
        const std::unique_ptr<toolwin> palette = EditorPalette();
        const QString own = mFixture->Path(QStringLiteral("own.bin"));
        QVERIFY(TestFiles::WriteAll(own, "10 PRINT \"HI\"\n20 GOTO 10\n"));
        auto* reopened = OpenedEditor(*palette, own);
        QVERIFY(reopened);
        reopened->SaveTypePU()->setCurrentIndex(IJPKModule::kSaveMemory);
        const qsizetype dialogs = mFixture->messages.fileDialogs.size();
        reopened->SaveBB()->click();
        QCOMPARE(mFixture->messages.fileDialogs.size(), dialogs);
        QCOMPARE(TestFiles::ReadAll(own).toHex(), image.toHex());
        reopened->close();
    }

    // Save As in the Memory type over a file the user chose to replace. A
    // stack has its slot 0 written and keeps every other slot; a file that
    // is none (a slot holds neither a program nor the empty one, however
    // many erased pages or programs lie beside it) is replaced by the image
    // alone, which the board's LOAD reads from the start of the file.
    void aMemorySaveKeepsAStacksSlotsAndReplacesWhatIsNone_data()
    {
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<QByteArray>("written");
        // The board's SAVE of the program saved, in its 1024 bytes.
        const QByteArray saved = QByteArray::fromHex("0a000a5052494e54202248492200140008474f544f2031300000");
        const QByteArray image = saved + QByteArray(1024 - saved.size(), '\0');
        const QByteArray older = Image("10 OLDER\n");
        QByteArray binary(20000, Qt::Uninitialized);
        QRandomGenerator(66).fillRange(reinterpret_cast<quint32*>(binary.data()), binary.size() / 4);
        binary += QByteArray(65536 - binary.size(), char(0xFF));
        QByteArray text;
        for (int line = 1; text.size() < 1024; ++line)
            text += QByteArray::number(line * 10) + " PRINT \"" + QByteArray(40, char('A' + line % 26)) + "\"\r\n";
        text.truncate(1024);
        QTest::newRow("a binary of 64 KiB ending in erased pages") << binary << image;
        QTest::newRow("a text and an erased page") << text + kEmptySlot << image;
        QTest::newRow("a stack of two programs") << older + Image("10 OLD\n") << older + image;
        QTest::newRow("a program and empty slots") << older + kEmptySlot + kEmptySlot << older + kEmptySlot + image;
        QTest::newRow("empty slots alone") << kEmptySlot + kEmptySlot << kEmptySlot + image;
        QTest::newRow("programs beside a slot that holds no image") << older + text + kEmptySlot << image;
    }
    void aMemorySaveKeepsAStacksSlotsAndReplacesWhatIsNone()
    {
        QFETCH(QByteArray, existing);
        QFETCH(QByteArray, written);
        const QString file = mFixture->Path(QStringLiteral("replaced.bin"));
        QVERIFY(TestFiles::WriteAll(file, existing));
        EditWin* editor = mFixture->Make(1);
        editor->SetProgramText(QStringLiteral("10 PRINT \"HI\"\n20 GOTO 10\n"));
        editor->SaveTypePU()->setCurrentIndex(IJPKModule::kSaveMemory);
        mFixture->messages.saveChoices.enqueue({file, QStringLiteral("Memoy TYPE")});
        QVERIFY(ChooseFromMenu(editor, QStringLiteral("FileMenu"), QStringLiteral("FileSaveAs")));
        QVERIFY(mFixture->messages.saveChoices.isEmpty());
        QCOMPARE(TestFiles::ReadAll(file).size(), written.size());
        QCOMPARE(TestFiles::ReadAll(file).toHex(), written.toHex());
        QCOMPARE(editor->Document().mFile, file);
    }

    void aBoundFileIsWrittenWithoutAsking()
    {
        const QString file = mFixture->Path("PROG.TXT");
        QVERIFY(TestFiles::WriteAll(file, "10 A\n"));
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 A"), file);
        editor->SetProgramText(QStringLiteral("10 B\n"));
        QVERIFY(editor->DoSave());
        QVERIFY(mFixture->messages.fileDialogs.isEmpty());
        QCOMPARE(TestFiles::ReadAll(file), QByteArray("10 B\n"));
        QCOMPARE(editor->windowTitle(), QStringLiteral("PROG.TXT (1)"));
    }

    void anIchigoLatteProgramIsOfferedAsJavaScript()
    {
        EditWin* editor = mFixture->Make(2);
        editor->SetProgramText(QStringLiteral("led(1);\n"));
        QVERIFY(!editor->DoSave());
        QCOMPARE(mFixture->messages.fileDialogs.constLast().suggestedName, QStringLiteral("Untitled.js"));
        QCOMPARE(editor->SaveTypePU()->count(), 9);
    }

    void saveAsOffersTheNameWithTheEditorsNumber()
    {
        const QString file = mFixture->Path("prog.js");
        QVERIFY(TestFiles::WriteAll(file, "led(1);\n"));
        EditWin* editor = mFixture->Make(2, QStringLiteral("led(1);"), file, 3);
        mFixture->messages.saveChoices.enqueue({mFixture->Path("prog 3.TXT"), QStringLiteral("TXTBASIC")});
        QVERIFY(editor->DoSaveAs());
        QCOMPARE(mFixture->messages.fileDialogs.constLast().suggestedName, QStringLiteral("prog 3.TXT"));
        QCOMPARE(editor->windowTitle(), QStringLiteral("prog 3.TXT (3)"));
        QCOMPARE(TestFiles::ReadAll(mFixture->Path("prog 3.TXT")), QByteArray("led(1);\n"));
    }

    void aCancelledOrFailedSaveLeavesTheProgramUnsaved()
    {
        EditWin* editor = mFixture->Make(1);
        editor->SetProgramText(QStringLiteral("10 CLS\n"));
        QVERIFY(!editor->DoSave());
        editor->CheckDirty();
        QVERIFY(editor->Document().mDirty);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Untitled01 (1)"));
        mFixture->messages.saveChoices.enqueue({mFixture->Path("full.TXT"), QStringLiteral("TXTBASIC")});
        editor->SetProgramText(QString(4096, u'A'));
        {
            FileSizeLimit limit(100);
            QVERIFY(limit.isSet());
            QVERIFY(!editor->DoSave());
        }
        QVERIFY(editor->Document().mDirty);
        QVERIFY(editor->Document().mFile.isEmpty());
        QVERIFY(!mFixture->messages.messages.isEmpty());
    }

    void theStackMenuListsTheSlotsOfTheFile()
    {
        const QString file = mFixture->Path("STACK.bin");
        QVERIFY(TestFiles::WriteAll(file, Image("10 OLDER\n") + Image("10 OLD\n")));
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 OLD"), file);
        editor->SaveTypePU()->setCurrentIndex(4);
        QVERIFY(editor->StackPM()->isVisible());
        const QComboBox* menu = editor->StackPM();
        QStringList rows;
        for (int row = 0; row < menu->count(); ++row)
            rows << menu->itemText(row);
        QCOMPARE(rows, (QStringList{"0", "1", "", "Append", "Insert", "", "Delete"}));
        QCOMPARE(menu->currentIndex(), 0);
        editor->SaveTypePU()->setCurrentIndex(3);
        QVERIFY(!editor->StackPM()->isVisible());
    }

    // A changed program asks, before its slot is left, whether to save it
    // there; saved, the chosen slot is loaded.
    void choosingASlotSavesTheOneLeftAndLoadsTheChosen()
    {
        const QString file = mFixture->Path("SWITCH.bin");
        QVERIFY(TestFiles::WriteAll(file, Image("10 OLDER\n") + Image("10 OLD\n")));
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 OLD"), file);
        editor->SaveTypePU()->setCurrentIndex(4);
        editor->SetProgramText(QStringLiteral("10 NEW\n"));
        mFixture->messages.answers.enqueue(MessageAnswer::Action);
        editor->StackPM()->setCurrentIndex(1);
        QCOMPARE(mFixture->messages.messages.size(), 1);
        QCOMPARE(mFixture->messages.messages[0].message, Localize::kSaveSlotFirst().arg(0));
        QCOMPARE(editor->mProgNum, 1);
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 OLDER\n"));
        QCOMPARE(TestFiles::ReadAll(file), Image("10 OLDER\n") + Image("10 NEW\n"));
        editor->CheckDirty();
        QVERIFY(!editor->Document().mDirty);
    }

    // Choosing a slot only to look writes nothing: a binary that is no
    // stack, opened as a memory image, stays byte for byte as it was. A
    // program changed meanwhile is saved into its slot only when the user
    // says so, and that save asks before it replaces the file that is no
    // stack; letting the changes go shows the slot chosen, writing nothing.
    void choosingASlotWritesNothingTheUserDidNotSave()
    {
        const QByteArray binary = DataThenErasedPages(71);
        const QString file = mFixture->Path(QStringLiteral("data.bin"));
        QVERIFY(TestFiles::WriteAll(file, binary));
        const std::unique_ptr<toolwin> palette = EditorPalette();
        auto* editor = OpenedEditor(*palette, file);
        QVERIFY(editor);
        QCOMPARE(editor->SaveTypePU()->currentIndex(), int(IJPKModule::kSaveMemory));
        QVERIFY(editor->StackPM()->isVisible());
        RecordingMessageService& messages = mFixture->messages;

        editor->StackPM()->setCurrentIndex(1);
        QCOMPARE(editor->mProgNum, 1);
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(messages.fileDialogs.isEmpty());
        QCOMPARE(TestFiles::ReadAll(file), binary);

        editor->SetProgramText(QStringLiteral("10 NEW\n"));
        messages.answers.enqueue(MessageAnswer::Cancel);
        editor->StackPM()->setCurrentIndex(2);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].message, Localize::kSaveSlotFirst().arg(1));
        QCOMPARE(editor->mProgNum, 1);
        QCOMPARE(editor->StackPM()->currentIndex(), 1);
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 NEW\n"));

        // Saving would put the image in place of the whole binary: asked, No.
        messages.answers.enqueue(MessageAnswer::Action);
        messages.answers.enqueue(MessageAnswer::Cancel);
        editor->StackPM()->setCurrentIndex(2);
        QCOMPARE(messages.messages.size(), 3);
        QCOMPARE(messages.messages[2].message, Localize::kNoStackReplaced().arg(u"data.bin"_qs));
        QVERIFY(messages.messages[2].destructive);  // Return keeps the file too
        QCOMPARE(editor->mProgNum, 1);
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 NEW\n"));
        QCOMPARE(TestFiles::ReadAll(file), binary);

        messages.answers.enqueue(MessageAnswer::Alternate);
        editor->StackPM()->setCurrentIndex(2);
        QCOMPARE(messages.messages.size(), 4);
        QCOMPARE(editor->mProgNum, 2);
        QCOMPARE(editor->ProgramText(), QString());
        editor->CheckDirty();
        QVERIFY(!editor->Document().mDirty);
        QCOMPARE(TestFiles::ReadAll(file), binary);
        editor->close();
        QCOMPARE(TestFiles::ReadAll(file), binary);
    }

    // The board saves a program only as far as it goes, shorter than a
    // slot. A Memory save into a slot above it, Save As answered "replace",
    // keeps that program at the start of slot 0, where the board's LOAD
    // finds it; the slot written loads as the program saved, a slot between
    // them as none.
    void aMemorySaveIntoTheBoardsShortSaveKeepsItsProgram_data()
    {
        QTest::addColumn<int>("slot");
        QTest::newRow("slot 1") << 1;
        QTest::newRow("slot 2") << 2;
    }
    void aMemorySaveIntoTheBoardsShortSaveKeepsItsProgram()
    {
        QFETCH(int, slot);
        const QByteArray saved = SavedByTheBoard({"10 PRINT \"BOARD\"", "20 GOTO 10", "30 END", "40 ?1"});
        QCOMPARE(saved.size(), 44);
        const QString file = mFixture->Path(QStringLiteral("0.bin"));
        QVERIFY(TestFiles::WriteAll(file, saved));
        const QString three = mFixture->Path(QStringLiteral("three.bin"));
        QVERIFY(TestFiles::WriteAll(three, Image("10 PRINT 2\n") + Image("10 PRINT 1\n") + Image("10 PRINT 0\n")));
        const std::unique_ptr<toolwin> palette = EditorPalette();
        auto* editor = OpenedEditor(*palette, three);
        QVERIFY(editor);
        editor->StackPM()->setCurrentIndex(slot);
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 PRINT %1\n").arg(slot));
        mFixture->messages.saveChoices.enqueue({file, QStringLiteral("Memoy TYPE")});
        QVERIFY(ChooseFromMenu(editor, QStringLiteral("FileMenu"), QStringLiteral("FileSaveAs")));
        const QByteArray written = TestFiles::ReadAll(file);
        QCOMPARE(written.size(), (slot + 1) * 1024);
        QCOMPARE(LoadedByTheBoard(SlotOf(written, 0)), QByteArray("10 PRINT \"BOARD\"\n20 GOTO 10\n30 END\n40 ?1\n"));
        QCOMPARE(LoadedByTheBoard(SlotOf(written, slot)), QByteArray("10 PRINT ") + QByteArray::number(slot) + '\n');
        if (slot == 2)
            QCOMPARE(LoadedByTheBoard(SlotOf(written, 1)), QByteArray());
        editor->close();
    }

    // A file the board's SAVE wrote opens as the program the board loads
    // from it, without a word of damage, also with machine code and code 0
    // in its REMs and strings; a Memory save into a slot above it asks
    // nothing and keeps the board's program as slot 0, where the board's
    // LOAD reads it as from its own file.
    void aFileTheBoardSavedOpensWholeAndKeepsItsProgramUnderASlot_data()
    {
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("machine code with code 0 in a REM") << kBoardSavedRemCode;
        int withCode0 = 0;
        qsizetype nextLength = 6;
        for (const BoardSave& save : BoardSaves()) {
            if (!save.loaded || save.file.isEmpty())
                continue;
            const bool code0 = IJPKModule::ConvertMemToBasic(save.file, 0).contains('\0');
            if (save.file.size() >= nextLength || save.file.size() == 1024 || (code0 && withCode0 < 4)) {
                withCode0 += code0 ? 1 : 0;
                nextLength = save.file.size() + 200;
                QTest::addRow("%lld bytes%s", qint64(save.file.size()), code0 ? ", code 0 in a line" : "")
                    << save.file;
            }
        }
    }
    void aFileTheBoardSavedOpensWholeAndKeepsItsProgramUnderASlot()
    {
        QFETCH(QByteArray, saved);
        const QString file = mFixture->Path(QStringLiteral("0.bin"));
        QVERIFY(TestFiles::WriteAll(file, saved));
        const std::unique_ptr<toolwin> palette = EditorPalette();
        auto* editor = OpenedEditor(*palette, file);
        QVERIFY(editor);
        RecordingMessageService& messages = mFixture->messages;
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.messages.value(0).message));
        QCOMPARE(editor->SaveTypePU()->currentIndex(), int(IJPKModule::kSaveMemory));
        editor->StackPM()->setCurrentText(QStringLiteral("Append"));
        QCOMPARE(editor->mProgNum, 1);
        editor->SetProgramText(QStringLiteral("10 PRINT \"NEW\"\n"));
        QVERIFY(ChooseFromMenu(editor, QStringLiteral("FileMenu"), QStringLiteral("FileSave")));
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.messages.value(0).message));
        const QByteArray written = TestFiles::ReadAll(file);
        QCOMPARE(written.toHex(), (Image("10 PRINT \"NEW\"\n") + saved.leftJustified(1024, '\0')).toHex());
        QCOMPARE(LoadedByTheBoard(SlotOf(written, 0)), LoadedByTheBoard(saved));
        QCOMPARE(LoadedByTheBoard(SlotOf(written, 1)), QByteArray("10 PRINT \"NEW\"\n"));
        editor->close();
    }

    // The board saves the empty program as a file of no bytes: a stack whose
    // slot 0 is empty. A Memory save into slot 2 of it writes that slot and
    // leaves the slots below empty.
    void aMemorySaveIntoTheBoardsEmptySaveKeepsItAStack()
    {
        const QList<BoardSave> saves = BoardSaves();
        QVERIFY(!saves.isEmpty() && saves[0].file.isEmpty() && saves[0].loaded);
        const QString file = mFixture->Path(QStringLiteral("1.bin"));
        QVERIFY(TestFiles::WriteAll(file, saves[0].file));
        const QString three = mFixture->Path(QStringLiteral("three.bin"));
        QVERIFY(TestFiles::WriteAll(three, Image("10 PRINT 2\n") + Image("10 PRINT 1\n") + Image("10 PRINT 0\n")));
        const std::unique_ptr<toolwin> palette = EditorPalette();
        auto* editor = OpenedEditor(*palette, three);
        QVERIFY(editor);
        editor->StackPM()->setCurrentIndex(2);
        mFixture->messages.saveChoices.enqueue({file, QStringLiteral("Memoy TYPE")});
        QVERIFY(ChooseFromMenu(editor, QStringLiteral("FileMenu"), QStringLiteral("FileSaveAs")));
        const QByteArray written = TestFiles::ReadAll(file);
        QCOMPARE(written.toHex(), (Image("10 PRINT 2\n") + kEmptySlot + kEmptySlot).toHex());
        QCOMPARE(LoadedByTheBoard(SlotOf(written, 2)), QByteArray("10 PRINT 2\n"));
        QCOMPARE(LoadedByTheBoard(SlotOf(written, 0)), LoadedByTheBoard(saves[0].file));
        editor->close();
    }

    // Insert and Delete move or cut the bytes of the file: one that holds no
    // stack (data, then erased pages) is asked about first, and No, as
    // Return and Esc answer, leaves it as it was and the editor on its slot.
    // A stack, the board's own save among them, is changed without a word.
    void insertAndDeleteAskBeforeRewritingAFileThatIsNoStack()
    {
        const QByteArray binary = DataThenErasedPages(72);
        const QString file = mFixture->Path(QStringLiteral("data.bin"));
        QVERIFY(TestFiles::WriteAll(file, binary));
        const std::unique_ptr<toolwin> palette = EditorPalette();
        auto* editor = OpenedEditor(*palette, file);
        QVERIFY(editor);
        QVERIFY(editor->StackPM()->isVisible());
        RecordingMessageService& messages = mFixture->messages;
        editor->StackPM()->setCurrentIndex(1);
        QVERIFY(messages.messages.isEmpty());
        const QString shown = editor->ProgramText();

        for (const QString& command : {QStringLiteral("Insert"), QStringLiteral("Delete")}) {
            messages.answers.enqueue(MessageAnswer::Cancel);
            editor->StackPM()->setCurrentText(command);
            QCOMPARE(messages.messages.size(), 1);
            const MessageRequest& question = messages.messages.takeFirst();
            QVERIFY2(question.message.contains(u"\"data.bin\" holds no memory stack"_qs), qPrintable(question.message));
            QVERIFY(question.destructive);
            QCOMPARE(TestFiles::ReadAll(file), binary);
            QCOMPARE(editor->mProgNum, 1);
            QCOMPARE(editor->StackPM()->currentIndex(), 1);
            QCOMPARE(editor->ProgramText(), shown);
        }
        messages.answers.enqueue(MessageAnswer::Action);
        editor->StackPM()->setCurrentText(QStringLiteral("Insert"));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(TestFiles::ReadAll(file).size(), 65536 + 1024);
        editor->close();
        messages.messages.clear();

        const QString board = mFixture->Path(QStringLiteral("0.bin"));
        QVERIFY(TestFiles::WriteAll(board, kBoardSavedRemCode));
        editor = OpenedEditor(*palette, board);
        QVERIFY(editor);
        editor->StackPM()->setCurrentText(QStringLiteral("Insert"));
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.messages.value(0).message));
        QCOMPARE(TestFiles::ReadAll(board).toHex(), (kBoardSavedRemCode.leftJustified(1024, '\0') + kEmptySlot).toHex());
        editor->close();
    }

    // A file of one of this machine's own kinds picked for a Memory save, and
    // replaced as the user asked, holds the image alone, which the board's
    // LOAD finds. Each is one of whose slots begins with bytes that hold
    // together as records, as once made such a file count as a stack.
    void aMemorySaveOverAFileOfThisMachineReplacesIt_data()
    {
        QTest::addColumn<QString>("original");
        const auto holdsTogetherSomewhere = [](const QByteArray& bytes) {
            for (qint64 slot = 0; slot < bytes.size() / 1024; ++slot) {
                const IJPKModule::ImageShape shape = IJPKModule::CheckMemImage(bytes, slot).shape;
                if (shape == IJPKModule::ImageShape::Whole || shape == IJPKModule::ImageShape::Damaged)
                    return true;
            }
            return false;
        };
        for (const MachineFiles::Kind& kind : MachineFiles::Kinds())
            QTest::newRow(qPrintable(kind.name)) << MachineFiles::First(kind, 256 * 1024, holdsTogetherSomewhere);
    }
    void aMemorySaveOverAFileOfThisMachineReplacesIt()
    {
        QFETCH(QString, original);
        QVERIFY2(!original.isEmpty(), "this machine holds no such file");
        const QString file = mFixture->Path(QFileInfo(original).fileName());
        QVERIFY(TestFiles::WriteAll(file, TestFiles::ReadAll(original)));
        EditWin* editor = mFixture->Make(1);
        editor->SetProgramText(QStringLiteral("10 PRINT \"HI\"\n20 GOTO 10\n"));
        editor->SaveTypePU()->setCurrentIndex(IJPKModule::kSaveMemory);
        mFixture->messages.saveChoices.enqueue({file, QStringLiteral("Memoy TYPE")});
        QVERIFY(ChooseFromMenu(editor, QStringLiteral("FileMenu"), QStringLiteral("FileSaveAs")));
        const QByteArray written = TestFiles::ReadAll(file);
        QCOMPARE(written.size(), 1024);
        QCOMPARE(LoadedByTheBoard(written), QByteArray("10 PRINT \"HI\"\n20 GOTO 10\n"));
    }

    // A name typed without its ending is saved under the name with it, the
    // ending of the type chosen. When a file of that name is there, the user
    // is asked before it is replaced: No writes nothing and shows the dialog
    // again where the name was typed, with that name; Yes writes the file.
    void aNameTypedWithoutItsEndingAsksBeforeReplacing_data()
    {
        QTest::addColumn<int>("saveType");
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<QByteArray>("start");  // of the file written
        const QByteArray stack = Image("10 ?3\n") + Image("10 ?2\n") + Image("10 ?1\n") + Image("10 ?0\n");
        QTest::newRow("Save As in ASCII (LF)") << 3 << true << "game" << "TXTBASIC" << "game.txt"
                                               << QByteArray("10 PRINT \"MINE\"\n") << QByteArray("10 PRINT \"\xB1\"\n");
        QTest::newRow("Memory, a stack of four") << 4 << false << "stack" << "Memoy TYPE" << "stack.bin" << stack
                                                 << stack.left(3072) + Image("10 PRINT \"\xB1\"\n20 END\n");
        QTest::newRow("HTML export") << 5 << false << "page" << "TXTHTML" << "page.html" << QByteArray("<p>mine</p>")
                                     << QByteArray("<html>");
        QTest::newRow("PNG export") << 7 << false << "picture" << "PNGTYPE" << "picture.png"
                                    << QByteArray("\x89PNG mine") << QByteArray("\x89PNG\r\n\x1A\n");
        QTest::newRow("web emulator shortcut") << 9 << false << "shortcut" << "Url TYPE" << "shortcut.url"
                                               << QByteArray("[mine]") << QByteArray("[InternetShortcut]");
    }
    void aNameTypedWithoutItsEndingAsksBeforeReplacing()
    {
        QFETCH(int, saveType);
        QFETCH(bool, saveAs);
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(QByteArray, existing);
        QFETCH(QByteArray, start);
        const QString path = mFixture->Path(written);
        QVERIFY(TestFiles::WriteAll(path, existing));
        const QString own = mFixture->Path(QStringLiteral("prog.TXT"));
        QVERIFY(TestFiles::WriteAll(own, "10 OLD\n"));
        EditWin* editor = saveAs ? mFixture->Make(1, QStringLiteral("10 OLD"), own) : mFixture->Make(1);
        editor->SetProgramText(kProgram + u'\n');
        editor->SaveTypePU()->setCurrentIndex(saveType);
        const auto save = [&] {
            if (saveAs)
                return ChooseFromMenu(editor, QStringLiteral("FileMenu"), QStringLiteral("FileSaveAs"));
            editor->SaveBB()->click();
            return true;
        };
        RecordingMessageService& messages = mFixture->messages;
        messages.saveChoices.enqueue({mFixture->Path(typed), filter});
        messages.answers.enqueue(MessageAnswer::Cancel);
        QVERIFY(save());
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(messages.messages[0].message.contains(u'"' + written + u'"'), qPrintable(messages.messages[0].message));
        QVERIFY(messages.messages[0].destructive);  // Return keeps the file too
        QCOMPARE(messages.fileDialogs.size(), 2);
        QCOMPARE(messages.fileDialogs[1].folder, QFileInfo(path).absolutePath());
        QCOMPARE(messages.fileDialogs[1].suggestedName, typed);
        QCOMPARE(TestFiles::ReadAll(path), existing);
        QVERIFY(!QFileInfo::exists(mFixture->Path(typed)));
        QCOMPARE(TestFiles::ReadAll(own), QByteArray("10 OLD\n"));

        messages.saveChoices.enqueue({mFixture->Path(typed), filter});
        QVERIFY(save());
        QCOMPARE(messages.messages.size(), 2);
        QVERIFY2(TestFiles::ReadAll(path).startsWith(start), TestFiles::ReadAll(path).left(64).toHex().constData());
        if (saveType == IJPKModule::kSaveMemory)
            QCOMPARE(TestFiles::ReadAll(path).toHex(), start.toHex());
        QVERIFY(!QFileInfo::exists(mFixture->Path(typed)));
    }

    void appendInsertAndDeleteChangeTheFileByteForByte()
    {
        const QString file = mFixture->Path("EDIT.bin");
        const QByteArray older = Image("10 OLDER\n");
        const QByteArray old = Image("10 OLD\n");
        QVERIFY(TestFiles::WriteAll(file, older + old));
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 OLD"), file);
        editor->SaveTypePU()->setCurrentIndex(4);

        // Append: a new slot 2, an empty editor; the file grows at the next save.
        editor->StackPM()->setCurrentText(QStringLiteral("Append"));
        QCOMPARE(editor->mProgNum, 2);
        QCOMPARE(editor->StackPM()->currentText(), QStringLiteral("2"));
        QCOMPARE(editor->ProgramText(), QString());
        QCOMPARE(TestFiles::ReadAll(file), older + old);
        editor->SetProgramText(QStringLiteral("10 THIRD\n"));
        QVERIFY(editor->DoSave());
        const QByteArray third = Image("10 THIRD\n");
        QCOMPARE(TestFiles::ReadAll(file), third + older + old);

        // Insert at slot 2: an empty image there, the others keep their places below.
        editor->StackPM()->setCurrentText(QStringLiteral("Insert"));
        QCOMPARE(TestFiles::ReadAll(file), third + kEmptySlot + older + old);
        QCOMPARE(editor->mProgNum, 2);
        QCOMPARE(editor->ProgramText(), QString());

        // Delete slot 2: the slot above comes down and is shown.
        editor->StackPM()->setCurrentText(QStringLiteral("Delete"));
        QCOMPARE(TestFiles::ReadAll(file), third + older + old);
        QCOMPARE(editor->mProgNum, 2);
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 THIRD\n"));
    }

    void aFailedInsertIsToldAndTheEditorStays()
    {
        const QString file = mFixture->Path("FAIL.bin");
        const QByteArray stack = Image("10 OLDER\n") + Image("10 OLD\n");
        QVERIFY(TestFiles::WriteAll(file, stack));
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 OLD"), file);
        editor->SaveTypePU()->setCurrentIndex(4);
        {
            FileSizeLimit limit(2048);
            QVERIFY(limit.isSet());
            editor->StackPM()->setCurrentText(QStringLiteral("Insert"));
        }
        QCOMPARE(TestFiles::ReadAll(file), stack);
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 OLD\n"));
        QCOMPARE(editor->StackPM()->currentIndex(), 0);
        QVERIFY(!mFixture->messages.messages.isEmpty());
    }

    void aSlotIsNotLeftWhenTheSaveBeforeItDidNotHappen()
    {
        EditWin* editor = mFixture->Make(1);
        editor->SaveTypePU()->setCurrentIndex(4);
        editor->SetProgramText(QStringLiteral("10 KEEP\n"));
        // No file yet: the save asks, and the user cancels.
        editor->StackPM()->setCurrentText(QStringLiteral("Append"));
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 KEEP\n"));
        QCOMPARE(editor->mProgNum, 0);
        QCOMPARE(editor->StackPM()->currentIndex(), 0);
    }

private:
    std::unique_ptr<EditorFixture> mFixture;
};

HALVICK_TEST_MAIN(TestEditSave)
#include "tst_editsave.moc"

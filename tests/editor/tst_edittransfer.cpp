// Sending an editor's program to the board and fetching it back, through the
// real terminal core and the board simulator (or the board program that
// HALVICK_BOARD_COMMAND names): the bytes and pacing of Send All and Send
// Sel., nothing lost, a program that comes back as it went, a line the board
// would not store as typed refused (in an IchigoLatte upload only a line
// end, or the code that closes the board's file) and lines the board will not keep named first, stopping a transfer,
// and what happens without a connection.
#include "boardbench.h"
#include "boardsettled.h"
#include "coreterminal.h"
#include "editorfixture.h"
#include "testenvironment.h"
#include "testmain.h"
#include "unsavedprogram.h"

#include "boardtext/boardbreak.h"
#include "boardtext/programimage.h"
#include "boardtext/rbtmodule.h"
#include "controls/ijlistef.h"
#include "controls/txbbb.h"
#include "editor/editwin.h"
#include "panels/chrbtncc.h"
#include "panels/navicc.h"
#include "services/localize.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int kTransferMs = 20000;

void SelectLine(EditWin* editor, int start, int length)
{
    QTextCursor cursor(editor->ListEF->document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    editor->ListEF->setTextCursor(cursor);
}

} // namespace

class TestEditTransfer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::UseCleanStandardPaths();
        QVERIFY(TestEnvironment::RegisterBoardFonts() > 0);
        AppModule::InitLineEnds();
    }
    void init() { mFixture = std::make_unique<EditorFixture>(); }
    void cleanup()
    {
        mFixture.reset();
        mTerminal.reset();
        mBoard.reset();
    }

    // The editors talk to the real terminal core on the simulated board.
    void UseBoard(const BoardSim::Options& options = {})
    {
        mBoard = std::make_unique<BoardSim>(options);
        QVERIFY2(mBoard->start(), qPrintable(mBoard->errorString()));
        mTerminal = std::make_unique<CoreTerminal>(*mBoard);
        WindowDirectory::Register<Terminal>([this] { return mTerminal.get(); });
    }

    EditWin* Editor(int boardType, const QString& text, const QString& name)
    {
        EditWin* editor = mFixture->Make(boardType, text, mFixture->Path(name));
        editor->SSpeedPU()->setCurrentText(QStringLiteral("50"));
        return editor;
    }

    // Waits until the editor has sent everything and the board has taken it.
    bool WaitForTransfer(EditWin* editor)
    {
        return QTest::qWaitFor([editor] { return !editor->IsSending(); }, kTransferMs) && WaitForBoard();
    }

    void sendAllBreaksClearsAndTypesTheProgramLosingNothing()
    {
        UseBoard();
        const QString program = QStringLiteral("10 CLS\n20 PRINT \"HELLO, BOARD!\"\n30 GOTO 20\n");
        EditWin* editor = Editor(1, program.chopped(1), QStringLiteral("all.txt"));
        editor->SendBB(0)->click();
        QVERIFY(editor->IsSending());
        QVERIFY(editor->ListEF->isReadOnly());
        QVERIFY(!editor->SendBB(0)->isEnabled());
        QVERIFY(editor->SendProgBar()->isVisible());
        QVERIFY(WaitForTransfer(editor));
        // The break, then NEW and the program each on an empty row of the
        // board, which now waits at its prompt.
        QVERIFY(mBoard->received().startsWith(BoardBreak::kBreak + BoardBench::PromptRow() + "NEW\n"
                                              + BoardBench::PromptRow()));
        QVERIFY2(mBoard->received().endsWith(program.toLatin1()), mBoard->received().toHex().constData());
        QCOMPARE(mBoard->lostBytes(), 0);
        if (!mBoard->isRelaying())
            QCOMPARE(mBoard->programText(), program.toLatin1());
        QVERIFY(!editor->ListEF->isReadOnly());
        QVERIFY(editor->SendBB(0)->isEnabled());
        QVERIFY(editor->SendBB(1)->isEnabled());
        QVERIFY(!editor->SendProgBar()->isVisible());
        QCOMPARE(editor->SendProgST()->text(), QStringLiteral("100%"));
    }

    void aLongLineGoesInChunksOfTheSendLength()
    {
        UseBoard();
        // 16 characters and the line end: a chunk of 9 bytes, then one of 8.
        EditWin* editor = Editor(1, QStringLiteral("10 PRINT 1234567"), QStringLiteral("long.txt"));
        QList<int> values;
        connect(editor->SendProgBar(), &QProgressBar::valueChanged, this, [&values](int value) { values << value; });
        // One chunk a period: the second goes no sooner than 50 ms after the first.
        QElapsedTimer clock;
        clock.start();
        QList<qint64> chunkTimes;
        connect(&mTerminal->core.pieceQueue(), &SendQueue::pieceDue, this, [&](const SendPiece& piece) {
            if (piece.echo)
                chunkTimes << clock.elapsed();
        });
        editor->SendBB(0)->click();
        QVERIFY(WaitForTransfer(editor));
        QCOMPARE(values, (QList<int>{0, 9, 17}));
        QCOMPARE(chunkTimes.size(), 2);
        QVERIFY2(chunkTimes.at(1) - chunkTimes.at(0) >= 50 - 1, qPrintable(QString::number(chunkTimes.at(1) - chunkTimes.at(0))));
        QVERIFY(mBoard->received().endsWith("10 PRINT 1234567\n"));
    }

    void sendSelectionBreaksWithoutNew()
    {
        UseBoard();
        EditWin* editor = Editor(1, QStringLiteral("10 A=1\n20 B=2"), QStringLiteral("sel.txt"));
        SelectLine(editor, 7, 6);
        editor->SendBB(1)->click();
        QVERIFY(WaitForTransfer(editor));
        QCOMPARE(mBoard->received(), BoardBreak::kBreak + BoardBench::PromptRow() + "20 B=2\n");
    }

    void anIchigoLatteUploadEndsWithCodeFour()
    {
        BoardSim::Options latte;
        latte.latteShell = true;
        UseBoard(latte);
        EditWin* editor = Editor(2, QStringLiteral("led(1);\n\nwait(60);"), QStringLiteral("up.js"));
        editor->SendBB(0)->click();
        QVERIFY(WaitForTransfer(editor));
        QTRY_VERIFY_WITH_TIMEOUT(mBoard->received().endsWith('\x04'), kTransferMs);
        QCOMPARE(mBoard->received(), QByteArrayLiteral("cat uart > .\nled(1);\nwait(60);\n\x04"));
    }

    // The upload's file holds the codes typed: a character with no board
    // code of its own arrives as another, and the user hears of its line.
    void anIchigoLatteUploadTellsOfACharacterTheBoardGetsAnother()
    {
        BoardSim::Options latte;
        latte.latteShell = true;
        UseBoard(latte);
        EditWin* editor = Editor(2, u"led(1);\nprint('\u00e9');"_qs, QStringLiteral("up.js"));
        editor->SendBB(0)->click();
        QCOMPARE(mFixture->messages.messages.size(), 1);
        QCOMPARE(mFixture->messages.messages[0].message, RbtModule::ChangedCharactersWarning({{2, u"\u00e9"_qs, 0xE9}}));
        QVERIFY(WaitForTransfer(editor));
        QTRY_VERIFY_WITH_TIMEOUT(mBoard->received().endsWith("print('\xE9');\n\x04"), kTransferMs);
    }

    // An IchigoLatte upload goes into a file through "cat uart", not through
    // the line editor: only a line end in a line is refused there, and a
    // tab goes as it stands.
    void anIchigoLatteUploadRefusesOnlyALineEnd()
    {
        BoardSim::Options latte;
        latte.latteShell = true;
        UseBoard(latte);
        EditWin* cut = Editor(2, u"a='\u010D';"_qs, QStringLiteral("cut.js"));
        cut->SendBB(0)->click();
        QCOMPARE(mFixture->messages.messages.size(), 1);
        QCOMPARE(mFixture->messages.messages[0].message, RbtModule::UntypableLineRefusal({1, 13}));
        EditWin* tabbed = Editor(2, u"if(1){\n\tled(1);\n}"_qs, QStringLiteral("tab.js"));
        tabbed->SendBB(0)->click();
        QVERIFY(WaitForTransfer(tabbed));
        QTRY_VERIFY_WITH_TIMEOUT(mBoard->received().endsWith('\x04'), kTransferMs);
        QCOMPARE(mBoard->received(), QByteArrayLiteral("cat uart > .\nif(1){\n\tled(1);\n}\n\x04"));
        QCOMPARE(mFixture->messages.messages.size(), 1);
    }

    // Code 4, which the Latte editor's "#4" character button types, closes
    // the board's file where it stands and leaves the rest to the shell as
    // commands: the upload is refused, naming the line, and nothing goes.
    void anIchigoLatteUploadHoldingCodeFourIsRefused()
    {
        BoardSim::Options latte;
        latte.latteShell = true;
        UseBoard(latte);
        EditWin* editor = Editor(2, u"led(1);\nprint('');\nled(0);"_qs, QStringLiteral("four.js"));
        QTextCursor inQuotes(editor->ListEF->document());
        inQuotes.setPosition(15);
        editor->ListEF->setTextCursor(inQuotes);
        editor->Navi()->ChrBtn00c()->Chr80BB(4)->click();
        QCOMPARE(editor->ProgramText(), u"led(1);\nprint('\u0104');\nled(0);\n"_qs);
        editor->SendBB(0)->click();
        QVERIFY(!editor->IsSending());
        QVERIFY(!editor->ListEF->isReadOnly());
        QCOMPARE(mFixture->messages.messages.size(), 1);
        QCOMPARE(mFixture->messages.messages[0].message, Localize::kUploadEndInLine().arg(2).arg(4));
        QVERIFY(WaitForBoard());
        QCOMPARE(mBoard->received(), QByteArray());
    }

    // The shell closes the file at code 4 and waits on an empty line: the
    // next command, another editor's fetch, is typed as it stands, and the
    // program comes back as it went.
    void theCommandAfterAnIchigoLatteUploadIsTypedAsItStands()
    {
        BoardSim::Options latte;
        latte.latteShell = true;
        UseBoard(latte);
        BOARDSIM_SKIP_WHEN_RELAYING(*mBoard);
        const QString program = u"led(1);\nwait(60);\n"_qs;
        EditWin* sender = Editor(2, program.chopped(1), QStringLiteral("again.js"));
        sender->SendBB(0)->click();
        QVERIFY(WaitForTransfer(sender));
        QTRY_VERIFY_WITH_TIMEOUT(mBoard->received().endsWith('\x04'), kTransferMs);
        QVERIFY(WaitForBoard());
        const qsizetype uploaded = mBoard->received().size();
        EditWin* receiver = mFixture->Make(2, QString(), QString(), 2);
        QCOMPARE(receiver->AcquirePU()->currentText(), u"."_qs);
        receiver->ImportBB()->click();
        QTRY_COMPARE_WITH_TIMEOUT(receiver->ProgramText(), program, kTransferMs);
        QCOMPARE(mBoard->received().mid(uploaded), QByteArray("cat .\n"));
        QCOMPARE(mBoard->latteFile("."), program.toLatin1());
    }

    void anIchigoLatteFetchTakesTheWholeFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("a comparison ending in the prompt's word")
            << QByteArray("let flash=1;\nif(flash>0) led(1);\nwait(60);\n");
        QTest::newRow("the prompt itself in a string") << QByteArray("print(\"lash> \");\nled(1);\n");
        QTest::newRow("a line ending in the prompt's word") << QByteArray("let on=flash>\n0;\nled(on);\n");
        QTest::newRow("an empty line at the end") << QByteArray("led(1);\n\n");
    }

    // The file comes into the editor as the board printed it: "lash>" in its
    // text is the program's, and only the shell's prompt after it ends it.
    void anIchigoLatteFetchTakesTheWholeFile()
    {
        QFETCH(QByteArray, file);
        BoardSim::Options latte;
        latte.latteShell = true;
        UseBoard(latte);
        BOARDSIM_SKIP_WHEN_RELAYING(*mBoard);
        mBoard->setLatteFile(".", file);
        EditWin* editor = Editor(2, u"led(0);"_qs, QStringLiteral("fetch.js"));
        editor->ImportBB()->click();
        QTRY_COMPARE_WITH_TIMEOUT(editor->ProgramText(), QString::fromLatin1(file), kTransferMs);
    }

    void aProgramSentAndFetchedBackIsTheSame_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("plain lines") << QStringLiteral("10 CLS\n20 PRINT \"OK\"\n30 END\n");
        QTest::newRow("board glyphs and kana in strings")
            << QStringLiteral("10 PRINT \"\u0190\u01B1\u01DE\"\n20 ' \u01A0 \u0181\n");
        QTest::newRow("a line of the longest typed length")
            << QStringLiteral("10 PRINT \"") + QString(186, u'X') + QStringLiteral("\"\n");
    }

    void aProgramSentAndFetchedBackIsTheSame()
    {
        QFETCH(QString, program);
        UseBoard();
        EditWin* sender = Editor(1, program.chopped(1), QStringLiteral("out.txt"));
        sender->SendBB(0)->click();
        QVERIFY(WaitForTransfer(sender));
        QCOMPARE(mBoard->lostBytes(), 0);
        QVERIFY(mTerminal->DoSendPlain(QStringLiteral("SAVE1\n")));
        QVERIFY(WaitForTransfer(sender));
        EditWin* receiver = mFixture->Make(1, QString(), QString(), 2);
        receiver->AcquirePU()->setCurrentText(QStringLiteral("1"));
        receiver->ImportBB()->click();
        QCOMPARE(mFixture->messages.messages.constLast().message,
                 QStringLiteral("Do you want to import the list number 1 from IchigoJam ?"));
        // Its OK replaces the editor's program: Return keeps it.
        QVERIFY(mFixture->messages.messages.constLast().destructive);
        QTRY_COMPARE_WITH_TIMEOUT(receiver->ProgramText(), program, kTransferMs);
        receiver->CheckDataTimer_Action();
        QVERIFY(receiver->Document().mDirty);
    }

    // A code the board's line editor acts on, in a string, a comment or
    // code, would change the line the board is typing or lose it, or run
    // what follows as a command (code 10 ends the line, code 16 splits it: a
    // NEW after either wipes the program): the send is refused, naming the
    // line and the code, and nothing reaches the board.
    void aLineTheBoardWouldCutIsNotSent_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("button");
        QTest::addColumn<qsizetype>("line");
        QTest::addColumn<int>("code");
        QTest::newRow("code 13 in a string") << u"10 PRINT \"A\u010D?123:REM \"\n20 END"_qs << 0 << qsizetype(1) << 13;
        QTest::newRow("code 10 in a comment") << u"10 CLS\n20 '\u010ANEW\n30 END"_qs << 0 << qsizetype(2) << 10;
        QTest::newRow("in the selection") << u"10 CLS\n\n30 ?\"\u010D?123\""_qs << 1 << qsizetype(3) << 13;
        QTest::newRow("code 16 in a comment") << u"10 CLS\n20 '\u0110NEW\n30 END"_qs << 0 << qsizetype(2) << 16;
        QTest::newRow("code 8 in a string") << u"10 ?\"AB\u0108\""_qs << 0 << qsizetype(1) << 8;
        QTest::newRow("code 0 in a string") << u"10 ?\"A\u0100B\""_qs << 0 << qsizetype(1) << 0;
        QTest::newRow("code 28 in the selection") << u"10 CLS\n20 '\u011CA"_qs << 1 << qsizetype(2) << 28;
    }

    void aLineTheBoardWouldCutIsNotSent()
    {
        QFETCH(QString, program);
        QFETCH(int, button);
        QFETCH(qsizetype, line);
        QFETCH(int, code);
        UseBoard();
        EditWin* editor = Editor(1, program, QStringLiteral("cut.txt"));
        editor->ListEF->selectAll();
        editor->SendBB(button)->click();
        QVERIFY(!editor->IsSending());
        QVERIFY(!editor->ListEF->isReadOnly());
        QCOMPARE(mFixture->messages.messages.size(), 1);
        QCOMPARE(mFixture->messages.messages[0].message, RbtModule::UntypableLineRefusal({line, code}));
        QVERIFY(WaitForTransfer(editor));
        QCOMPARE(mBoard->received(), QByteArray());
    }

    // A tab goes as it stands: the board types two blanks for it, in code
    // and in a string alike, and keeps the rest of the line.
    void aTabIsTypedAndTheBoardKeepsTwoBlanks()
    {
        UseBoard();
        EditWin* editor = Editor(1, u"10 ?\"A\tB\"\n20 IF 1\tGOTO 10"_qs, QStringLiteral("tab.txt"));
        editor->SendBB(0)->click();
        QVERIFY(WaitForTransfer(editor));
        QVERIFY(mBoard->received().endsWith("10 ?\"A\tB\"\n20 IF 1\tGOTO 10\n"));
        QTRY_COMPARE_WITH_TIMEOUT(mBoard->programText(), QByteArray("10 ?\"A  B\"\n20 IF 1  GOTO 10\n"), kTransferMs);
        QCOMPARE(mFixture->messages.messages.size(), 1);
    }

    // A program the board will not keep whole is still sent, but the user
    // hears first which line, counted as the editor shows them: a number
    // outside 1 to 32767, the line with which the program outgrows the
    // board's memory, or a line longer than the board takes typed.
    void linesTheBoardWillNotKeepAreNamedBeforeSending_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("warning");
        QTest::newRow("a program that fits") << u"10 CLS\n20 END"_qs << QString();
        QTest::newRow("a line number above 32767")
            << u"10 CLS\n40000 PRINT 1\n50 END"_qs << Localize::kImageNotALineNumber().arg(2).arg(u"40000"_qs);
        QTest::newRow("line number 0") << u"0 PRINT 1\n10 END"_qs
                                       << Localize::kImageNotALineNumber().arg(1).arg(u"0"_qs);
        // Each line takes 52 bytes of the board's 1024: the twentieth is too many.
        QStringList lines;
        for (int number = 1; number <= 25; ++number)
            lines << QStringLiteral("%1 PRINT \"%2\"").arg(number * 10, 3, 10, QChar(u'0')).arg(QString(40, u'X'));
        QTest::newRow("a program larger than the board's memory")
            << lines.join(u'\n') << Localize::kImageDoesNotFit().arg(20).arg(1024);
        QTest::newRow("a line too long to type, counted as the editor shows it")
            << (u"10 CLS\n\n30 ?\""_qs + QString(200, u'A') + u'"') << IJPKModule::TooLongToTypeWarning(3);
        QTest::newRow("a tab in a string, kept as two blanks")
            << u"10 CLS\n20 ?\"A\tB\""_qs << RbtModule::TabAsBlanksWarning(2);
        QTest::newRow("a tab in code") << u"10 IF 1\tGOTO 10"_qs << QString();
        QTest::newRow("a line too long once its tabs are typed as two blanks")
            << (u"10 CLS\n20 IF 1"_qs + QString(100, u'\t') + u"GOTO 10"_qs) << IJPKModule::TooLongToTypeWarning(2);
        // The editor keeps a Latin-1 character as it is, but the board gets
        // another for it; an ideograph it has left out as it took the text.
        QTest::newRow("a Latin-1 letter, typed as the board's graphic character")
            << u"10 CLS\n20 ?\"é\""_qs << RbtModule::ChangedCharactersWarning({{2, u"é"_qs, 0xE9}});
        QTest::newRow("a Latin-1 sign, typed as a question mark")
            << u"10 ?\"¼\""_qs << RbtModule::ChangedCharactersWarning({{1, u"¼"_qs, '?'}});
        QTest::newRow("every such character, each with its line")
            << u"10 ?\"é\"\n20 ?\"¼é¼\""_qs
            << RbtModule::ChangedCharactersWarning({{1, u"é"_qs, 0xE9}, {2, u"¼"_qs, '?'}, {2, u"é"_qs, 0xE9}});
        QTest::newRow("an ideograph, gone from the editor before it is sent") << u"10 ?\"A上B\""_qs << QString();
        QTest::newRow("a line replaced counts once")
            << (QStringList(19, lines.first()).join(u'\n') + u"\n20 END"_qs) << QString();
    }

    void linesTheBoardWillNotKeepAreNamedBeforeSending()
    {
        QFETCH(QString, program);
        QFETCH(QString, warning);
        UseBoard();
        EditWin* editor = Editor(1, program, QStringLiteral("limits.txt"));
        editor->SSpeedPU()->setCurrentText(QStringLiteral("500"));
        editor->SendBB(0)->click();
        QVERIFY(editor->IsSending());
        const QStringList expected = warning.isEmpty() ? QStringList() : QStringList{warning};
        QStringList shown;
        for (const MessageRequest& message : mFixture->messages.messages)
            shown << message.message;
        QCOMPARE(shown, expected);
        // Told before the program's first line went out.
        QVERIFY(!mBoard->received().contains(program.left(3).toLatin1()));
        editor->StopSendBB()->click();
        QVERIFY(WaitForTransfer(editor));
    }

    void stoppingATransferInterruptsTheBoard()
    {
        UseBoard();
        QStringList lines;
        for (int line = 1; line <= 30; ++line)
            lines << QStringLiteral("%1 PRINT %1").arg(line * 10);
        EditWin* editor = Editor(1, lines.join(u'\n'), QStringLiteral("stop.txt"));
        editor->SSpeedPU()->setCurrentText(QStringLiteral("200"));
        editor->SendBB(0)->click();
        QVERIFY(editor->StopSendBB()->isVisible());
        QTest::qWait(500);
        editor->StopSendBB()->click();
        QVERIFY(!editor->IsSending());
        QVERIFY(!editor->ListEF->isReadOnly());
        QVERIFY(!editor->StopSendBB()->isVisible());
        QVERIFY(WaitForTransfer(editor));
        QVERIFY(mBoard->received().endsWith(BoardBreak::kBreakLines));
        const qsizetype sent = mBoard->received().size();
        QTest::qWait(400);
        QCOMPARE(mBoard->received().size(), sent);
    }

    void closingAnEditorDuringATransferStopsIt()
    {
        UseBoard();
        QStringList lines;
        for (int line = 1; line <= 30; ++line)
            lines << QStringLiteral("%1 PRINT %1").arg(line * 10);
        QPointer<EditWin> editor = Editor(1, lines.join(u'\n'), QStringLiteral("close.txt"));
        editor->SSpeedPU()->setCurrentText(QStringLiteral("200"));
        editor->SendBB(0)->click();
        QTest::qWait(300);
        editor->close();
        QTRY_VERIFY(!editor);
        QVERIFY(WaitForBoard());
        const qsizetype sent = mBoard->received().size();
        QTest::qWait(500);
        QCOMPARE(mBoard->received().size(), sent);
        QVERIFY(mBoard->received().size() < 30 * 12);
    }

    void closingDuringAnIchigoLatteUploadEndsItWithCodeFour()
    {
        BoardSim::Options latte;
        latte.latteShell = true;
        UseBoard(latte);
        QStringList lines;
        for (int line = 1; line <= 30; ++line)
            lines << QStringLiteral("led(%1);").arg(line % 2);
        QPointer<EditWin> editor = Editor(2, lines.join(u'\n'), QStringLiteral("close.js"));
        editor->SSpeedPU()->setCurrentText(QStringLiteral("200"));
        editor->SendBB(0)->click();
        QTest::qWait(300);
        editor->close();
        QTRY_VERIFY(!editor);
        QTRY_VERIFY_WITH_TIMEOUT(mBoard->received().endsWith('\x04'), kTransferMs);
        QVERIFY(mBoard->received().size() < 30 * 8);
    }

    // The fetch types LOAD, which puts the slot's program in place of the
    // one in the board's memory: the question says so. Return and Esc answer
    // Cancel, which types nothing, so a program typed on the board and not
    // saved stays, and so does the editor's; OK fetches as before.
    void aFetchSaysFirstThatTheBoardsProgramIsReplaced_data()
    {
        UnsavedProgram::AddFetchRows();
    }

    void aFetchSaysFirstThatTheBoardsProgramIsReplaced()
    {
        QFETCH(bool, fetch);
        UseBoard();
        QVERIFY(UnsavedProgram::Leave(*mBoard, 2, kTransferMs));
        EditWin* editor = Editor(1, QStringLiteral("10 CLS"), QStringLiteral("mine.txt"));
        editor->AcquirePU()->setCurrentText(QStringLiteral("2"));
        const QString editorProgram = editor->ProgramText();
        mFixture->messages.answers.enqueue(fetch ? MessageAnswer::Action : MessageAnswer::Cancel);
        editor->ImportBB()->click();

        QCOMPARE(mFixture->messages.messages.size(), 1);
        const MessageRequest& question = mFixture->messages.messages[0];
        UnsavedProgram::VerifyFetchQuestion(question, 2);
        if (QTest::currentTestFailed())
            return;
        if (!fetch) {
            QVERIFY(WaitForBoard());
            QCOMPARE(mBoard->received(), QByteArray());
            QCOMPARE(mBoard->programText(), UnsavedProgram::kTyped);
            QCOMPARE(editor->ProgramText(), editorProgram);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(editor->ProgramText(), QString::fromLatin1(UnsavedProgram::kSaved), kTransferMs);
        QVERIFY(WaitForBoard());
        QCOMPARE(mBoard->programText(), UnsavedProgram::kSaved);
    }

    // IchigoLatte's fetch prints the file and leaves the board's program as
    // it is: its question (Return keeps the editor's program) says nothing
    // of the board's.
    void anIchigoLatteFetchSaysNothingOfTheBoardsProgram()
    {
        FakeTerminal& terminal = mFixture->terminal;
        terminal.connected = true;
        EditWin* editor = Editor(2, QStringLiteral("led(1);"), QStringLiteral("latte.js"));
        mFixture->messages.answers.enqueue(MessageAnswer::Cancel);
        editor->ImportBB()->click();
        QCOMPARE(mFixture->messages.messages.size(), 1);
        QCOMPARE(mFixture->messages.messages[0].message,
                 QStringLiteral("Do you want to import the list number . from IchigoJam ?"));
        QCOMPARE(mFixture->messages.messages[0].explanation, QString());
        QVERIFY(mFixture->messages.messages[0].destructive);
        QCOMPARE(terminal.calls, QStringList{QStringLiteral("ConnectForTransfer")});
    }

    void withoutAConnectionNothingIsSentOrFetched_data()
    {
        QTest::addColumn<bool>("import");
        QTest::newRow("send") << false;
        QTest::newRow("import") << true;
    }

    void withoutAConnectionNothingIsSentOrFetched()
    {
        QFETCH(bool, import);
        FakeTerminal& terminal = mFixture->terminal;
        terminal.connectSucceeds = false;
        EditWin* editor = Editor(1, QStringLiteral("10 CLS"), QStringLiteral("nc.txt"));
        (import ? editor->ImportBB() : editor->SendBB(0))->click();
        QCOMPARE(terminal.calls, QStringList{QStringLiteral("ConnectForTransfer")});
        QVERIFY(!editor->IsSending());
        QVERIFY(!editor->SendProgBar()->isVisible());
    }

    void editsMadeWhileAListingIsOnItsWayAreNotDroppedUnasked_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("after");
        QTest::newRow("keep the edits") << int(MessageAnswer::Cancel) << "10 CLS\n20 NEW LINE";
        QTest::newRow("take the listing") << int(MessageAnswer::Action) << "10 FROM BOARD\n";
    }

    void editsMadeWhileAListingIsOnItsWayAreNotDroppedUnasked()
    {
        QFETCH(int, answer);
        QFETCH(QString, after);
        FakeTerminal& terminal = mFixture->terminal;
        terminal.connected = true;
        EditWin* editor = Editor(1, QStringLiteral("10 CLS"), QStringLiteral("pend.txt"));
        editor->ImportBB()->click();
        QVERIFY(terminal.listingTarget.get());
        QCOMPARE(terminal.calls.constLast(), QStringLiteral("DoAcquireList 0 1"));
        editor->ListEF->moveCursor(QTextCursor::End);
        editor->ListEF->insertPlainText(QStringLiteral("20 NEW LINE"));
        mFixture->messages.answers.enqueue(MessageAnswer(answer));
        terminal.listingTarget.get()->ReceiveListing({QStringLiteral("10 FROM BOARD"), QStringLiteral("0"), 1});
        QCOMPARE(editor->ProgramText(), after);
    }

    void aClosedEditorReceivesNoListing()
    {
        FakeTerminal& terminal = mFixture->terminal;
        terminal.connected = true;
        QPointer<EditWin> editor = Editor(1, QStringLiteral("10 CLS"), QStringLiteral("gone.txt"));
        editor->ImportBB()->click();
        editor->close();
        QTRY_VERIFY(!editor);
        QVERIFY(!terminal.listingTarget.get());
    }

private:
    bool WaitForBoard() { return WaitUntilBoardSettled(mTerminal->core, *mBoard, kTransferMs); }

    std::unique_ptr<EditorFixture> mFixture;
    std::unique_ptr<BoardSim> mBoard;
    std::unique_ptr<CoreTerminal> mTerminal;
};

HALVICK_TEST_MAIN(TestEditTransfer)
#include "tst_edittransfer.moc"

// The board's cursor moved where this program cannot see: the user's screen
// editing with the cursor keys, a program's output and LOCATE, keys typed on
// the board's own keyboard, a connection made anew. The lines of the user's
// text (Send Clip, paste, a drop) each land on an empty line of the board all
// the same, read from the program the board holds afterwards; an answer
// typed while a program waits in INPUT reaches INPUT whole; and what empties
// the line waits for a command still being typed.

#include "boardbench.h"
#include "termwinbench.h"
#include "termwinroads.h"
#include "testmain.h"

#include "boardtext/boardbreak.h"
#include "terminal/boardsequence.h"
#include "controls/ijlistef.h"
#include "editor/editwin.h"
#include "panels/comfunkcc.h"
#include "panels/navicc.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace TermWinRoads;

namespace {

const QString kProgram = u"10 PRINT 1\n20 PRINT 2"_qs;
const QByteArray kStored = "10 PRINT 1\n20 PRINT 2\n";

// What moved the board's cursor, or filled its row, before the user's text.
enum class Leftover {
    ListedLineEntered,  // Return on a listed line in the middle of the screen
    KeyThenUp,          // a key left on the line, then Up
    ProgramOutput,      // a program left its cursor on its output (LOCATE)
    BoardKeyboardKey,   // a key typed on the board's own keyboard
    BoardKeyboardSave,  // a command typed there, without Return
    BlankThenCodeZero,  // an empty cell before the cursor
    InsertThenDown,     // overwrite mode, keys, Down
    LocateWaiting,      // LOCATE's code, its place not given
    LocateRowWaiting,   // LOCATE's code and column, its row not given
    ScoreLine,          // a program's text on the last row after empty cells
    TextFromRowAbove,   // a program's text run on from the row above into the last
    LongOutput,         // a program's output over two rows on the bottom rows
    LongLineEntered,    // a line over two rows typed, Up, Up, Return
    BoardKeyboardRow,   // a row and a key more typed on the board's own keyboard
    ReconnectMidLine,   // a line over two rows typed, then a reconnect
};

// A program that leaves its output where the user's lines would be typed,
// and the cursor elsewhere.
QByteArray RunProgram(TermWinBench& bench, const QString& line)
{
    bench.typeLine(line);
    bench.typeLine(u"RUN"_qs);
    return line.toLatin1() + '\n';
}

// The bytes of the hex field, sent by its button.
void SendHex(TermWin* window, const QString& field)
{
    window->HexSndEF()->setText(field);
    window->HexSndBB()->click();
}

// Leaves the board as the user did; what the board holds then.
QByteArray LeaveBoard(TermWinBench& bench, Leftover leftover)
{
    TermWin* window = bench.terminal();
    switch (leftover) {
    case Leftover::ListedLineEntered:
        bench.typeLine(u"500 ?5"_qs);
        bench.typeLine(u"600 ?6"_qs);
        bench.typeLine(u"LIST"_qs);
        for (int up = 0; up < 3; ++up)
            QTest::keyClick(window->ResEF(), Qt::Key_Up);
        QTest::keyClick(window->ResEF(), Qt::Key_Return);
        return "500 ?5\n600 ?6\n";
    case Leftover::KeyThenUp:
        bench.typeLine(u"500 ?5"_qs);
        QTest::keyClicks(window->ResEF(), u"5"_qs);
        QTest::keyClick(window->ResEF(), Qt::Key_Up);
        return "500 ?5\n";
    case Leftover::ProgramOutput:
        return RunProgram(bench, u"1 CLS:LC 0,5:?\"SCORE\";:LC 0,4"_qs);
    case Leftover::BoardKeyboardKey:
        bench.typeLine(u"500 ?5"_qs);
        bench.board.typeOnBoardKeyboard("5");
        return "500 ?5\n";
    case Leftover::BoardKeyboardSave:
        bench.typeLine(u"500 ?5"_qs);
        bench.board.typeOnBoardKeyboard("SAVE1");
        return "500 ?5\n";
    case Leftover::BlankThenCodeZero:
        SendHex(window, u"20 00"_qs);
        return QByteArray();
    case Leftover::InsertThenDown:
        QTest::keyClick(window->ResEF(), Qt::Key_Insert);
        QTest::keyClicks(window->ResEF(), u"B5"_qs);
        QTest::keyClick(window->ResEF(), Qt::Key_Down);
        return QByteArray();
    case Leftover::LocateWaiting:
        SendHex(window, u"15"_qs);
        return QByteArray();
    case Leftover::LocateRowWaiting:
        SendHex(window, u"15 20"_qs);
        return QByteArray();
    case Leftover::ScoreLine:
        return RunProgram(bench, u"1 CLS:LC 10,23:?\"SCORE\";:LC 0,0"_qs);
    case Leftover::TextFromRowAbove:
        return RunProgram(bench, u"1 CLS:LC 20,22:?\"ABCDEFGHIJKLMNOPQRST\";:LC 0,0"_qs);
    case Leftover::LongOutput:
        return RunProgram(bench, u"1 CLS:LC 0,22:?\"A=1:B=2:C=3:D=4:E=5:F=6:G=7:H=8:I=9\";:LC 0,21"_qs);
    case Leftover::LongLineEntered:
        bench.typeLine(u"500 ?5"_qs);
        QTest::keyClicks(window->ResEF(), u"?\""_qs + QString(40, u'A'));
        QTest::keyClick(window->ResEF(), Qt::Key_Up);
        QTest::keyClick(window->ResEF(), Qt::Key_Up);
        QTest::keyClick(window->ResEF(), Qt::Key_Return);
        return "500 ?5\n";
    case Leftover::BoardKeyboardRow:
        bench.board.typeOnBoardKeyboard(QByteArray(33, '7'));
        return QByteArray();
    case Leftover::ReconnectMidLine:
        QTest::keyClicks(window->ResEF(), u"100 REM "_qs + QString(32, u'A'));
        bench.settled();
        window->ConnectPB()->click();
        bench.connect();
        return QByteArray();
    }
    return QByteArray();
}

} // namespace

class TestMovedCursor : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TermWinBench::SetUpProgram(); }

    // Whatever moved the board's cursor or filled the row it stands on,
    // each line of the user's text is typed on an empty line: the board
    // holds the lines as they were given.
    void theUsersLinesLandOnEmptyLines_data()
    {
        QTest::addColumn<UserText>("road");
        QTest::addColumn<Leftover>("leftover");
        const std::pair<const char*, Leftover> leftovers[] = {
            {"a listed line entered mid-screen", Leftover::ListedLineEntered},
            {"a key left, then Up", Leftover::KeyThenUp},
            {"a program's output under the cursor", Leftover::ProgramOutput},
            {"a key on the board's keyboard", Leftover::BoardKeyboardKey},
            {"SAVE1 on the board's keyboard", Leftover::BoardKeyboardSave},
            {"a blank then code 0", Leftover::BlankThenCodeZero},
            {"Insert, keys, Down", Leftover::InsertThenDown},
            {"LOCATE waiting for its place", Leftover::LocateWaiting},
            {"LOCATE waiting for its row", Leftover::LocateRowWaiting},
            {"a score on the last row", Leftover::ScoreLine},
            {"text run on from the row above", Leftover::TextFromRowAbove},
            {"output over two bottom rows", Leftover::LongOutput},
            {"a long line entered again", Leftover::LongLineEntered},
            {"33 keys on the board's keyboard", Leftover::BoardKeyboardRow},
            {"a reconnect in a long line", Leftover::ReconnectMidLine},
        };
        for (const UserText road : kUserTextRoads) {
            for (const auto& [name, leftover] : leftovers)
                QTest::addRow("%s after %s", NameOf(road), name) << road << leftover;
        }
    }

    void theUsersLinesLandOnEmptyLines()
    {
        QFETCH(UserText, road);
        QFETCH(Leftover, leftover);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(bench.typeLine(u"NEW"_qs));
        const QByteArray kept = LeaveBoard(bench, leftover);
        QVERIFY(bench.settled());
        SendUserText(window, road, kProgram + u'\n');
        QVERIFY(bench.settled());
        // The program as the board lists it, by line number.
        const QByteArray program = kept.startsWith("1 ") ? kept + kStored : kStored + kept;
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), program, TermWinBench::kWaitMs);
        // Where a line was entered that the terminal did not see whole, or
        // the board was reached anew, nothing tells whether a program runs
        // that reads keys: the user is asked first (and says to type lines).
        const bool unsure = leftover == Leftover::ListedLineEntered || leftover == Leftover::LongLineEntered
                            || leftover == Leftover::ReconnectMidLine;
        QCOMPARE(bench.told(), unsure ? QStringList{BoardSequence::UnsureQuestion()} : QStringList());
    }

    // A program waiting in INPUT gets the pasted answer whole, also after
    // the terminal reached the board anew and knows nothing of its line.
    // INPUT reads its answer from where it started to the first empty cell:
    // text the row held after its prompt (digits, which would run on the
    // answer's number) is not read with the answer.
    void anAnswerReachesInputWhole_data()
    {
        QTest::addColumn<UserText>("road");
        QTest::addColumn<bool>("reconnect");
        QTest::addColumn<bool>("olderText");
        for (const UserText road : kUserTextRoads) {
            QTest::addRow("%s", NameOf(road)) << road << false << false;
            QTest::addRow("%s after a reconnect", NameOf(road)) << road << true << false;
            QTest::addRow("%s, older text on the row", NameOf(road)) << road << false << true;
            QTest::addRow("%s, older text on the row, after a reconnect", NameOf(road)) << road << true << true;
        }
    }

    void anAnswerReachesInputWhole()
    {
        QFETCH(UserText, road);
        QFETCH(bool, reconnect);
        QFETCH(bool, olderText);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        if (olderText)
            QVERIFY(bench.typeLine(u"5 CLS:LC 0,10:?\""_qs + QString(60, u'9') + u"\";:LC 5,10"_qs));
        QVERIFY(bench.typeLine(u"10 INPUT \"N?\",A:?\"A=\";A"_qs));
        QTest::keyClicks(window->ResEF(), u"RUN"_qs);
        QTest::keyClick(window->ResEF(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(bench.textView().contains(u"N?"_qs), TermWinBench::kWaitMs);
        if (reconnect) {
            window->ConnectPB()->click();
            QVERIFY(!window->Connected());
            QVERIFY(bench.connect());
        }
        SendUserText(window, road, u"21\n"_qs);
        QTRY_VERIFY2_WITH_TIMEOUT(bench.textView().contains(u"A=21\n"_qs), qPrintable(bench.textView() + bench.told().join(u'|')),
                                  TermWinBench::kWaitMs);
    }

    // The roads that break in first meet the same screens: the line the
    // program left on the board's last row joins nothing they type.
    void theRoadsThatBreakInTypeOnAnEmptyRow_data()
    {
        QTest::addColumn<bool>("fileDrop");
        QTest::newRow("an editor's Send Sel.") << false;
        QTest::newRow("a file dropped on the terminal") << true;
    }

    void theRoadsThatBreakInTypeOnAnEmptyRow()
    {
        QFETCH(bool, fileDrop);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(bench.typeLine(u"NEW"_qs));
        const QByteArray kept = RunProgram(bench, u"1 CLS:LC 10,23:?\"SCORE\";:LC 0,0"_qs);
        QVERIFY(bench.settled());
        QTemporaryDir folder;
        QPointer<EditWin> editor;
        if (fileDrop) {
            const QString path = folder.filePath(u"one.txt"_qs);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("10 PRINT 1\n") > 0);
            file.close();
            auto* files = new QMimeData;
            files->setUrls({QUrl::fromLocalFile(path)});
            Drop(window->ResEF()->viewport(), files);
        } else {
            editor = Editor(1, u"10 PRINT 1"_qs);
            editor->ListEF->selectAll();
            editor->SendBB(1)->click();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!window->core().IsTyping(), TermWinBench::kWaitMs);
        QVERIFY(bench.settled());
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), kept + "10 PRINT 1\n", TermWinBench::kWaitMs);
        if (editor)
            editor->close();
    }

    // Whatever a program printed where on the board's screen, and whatever
    // keys were then typed on its own keyboard, the user's lines are stored
    // as given: seeded random screens (relayed, as the board's firmware
    // shows them).
    void randomScreensKeepTheUsersLinesWhole()
    {
        QRandomGenerator random(20261216);
        const QByteArray letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
        // The board's keys that edit its screen, less the line end and LOCATE.
        const QByteArray keys = letters + QByteArray("\x08\x09\x0c\x0e\x10\x11\x12\x13\x14\x17\x18\x1c\x1d\x1e\x1f\x7f");
        constexpr int kScreens = 12;
        for (int screen = 0; screen < kScreens; ++screen) {
            TermWinBench bench;
            QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
            TermWin* window = bench.terminal();
            QVERIFY(bench.connect());
            QVERIFY(bench.typeLine(u"NEW"_qs));
            QString line = random.bounded(2) ? u"1 CLS"_qs : u"1 ?"_qs;
            for (int print = random.bounded(1, 4); print > 0; --print) {
                QString text;
                for (int length = QList<int>{1, 10, 31, 32, 33, 40}[random.bounded(6)]; length > 0; --length)
                    text += QChar(letters[random.bounded(int(letters.size()))]);
                line += u":LC %1,%2:?\"%3\";"_qs.arg(random.bounded(32)).arg(random.bounded(24)).arg(text);
            }
            line += u":LC %1,%2"_qs.arg(random.bounded(32)).arg(random.bounded(24));
            const QByteArray kept = RunProgram(bench, line);
            QByteArray typed;
            for (int key = random.bounded(0, 40); key > 0; --key)
                typed += keys[random.bounded(int(keys.size()))];
            if (!typed.isEmpty())
                bench.board.typeOnBoardKeyboard(typed);
            QVERIFY(bench.settled());
            SendUserText(window, UserText::SendClip, u"900 PRINT 1\n910 PRINT 2"_qs);
            QTRY_VERIFY_WITH_TIMEOUT(!window->core().IsTyping(), TermWinBench::kWaitMs);
            QVERIFY(bench.settled());
            QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), kept + "900 PRINT 1\n910 PRINT 2\n",
                                      TermWinBench::kWaitMs);
            QCOMPARE(bench.told(), QStringList());
        }
    }

    // What empties the board's line waits for a command still being typed:
    // the command reaches the board whole, and so does the pasted line.
    void aPasteWaitsForTheCommandBeingTyped_data()
    {
        QTest::addColumn<UserText>("road");
        for (const UserText road : kUserTextRoads)
            QTest::addRow("%s", NameOf(road)) << road;
    }

    void aPasteWaitsForTheCommandBeingTyped()
    {
        QFETCH(UserText, road);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(bench.typeLine(u"NEW"_qs));
        bench.pref.mUserCmd.at(1) = u"LIST 10,100+&hA"_qs;
        window->Navi()->CmdFnCC()->CmdBB(CommandPanel::kFirstUser + 1)->click();
        QTRY_VERIFY_WITH_TIMEOUT(bench.board.received().contains("LIS"), TermWinBench::kWaitMs);
        SendUserText(window, road, u"10 PRINT 1\n"_qs);
        QVERIFY(bench.settled());
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), QByteArray("10 PRINT 1\n"), TermWinBench::kWaitMs);
        const QByteArray received = bench.board.received();
        QVERIFY2(received.contains("LIST 10,100\n"), received.constData());
    }

    // An editor's send starts after the command too: its break, or the empty
    // line and the upload's command, never land inside it.
    void anEditorsSendWaitsForTheCommandBeingTyped_data()
    {
        QTest::addColumn<int>("boardType");
        QTest::addColumn<QByteArray>("opening");
        QTest::newRow("IchigoJam BASIC") << 1 << BoardBreak::kBreak + BoardBench::PromptRow() + "NEW\n";
        QTest::newRow("IchigoLatte") << 2 << QByteArray("cat uart > .\n");
    }

    void anEditorsSendWaitsForTheCommandBeingTyped()
    {
        QFETCH(int, boardType);
        QFETCH(QByteArray, opening);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(bench.typeLine(u"NEW"_qs));
        QPointer<EditWin> editor = Editor(boardType, u"10 PRINT 1"_qs);
        bench.pref.mUserCmd.at(1) = u"LIST 10,100+&hA"_qs;
        window->Navi()->CmdFnCC()->CmdBB(CommandPanel::kFirstUser + 1)->click();
        QTRY_VERIFY_WITH_TIMEOUT(bench.board.received().contains("LIS"), TermWinBench::kWaitMs);
        editor->SendBB(0)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!editor->IsSending(), TermWinBench::kWaitMs);
        QVERIFY(bench.settled());
        const QByteArray received = bench.board.received();
        QVERIFY2(received.contains("LIST 10,100\n" + opening), received.constData());
        editor->close();
        QTRY_VERIFY(!editor);
    }
};

HALVICK_TEST_MAIN(TestMovedCursor)
#include "tst_movedcursor.moc"

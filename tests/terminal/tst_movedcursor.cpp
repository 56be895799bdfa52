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
#include "editor/editwin.h"
#include "panels/comfunkcc.h"
#include "panels/navicc.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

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
};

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
        bench.typeLine(u"1 CLS:LC 0,5:?\"SCORE\";:LC 0,4"_qs);
        bench.typeLine(u"RUN"_qs);
        return "1 CLS:LC 0,5:?\"SCORE\";:LC 0,4\n";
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
        QByteArray program = kStored + kept;
        if (leftover == Leftover::ProgramOutput)
            program = kept + kStored;
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), program, TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
    }

    // A program waiting in INPUT gets the pasted answer whole, also after
    // the terminal reached the board anew and knows nothing of its line.
    void anAnswerReachesInputWhole_data()
    {
        QTest::addColumn<UserText>("road");
        QTest::addColumn<bool>("reconnect");
        for (const UserText road : kUserTextRoads) {
            QTest::addRow("%s", NameOf(road)) << road << false;
            QTest::addRow("%s after a reconnect", NameOf(road)) << road << true;
        }
    }

    void anAnswerReachesInputWhole()
    {
        QFETCH(UserText, road);
        QFETCH(bool, reconnect);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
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
        QTRY_VERIFY_WITH_TIMEOUT(bench.textView().contains(u"A=21"_qs), TermWinBench::kWaitMs);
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

// Whatever the windows and panels type to the board goes in one order: a
// second road pressed while the first still types waits until the first has
// ended, so no line of either is lost or joined to another, read from the
// program the board holds afterwards.

#include "printinglines.h"
#include "termwinbench.h"
#include "termwinroads.h"
#include "testmain.h"

#include "editor/editwin.h"
#include "monitor/moncc.h"
#include "monitor/monwin.h"
#include "pancake/panmonwin.h"
#include "panels/comfunkcc.h"
#include "panels/commandpanel.h"
#include "panels/keytypea.h"
#include "panels/navicc.h"
#include "terminal/boardsequence.h"
#include "terminal/boardwaitbar.h"
#include "controls/ijlistef.h"

#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

using namespace TermWinRoads;

namespace {

// A program the editor's Send All types for a while, one line a period.
QString LongProgram(int lines)
{
    QStringList program;
    for (int line = 1; line <= lines; ++line)
        program << u"%1 PRINT \"ABCDEF%2\""_qs.arg(line * 10).arg(line);
    return program.join(u'\n');
}

QByteArray Listed(const QString& program)
{
    return program.toLatin1() + '\n';
}

const QString kClip = u"10 PRINT \"ABCDEFGHIJ\"\n20 PRINT \"KLMNOPQRST\"\n30 PRINT \"UVWXYZ0123\""_qs;

// The second road, pressed while the first types.
enum class Second { PanelList, PanelRun, UserCommand, EditorSendSel, MonitorRun, PanCakeRun };

} // namespace

class TestSendOrder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TermWinBench::SetUpProgram(); }

    // The user's text sent while an editor types its program goes after it.
    void aTextSentDuringAnEditorsSendGoesAfterIt_data()
    {
        QTest::addColumn<UserText>("road");
        for (const UserText road : kUserTextRoads)
            QTest::addRow("%s", NameOf(road)) << road;
    }

    void aTextSentDuringAnEditorsSendGoesAfterIt()
    {
        QFETCH(UserText, road);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        const QString program = LongProgram(12);
        QPointer<EditWin> editor = Editor(1, program);
        editor->SendBB(0)->click();
        QTRY_VERIFY_WITH_TIMEOUT(bench.board.received().contains("40 PRINT"), TermWinBench::kWaitMs);
        SendUserText(window, road, u"5000 PRINT \"CLIP1\"\n5010 PRINT \"CLIP2\"\n"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(!editor->IsSending() && !window->core().IsTyping(), 4 * TermWinBench::kWaitMs);
        QVERIFY(bench.settled());
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(),
                                  Listed(program) + "5000 PRINT \"CLIP1\"\n5010 PRINT \"CLIP2\"\n",
                                  TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
        QCOMPARE(bench.board.lostBytes(), 0);
        editor->close();
        QTRY_VERIFY(!editor);
    }

    // The board ends some command lines without a word: the lines after
    // one go on at once, as the board takes them.
    void theLinesAfterOneTheBoardEndsSilentlyGoOn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("program");
        QTest::newRow("a number where a statement begins stores the rest")
            << u"?1:10 PRINT 1\n30 PRINT 3\n"_qs << QByteArray("10 PRINT 1\n30 PRINT 3\n");
        QTest::newRow("a number alone deletes its line")
            << u"10 PRINT 1\n20 PRINT 2\nCLS:20\n30 PRINT 3\n"_qs << QByteArray("10 PRINT 1\n30 PRINT 3\n");
        // OK at the end lets the board answer LIST for the check.
        QTest::newRow("OK2 quiets every answer")
            << u"OK2\n?1\n30 PRINT 3\nOK\n"_qs << QByteArray("30 PRINT 3\n");
        QTest::newRow("OK1 lets the board answer again")
            << u"OK2\nOK1\n?1\n30 PRINT 3\n"_qs << QByteArray("30 PRINT 3\n");
    }

    void theLinesAfterOneTheBoardEndsSilentlyGoOn()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, program);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(bench.typeLine(u"NEW"_qs));
        SendUserText(window, UserText::SendClip, text);
        QVERIFY(bench.allSent());
        QCOMPARE(bench.told(), QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), program, TermWinBench::kWaitMs);
    }

    // A panel's command, a user command, another editor's send and the
    // monitors' run buttons, pressed while a Send Clip types, go after it.
    void aSecondRoadWaitsForTheClipBeingTyped_data()
    {
        QTest::addColumn<Second>("second");
        QTest::addColumn<QByteArray>("added");  // to the program the clip leaves
        QTest::newRow("a command panel's LIST") << Second::PanelList << QByteArray();
        QTest::newRow("a command panel's RUN") << Second::PanelRun << QByteArray();
        QTest::newRow("a user command") << Second::UserCommand << QByteArray();
        QTest::newRow("another editor's Send Sel.") << Second::EditorSendSel << QByteArray("40 PRINT 4\n");
        QTest::newRow("the screen monitor's RUN") << Second::MonitorRun << QByteArray();
        QTest::newRow("the PanCake monitor's RUN") << Second::PanCakeRun << QByteArray();
    }

    void aSecondRoadWaitsForTheClipBeingTyped()
    {
        QFETCH(Second, second);
        QFETCH(QByteArray, added);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(bench.typeLine(u"NEW"_qs));
        QPointer<EditWin> editor;
        QPointer<PanMonWin> panCake;
        if (second == Second::EditorSendSel) {
            editor = Editor(1, u"40 PRINT 4"_qs);
            editor->ListEF->selectAll();
        }
        if (second == Second::PanCakeRun)
            panCake = PanMonWin::instance();
        if (second == Second::MonitorRun)
            MonWin::instance();
        // Lines longer than a chunk: the second road is pressed inside the first.
        SendUserText(window, UserText::SendClip, kClip);
        QTRY_VERIFY_WITH_TIMEOUT(bench.board.received().contains("10 PRINT "), TermWinBench::kWaitMs);
        switch (second) {
        case Second::PanelList:
            window->Navi()->CmdFnCC()->CmdBB(5)->click();
            break;
        case Second::PanelRun:
            window->Navi()->CmdFnCC()->CmdBB(14)->click();
            break;
        case Second::UserCommand:
            bench.pref.mUserCmd.at(1) = u"LIST 10,100+&hA"_qs;
            window->Navi()->CmdFnCC()->CmdBB(CommandPanel::kFirstUser + 1)->click();
            break;
        case Second::EditorSendSel:
            editor->SendBB(1)->click();
            break;
        case Second::MonitorRun:
            MonWin::existing()->mcc()->RunBB()->click();
            break;
        case Second::PanCakeRun:
            panCake->RunBB()->click();
            break;
        }
        QVERIFY(bench.allSent());
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), Listed(kClip) + added, TermWinBench::kWaitMs);
        QCOMPARE(bench.board.lostBytes(), 0);
        if (editor)
            editor->close();
        if (panCake)
            panCake->close();
    }

    // Keys typed in the terminal while a paste types wait for it: its lines
    // reach the board whole, and the keys after them, in the order typed.
    void keysTypedDuringAPasteWaitForIt()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(bench.typeLine(u"NEW"_qs));
        const QStringList lines = PrintingLines(6);
        SendUserText(window, UserText::Paste, lines.join(u'\n') + u'\n');
        QTRY_VERIFY_WITH_TIMEOUT(bench.board.received().contains("8010 PRI"), TermWinBench::kWaitMs);
        QTest::keyClicks(window->ResEF(), u"XYZ"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(bench.board.received().contains("8030 PRI"), TermWinBench::kWaitMs);
        QTest::keyClicks(window->ResEF(), u"?111"_qs);
        QTest::keyClick(window->ResEF(), Qt::Key_Return);
        QVERIFY(bench.allSent());
        QVERIFY2(bench.board.received().endsWith("8050 PRINT \"FFF 8050 0123456789ABCDEF\"\nXYZ?111\n"),
                 bench.board.received().right(80).constData());
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), Listed(lines.join(u'\n')), TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
    }

    // Keys typed during a send wait for it, and a send asked for after the
    // keys waits for them: the board gets each in the order the user gave.
    void keysAndSendsGoInTheOrderGiven()
    {
        TermWinBench bench;
        QVERIFY2(bench.connectToEmptyBoard(), qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        const QString program = LongProgram(6);
        SendUserText(window, UserText::SendClip, program + u'\n');
        QTRY_VERIFY_WITH_TIMEOUT(bench.board.received().contains("20 PRINT"), TermWinBench::kWaitMs);
        QTest::keyClicks(window->ResEF(), u"?1"_qs);
        QTest::keyClick(window->ResEF(), Qt::Key_Return);
        SendUserText(window, UserText::SendClip, u"?2\n"_qs);
        QTest::keyClicks(window->ResEF(), u"?3"_qs);
        QTest::keyClick(window->ResEF(), Qt::Key_Return);
        QVERIFY(bench.allSent());
        const QByteArray received = bench.board.received();
        const qsizetype first = received.indexOf("?1\n");
        const qsizetype second = received.indexOf("?2\n");
        const qsizetype third = received.indexOf("?3\n");
        QVERIFY2(received.indexOf("60 PRINT") < first && first < second && second < third, received.constData());
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), Listed(program), TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
    }

    // A line typed while a send waits for a slow command is no program's
    // answer: it waits for the send, whose own answer reaches INPUT.
    void aLineTypedWhileASendWaitsForACommandGoesAfterIt()
    {
        TermWinBench bench;
        QVERIFY2(bench.connectToEmptyBoard(), qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.typeLine(u"10 WAIT 60:INPUT A:?A*2"_qs));
        SendUserText(window, UserText::SendClip, u"WAIT 120\nRUN\n21\n"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(window->WaitBar()->isVisible(), TermWinBench::kWaitMs);
        QCOMPARE(window->core().sequences().waitingLine(), 2);
        QTest::keyClicks(window->ResEF(), u"WAIT 30"_qs);
        QTest::keyClick(window->ResEF(), Qt::Key_Return);
        QVERIFY(bench.allSent());
        QVERIFY2(bench.textView().contains(u"\n42\nOK\n"_qs), qPrintable(bench.textView()));
        QVERIFY2(bench.board.received().endsWith("WAIT 30\n"), bench.board.received().right(60).constData());
        QCOMPARE(bench.told(), QStringList());
    }

    // The same while a send waits for a program that reads no keys: the
    // board would leave the line to its prompt, ahead of the send.
    void aLineTypedWhileASendWaitsForAProgramThatReadsNoKeysGoesAfterIt()
    {
        TermWinBench bench;
        QVERIFY2(bench.connectToEmptyBoard(), qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.typeLine(u"10 WAIT 60:?\"D\""_qs));
        QTest::keyClicks(window->ResEF(), u"RUN"_qs);
        QTest::keyClick(window->ResEF(), Qt::Key_Return);
        SendUserText(window, UserText::SendClip, u"20 ?2\n"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(window->WaitBar()->isVisible(), TermWinBench::kWaitMs);
        QTest::keyClicks(window->ResEF(), u"?7"_qs);
        QTest::keyClick(window->ResEF(), Qt::Key_Return);
        QVERIFY(bench.allSent());
        const QByteArray received = bench.board.received();
        QVERIFY2(received.indexOf("20 ?2\n") < received.indexOf("?7\n"), received.constData());
        QTRY_VERIFY2_WITH_TIMEOUT(bench.textView().contains(u"\n7\nOK\n"_qs), qPrintable(bench.textView()), TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
    }

    // Keys held for their turn that cannot go, since the connection ended
    // first, are named to the user.
    void keysHeldWhenTheConnectionEndsAreNamed()
    {
        TermWinBench bench;
        QVERIFY2(bench.connectToEmptyBoard(), qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        SendUserText(window, UserText::SendClip, LongProgram(20) + u'\n');
        QTRY_VERIFY_WITH_TIMEOUT(bench.board.received().contains("20 PRINT"), TermWinBench::kWaitMs);
        QTest::keyClicks(window->ResEF(), u"?9"_qs);
        QTest::keyClick(window->ResEF(), Qt::Key_Return);
        bench.board.unplug();
        QVERIFY(bench.waitUntilLost());
        QTRY_VERIFY_WITH_TIMEOUT(!window->core().IsTyping(), TermWinBench::kWaitMs);
        QVERIFY2(bench.told().contains(TerminalCore::KeysNotSentMessage(u"?9\u23ce"_qs)),
                 qPrintable(bench.told().join(u'|')));
        QVERIFY(!bench.board.received().contains("?9"));
    }

    // The question asked where nothing tells what the board does is asked
    // of a board that is connected only: when the connection ends while it
    // is open, the next send tells that instead of asking again.
    void noQuestionIsAskedOfABoardNoLongerConnected()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        // While the question for the first send is open, a second send is
        // asked for, and the connection ends.
        bool asked = false;
        bench.messages.whileShown = [&](const MessageRequest& request) {
            if (request.message != BoardSequence::UnsureQuestion() || std::exchange(asked, true))
                return;
            SendUserText(window, UserText::SendClip, u"?2\n"_qs);
            bench.board.unplug();
            QTRY_VERIFY_WITH_TIMEOUT(window->core().MySerial().state() == SerialLink::State::Closed,
                                     TermWinBench::kWaitMs);
        };
        SendUserText(window, UserText::SendClip, u"?1\n"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(!window->core().IsTyping(), TermWinBench::kWaitMs);
        QCOMPARE(bench.told().count(BoardSequence::UnsureQuestion()), 1);
        QVERIFY2(bench.told().indexOf(kConnectionLostMessage) > 0, qPrintable(bench.told().join(u'|')));
        QCOMPARE(bench.board.received(), QByteArray());
    }

    // The screen monitor's Reset, pressed while a Send Clip types, waits
    // for it: no line of the clip is lost.
    void theMonitorsResetWaitsForTheClipBeingTyped()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(bench.typeLine(u"NEW"_qs));
        MonWin* monitor = MonWin::instance();
        QVERIFY(bench.settled());
        SendUserText(window, UserText::SendClip, kClip);
        QTRY_VERIFY_WITH_TIMEOUT(bench.board.received().contains("10 PRINT "), TermWinBench::kWaitMs);
        monitor->mcc()->ResetBB()->click();
        QVERIFY(bench.allSent());
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), Listed(kClip), TermWinBench::kWaitMs);
        QCOMPARE(bench.board.lostBytes(), 0);
    }

    // The key pad's ESC goes at once, while a paste waits for the program
    // it started: the program stops there, and the paste goes on.
    void theKeyPadsEscGoesAtOnce()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        BOARDSIM_SKIP_WHEN_KEYS_UNWATCHED(bench.board);
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(bench.typeLine(u"NEW"_qs));
        QVERIFY(bench.typeLine(u"10 FOR I=1 TO 12:WAIT 60:?I:NEXT"_qs));
        SendUserText(window, UserText::SendClip, u"RUN\n?5\n"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(bench.textView().contains(u"\n2\n"_qs), TermWinBench::kWaitMs);
        window->Navi()->KeyTypeAc()->EcsBB()->click();
        QTRY_VERIFY_WITH_TIMEOUT(bench.textView().contains(u"Break in 10\n"_qs), TermWinBench::kWaitMs);
        QVERIFY(bench.allSent());
        QVERIFY2(bench.textView().contains(u"\n5\nOK\n"_qs), qPrintable(bench.textView()));
        QVERIFY2(!bench.textView().contains(u"\n12\n"_qs), qPrintable(bench.textView()));
    }

    // The key pad's ESC goes at once also while the rest of a text goes to
    // a running program as its keys, as the user said: the program stops
    // before the last of them has gone.
    void theKeyPadsEscGoesBeforeKeysForAProgram()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        BOARDSIM_SKIP_WHEN_KEYS_UNWATCHED(bench.board);
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(bench.typeLine(u"NEW"_qs));
        QVERIFY(bench.typeLine(u"10 FOR I=1 TO 600:WAIT 60:?I:NEXT"_qs));
        QStringList keys;
        for (int line = 1; line <= 12; ++line)
            keys << u"'KEYS FOR THE PROGRAM %1"_qs.arg(line);
        SendUserText(window, UserText::SendClip, u"RUN\n"_qs + keys.join(u'\n') + u'\n');
        QTRY_VERIFY_WITH_TIMEOUT(window->WaitBar()->isVisible(), TermWinBench::kWaitMs);
        bench.board.clearLogs();
        window->WaitBar()->KeysPB()->click();
        QTRY_VERIFY_WITH_TIMEOUT(bench.board.received().contains("PROGRAM 2"), TermWinBench::kWaitMs);
        window->Navi()->KeyTypeAc()->EcsBB()->click();
        QVERIFY(bench.allSent());
        QTRY_VERIFY_WITH_TIMEOUT(bench.textView().contains(u"Break in 10\n"_qs), TermWinBench::kWaitMs);
        const QByteArray received = bench.board.received();
        const qsizetype escape = received.indexOf('\x1b');
        QVERIFY2(escape >= 0 && escape < received.indexOf(keys.last().toLatin1()), received.constData());
    }

    // An editor shows its sends under way until the last one it asked for
    // has ended, one that waits behind another send shows that it waits,
    // and Stop stops them all.
    void anEditorShowsEverySendItAskedFor()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(bench.typeLine(u"NEW"_qs));
        const QString program = LongProgram(6);
        QPointer<EditWin> editor = Editor(1, program);
        // Behind a Send Clip, the editor's send waits.
        SendUserText(window, UserText::SendClip, kClip);
        editor->SendBB(0)->click();
        QVERIFY(editor->IsSending());
        QVERIFY(editor->SendProgBar()->isTextVisible());
        QVERIFY(!editor->SendProgBar()->text().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(bench.board.received().contains("10 PRINT \"ABCDEF1\""), 2 * TermWinBench::kWaitMs);
        QVERIFY(!editor->SendProgBar()->isTextVisible());
        // Send Sel. behind Send All: under way until both have ended.
        editor->ListEF->selectAll();
        editor->SendBB(1)->click();
        QTRY_VERIFY_WITH_TIMEOUT(bench.board.received().count("60 PRINT") == 1 && bench.board.received().endsWith("\n"),
                                 4 * TermWinBench::kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(bench.board.received().count("10 PRINT \"ABCDEF1\"") == 2, 2 * TermWinBench::kWaitMs);
        QVERIFY(editor->IsSending());
        QVERIFY(editor->StopSendBB()->isVisible());
        QVERIFY(!editor->SendBB(1)->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!editor->IsSending(), 4 * TermWinBench::kWaitMs);
        QVERIFY(!editor->StopSendBB()->isVisible());
        QVERIFY(bench.settled());
        // Stop during Send All stops the Send Sel. waiting behind it too.
        bench.board.clearLogs();
        editor->SendBB(0)->click();
        editor->SendBB(1)->click();
        QTRY_VERIFY_WITH_TIMEOUT(bench.board.received().contains("20 PRINT"), 2 * TermWinBench::kWaitMs);
        editor->StopSendBB()->click();
        QVERIFY(!editor->IsSending());
        QVERIFY(bench.allSent());
        QCOMPARE(bench.board.received().count("10 PRINT \"ABCDEF1\""), 1);
        QVERIFY(!bench.board.received().contains("60 PRINT"));
        editor->close();
        QTRY_VERIFY(!editor);
    }
};

HALVICK_TEST_MAIN(TestSendOrder)
#include "tst_sendorder.moc"

// The IchigoJam and IchigoLatte command panels against the board simulator:
// each visible button's exact bytes and least pauses, the user commands, the
// captions their popups and fields build and keep, one press at a time on
// the line, the screen monitor told at the command's turn, and the parked
// controls out of the keyboard's way.

#include "boardbench.h"
#include "boardtext/boardbreak.h"
#include "prefs/preferclass.h"
#include "recordingmessageservice.h"
#include "services/appmodule.h"
#include "panels/comfunkcc.h"
#include "panels/comlattefunkcc.h"
#include "monitor/moncc.h"
#include "monitor/monwin.h"
#include "testmain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// What goes before an IchigoJam BASIC caption: the break, and once the
// board has stopped, the steps to an empty row at its prompt.
const QByteArray kBreak = BoardBreak::kBreak + BoardBench::PromptRow();

// The offsets of a caption command on IchigoJam BASIC: the break's four
// bytes 20 ms apart, the steps to an empty row (in one piece) after the
// last one's pause, the caption from 100 ms on (120 ms with the monitor open).
QList<int> IchigoJamOffsets(qsizetype captionBytes, bool monitorOpen = false)
{
    // These offsets are lower bounds in milliseconds, counted from startClock. For "CLS" and its
    // line end the caller passes 4, so with the monitor closed the typed bytes may arrive from 100
    // ms on, and the steps to the empty row from 80 ms on.
    return QList<int>{0, 20, 40, 60} + BoardBench::Emptying(BoardBench::PromptRow().size(), 80)
           + BoardBench::Typed(captionBytes, monitorOpen ? 120 : 100);
}

// Clicks through QTest, so the button's own mouse handling and signals run as for a user. The
// index is the button's number in the panel, which is not its place in the reading order: RUN is
// 14 and comes last.
void Press(CommandPanel& panel, int index)
{
    QTest::mouseClick(panel.CmdBB(index), Qt::LeftButton);
}

} // namespace

// The panels reach their preferences, line ends and terminal through globals, so the slots share
// that state and init and cleanup must reset it around each one. A slot has to set a preference
// before it constructs the panel that should show it.
class TestCommandPanels : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and again for each row of a data-driven one,
    // so no row sees what an earlier row stored.
    void init()
    {
        // Puts back the line ends, since a slot here sets AppModule::gRTR to CR LF and the others
        // expect a plain LF.
        AppModule::InitLineEnds();
        // The panels read their stored captions from this object and write changes back to it, so
        // the slots can look at mPref directly after an action.
        AppModule::gPref = &mPref;
    }

    // Runs after a failed check too, because QVERIFY and QCOMPARE merely return from the test
    // function. The slot's local bench, core and panels are destroyed by then.
    void cleanup()
    {
        // Looks for a window that is already there instead of calling instance(), so a slot that
        // never used the monitor does not get one here.
        if (MonWin* monitor = MonWin::existing())
            monitor->close();
        // Lets the event loop deliver what closing the monitor posted while the preferences are
        // still set.
        QTest::qWait(1);
        // The getters set by the slots capture a local bench or core by reference, so they must
        // not stay behind for the next slot.
        MonWin::SetTerminalGetter({});
        // Assigning a fresh object restores the defaults in place: captions, range fields and user
        // commands changed by one slot do not reach the next.
        mPref = PreferClass();
        AppModule::gPref = nullptr;
    }

    void aNewIchigoJamPanelShowsTheStoredCaptions()
    {
        // Built on untouched preferences, so what it shows are the defaults. The two lists below
        // run in parallel: button 12 goes with "Files0,227", button 21 with "RENUM".
        ComFunkCC panel;
        const QList<int> shown{0, 1, 12, 2, 3, 5, 6, 7, 21, 15, 16, 17, 18, 19, 20, 14};
        const QStringList captions{u"NEW"_qs, u"CLS"_qs, u"Files0,227"_qs, u"LOAD0"_qs, u"SAVE0"_qs,
                                   u"LIST"_qs, u"LIST0,99"_qs, u"LIST100,199"_qs, u"RENUM"_qs,
                                   u"USER1"_qs, u"USER2"_qs, u"USER3"_qs, u"USER4"_qs, u"USER5"_qs,
                                   u"?FREE()"_qs, u"RUN"_qs};
        for (qsizetype i = 0; i < shown.size(); ++i)
            QCOMPARE(panel.CmdBB(shown[i])->text(), captions[i]);
        // A user button carries its name as caption and the command it will type as tooltip.
        // Button 15 is USER1 and button 19 is USER5.
        QCOMPARE(panel.CmdBB(15)->toolTip(), u"VIDEO0"_qs);
        QCOMPARE(panel.CmdBB(19)->toolTip(), u"&h1B+&h14+NEW:+&hA+CLS+&hA"_qs);
        QCOMPARE(panel.LoadPU()->count(), 143);
        // One row more than the load popup, because row 0 is the plain RUN and the LRUN slots
        // start at row 1.
        QCOMPARE(panel.RunPU()->count(), 144);
        QCOMPARE(panel.OutPU()->count(), 8);
        // No row is current at the start, so picking any row, the first included, counts as a
        // change and rewrites the button.
        QCOMPARE(panel.LoadPU()->currentIndex(), -1);
        QCOMPARE(panel.StepEF()->text(), u"10"_qs);
    }

    // The captions stand here without break or line end; the test adds both. The indexes are the
    // numbers CmdBB takes.
    void eachIchigoJamButtonTypesItsCaptionAfterTheBreak_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("caption");
        QTest::newRow("NEW") << 0 << QByteArray("NEW");
        QTest::newRow("CLS") << 1 << QByteArray("CLS");
        QTest::newRow("Files") << 12 << QByteArray("Files0,227");
        QTest::newRow("LOAD") << 2 << QByteArray("LOAD0");
        QTest::newRow("SAVE") << 3 << QByteArray("SAVE0");
        QTest::newRow("LIST") << 5 << QByteArray("LIST");
        QTest::newRow("first range") << 6 << QByteArray("LIST0,99");
        QTest::newRow("second range") << 7 << QByteArray("LIST100,199");
        // With no editor set on the panel, RENUM goes to the board as text, and the step field's
        // 10 does not become part of it.
        QTest::newRow("RENUM in the terminal") << 21 << QByteArray("RENUM");
        QTest::newRow("?FREE()") << 20 << QByteArray("?FREE()");
        QTest::newRow("RUN") << 14 << QByteArray("RUN");
    }

    void eachIchigoJamButtonTypesItsCaptionAfterTheBreak()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, caption);
        BoardBench bench(BoardBench::AnsweringAtOnce());
        QVERIFY2(bench.ready(), qPrintable(bench.error));
        ComFunkCC panel;
        panel.SetTw(&bench.core);
        // Started right before the press, because the offsets checked below count from here.
        bench.startClock();
        Press(panel, index);
        const QByteArray expected = kBreak + caption + '\n';
        // This waits for a number of bytes; the comparison after it proves that they are the right
        // ones and that nothing extra has come by then.
        QVERIFY(bench.waitForBytes(expected.size()));
        QCOMPARE(bench.sim.received(), expected);
        // The added 1 is the line end, which is typed like a key and so takes its own place in the
        // timing.
        QVERIFY(bench.arrivedNoSooner(IchigoJamOffsets(caption.size() + 1)));
    }

    void theLineEndIsTheTerminalsSendLineEnd()
    {
        // Must come after init has set the line ends and before the press. With it the command
        // ends in CR LF instead of LF.
        AppModule::gRTR = AppModule::gEOW;
        BoardBench bench(BoardBench::AnsweringAtOnce());
        QVERIFY2(bench.ready(), qPrintable(bench.error));
        ComFunkCC panel;
        panel.SetTw(&bench.core);
        bench.startClock();
        Press(panel, 1);
        // The 5 bytes after the break and the emptying steps are "CLS", CR and LF.
        QVERIFY(bench.waitForBytes(kBreak.size() + 5));
        QCOMPARE(bench.sim.received(), kBreak + "CLS\r\n");
    }

    // Each command carries its own break and emptying steps, so sending two at once would mix
    // their bytes. The queue has to finish one command before it begins the next, in the order of
    // the presses.
    void aSecondPressWaitsForTheFirst()
    {
        BoardBench bench(BoardBench::AnsweringAtOnce());
        QVERIFY2(bench.ready(), qPrintable(bench.error));
        ComFunkCC panel;
        panel.SetTw(&bench.core);
        bench.startClock();
        Press(panel, 5);
        // The four break bytes go at 0, 20, 40 and 60 ms, so after 30 ms the first command is
        // still in the middle of its break.
        QTest::qWait(30);  // within the first command's pauses
        Press(panel, 0);
        Press(panel, 1);
        const QByteArray expected = kBreak + "LIST\n" + kBreak + "NEW\n" + kBreak + "CLS\n";
        QVERIFY(bench.waitForBytes(expected.size()));
        QCOMPARE(bench.sim.received(), expected);
    }

    // The monitor's Cursor() tells its mode here: true in direct mode, false while a program runs.
    // The slot follows how it changes as queued commands get their turn.
    void withTheMonitorOpenItHearsOfTheStopAndTheRunAtTheirTurn()
    {
        BoardBench bench(BoardBench::AnsweringAtOnce());
        QVERIFY2(bench.ready(), qPrintable(bench.error));
        MonWin::SetTerminalGetter([&bench] { return &bench.core; });
        MonCC* monitor = MonWin::instance()->mcc();
        ComFunkCC panel;
        panel.SetTw(&bench.core);

        // Starts the monitor in the running state, so that the change to direct mode made by the
        // CLS command can be seen.
        monitor->DoRUN();
        bench.startClock();
        Press(panel, 1);
        // No event loop runs between the click and this check, so the monitor must still be as
        // DoRUN left it.
        QVERIFY2(!monitor->Cursor(), "told before the break has gone");
        QVERIFY(bench.waitForBytes(kBreak.size() + 4));
        QVERIFY(monitor->Cursor());
        // The 4 is "CLS" and its line end. The open monitor moves the caption's earliest start
        // from 100 to 120 ms.
        QVERIFY(bench.arrivedNoSooner(IchigoJamOffsets(4, true)));

        // Restarting the clock also begins the received bytes afresh: the comparison below does
        // not contain the CLS sent before.
        bench.startClock();
        Press(panel, 14);
        Press(panel, 1);  // queued behind the run: the monitor ends in direct mode
        // Two breaks with their emptying steps, and 4 bytes each for "RUN" and "CLS" with their
        // line ends.
        QVERIFY(bench.waitForBytes(2 * kBreak.size() + 8));
        QCOMPARE(bench.sim.received(), kBreak + "RUN\n" + kBreak + "CLS\n");
        QVERIFY(monitor->Cursor());

        // The same run with nothing queued behind it, so this time the monitor stays in the
        // running state.
        bench.startClock();
        Press(panel, 14);
        QVERIFY(bench.waitForBytes(kBreak.size() + 4));
        QVERIFY(!monitor->Cursor());
        QVERIFY(bench.arrivedNoSooner(IchigoJamOffsets(4, true)));
    }

    // A user command types the board bytes it stands for, with no break of
    // its own: a running program keeps running. One that types command
    // lines types each on an empty line: the board's screen editor is
    // brought to an empty row first (BoardBench::EmptyRow while it is not
    // known to wait at its prompt, BoardBench::PromptRow once it has
    // answered a command), and the line end goes as the terminal sends one.
    // Keys alone go where the cursor is.
    void userCommandsTypeBoardBytesWithoutBreak_data()
    {
        // The user number counts from 0, so 0 is USER1. An empty command leaves the stored default
        // in place. The lines column holds the expected bytes in parts, with the emptying steps as
        // parts of their own, because they are timed differently.
        QTest::addColumn<int>("user");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArrayList>("lines");
        const QByteArray emptyRow = BoardBench::EmptyRow();
        // VIDEO0 here has no line end, so it counts as keys alone: no emptying steps go before it.
        QTest::newRow("the default USER1") << 0 << QString() << QByteArrayList{"VIDEO0"};
        QTest::newRow("the default USER3") << 2 << QString() << QByteArrayList{"\x1e"};
        // The plus signs join the parts and are not typed themselves; &hA1 becomes the single byte
        // 0xA1.
        QTest::newRow("a board code above 127") << 1 << u"?+&hA1"_qs << QByteArrayList{"?\xa1"};
        // The line end here enters whatever line the cursor key reaches. Emptying the row first
        // would destroy that line, so none is expected.
        QTest::newRow("keys entering the line they reach") << 3 << u"&h1E+&hA"_qs << QByteArrayList{"\x1e\n"};
        QTest::newRow("the default USER5")
            << 4 << QString() << QByteArrayList{emptyRow, "\x1b\x14NEW:\n", BoardBench::PromptRow(), "CLS\n"};
        // &hD followed by &hA is sent as one LF, not two. The B after it has no line end, yet it
        // still starts on an emptied row because the command as a whole types lines.
        QTest::newRow("CR LF as one line end")
            << 3 << u"A+&hD+&hA+B"_qs << QByteArrayList{emptyRow, "A\n", BoardBench::PromptRow(), "B"};
        QTest::newRow("a line end of its own") << 1 << u"VIDEO1+&hD"_qs << QByteArrayList{emptyRow, "VIDEO1\n"};
    }

    void userCommandsTypeBoardBytesWithoutBreak()
    {
        QFETCH(int, user);
        QFETCH(QString, command);
        QFETCH(QByteArrayList, lines);
        // Written before the panel is constructed, so that the panel finds the command among the
        // preferences.
        if (!command.isEmpty())
            mPref.mUserCmd.at(size_t(user)) = command;
        BoardBench bench(BoardBench::AnsweringAtOnce());
        QVERIFY2(bench.ready(), qPrintable(bench.error));
        ComFunkCC panel;
        panel.SetTw(&bench.core);
        bench.startClock();
        Press(panel, CommandPanel::kFirstUser + user);
        const QByteArray expected = lines.join();
        QVERIFY(bench.waitForBytes(expected.size()));
        QCOMPARE(bench.sim.received(), expected);
        // What empties the line goes hidden, a few bytes each 20 ms, and
        // the keys after it at once; the keys typed, a byte each 10 ms.
        QList<int> offsets;
        // The earliest time, in milliseconds, at which the next part may begin.
        int next = 0;
        for (const QByteArray& part : lines) {
            // Emptying parts are recognised by their bytes, so a row of the table must use exactly
            // these two sequences for them.
            if (part == BoardBench::EmptyRow() || part == BoardBench::PromptRow()) {
                offsets += BoardBench::Emptying(part.size(), next);
                // The keys may follow together with the last of the emptying bytes, so no pause is
                // added here.
                next = offsets.last();
            } else {
                offsets += BoardBench::Typed(part.size(), next);
                // Two typed bytes such as "A" and its line end move the next part 20 ms on.
                next += int(part.size()) * 10;
            }
        }
        QVERIFY(bench.arrivedNoSooner(offsets));
    }

    void slotPopupsRewriteAndKeepTheirCaptions()
    {
        ComFunkCC panel;
        panel.LoadPU()->setCurrentIndex(5);
        QCOMPARE(panel.CmdBB(2)->text(), u"LOAD5"_qs);
        // The popup goes back to no selection after each choice, so that the same slot can be
        // chosen twice in a row.
        QCOMPARE(panel.LoadPU()->currentIndex(), -1);
        QCOMPARE(mPref.mLastLoad, u"LOAD5"_qs);
        // Changes the caption behind the popup's back. Had the popup stayed on row 5, choosing row
        // 5 again would be no change for QComboBox and the button would keep LOAD0.
        panel.CmdBB(2)->setText(u"LOAD0"_qs);
        panel.LoadPU()->setCurrentIndex(5);
        QCOMPARE(panel.CmdBB(2)->text(), u"LOAD5"_qs);
        // Looked up by text because rows and slot numbers part ways: the load popup has 143 rows,
        // yet slot numbers go up to 227.
        panel.SavePU()->setCurrentIndex(panel.SavePU()->findText(u"227"_qs));
        QCOMPARE(mPref.mLastSave, u"SAVE227"_qs);
        panel.OutPU()->setCurrentIndex(7);
        QCOMPARE(panel.CmdBB(9)->text(), u"OUT7"_qs);

        // A second panel on the same preferences stands for the next start. The load and save
        // slots come back, while the OUT choice is not kept and starts again at OUT0.
        ComFunkCC next;
        QCOMPARE(next.CmdBB(2)->text(), u"LOAD5"_qs);
        QCOMPARE(next.CmdBB(3)->text(), u"SAVE227"_qs);
        QCOMPARE(next.CmdBB(9)->text(), u"OUT0"_qs);
    }

    void lrunTakesTheStartLine()
    {
        BoardBench bench(BoardBench::AnsweringAtOnce());
        QVERIFY2(bench.ready(), qPrintable(bench.error));
        ComFunkCC panel;
        panel.SetTw(&bench.core);
        panel.show();
        QPushButton* run = panel.CmdBB(CommandPanel::kRunButton);
        // Row 0 is RUN, so row 4 is slot 3.
        panel.RunPU()->setCurrentIndex(4);
        QCOMPARE(run->text(), u"LRUN3"_qs);
        QTest::keyClicks(panel.RunLineEF(), u"100"_qs);
        QCOMPARE(run->text(), u"LRUN3,100"_qs);
        // With the field empty the comma has to go as well, not just the number.
        panel.RunLineEF()->clear();
        QCOMPARE(run->text(), u"LRUN3"_qs);
        panel.RunLineEF()->setText(u"100"_qs);
        // Plain RUN takes no start line: the 100 in the field is left out, and typing 50 there
        // does not change the caption either.
        panel.RunPU()->setCurrentIndex(0);
        QCOMPARE(run->text(), u"RUN"_qs);
        panel.RunLineEF()->setText(u"50"_qs);
        QCOMPARE(run->text(), u"RUN"_qs);
        // Going back to a slot picks up the 50 that was entered while RUN was chosen.
        panel.RunPU()->setCurrentIndex(4);
        QCOMPARE(run->text(), u"LRUN3,50"_qs);

        bench.startClock();
        Press(panel, CommandPanel::kRunButton);
        // The 9 bytes are "LRUN3,50" and its line end.
        QVERIFY(bench.waitForBytes(kBreak.size() + 9));
        QCOMPARE(bench.sim.received(), kBreak + "LRUN3,50\n");
    }

    void rangeFieldsRebuildTheirButtonAndAreKept()
    {
        ComFunkCC panel;
        // An empty lower bound is a valid range: the button keeps the comma and becomes "LIST,99".
        // The empty value is stored as it is, and the next panel does not replace it with the
        // default 0.
        panel.ListRangeST(0)->clear();
        QCOMPARE(panel.CmdBB(6)->text(), u"LIST,99"_qs);
        QCOMPARE(mPref.mLastListR[0], QString());
        // Field 5 is the upper bound of the Files button, as field 0 is the lower bound of the
        // first LIST button.
        panel.ListRangeST(5)->setText(u"14"_qs);
        QCOMPARE(panel.CmdBB(12)->text(), u"Files0,14"_qs);
        panel.StepEF()->setText(u"5"_qs);
        QCOMPARE(panel.CmdBB(21)->text(), u"RENUM"_qs);

        ComFunkCC next;
        QCOMPARE(next.ListRangeST(0)->text(), QString());
        QCOMPARE(next.CmdBB(6)->text(), u"LIST,99"_qs);
        QCOMPARE(next.CmdBB(12)->text(), u"Files0,14"_qs);
    }

    void renumInAnEditorRenumbersItsTextAndSendsNothing_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("renumbered");
        QTest::newRow("step 10") << u"10"_qs << u"10 GOTO 20\n20 END\n30 PRINT\n"_qs;
        QTest::newRow("a step with decimals is cut") << u"5.9"_qs << u"5 GOTO 10\n10 END\n15 PRINT\n"_qs;
        QTest::newRow("no step renumbers by 1") << QString() << u"1 GOTO 2\n2 END\n3 PRINT\n"_qs;
        QTest::newRow("a step that is no number renumbers by 1") << u"stp"_qs << u"1 GOTO 2\n2 END\n3 PRINT\n"_qs;
        QTest::newRow("a step below 1 renumbers by 1") << u"-3"_qs << u"1 GOTO 2\n2 END\n3 PRINT\n"_qs;
    }

    void renumInAnEditorRenumbersItsTextAndSendsNothing()
    {
        QFETCH(QString, step);
        QFETCH(QString, renumbered);
        // Constructed ahead of the panel, it collects the messages and beeps that the checks below
        // read.
        RecordingMessageService messages;
        TerminalCore core;
        ComFunkCC panel;
        panel.SetTw(&core);
        QPlainTextEdit program(u"7 GOTO 9\n9 END\n12 PRINT"_qs);
        // With an editor set, RENUM works on its text instead of typing the command to the
        // terminal.
        panel.SetEF(&program);
        panel.StepEF()->setText(step);
        Press(panel, CommandPanel::kRenumButton);
        QCOMPARE(program.toPlainText(), renumbered);
        // The old numbers come back with one undo.
        program.undo();
        QCOMPARE(program.toPlainText(), u"7 GOTO 9\n9 END\n12 PRINT"_qs);
        // Gives a command that was queued by mistake time to start or to report that there is no
        // board.
        QTest::qWait(50);
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(!core.IsTyping());
    }

    // Each program and its result run alike on the board.
    void renumReadsLinesAsTheBoardDoes_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("renumbered");
        // 65655 - 65536 = 119, the same line that "11 9" stands for, so the jump becomes GOTO 10.
        QTest::newRow("\"11 9\" is line 119, and 65655 is 119 in 16 bits")
            << u"11 9?\"X\"\n120 GOTO 65655"_qs << u"10"_qs << u"10 ?\"X\"\n20 GOTO 10\n"_qs;
        // GOTO @XELSEGOTO lands on @X, and a false IF reads on from ELSE:
        // both print 4.
        QTest::newRow("a jump after the ELSE of a label jump")
            << u"1 IF A GOTO @XELSEGOTO 4\n2 @X\n3 END\n4 PRINT 4"_qs << u"10"_qs
            << u"10 IF A GOTO @XELSEGOTO 40\n20 @X\n30 END\n40 PRINT 4\n"_qs;
        // A false IF runs on after the ELSE that a label statement after
        // THEN holds: both print Y.
        QTest::newRow("the ELSE behind a label statement after THEN")
            << u"10 IF 0 THEN @A ELSE GOTO 30\n20 ?\"X\":END\n30 ?\"Y\""_qs << u"100"_qs
            << u"100 IF 0 THEN @A ELSE GOTO 300\n200 ?\"X\":END\n300 ?\"Y\"\n"_qs;
        // The board types a tab as two blanks: after line 20's number it
        // leaves one, so @A begins a label statement, passed over up to the
        // colon. Both print in 20, then end.
        QTest::newRow("a tab after the line's number")
            << u"10 GOTO 20\n20\t@A REM x:?\"in 20\":GOTO 40\n30 ?\"no\":END\n40 ?\"end\""_qs << u"100"_qs
            << u"100 GOTO 200\n200\t@A REM x:?\"in 20\":GOTO 400\n300 ?\"no\":END\n400 ?\"end\"\n"_qs;
    }

    void renumReadsLinesAsTheBoardDoes()
    {
        QFETCH(QString, program);
        QFETCH(QString, step);
        QFETCH(QString, renumbered);
        RecordingMessageService messages;
        // No terminal is set on this panel: renumbering an editor's text does not need one.
        ComFunkCC panel;
        QPlainTextEdit edit(program);
        panel.SetEF(&edit);
        panel.StepEF()->setText(step);
        Press(panel, CommandPanel::kRenumButton);
        QCOMPARE(edit.toPlainText(), renumbered);
        QVERIFY(messages.messages.isEmpty());
    }

    void renumTellsAComputedJumpByItsLine()
    {
        // The board prints 9; renumbered, it stops at "Line error in 10".
        RecordingMessageService messages;
        ComFunkCC panel;
        QPlainTextEdit program(u"7 A=2:GOTO A+7\n9 PRINT 9"_qs);
        panel.SetEF(&program);
        panel.StepEF()->setText(u"10"_qs);
        Press(panel, CommandPanel::kRenumButton);
        QCOMPARE(program.toPlainText(), u"10 A=2:GOTO A+7\n20 PRINT 9\n"_qs);
        QCOMPARE(messages.messages.size(), 1);
        // The message gives the line by its new number, 10, which is the one now in the editor.
        QVERIFY2(messages.messages.constFirst().message.contains(u"GOTO A+7 in line 10"_qs),
                 qPrintable(messages.messages.constFirst().message));
    }

    void renumTellsWhatBecameOfEachJumpAndLabel_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("told");
        // Each program prints 9 on the board; renumbered, the first prints 9
        // and the second 20.
        QTest::newRow("a computed jump that begins with a line's number")
            << u"7 A=0:GOTO 9+A\n9 PRINT 9"_qs << u"10 A=0:GOTO 20+A\n20 PRINT 9\n"_qs
            << u"GOTO 9+A in line 10: now GOTO 20+A"_qs;
        // The label's text stays right as a jump target, but its value changes: ?A printed 9
        // before and prints 20 after, so the user has to be told.
        QTest::newRow("a label read as a value")
            << u"7 A=@S:?A:END\n9 @S:END"_qs << u"10 A=@S:?A:END\n20 @S:END\n"_qs
            << u"@S in line 10: line 9 is now line 20"_qs;
    }

    void renumTellsWhatBecameOfEachJumpAndLabel()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, told);
        RecordingMessageService messages;
        ComFunkCC panel;
        QPlainTextEdit program(before);
        panel.SetEF(&program);
        panel.StepEF()->setText(u"10"_qs);
        Press(panel, CommandPanel::kRenumButton);
        QCOMPARE(program.toPlainText(), after);
        // One message covers the whole renumbering, whatever it has to tell.
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(messages.messages.constFirst().message.contains(told),
                 qPrintable(messages.messages.constFirst().message));
    }

    void renumberingTheResultAgainChangesNothing()
    {
        // The board stores `111 9 as line 7 holding 9: written in decimal,
        // line 10 would run into that 9.
        RecordingMessageService messages;
        ComFunkCC panel;
        QPlainTextEdit program(u"`111 9\n9 END"_qs);
        panel.SetEF(&program);
        panel.StepEF()->setText(u"10"_qs);
        Press(panel, CommandPanel::kRenumButton);
        const QString once = program.toPlainText();
        QCOMPARE(once, u"`1010 9\n20 END\n"_qs);
        // The second press reads its own output, so this fails if the new text is taken for other
        // line numbers than those just given.
        Press(panel, CommandPanel::kRenumButton);
        QCOMPARE(program.toPlainText(), once);
        QVERIFY(messages.messages.isEmpty());
    }

    void aRenumberingThatWouldBreakTheProgramChangesNothing()
    {
        RecordingMessageService messages;
        ComFunkCC panel;
        QPlainTextEdit program(u"10 GOTO 20\n20 END"_qs);
        panel.SetEF(&program);
        // The two lines would become 20000 and 40000, and the second is above 32767, the largest
        // signed 16-bit number.
        panel.StepEF()->setText(u"20000"_qs);
        Press(panel, CommandPanel::kRenumButton);
        // Even the missing line end at the close of the text is still missing, so the editor was
        // not rewritten at all.
        QCOMPARE(program.toPlainText(), u"10 GOTO 20\n20 END"_qs);
        QCOMPARE(messages.beeps, 1);
    }

    void aPressWithoutABoardSaysSoOnceAndStillTellsTheMonitor()
    {
        RecordingMessageService messages;
        // A core that was never connected to a board, so there is nothing to type to.
        TerminalCore core;
        MonWin::SetTerminalGetter([&core] { return &core; });
        MonCC* monitor = MonWin::instance()->mcc();
        ComFunkCC panel;
        panel.SetTw(&core);
        Press(panel, CommandPanel::kRunButton);
        // Checked straight after the click: without a board the monitor is told within the press,
        // not after a wait.
        QVERIFY(!monitor->Cursor());
        Press(panel, 1);
        QVERIFY(monitor->Cursor());
        // The message may come from the event loop, so this keeps checking while events run.
        QTRY_VERIFY(!messages.messages.isEmpty());
        // The failed commands must not stay in the queue, where they would hold up later ones.
        QVERIFY(!core.IsTyping());
    }

    void aNewLattePanelShowsItsShellCommands()
    {
        ComLatteFunkCC panel;
        const QList<int> shown{0, 1, 12, 2, 3, 5, 6, 7, 20, 14};
        const QStringList captions{u">."_qs, u"cls()"_qs, u"ls"_qs, u"cat . > @0"_qs, u"cat @0 > ."_qs,
                                   u"cat ."_qs, u"cat @0"_qs, u"cat uart > ."_qs, u"ms ."_qs, u"lrun(0)"_qs};
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QCOMPARE(panel.CmdBB(shown[i])->text(), captions[i]);
            // isHidden() tells whether a control was hidden on purpose. isVisible() would be false
            // for all of them, as the panel itself is never shown here.
            QVERIFY(!panel.CmdBB(shown[i])->isHidden());
        }
        QCOMPARE(panel.CmdBB(12)->toolTip(), u"eeprom program list..."_qs);
        // The rows are the slots 0 to 63, so row and slot number agree, and there is no extra row
        // for a plain run.
        for (QComboBox* popup : {panel.LoadPU(), panel.SavePU(), panel.RunPU(), panel.LoadCatPU()}) {
            QCOMPARE(popup->count(), 64);
            QCOMPARE(popup->itemText(0), u"0"_qs);
            QCOMPARE(popup->currentIndex(), -1);
        }
        for (int user = CommandPanel::kFirstUser; user <= CommandPanel::kLastUser; ++user)
            QVERIFY(panel.CmdBB(user)->isHidden());
        QCOMPARE(panel.ListRangeST(1)->text(), u"99"_qs);
    }

    void lattePopupsRewriteTheirButtons_data()
    {
        // The popup is given by its object name because a data row cannot hold a pointer into a
        // panel that does not exist yet.
        QTest::addColumn<QString>("popup");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("caption");
        QTest::newRow("load") << u"LoadPU"_qs << 12 << 2 << u"cat . > @12"_qs;
        QTest::newRow("save") << u"SavePU"_qs << 5 << 3 << u"cat @5 > ."_qs;
        QTest::newRow("show") << u"LoadCatPU"_qs << 63 << 6 << u"cat @63"_qs;
        QTest::newRow("run") << u"RunPU"_qs << 3 << 14 << u"lrun(3)"_qs;
    }

    void lattePopupsRewriteTheirButtons()
    {
        QFETCH(QString, popup);
        QFETCH(int, row);
        QFETCH(int, button);
        QFETCH(QString, caption);
        ComLatteFunkCC panel;
        auto* chooser = panel.findChild<QComboBox*>(popup);
        // findChild gives null when no combo box has that name, so a renamed popup fails here
        // instead of crashing below.
        QVERIFY(chooser);
        chooser->setCurrentIndex(row);
        QCOMPARE(panel.CmdBB(button)->text(), caption);
        QCOMPARE(chooser->currentIndex(), -1);
        // The stored load caption belongs to the IchigoJam panel. A Latte choice written there
        // would show up on that panel's LOAD button.
        QCOMPARE(mPref.mLastLoad, u"LOAD0"_qs);
    }

    void eachLatteButtonTypesItsCaptionWithoutABreak_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("caption");
        QTest::newRow("new") << 0 << QByteArray(">.");
        QTest::newRow("clear screen") << 1 << QByteArray("cls()");
        QTest::newRow("slot list") << 12 << QByteArray("ls");
        QTest::newRow("load") << 2 << QByteArray("cat . > @0");
        QTest::newRow("save") << 3 << QByteArray("cat @0 > .");
        QTest::newRow("list") << 5 << QByteArray("cat .");
        QTest::newRow("show a slot") << 6 << QByteArray("cat @0");
        QTest::newRow("receive a program") << 7 << QByteArray("cat uart > .");
        QTest::newRow("ms") << 20 << QByteArray("ms .");
        QTest::newRow("run") << 14 << QByteArray("lrun(0)");
    }

    void eachLatteButtonTypesItsCaptionWithoutABreak()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, caption);
        BoardBench bench(BoardBench::AnsweringAtOnce());
        QVERIFY2(bench.ready(), qPrintable(bench.error));
        ComLatteFunkCC panel;
        panel.SetTw(&bench.core);
        bench.startClock();
        Press(panel, index);
        // Neither break nor emptying steps go before a Latte caption, just the text and its line
        // end.
        const QByteArray expected = caption + '\n';
        QVERIFY(bench.waitForBytes(expected.size()));
        QCOMPARE(bench.sim.received(), expected);
        // The first byte may come after 20 ms. At 10 ms a byte, "cls()" and its line end go from
        // 20 to 70 ms.
        QVERIFY(bench.arrivedNoSooner(BoardBench::Typed(expected.size(), 20)));
    }

    void aLatteButtonTypesItsCaptionWithoutABreak()
    {
        BoardBench bench(BoardBench::AnsweringAtOnce());
        QVERIFY2(bench.ready(), qPrintable(bench.error));
        ComLatteFunkCC panel;
        panel.SetTw(&bench.core);
        // The slot is chosen before the press, so what is sent must be the rewritten caption and
        // not the default with @0.
        panel.LoadPU()->setCurrentIndex(12);
        bench.startClock();
        Press(panel, 2);
        const QByteArray expected("cat . > @12\n");
        QVERIFY(bench.waitForBytes(expected.size()));
        QCOMPARE(bench.sim.received(), expected);
        QVERIFY(bench.arrivedNoSooner(BoardBench::Typed(expected.size(), 20)));
    }

    void parkedControlsAreNeverSeenNorFocused()
    {
        ComFunkCC ichigoJam;
        ComLatteFunkCC latte;
        // The list's type is spelled out because the two addresses have different types, and a
        // plain braced list would not deduce a common one.
        for (QWidget* panel : std::initializer_list<QWidget*>{&ichigoJam, &latte}) {
            panel->show();
            // Direct children suffice: the parts inside a combo box have positions relative to
            // that box, not to the panel.
            for (QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const QRect placed = control->geometry();
                // A parked control is placed above the top edge or has no width. Being out of view
                // is not enough, as Tab could still reach it, so it must be hidden as well.
                const bool inView = placed.top() >= 0 && placed.width() > 0;
                QVERIFY2(inView || control->isHidden(), qPrintable(control->objectName()));
                // Holds for each hidden control, parked or not.
                if (control->isHidden())
                    QCOMPARE(control->focusPolicy(), Qt::NoFocus);
            }
        }
        QVERIFY(latte.StepEF()->isHidden());
        QVERIFY(latte.CmdBB(CommandPanel::kRenumButton)->isHidden());
    }

private:
    // Outlives the panels in the slots, which reach it through AppModule::gPref.
    PreferClass mPref;
};

HALVICK_TEST_MAIN(TestCommandPanels)
#include "tst_commandpanels.moc"

// The screen monitor's window and panel against the board simulator: what
// its buttons send and how they show the board's mode, the feed from the
// terminal that follows the monitor's existence, the zoom and the resize
// rule, keys passed to the terminal (twice in button mode, never split by
// another send), repaints of only what changed, and what the board shows for
// a command typed at the terminal or a program it runs, for its messages and
// for keys typed at its prompt or to a running program, appearing on the
// monitor cell for cell.

#include "boardbench.h"
#include "boardtext/boardbreak.h"
#include "boardtext/charmodule.h"
#include "monscreentext.h"
#include "prefs/preferclass.h"
#include "recordingmessageservice.h"
#include "services/appmodule.h"
#include "panels/comfunkcc.h"
#include "monitor/moncc.h"
#include "monitor/moncommands.h"
#include "monitor/monwin.h"
#include "controls/canvas.h"
#include "controls/txbbb.h"
#include "testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>

using MonScreenText::Rows;

namespace {

// Counts the paints of a widget and gathers what they covered.
class PaintProbe : public QObject {
public:
    explicit PaintProbe(QWidget* watched) { watched->installEventFilter(this); }
    int paints = 0;
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

// Long enough for a send that should not happen to have happened.
constexpr int kNothingMs = 100;

// A board that does not echo what it is typed: what the monitor shows of the
// typing is the terminal's local echo alone.
BoardSim::Options Quiet()
{
    BoardSim::Options options;
    options.echo = false;
    return options;
}

// Whether the board's output ends with its OK line, with either line end.
bool EndsWithOk(const QByteArray& sent)
{
    return sent.endsWith("OK\n") || sent.endsWith("OK\r\n");
}

// Types text at the terminal, key by key.
void Type(TerminalCore& core, const QString& text)
{
    for (const QChar c : text)
        QVERIFY(core.TermKeyDown(0, Qt::NoModifier, QString(c)));
}

} // namespace

class TestMonWin : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        AppModule::InitLineEnds();
        AppModule::gPref = &mPref;
        QVERIFY2(mBench.ready(), qPrintable(mBench.error));
        MonWin::SetTerminalGetter([this] { return &mBench.core; });
        mBench.startClock();
    }

    void cleanup()
    {
        if (MonWin* monitor = MonWin::existing())
            monitor->close();
        QTest::qWait(1);
        MonWin::SetTerminalGetter({});
        mBench.core.pieceQueue().cancel();
        AppModule::gPref = nullptr;
    }

    void aNewMonitorWaitsAtThePrompt()
    {
        MonWin* window = MonWin::instance();
        QCOMPARE(MonWin::existing(), window);
        QCOMPARE(window->windowTitle(), u"Monitor (x2)"_qs);
        QCOMPARE(window->size(), QSize(514, 436));
        MonCC* monitor = window->mcc();
        QCOMPARE(monitor->CursorBB()->text(), u"Direct"_qs);
        QVERIFY(monitor->CursorBB()->isChecked());
        QVERIFY(monitor->InsBB()->isEnabled());
        QVERIFY(monitor->Insert());
        QVERIFY(monitor->BlinkingTimer()->isActive());
        QCOMPARE(monitor->BlinkingTimer()->interval(), 250);
        QCOMPARE(monitor->RunBB()->text(), u"RUN"_qs);
        QCOMPARE(monitor->RunPU()->count(), 133);
        QCOMPARE(monitor->RunPU()->currentIndex(), -1);
        QCOMPARE(monitor->MSizePM()->count(), 13);
        QCOMPARE(window->Label1()->text(), u"Size:"_qs);
        QVERIFY(mBench.core.sendPath().conditions().monitorOpen);
    }

    void noControlTakesTheKeyboard()
    {
        MonWin* window = MonWin::instance();
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (control->window() == window)  // not the popups' lists
                QVERIFY2(control->focusPolicy() == Qt::NoFocus, qPrintable(control->objectName()));
        }
        QVERIFY(window->mcc()->EscBB()->isHidden());
    }

    void theCursorButtonStopsWithOneEscape()
    {
        MonCC* monitor = MonWin::instance()->mcc();
        monitor->CursorBB()->click();
        QCOMPARE(monitor->CursorBB()->text(), u"ESC"_qs);
        QVERIFY(!monitor->CursorBB()->isChecked());
        QVERIFY(!monitor->InsBB()->isEnabled());
        QVERIFY(!monitor->BlinkingTimer()->isActive());
        QVERIFY(monitor->bcc()->isHidden());
        QTest::qWait(kNothingMs);
        QCOMPARE(mBench.sim.received(), QByteArray());
        monitor->CursorBB()->click();
        QVERIFY(mBench.waitForBytes(1));
        QCOMPARE(mBench.sim.received(), QByteArray("\x1b"));
        QVERIFY(monitor->CursorBB()->isChecked());
        QCOMPARE(monitor->CursorBB()->text(), u"Direct"_qs);
    }

    void theModeFromOutsideSendsNothing()
    {
        MonCC* monitor = MonWin::instance()->mcc();
        monitor->DoRUN();
        QCOMPARE(monitor->CursorBB()->text(), u"ESC"_qs);
        QVERIFY(!monitor->CursorBB()->isChecked());
        QVERIFY(!monitor->InsBB()->isEnabled());
        monitor->DoESC();
        QCOMPARE(monitor->CursorBB()->text(), u"Direct"_qs);
        QVERIFY(monitor->CursorBB()->isChecked());
        monitor->EscBB()->click();
        QVERIFY(monitor->Cursor());
        QTest::qWait(kNothingMs);
        QCOMPARE(mBench.sim.received(), QByteArray());
        monitor->DoRUN();
        monitor->EscBB()->click();
        QVERIFY(mBench.waitForBytes(1));
        QCOMPARE(mBench.sim.received(), QByteArray("\x1b"));
        QVERIFY(monitor->Cursor());
    }

    void theRunButtonRunsTheChosenSlot()
    {
        MonCC* monitor = MonWin::instance()->mcc();
        monitor->RunPU()->setCurrentIndex(monitor->RunPU()->findText(u"227"_qs));
        QCOMPARE(monitor->RunBB()->text(), u"LRUN227"_qs);
        QCOMPARE(monitor->RunPU()->currentIndex(), -1);
        mBench.startClock();
        monitor->RunBB()->click();
        QVERIFY(!monitor->Cursor());
        // Typed on an empty row of the board's screen, whatever it held.
        const QByteArray emptyRow = BoardBench::EmptyRow();
        QVERIFY(mBench.waitForBytes(emptyRow.size() + 8));
        QCOMPARE(mBench.sim.received(), emptyRow + QByteArray("LRUN227\n"));
        // The command follows the emptying's last piece at once.
        const QList<int> emptying = BoardBench::Emptying(emptyRow.size(), 0);
        QVERIFY(mBench.arrivedNoSooner(emptying + BoardBench::Typed(8, emptying.last())));
        monitor->RunPU()->setCurrentIndex(0);
        QCOMPARE(monitor->RunBB()->text(), u"RUN"_qs);
        monitor->RunPU()->setCurrentIndex(0);
        QCOMPARE(monitor->RunPU()->currentIndex(), -1);
    }

    void resetRefreshesTheBoardAndEmptiesTheScreen()
    {
        MonCC* monitor = MonWin::instance()->mcc();
        monitor->DrawString("AB\nC");
        monitor->DoRUN();
        monitor->DoINS();
        monitor->ResetBB()->click();
        // The screen empties when the board's does, once the board has stopped.
        QVERIFY(mBench.waitForBytes(7));
        QCOMPARE(Rows(monitor->Screen().Vram()), QStringList());
        QCOMPARE(monitor->Screen().Vram().Xcp(), 0);
        QCOMPARE(monitor->Screen().Vram().Ycp(), 0);
        QVERIFY(!monitor->Cursor());
        QVERIFY(!monitor->Insert());
        QCOMPARE(mBench.sim.received(), MonCommands::kRefreshStop + MonCommands::kRefreshClear);
    }

    void insSwitchesTheBoardsAndTheMonitorsInsertMode()
    {
        MonCC* monitor = MonWin::instance()->mcc();
        monitor->InsBB()->click();
        QVERIFY(!monitor->Insert());
        monitor->InsBB()->click();
        QVERIFY(monitor->Insert());
        QVERIFY(mBench.waitForBytes(2));
        QCOMPARE(mBench.sim.received(), QByteArray("\x11\x11"));
    }

    void closingStopsTheFeedWithoutOpeningATerminal()
    {
        int terminalsAsked = 0;
        MonWin::SetTerminalGetter([this, &terminalsAsked] {
            ++terminalsAsked;
            return &mBench.core;
        });
        MonWin::instance()->close();
        QCOMPARE(MonWin::existing(), nullptr);
        QVERIFY(!mBench.core.sendPath().conditions().monitorOpen);
        QCOMPARE(terminalsAsked, 1);

        MonWin* window = MonWin::ShowMonitor();
        QVERIFY(mBench.waitForBytes(7));
        QCOMPARE(mBench.sim.received(), MonCommands::kRefreshStop + MonCommands::kRefreshClear);
        mBench.startClock();
        QCOMPARE(MonWin::ShowMonitor(), window);
        QTest::qWait(kNothingMs);
        QCOMPARE(mBench.sim.received(), QByteArray());
    }

    void aNewTerminalFeedsTheOpenMonitor()
    {
        MonCC* monitor = MonWin::instance()->mcc();
        TerminalCore another;
        MonWin::TerminalOpened(another);
        another.SetReceiveData("Z", ReceiveSource::Board);
        mBench.core.SetReceiveData("Y", ReceiveSource::Board);
        QCOMPARE(Rows(monitor->Screen().Vram()), QStringList{u"Z"_qs});
        QVERIFY(!mBench.core.sendPath().conditions().monitorOpen);
    }

    void zoomSetsTheWidthAndTheHeightFollows_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("canvas");
        QTest::newRow("x1") << 0 << QSize(258, 244) << QSize(256, 192);
        QTest::newRow("x2") << 1 << QSize(514, 436) << QSize(512, 384);
        QTest::newRow("x3") << 2 << QSize(770, 628) << QSize(768, 576);
        QTest::newRow("x4") << 3 << QSize(1026, 820) << QSize(1024, 768);
        QTest::newRow("x5") << 4 << QSize(1282, 1012) << QSize(1280, 960);
    }

    void zoomSetsTheWidthAndTheHeightFollows()
    {
        QFETCH(int, zoom);
        QFETCH(QSize, window);
        QFETCH(QSize, canvas);
        MonWin* monitor = MonWin::instance();
        monitor->SetMainScreenHeight(1100);
        monitor->SizeBB(zoom)->click();
        QTRY_COMPARE(monitor->size(), window);
        QCOMPARE(monitor->mcc()->ijc()->size(), canvas);
        QCOMPARE(monitor->mcc()->x(), 0);
        QCOMPARE(monitor->windowTitle(), u"Monitor (x%1)"_qs.arg(zoom + 1));
    }

    void aZoomTooTallKeepsTheHeightAndCentres()
    {
        MonWin* monitor = MonWin::instance();
        monitor->SetMainScreenHeight(768);
        monitor->SizeBB(3)->click();
        QTRY_COMPARE(monitor->size(), QSize(1026, 436));
        QCOMPARE(monitor->mcc()->ijc()->size(), QSize(512, 384));
        QCOMPARE(monitor->mcc()->x(), 257);
    }

    void theHeightSnapsBackToTheWidths()
    {
        MonWin* monitor = MonWin::instance();
        monitor->SetMainScreenHeight(1100);
        monitor->resize(514, 600);
        QTRY_COMPARE(monitor->size(), QSize(514, 436));
    }

    void aSmallerScreenSizeShortensTheWindow()
    {
        MonWin* monitor = MonWin::instance();
        monitor->SetMainScreenHeight(1100);
        monitor->mcc()->MSizePM()->setCurrentIndex(3);  // 20 x 4
        QTRY_COMPARE(monitor->size(), QSize(514, 154));
        QCOMPARE(monitor->mcc()->ijc()->size(), QSize(512, 102));
        QCOMPARE(monitor->mcc()->bcc()->size(), QSize(9, 25));
    }

    void keysGoToTheTerminalTwiceOnlyForButtonsWhileRunning_data()
    {
        QTest::addColumn<bool>("buttonMode");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("left, button mode, running") << true << true << int(Qt::Key_Left) << QString()
                                                    << QByteArray("\x1c\x1c");
        QTest::newRow("space, button mode, running") << true << true << int(Qt::Key_Space) << u" "_qs
                                                     << QByteArray("  ");
        QTest::newRow("a letter, button mode, running") << true << true << int(Qt::Key_A) << u"a"_qs
                                                        << QByteArray("a");
        QTest::newRow("left, button mode, direct") << true << false << int(Qt::Key_Left) << QString()
                                                   << QByteArray("\x1c");
        QTest::newRow("left, running") << false << true << int(Qt::Key_Left) << QString() << QByteArray("\x1c");
    }

    void keysGoToTheTerminalTwiceOnlyForButtonsWhileRunning()
    {
        QFETCH(bool, buttonMode);
        QFETCH(bool, running);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QByteArray, sent);
        MonWin* window = MonWin::instance();
        window->mcc()->BtnModeCB()->setChecked(buttonMode);
        if (running)
            window->mcc()->DoRUN();
        mBench.startClock();
        QTest::keyClick(window, Qt::Key(key), Qt::NoModifier);
        QVERIFY(mBench.waitForBytes(sent.size()));
        QTest::qWait(kNothingMs);
        QCOMPARE(mBench.sim.received(), sent);
        if (sent.size() == 2)
            QVERIFY(mBench.arrivedNoSooner({0, MonCommands::kRepeatPauseMs}));
    }

    void escapeTypedEntersDirectModeBeforeItIsSent()
    {
        MonWin* window = MonWin::instance();
        window->mcc()->DoRUN();
        QList<bool> directWhenSent;
        mBench.core.sendPath().setDatagramSink(
            [&](const QByteArray&) { directWhenSent << window->mcc()->Cursor(); });
        QTest::keyClick(window, Qt::Key_Escape);
        mBench.core.sendPath().setDatagramSink({});
        QCOMPARE(directWhenSent, QList<bool>{true});
        QVERIFY(mBench.waitForBytes(1));
        QCOMPARE(mBench.sim.received(), QByteArray("\x1b"));
    }

    void theRepeatedKeyAndTheRunButtonWaitForAPanelCommand()
    {
        MonWin* window = MonWin::instance();
        MonCC* monitor = window->mcc();
        ComFunkCC panel;
        panel.SetTw(&mBench.core);
        monitor->BtnModeCB()->setChecked(true);
        monitor->DoRUN();
        panel.CmdBB(5)->click();
        QTest::keyClick(window, Qt::Key_Left);
        monitor->RunBB()->click();
        // The run key types on an empty row, after the panel's command and the
        // arrows; the board waits at its prompt since it answered LIST.
        const QByteArray expected = BoardBreak::kBreak + BoardBench::PromptRow() + "LIST\n\x1c\x1c"
                                    + BoardBench::PromptRow() + "RUN\n";
        QVERIFY(mBench.waitForBytes(expected.size()));
        QCOMPARE(mBench.sim.received(), expected);
        QVERIFY(!monitor->Cursor());
    }

    void aLineTypedAtTheTerminalMovesTheMonitorDownOneRow_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("CR LF") << AppModule::gEOW;
        QTest::newRow("CR") << AppModule::gEOM;
        QTest::newRow("LF") << AppModule::gLF;
    }
    void aLineTypedAtTheTerminalMovesTheMonitorDownOneRow()
    {
        QFETCH(QByteArray, lineEnd);
        BoardBench quiet(Quiet());
        QVERIFY2(quiet.ready(), qPrintable(quiet.error));
        quiet.core.setLocalEcho(true);
        AppModule::gRTR = lineEnd;
        MonCC* monitor = MonWin::instance()->mcc();
        MonWin::TerminalOpened(quiet.core);
        // A program line, which the board takes without a word.
        Type(quiet.core, u"10 ?1"_qs);
        QVERIFY(quiet.core.TermKeyDown(Qt::Key_Return, Qt::NoModifier, u"\r"_qs));
        Type(quiet.core, u"20"_qs);
        QCOMPARE(Rows(monitor->Screen().Vram()), (QStringList{u"10 ?1"_qs, u"20"_qs}));
        QCOMPARE(monitor->Screen().Vram().Ycp(), 1);
        QVERIFY(quiet.waitForBytes(5 + lineEnd.size() + 2));
        QCOMPARE(quiet.sim.received(), "10 ?1" + lineEnd + "20");
    }

    // What a command typed at the terminal leaves on the monitor, cell for
    // cell as on the board's screen: the typed line, then the board's answer.
    void aCommandTypedAtTheTerminalShowsAsOnTheBoard_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QPoint>("cursor");
        QTest::newRow("its output moves right over empty cells")
            << u"PRINT CHR$(29,29,29);\"R\""_qs
            << QStringList{u"PRINT CHR$(29,29,29);\"R\""_qs, u"...R"_qs, u"OK"_qs} << QPoint(0, 3);
        QTest::newRow("a lone CR in its output does nothing")
            << u"PRINT \"ABC\";CHR$(13);\"X\""_qs
            << QStringList{u"PRINT \"ABC\";CHR$(13);\"X\""_qs, u"ABCX"_qs, u"OK"_qs} << QPoint(0, 3);
        QTest::newRow("its OK after printing above the screen shows on row 0 in the same column")
            << u"PRINT CHR$(21,35,31);\"HIDDEN\""_qs
            << QStringList{u"PRIOK CHR$(21,35,31);\"HIDDEN\""_qs} << QPoint(0, 1);
        QTest::newRow("its error above the screen shows on row 0")
            << u"PRINT CHR$(21,32,31);1/0"_qs << QStringList{u"Divide by 021,32,31);1/0"_qs} << QPoint(0, 1);
        QTest::newRow("its code 18 in the middle of a row goes to the start of the text")
            << u"PRINT CHR$(21,37,35);\"AB\";CHR$(18);\"Z\""_qs
            << QStringList{u"PRINT CHR$(21,37,35);\"AB\";CHR$(1"_qs, u"8);\"Z\""_qs, QString(), u".....ZB"_qs, u"OK"_qs}
            << QPoint(0, 5);
        QTest::newRow("its escape is a glyph") << u"PRINT \"A\";CHR$(27);\"B\""_qs
                                               << QStringList{u"PRINT \"A\";CHR$(27);\"B\""_qs, u"A\x1b" "B"_qs, u"OK"_qs}
                                               << QPoint(0, 3);
    }
    void aCommandTypedAtTheTerminalShowsAsOnTheBoard()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, rows);
        QFETCH(QPoint, cursor);
        BoardBench quiet(Quiet());
        QVERIFY2(quiet.ready(), qPrintable(quiet.error));
        MonCC* monitor = MonWin::instance()->mcc();
        MonWin::TerminalOpened(quiet.core);
        Type(quiet.core, command);
        QVERIFY(quiet.core.TermKeyDown(Qt::Key_Return, Qt::NoModifier, u"\r"_qs));
        QTRY_COMPARE_WITH_TIMEOUT(Rows(monitor->Screen().Vram()), rows, BoardBench::kWaitMs);
        const MonVram& vram = monitor->Screen().Vram();
        QCOMPARE(QPoint(vram.Xcp(), vram.Ycp()), cursor);
    }

    // After a program has ended the board is at its prompt again, whatever
    // the monitor's mode says, and takes a key typed over a line in.
    void keysTypedInTheMonitorAfterAProgramHasEndedAreInserted()
    {
        BoardBench quiet(Quiet());
        QVERIFY2(quiet.ready(), qPrintable(quiet.error));
        MonWin* window = MonWin::instance();
        MonCC* monitor = window->mcc();
        MonWin::TerminalOpened(quiet.core);
        monitor->RunBB()->click();
        // RUN is typed on the empty last row, which scrolls up twice.
        QStringList rows = QStringList(21, QString()) << u"RUN"_qs << u"OK"_qs;
        QTRY_COMPARE_WITH_TIMEOUT(Rows(monitor->Screen().Vram()), rows, BoardBench::kWaitMs);
        QVERIFY(!monitor->Cursor());
        QTest::keyClicks(window, u"PRINT 123"_qs);
        QTest::keyClick(window, Qt::Key_Left);
        QTest::keyClick(window, Qt::Key_Left);
        QTest::keyClick(window, Qt::Key_9);
        QCOMPARE(Rows(monitor->Screen().Vram()), rows << u"PRINT 1923"_qs);
        QCOMPARE(monitor->Screen().Vram().Xcp(), 8);
    }

    // The board at its prompt inserts a key typed over its text; whether the
    // monitor hears it from the terminal's local echo or from the board's echo.
    void aDigitTypedAtTheTerminalOverALineIsInserted_data()
    {
        QTest::addColumn<bool>("localEcho");
        QTest::newRow("the terminal echoes") << true;
        QTest::newRow("the board echoes") << false;
    }
    void aDigitTypedAtTheTerminalOverALineIsInserted()
    {
        QFETCH(bool, localEcho);
        BoardBench bench(localEcho ? Quiet() : BoardSim::Options());
        QVERIFY2(bench.ready(), qPrintable(bench.error));
        bench.core.setLocalEcho(localEcho);
        MonCC* monitor = MonWin::instance()->mcc();
        MonWin::TerminalOpened(bench.core);
        // The line on the board's screen, the cursor moved back over it.
        bench.sim.sendFromBoard("PRINT 123\x1c\x1c");
        QTRY_COMPARE(monitor->Screen().Vram().Xcp(), 7);
        QVERIFY(bench.core.TermKeyDown(Qt::Key_9, Qt::NoModifier, u"9"_qs));
        QTRY_COMPARE(Rows(monitor->Screen().Vram()), QStringList{u"PRINT 1923"_qs});
        QCOMPARE(monitor->Screen().Vram().Xcp(), 8);
    }

    // A key typed while a program runs is the program's (INKEY): the board
    // echoes nothing, and what the program prints next goes over the cells.
    // The board echoes what it takes at its prompt, so the terminal does not.
    void aKeyARunningProgramReadsIsNoEcho()
    {
        mBench.core.setLocalEcho(false);
        MonWin* window = MonWin::instance();
        MonCC* monitor = window->mcc();
        const QString typed = u"NEW\n"
                              "10 PRINT CHR$(19,12);\"ABCDEFGH\";CHR$(21,32,37);\n"
                              "20 IF INKEY()=0 GOTO 20\n"
                              "30 PRINT CHR$(21,32,32);\"X\";CHR$(21,32,37);\n"_qs;
        QVERIFY(mBench.core.DoSendPlain(typed));
        QVERIFY(mBench.waitForBytes(typed.size()));
        QTRY_VERIFY_WITH_TIMEOUT(!mBench.sim.isBusy(), BoardBench::kWaitMs);
        mBench.sim.clearLogs();
        monitor->RunBB()->click();
        QTRY_COMPARE_WITH_TIMEOUT(Rows(monitor->Screen().Vram()), QStringList{u"ABCDEFGH"_qs}, BoardBench::kWaitMs);
        QTest::keyClick(window, Qt::Key_Q);
        QTRY_VERIFY_WITH_TIMEOUT(EndsWithOk(mBench.sim.sent()), BoardBench::kWaitMs);
        QTRY_COMPARE(Rows(monitor->Screen().Vram()),
                     (QStringList{u"XBCDEFGH"_qs, QString(), QString(), QString(), QString(), u"OK"_qs}));
    }

    // Keys typed one right after the other, before the board echoes the
    // first: each echo goes in at the cursor, however the echoes come.
    void keysTypedQuicklyAreAllInserted_data()
    {
        QTest::addColumn<bool>("inTheMonitor");
        QTest::newRow("typed in the monitor window") << true;
        QTest::newRow("typed at the terminal") << false;
    }
    void keysTypedQuicklyAreAllInserted()
    {
        QFETCH(bool, inTheMonitor);
        BoardBench quiet(Quiet());
        QVERIFY2(quiet.ready(), qPrintable(quiet.error));
        quiet.core.setLocalEcho(false);
        MonWin* window = MonWin::instance();
        MonCC* monitor = window->mcc();
        MonWin::TerminalOpened(quiet.core);
        // A line and the board's OK; the cursor moved up onto the line.
        quiet.sim.sendFromBoard("ABCDEFGH\r\nOK\r\n\x1e\x1e");
        QTRY_COMPARE(Rows(monitor->Screen().Vram()), (QStringList{u"ABCDEFGH"_qs, u"OK"_qs}));
        QTRY_COMPARE(monitor->Screen().Vram().Ycp(), 0);
        if (inTheMonitor) {
            QTest::keyClicks(window, u"XY"_qs);
        } else {
            Type(quiet.core, u"XY"_qs);
        }
        QVERIFY(quiet.waitForBytes(2));
        quiet.sim.sendFromBoard("X");
        QTRY_COMPARE(Rows(monitor->Screen().Vram()), (QStringList{u"XABCDEFGH"_qs, u"OK"_qs}));
        quiet.sim.sendFromBoard("Y");
        QTRY_COMPARE(Rows(monitor->Screen().Vram()), (QStringList{u"XYABCDEFGH"_qs, u"OK"_qs}));
    }

    // The board takes a typed ESC and echoes it, but draws nothing for it.
    void anEscapeTypedDrawsNothing()
    {
        mBench.core.setLocalEcho(false);
        MonWin* window = MonWin::instance();
        MonCC* monitor = window->mcc();
        QTest::keyClick(window, Qt::Key_Escape);
        QTest::keyClick(window, Qt::Key_A);
        QTRY_COMPARE(Rows(monitor->Screen().Vram()), QStringList{u"a"_qs});
        QCOMPARE(mBench.sim.sent(), QByteArray("\x1b" "a"));
        // The board's line as the tests after this one find it: empty.
        QTest::keyClick(window, Qt::Key_Backspace);
        QVERIFY(mBench.waitForBytes(3));
    }

    void theCursorBarHidesWhileTheCursorIsAboveTheScreen()
    {
        MonCC* monitor = MonWin::instance()->mcc();
        QVERIFY(QTest::qWaitForWindowExposed(MonWin::existing()));
        monitor->DrawString("\x15\x23\x1f");
        for (int blink = 0; blink < 2; ++blink) {
            QVERIFY(QMetaObject::invokeMethod(monitor, "BlinkingTimer_Action"));
            QVERIFY(monitor->bcc()->isHidden());
        }
        // The board's clear screen (CLS) brings it back.
        monitor->DrawString("\x13\x0c");
        bool shown = false;
        for (int blink = 0; blink < 2; ++blink) {
            QVERIFY(QMetaObject::invokeMethod(monitor, "BlinkingTimer_Action"));
            shown = shown || monitor->bcc()->isVisible();
        }
        QVERIFY(shown);
    }

    void aChunkRepaintsOnlyTheCellsItChanged()
    {
        // The glyph of 'A' a solid square, so its cell shows white.
        QStringList charset(2048, u"0"_qs);
        for (int row = 0; row < 8; ++row)
            charset['A' * 8 + row] = u"255"_qs;
        CharModule::InitChar(charset.join(u'\n'), Qt::blue);
        MonWin* window = MonWin::instance();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        MonCC* monitor = window->mcc();
        monitor->SetPCG();
        // In run mode no cursor blinks over the canvas.
        monitor->DoRUN();
        // Whatever the board still had to say has been said; the cursor home.
        QTRY_VERIFY(!mBench.sim.isBusy());
        QTest::qWait(kNothingMs);
        monitor->DrawString("\x13");
        QTest::qWait(kNothingMs);
        PaintProbe probe(monitor->ijc());
        for (int i = 0; i < 40; ++i)
            monitor->DrawString("A");  // 32 cells of row 0, then 8 of row 1
        QTRY_COMPARE(probe.paints, 1);
        QTest::qWait(kNothingMs);
        QCOMPARE(probe.paints, 1);
        // At zoom x2 a cell is 16 x 16 pixels of the canvas.
        const QRect firstRows(0, 0, 512, 32);
        QVERIFY(probe.painted.boundingRect().intersects(firstRows));
        QVERIFY(firstRows.contains(probe.painted.boundingRect()));
        QVERIFY(probe.painted.contains(QRect(0, 16, 128, 16)));
        QCOMPARE(monitor->ijc()->grab().toImage().pixelColor(0, 0), QColor(Qt::white));
    }

    void aProgramOnTheBoardAppearsOnTheMonitorCellForCell_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QPoint>("cursor");
        QTest::newRow("placed text")
            << u"10 PRINT CHR$(19,12);\n"
               "20 PRINT CHR$(21,37,35);\"HI\";\n"
               "30 PRINT CHR$(21,32,37);\"AB\"\n"_qs
            << QStringList{QString(), QString(), QString(), u".....HI"_qs, QString(), u"AB"_qs, u"OK"_qs}
            << QPoint(0, 7);
        QTest::newRow("nothing printed above the screen shows until the OK")
            << u"10 PRINT CHR$(19,12);\n"
               "20 PRINT CHR$(21,35,31);\"A\":PRINT \"B\"\n"_qs
            << QStringList{u"...OK"_qs} << QPoint(0, 1);
        QTest::newRow("its own OK above the screen shows nothing")
            << u"10 PRINT CHR$(19,12);\n"
               "20 PRINT CHR$(21,35,31);\"OK\":PRINT \"MORE\"\n"_qs
            << QStringList{u"...OK"_qs} << QPoint(0, 1);
        QTest::newRow("an error above the screen shows on row 0 with its line")
            << u"10 PRINT CHR$(19,12);\n"
               "20 PRINT CHR$(21,35,31);1/0\n"_qs
            << QStringList{u"...Divide by 0 in 20"_qs, u"20 PRINT CHR$(21,35,31);1/0"_qs} << QPoint(0, 2);
    }
    void aProgramOnTheBoardAppearsOnTheMonitorCellForCell()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, rows);
        QFETCH(QPoint, cursor);
        MonCC* monitor = MonWin::instance()->mcc();
        // The board keeps the lines of the rows before.
        const QString typed = u"NEW\n"_qs + program;
        QVERIFY(mBench.core.DoSendPlain(typed));
        QVERIFY(mBench.waitForBytes(typed.size()));
        QTRY_VERIFY_WITH_TIMEOUT(!mBench.sim.isBusy(), BoardBench::kWaitMs);
        mBench.sim.clearLogs();
        monitor->RunBB()->click();
        // The board has run the program (it ends with OK or an error).
        QTRY_VERIFY_WITH_TIMEOUT(mBench.sim.received().endsWith("RUN\n") && !mBench.sim.isBusy(),
                                 BoardBench::kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(Rows(monitor->Screen().Vram()), rows, BoardBench::kWaitMs);
        QCOMPARE(monitor->Screen().Vram().Xcp(), cursor.x());
        QCOMPARE(monitor->Screen().Vram().Ycp(), cursor.y());
    }

private:
    PreferClass mPref;
    BoardBench mBench;
};

HALVICK_TEST_MAIN(TestMonWin)
#include "tst_monwin.moc"

// The terminal window's extras and workflows against the board simulator: a
// listing fetched for nobody going into a new editor, the screen monitor
// (button, menu item, the traffic drawn, Esc and the key pad keeping its
// mode, its switch following its existence, new glyphs after a character
// set loads), the PanCake switch and the board's bytes reaching the PanCake
// monitor as they came, the emulator application's App button and
// "App…" item with the stand-in, the MixJuice button, the UDP mirror and the
// watchers of the board's output.

#include "buildpaths.h"
#include "termwinbench.h"
#include "testmain.h"

#include "app/programeditor.h"
#include "app/screenmonitor.h"
#include "boardtext/charmodule.h"
#include "controls/textareaex.h"
#include "controls/txbbb.h"
#include "prefs/charsetfile.h"
#include "support/stubprogrameditor.h"
#include "panels/keytypea.h"
#include "monitor/moncc.h"
#include "monitor/moncommands.h"
#include "panels/navicc.h"
#include "pancake/pancakecan.h"
#include "pancake/panmonwin.h"
#include "pancake/screenops.h"

#include <QTemporaryDir>
#include <QUdpSocket>

namespace {

const QString kStandIn = BuildPaths::EmuStandIn();

// A palette that makes a recording editor for DoFileNew.
class EditorPalette : public StubPalette {
public:
    ProgramEditor* DoFileNew(int boardType) override
    {
        StubPalette::DoFileNew(boardType);
        return &editor;
    }
    StubProgramEditor editor;
};

// The text of a row of the monitor's screen.
QString MonitorRow(int row)
{
    const MonVram& vram = MonWin::existing()->mcc()->Screen().Vram();
    QString text;
    for (int column = 0; column < vram.Columns(); ++column)
        text.append(QChar(vram.Cell(column, row)));
    return text;
}

} // namespace

class TestTermWinExtras : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TermWinBench::SetUpProgram(); }

    void aListingFetchedForNobodyGoesIntoANewEditor()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        BOARDSIM_SKIP_WHEN_RELAYING(bench.board);
        EditorPalette palette;
        WindowDirectory::Register<ToolPalette>([&palette] { return &palette; });
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(window->core().DoSendPlain(u"NEW\n10 ?\"FETCHED\"\nSAVE 1\n"_qs));
        QVERIFY(window->DoAcquireList(u"1"_qs));
        QTRY_COMPARE_WITH_TIMEOUT(palette.editor.listings.size(), 1, 20000);
        QCOMPARE(palette.calls.filter(u"DoFileNew"_qs), QStringList{u"DoFileNew 1"_qs});
        QCOMPARE(palette.editor.listings[0].text, u"10 ?\"FETCHED\""_qs);
        QCOMPARE(palette.editor.listings[0].boardType, 1);
        WindowDirectory::Unregister(WindowName::toolwin);
    }

    // A fetch types LOAD, which replaces the board's program, for IchigoJam
    // BASIC and IchigonQuest; IchigoLatte's prints a file. A fetch for
    // nobody goes for the board of the terminal's panel.
    void aFetchReplacesTheBoardsProgramWhereItLoads_data()
    {
        QTest::addColumn<int>("mainOS");
        QTest::addColumn<int>("panelBoard");
        QTest::newRow("IchigoJam BASIC as the main board") << 0 << 1;
        QTest::newRow("IchigoLatte as the main board") << 1 << 2;
    }

    void aFetchReplacesTheBoardsProgramWhereItLoads()
    {
        QFETCH(int, mainOS);
        QFETCH(int, panelBoard);
        TermWinBench bench;
        bench.pref.mMainOS = mainOS;
        TermWin* window = bench.terminal();
        QCOMPARE(window->Navi()->TargetOS(), panelBoard);
        QCOMPARE(window->FetchReplacesProgram(), panelBoard != 2);
        QVERIFY(window->FetchReplacesProgram(1));
        QVERIFY(!window->FetchReplacesProgram(2));
        QVERIFY(window->FetchReplacesProgram(3));
    }

    // The button opens the monitor and refreshes the board's screen once; a
    // second click only brings it forward. The switch follows the window.
    void theMonitorButton()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(!window->TermMonitor());
        QVERIFY(WindowDirectory::Has<ScreenMonitor>());
        window->MonitorBB()->click();
        QVERIFY(window->TermMonitor());
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.received(), MonCommands::kRefreshStop + MonCommands::kRefreshClear, TermWinBench::kWaitMs);
        bench.board.clearLogs();
        window->OptIchigoJamMonitorItem_Action();
        QTest::qWait(100);
        QVERIFY(bench.board.received().isEmpty());
        MonWin::existing()->close();
        QTRY_VERIFY(!window->TermMonitor());
        window->MonitorBB()->click();
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.received(), MonCommands::kRefreshStop + MonCommands::kRefreshClear, TermWinBench::kWaitMs);
    }

    // The board's output is drawn on the monitor, whichever of the two
    // windows came first.
    void theTrafficIsDrawnOnTheMonitor_data()
    {
        QTest::addColumn<bool>("monitorFirst");
        QTest::newRow("terminal first") << false;
        QTest::newRow("monitor first") << true;
    }

    void theTrafficIsDrawnOnTheMonitor()
    {
        QFETCH(bool, monitorFirst);
        TermWinBench bench(BoardSim::Options{.echo = false});
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        if (monitorFirst)
            MonWin::instance();
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        if (!monitorFirst)
            MonWin::instance();
        bench.board.sendFromBoard("\x13\x0cHELLO");
        QTRY_VERIFY(MonitorRow(0).startsWith(u"HELLO"_qs));
        QVERIFY(window->TermMonitor());
    }

    // Esc typed in the terminal and the key pad's ESC put the monitor into
    // direct mode; the key pad's insert key switches its insert mode.
    void keysKeepTheMonitorsMode()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        MonCC* panel = MonWin::instance()->mcc();
        panel->DoRUN();
        QTest::keyClick(window->ResEF(), Qt::Key_Escape);
        QVERIFY(panel->Cursor());
        panel->DoRUN();
        window->Navi()->KeyTypeAc()->EcsBB()->click();
        QVERIFY(panel->Cursor());
        const bool insert = panel->Insert();
        window->Navi()->KeyTypeAc()->IndBB()->click();
        QCOMPARE(panel->Insert(), !insert);
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.received().right(3), QByteArray("\x1b\x1b\x11"), TermWinBench::kWaitMs);
    }

    // A character set that loads redraws an open monitor; with none open,
    // neither the monitor nor the terminal is made for it.
    void aLoadedCharacterSetReachesAnOpenMonitor()
    {
        TermWinBench bench;
        QTemporaryDir folder;
        QFile file(folder.filePath(u"set.txt"_qs));
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int line = 0; line < 2048; ++line)
            file.write(line / 8 == 'A' ? "255\n" : "0\n");
        file.close();
        bench.messages.openChoices.enqueue(FileChoice{file.fileName(), QString()});
        QVERIFY(CharModule::LoadCharData(0, bench.pref));
        QVERIFY(!MonWin::existing());
        QVERIFY(!TermWin::existing());

        // A blank set in use while the monitor opens and shows an A.
        CharModule::InitChar(QString(), bench.pref.mChrSelFrm);
        MonWin* monitor = MonWin::instance();
        monitor->mcc()->DrawString("A");
        const QImage blank = monitor->mcc()->Screen().Pic().copy(0, 0, 8, 8);
        bench.messages.openChoices.enqueue(FileChoice{file.fileName(), QString()});
        QVERIFY(CharModule::LoadCharData(0, bench.pref));
        const QImage loaded = monitor->mcc()->Screen().Pic().copy(0, 0, 8, 8);
        QVERIFY(loaded != blank);
        QCOMPARE(loaded.pixelColor(3, 3), QColor(Qt::white));
    }

    void thePanCakeButtonFollowsItsWindow()
    {
        TermWinBench bench;
        WindowDirectory::Unregister(WindowName::PanMonWin);
        TermWin* window = bench.terminal();
        QVERIFY(!window->PanMonBB()->isEnabled());
        QWidget panCake;
        WindowDirectory::Register(WindowName::PanMonWin, [&panCake] { return &panCake; });
        window->hide();
        window->show();
        QVERIFY(window->PanMonBB()->isEnabled());
        window->PanMonBB()->click();
        QVERIFY(panCake.isVisible());
        WindowDirectory::Unregister(WindowName::PanMonWin);
    }

    // The PanCake monitor opened from the terminal takes the board's bytes
    // before their line ends are made LF: a STAMP packet whose pattern holds
    // 13 10 keeps its length and its bytes, and draws.
    void aPanCakePacketHoldingALineEndDrawsWhole()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        PanMonWin::Register();
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        window->hide();
        window->show();
        window->PanMonBB()->click();
        const QPointer<PanMonWin> monitor = PanMonWin::existing();
        QVERIFY(monitor);
        QByteArray pattern(32, char(0x12));
        pattern[5] = '\r';
        pattern[6] = '\n';
        bench.board.sendFromBoard(QByteArray("\x80\x26\x02\x08\x04\x0f", 6) + pattern + "\r\nOK\r\n");
        PanCakeScreen expected;
        expected.Open();
        ScreenOps::Apply(expected, u"DrawStamp 8 4 15 "_qs + QString::fromLatin1(pattern.toHex().toUpper()));
        QTRY_COMPARE_WITH_TIMEOUT(monitor->pcn()->Screen().Composed(), expected.Composed(), TermWinBench::kWaitMs);
        monitor->close();
        QTRY_VERIFY(!monitor);
        WindowDirectory::Unregister(WindowName::PanMonWin);
    }

    // A first click with no emulator chosen and the dialog cancelled changes
    // nothing and leaves the button up; a file that is gone too.
    void theAppButtonWithoutAnEmulator()
    {
        TermWinBench bench;
        TermWin* window = bench.terminal();
        window->AppModeBB()->click();
        QCOMPARE(bench.messages.fileDialogs.size(), 1);
        QVERIFY(!window->AppModeBB()->isChecked());
        QVERIFY(!window->emulator().isRunning());
        QVERIFY(!QFileInfo::exists(PreferClass::PreferFile()));
        bench.pref.mIJApFile = u"/nonexistent/emulator"_qs;
        QVERIFY(!window->CanLaunchApp());
        window->AppModeBB()->click();
        QCOMPARE(bench.messages.fileDialogs.size(), 1);
        QVERIFY(!window->AppModeBB()->isChecked());
        QVERIFY(bench.messages.messages.isEmpty());
    }

    // The first click starts the emulator standing in for the board; a
    // second turns the mode off while it runs; its end returns to idle.
    void theAppButtonWithTheStandIn()
    {
        TermWinBench bench;
        TermWin* window = bench.terminal();
        bench.messages.openChoices.enqueue(FileChoice{kStandIn, QString()});
        window->AppModeBB()->click();
        QCOMPARE(bench.pref.mIJApFile, kStandIn);
        QVERIFY(QFileInfo::exists(PreferClass::PreferFile()));
        QVERIFY(window->emulator().isRunning());
        QVERIFY(window->emulator().modeOn());
        QVERIFY(window->AppModeBB()->isChecked());
        QCOMPARE(window->ResEF()->palette().color(QPalette::Base), QColor(0xFE, 0xEB, 0xF7));
        QVERIFY(!window->CanLaunchApp());
        QVERIFY(window->DoSendPlain(u"?3*3\n"_qs));
        QTRY_VERIFY_WITH_TIMEOUT(bench.textView().contains(u"9\nOK"_qs), TermWinBench::kWaitMs);
        QVERIFY(bench.messages.messages.isEmpty());

        window->AppModeBB()->click();
        QVERIFY(window->emulator().isRunning());
        QVERIFY(!window->emulator().modeOn());
        QCOMPARE(window->ResEF()->palette().color(QPalette::Base), QColor(Qt::white));
        window->AppModeBB()->click();
        QVERIFY(window->emulator().modeOn());

        QVERIFY(window->DoSendPlain(u"QUIT\n"_qs));
        QTRY_VERIFY_WITH_TIMEOUT(!window->emulator().isRunning(), TermWinBench::kWaitMs);
        QVERIFY(!window->AppModeBB()->isChecked());
        QCOMPARE(window->ResEF()->palette().color(QPalette::Base), QColor(Qt::white));
        QVERIFY(window->CanLaunchApp());
    }

    void theAppItemStartsTheEmulatorInItsMode()
    {
        TermWinBench bench;
        bench.pref.mIJApFile = kStandIn;
        TermWin* window = bench.terminal();
        QVERIFY(window->menuHandlers().handles(u"OptIchigoJamAppItem"_qs));
        QVERIFY(window->OptIchigoJamAppItem_Action());
        QVERIFY(window->AppModeBB()->isChecked());
        QVERIFY(window->emulator().modeOn());
        QVERIFY(!window->menuHandlers().handles(u"OptIchigoJamAppItem"_qs));
        window->emulator().end();
        QTRY_VERIFY(!window->emulator().isRunning());
    }

    void anEmulatorThatCannotStartIsTold()
    {
        TermWinBench bench;
        QTemporaryDir folder;
        const QString notAProgram = folder.filePath(u"emulator"_qs);
        QFile file(notAProgram);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        bench.pref.mIJApFile = notAProgram;
        TermWin* window = bench.terminal();
        window->AppModeBB()->click();
        QTRY_COMPARE_WITH_TIMEOUT(bench.messages.messages.size(), 1, TermWinBench::kWaitMs);
        QVERIFY(!window->emulator().isRunning());
        QVERIFY(!window->AppModeBB()->isChecked());
    }

    void theMixJuiceButtonAnswersTheBoard()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        BOARDSIM_SKIP_WHEN_RELAYING(bench.board);
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        window->MixJuiceBB()->click();
        QVERIFY(window->MixJuiceBB()->isChecked());
        bench.board.sendFromBoard("MJ APS\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.received(), QByteArray("1\n"), TermWinBench::kWaitMs);
        window->MixJuiceBB()->click();
        bench.board.clearLogs();
        bench.board.sendFromBoard("MJ APS\r\n");
        QTest::qWait(100);
        QVERIFY(bench.board.received().isEmpty());
    }

    void theUdpMirrorSendsEveryPiece()
    {
        TermWinBench bench;
        QUdpSocket peer;
        QVERIFY(peer.bind(QHostAddress::LocalHost, 0));
        TermWin* window = bench.terminal();
        QVERIFY(window->StartUdpMirror(0, u"127.0.0.1"_qs, peer.localPort()));
        QVERIFY(window->UdpMirrorOn());
        window->SendData("A\n");
        QTRY_VERIFY(peer.hasPendingDatagrams());
        QByteArray datagram(int(peer.pendingDatagramSize()), 0);
        peer.readDatagram(datagram.data(), datagram.size());
        QCOMPARE(datagram, QByteArray("A\n"));
        window->StopUdpMirror();
        QVERIFY(!window->UdpMirrorOn());
        QVERIFY(!window->StartUdpMirror(0, u"not an address"_qs, 1));
        QCOMPARE(bench.messages.beeps, 1);
    }

    void watchersGetTheBoardsOutputUntilTheirOwnerGoes()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QByteArray watched;
        auto* owner = new QObject;
        window->WatchBoardOutput(owner, [&watched](const QByteArray& bytes) { watched += bytes; });
        bench.board.sendFromBoard("PC 1\r\n");
        QTRY_COMPARE(watched, QByteArray("PC 1\r\n"));
        delete owner;
        bench.board.sendFromBoard("PC 2\r\n");
        QTRY_VERIFY(bench.textView().contains(u"PC 2"_qs));
        QCOMPARE(watched, QByteArray("PC 1\r\n"));
    }
};

HALVICK_TEST_MAIN(TestTermWinExtras)
#include "tst_termwinextras.moc"

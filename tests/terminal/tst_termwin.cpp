// The terminal window's life and its connection: where it opens, the state
// of a new window, the port list with a pseudo-terminal among the ports,
// connecting and disconnecting (caption, palette icon, what is remembered and
// written), a port typed as its device path, a failed open, the board
// unplugged while connected, a port that stops taking bytes, the close box
// that only hides, the program's end, the port settings and the two views.

#include "ptypair.h"
#include "termwinbench.h"
#include "testfiles.h"
#include "testmain.h"

#include "controls/textareaex.h"
#include "controls/txbbb.h"
#include "services/localize.h"
#include "panels/navicc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>

class TestTermWin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TermWinBench::SetUpProgram(); }

    void itOpensBesideThePalette()
    {
        TermWinBench bench;
        bench.pref.termwinX = 900;
        bench.pref.termwinY = 700;
        TermWin* window = bench.terminal();
        QCOMPARE(window->x(), bench.palette.x() + bench.palette.frameGeometry().width() + TermWin::kGapBesidePalette);
        QCOMPARE(window->y(), bench.palette.y());
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), Localize::kTerminalCenter());
    }

    void aNewWindowShowsItsStartingState()
    {
        TermWinBench bench;
        bench.pref.mLastBaudRate = u"9600"_qs;
        TermWin* window = bench.terminal();
        QCOMPARE(window->TabPanel1()->currentIndex(), 0);
        QVERIFY(window->TTCh()->isChecked());
        QVERIFY(window->core().receiver().displayOn());
        QVERIFY(!window->HexSndBB()->isEnabled());
        QCOMPARE(window->EOLCodePM()->currentIndex(), 2);
        QCOMPARE(window->ReturnCode(), QByteArray("\n"));
        QCOMPARE(window->BaudPM()->currentText(), u"9600"_qs);
        QVERIFY(window->EchoCh()->isChecked());
        QCOMPARE(window->Spacing().spacing, 1.25);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!window->TLSBB(i)->isChecked());
        QCOMPARE(window->ConnectPB()->text(), Localize::kConnect());
        QVERIFY(window->ResEF()->toPlainText().isEmpty());
        QVERIFY(window->minimumHeight() >= TermWin::kMinimumSize.height());
        QCOMPARE(window->minimumWidth(), TermWin::kMinimumSize.width());
    }

    void aBaudRateThatIsNoRowLeavesTheLayoutsRow()
    {
        TermWinBench bench;
        bench.pref.mLastBaudRate = u"12345"_qs;
        QCOMPARE(bench.terminal()->BaudPM()->currentText(), u"115200"_qs);
    }

    void theNavigationPanelIsBoundToTheTerminal_data()
    {
        QTest::addColumn<qint64>("mainOS");
        QTest::addColumn<int>("boardType");
        QTest::newRow("IchigoJam") << qint64(0) << 1;
        QTest::newRow("IchigoLatte") << qint64(1) << 2;
    }

    void theNavigationPanelIsBoundToTheTerminal()
    {
        QFETCH(qint64, mainOS);
        QFETCH(int, boardType);
        TermWinBench bench;
        bench.pref.mMainOS = mainOS;
        TermWin* window = bench.terminal();
        NaviCC* navi = window->Navi();
        QCOMPARE(navi->TargetOS(), boardType);
        QVERIFY(navi->mOsChange);
        QCOMPARE(navi->Tw(), window->core().naviLink());
        QCOMPARE(navi->ListEF().widget(), window->ResEF());
        QCOMPARE(navi->ChrPP()->currentIndex(), 0);
    }

    void thePortListHoldsTheBoardAndPicksTheLastUsed()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        bench.pref.mPortName[0] = bench.board.portPath();
        TermWin* window = bench.terminal();
        QVERIFY(window->PortRows().contains(bench.board.portPath()));
        QCOMPARE(window->PortPM()->currentText(), bench.board.portPath());
        QCOMPARE(window->SelectedPortRow(), window->PortPM()->currentIndex());
    }

    // Connecting toggles the caption and the palette's picture, remembers the
    // port and the baud rate and writes the preferences; disconnecting
    // remembers nothing more.
    void connectingAndDisconnecting()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        window->BaudPM()->setCurrentIndex(window->BaudPM()->findText(u"57600"_qs));
        QVERIFY(bench.connect());
        QCOMPARE(window->ConnectPB()->text(), Localize::kDisconnect());
        QCOMPARE(bench.palette.calls.last(), u"SetTermBtnIcon 1"_qs);
        QCOMPARE(bench.pref.mPortName[0], bench.board.portPath());
        QCOMPARE(bench.pref.mLastBaudRate, u"57600"_qs);
        QVERIFY(QFileInfo::exists(PreferClass::PreferFile()));

        QFile::remove(PreferClass::PreferFile());
        window->ConnectPB()->click();
        QVERIFY(!window->Connected());
        QCOMPARE(window->ConnectPB()->text(), Localize::kConnect());
        QCOMPARE(bench.palette.calls.last(), u"SetTermBtnIcon 0"_qs);
        QVERIFY(!QFileInfo::exists(PreferClass::PreferFile()));
        QCOMPARE(bench.messages.beeps, 0);
    }

    // A port the system does not list (a link to the board's pseudo-terminal,
    // as socat makes) is typed as its path: it connects, is remembered like a
    // listed port and is offered from then on, in a new window too. What
    // typed is no device is not opened.
    void aTypedDevicePathConnectsAndIsRemembered()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        PortLister::Unregister(bench.board.portPath());
        QTemporaryDir folder;
        const QString link = folder.filePath(u"ttyBRIDGE"_qs);
        QVERIFY(QFile::link(bench.board.portPath(), link));
        TermWin* window = bench.terminal();
        QVERIFY(!window->PortRows().contains(link));
        QVERIFY(window->PortPM()->isEditable());
        window->PortPM()->lineEdit()->clear();
        QTest::keyClicks(window->PortPM()->lineEdit(), link);
        window->ConnectPB()->click();
        QVERIFY(window->Connected());
        QCOMPARE(bench.pref.mPortName[0], link);
        QCOMPARE(window->PortPM()->currentText(), link);
        QCOMPARE(window->PortRows().count(link), 1);
        bench.board.sendFromBoard("THROUGH THE LINK\r\n");
        QTRY_COMPARE(bench.textView(), u"THROUGH THE LINK\n"_qs);
        window->ScanBtn()->click();
        QCOMPARE(window->PortPM()->currentText(), link);
        window->ConnectPB()->click();
        QVERIFY(!window->Connected());
        delete window;
        window = bench.terminal();
        QCOMPARE(window->PortPM()->currentText(), link);

        QFile notAPort(folder.filePath(u"notaport"_qs));
        QVERIFY(notAPort.open(QIODevice::WriteOnly));
        notAPort.close();
        window->PortPM()->lineEdit()->clear();
        QTest::keyClicks(window->PortPM()->lineEdit(), notAPort.fileName());
        window->ConnectPB()->click();
        QVERIFY(!window->Connected());
        QCOMPARE(bench.messages.beeps, 1);
        QCOMPARE(bench.pref.mPortName[0], link);
        QVERIFY(!window->PortRows().contains(notAPort.fileName()));
    }

    void aFailedOpenBeepsAndChangesNothing_data()
    {
        QTest::addColumn<bool>("missingPort");
        QTest::addColumn<qint64>("stopBits");
        QTest::newRow("a port that is gone") << true << qint64(0);
        QTest::newRow("1.5 stop bits") << false << qint64(1);
    }

    void aFailedOpenBeepsAndChangesNothing()
    {
        QFETCH(bool, missingPort);
        QFETCH(qint64, stopBits);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        bench.pref.mSerialStop = stopBits;
        const QString gone = u"/dev/halvick-no-such-port"_qs;
        PortLister::Register(gone);
        TermWin* window = bench.terminal();
        if (missingPort)
            window->DoConnect(gone);
        else
            QVERIFY(!bench.connect());
        PortLister::Unregister(gone);
        QVERIFY(!window->Connected());
        QCOMPARE(bench.messages.beeps, 1);
        QCOMPARE(window->ConnectPB()->text(), Localize::kConnect());
        QCOMPARE(bench.pref.mPortName[0], QString());
        QVERIFY(!QFileInfo::exists(PreferClass::PreferFile()));
    }

    // The board's cable pulled: the terminal is disconnected once, says so
    // once and goes on working.
    void theBoardUnpluggedWhileConnected()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(bench.typeLine(u"NEW"_qs));
        QVERIFY(window->DoSend(u"10 ?1\n20 ?2\n30 ?3"_qs));
        bench.board.unplug();
        QVERIFY(bench.waitUntilLost());
        QVERIFY(!window->Connected());
        QCOMPARE(bench.messages.messages.size(), 1);
        QCOMPARE(window->ConnectPB()->text(), Localize::kConnect());
        QCOMPARE(bench.palette.calls.last(), u"SetTermBtnIcon 0"_qs);
        QTest::qWait(300);
        QCOMPARE(bench.messages.messages.size(), 1);
        QVERIFY(!window->core().IsTyping());
    }

    // A port that stops taking bytes (its far side reads nothing) never holds
    // the window: a send returns with its bytes waiting, the title says the
    // port is stuck, keys are still typed and echoed, and once the port takes
    // bytes again everything goes in order and the title is plain again.
    void aStuckPortLeavesTheWindowLive()
    {
        TermWinBench bench;
        PtyPair port;
        QVERIFY(port.start());
        PortLister::Register(port.portPath());
        TermWin* window = bench.terminal();
        window->DoConnect(port.portPath());
        QVERIFY(window->Connected());
        port.setReading(false);
        // Far more than a pseudo-terminal holds.
        const QByteArray flood(4 * 1024 * 1024, 'A');
        window->SendData(flood);
        QVERIFY(window->core().MySerial().bytesWaiting() > 0);
        QTRY_VERIFY_WITH_TIMEOUT(window->core().MySerial().isStuck(), TermWinBench::kWaitMs);
        QVERIFY(window->windowTitle().startsWith(Localize::kTerminalCenter()));
        QVERIFY(window->windowTitle() != Localize::kTerminalCenter());
        QTest::keyClick(window->ResEF(), Qt::Key_B);
        QTRY_COMPARE(window->ResEF()->toPlainText(), u"b"_qs);
        QVERIFY(bench.messages.messages.isEmpty());
        port.setReading(true);
        QTRY_COMPARE_WITH_TIMEOUT(port.received().size(), flood.size() + 1, 4 * TermWinBench::kWaitMs);
        QVERIFY(port.received() == flood + 'b');
        QTRY_COMPARE(window->windowTitle(), Localize::kTerminalCenter());
        QVERIFY(!window->core().MySerial().isStuck());
        window->DoDisconnect();
        PortLister::Unregister(port.portPath());
    }

    // The close box hides the window; the connection and the views stay and
    // nothing is written.
    void closingOnlyHides()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QFile::remove(PreferClass::PreferFile());
        QVERIFY(!window->close());
        QVERIFY(window->isHidden());
        QCOMPARE(TermWin::existing(), window);
        QVERIFY(window->Connected());
        bench.board.sendFromBoard("HIDDEN\r\n");
        QTRY_COMPARE(bench.textView(), u"HIDDEN\n"_qs);
        QVERIFY(!QFileInfo::exists(PreferClass::PreferFile()));
        // Shown again, the view holds what came meanwhile.
        window->show();
        QTRY_COMPARE(window->ResEF()->toPlainText(), u"HIDDEN\n"_qs);
    }

    // The program's end closes the port, stores the place and writes the
    // preferences.
    void theProgramsEndClosesThePortAndWrites()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        window->move(321, 123);
        QFile::remove(PreferClass::PreferFile());
        window->Quitting();
        QVERIFY(!window->Connected());
        QCOMPARE(bench.pref.termwinX, 321);
        QCOMPARE(bench.pref.termwinY, 123);
        QVERIFY(QFileInfo::exists(PreferClass::PreferFile()));
        QVERIFY(window->close());
    }

    void theLineEndChoiceIsTheSendLineEnd_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("CR LF") << 0 << QByteArray("\r\n");
        QTest::newRow("CR") << 1 << QByteArray("\r");
        QTest::newRow("LF") << 2 << QByteArray("\n");
    }

    void theLineEndChoiceIsTheSendLineEnd()
    {
        QFETCH(int, row);
        QFETCH(QByteArray, lineEnd);
        TermWinBench bench;
        TermWin* window = bench.terminal();
        window->EOLCodePM()->setCurrentIndex((row + 1) % 3);
        window->EOLCodePM()->setCurrentIndex(row);
        QCOMPARE(window->ReturnCode(), lineEnd);
        QCOMPARE(AppModule::gRTR, lineEnd);
    }

    void theEchoBoxFollowsTheSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("echo");
        QTest::newRow("a fresh settings file") << QByteArray() << true;
        QTest::newRow("a file that keeps Echo on") << QByteArray("EchoBack=Y\r\n") << true;
        QTest::newRow("a file that keeps Echo off") << QByteArray("EchoBack=N\r\n") << false;
    }

    // A newcomer's box is ticked: a board in its firmware's default mode
    // echoes nothing it is typed. On a board that echoes every key, as here,
    // the box ticked shows them twice; a settings file that keeps it
    // unticked shows them once.
    void theEchoBoxFollowsTheSettingsFile()
    {
        QFETCH(QByteArray, settings);
        QFETCH(bool, echo);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        if (!settings.isEmpty())
            QVERIFY(TestFiles::WriteAll(PreferClass::PreferFile(), settings));
        bench.pref.ReadData();
        TermWin* window = bench.terminal();
        QCOMPARE(window->EchoCh()->isChecked(), echo);
        QVERIFY(bench.connect());
        QVERIFY(bench.settled());
        const qsizetype before = bench.textView().size();
        QTest::keyClicks(window->ResEF(), u"PRINT 1"_qs);
        QVERIFY(bench.settled());
        QTRY_COMPARE(bench.textView().mid(before).count(u'P'), echo ? 2 : 1);
        QCOMPARE(bench.textView().mid(before).size(), echo ? 14 : 7);
        QCOMPARE(bench.board.received(), QByteArray("PRINT 1"));
    }

    void theSwitchesChangeWhatIsShown()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        window->EchoCh()->click();
        QVERIFY(!bench.pref.mEchoBack);
        QVERIFY(!window->core().localEcho());
        window->EchoCh()->click();
        QVERIFY(bench.pref.mEchoBack);
        QVERIFY(window->core().localEcho());
        window->TTCh()->click();
        bench.board.sendFromBoard("UNSEEN\r\n");
        QTest::qWait(100);
        QCOMPARE(bench.textView(), QString());
        window->TTCh()->click();
        bench.board.sendFromBoard("SEEN\r\n");
        QTRY_COMPARE(bench.textView(), u"SEEN\n"_qs);
    }

    void theHexTabShowsTheBytesAndTakesTheKeys()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        window->activateWindow();
        QVERIFY(bench.connect());
        bench.board.sendFromBoard("OK\r\n");
        window->TabPanel1()->setCurrentIndex(1);
        QCOMPARE(window->HexEF()->geometry(), window->ResEF()->geometry());
        QTRY_COMPARE(window->HexEF()->toPlainText(), u"4F4B0D0A"_qs);
        QTest::keyClick(window->HexEF(), Qt::Key_A, Qt::NoModifier);
        QTRY_VERIFY(bench.board.received().contains('a'));
        QCOMPARE(window->TabPanel1()->currentIndex(), 1);
    }

    // A view cut from the front as the board writes holds what the core's
    // view holds, batch after batch; Clear empties both.
    void theWidgetsFollowTheCutViews()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QByteArray lines;
        for (int i = 0; i < 1500; ++i)
            lines += "LINE " + QByteArray::number(100000 + i) + " OF THE FLOOD\r\n";
        bench.board.sendFromBoard(lines);
        QTRY_VERIFY_WITH_TIMEOUT(bench.textView().endsWith(u"101499 OF THE FLOOD\n"_qs), TermWinBench::kWaitMs);
        QTRY_COMPARE(window->ResEF()->toPlainText(), bench.textView());
        QVERIFY(bench.textView().size() <= TerminalCore::kTextViewCutAbove + lines.size());
        window->ClearBB()->click();
        QTRY_VERIFY(window->ResEF()->toPlainText().isEmpty());
        QVERIFY(bench.textView().isEmpty());
        window->core().hexView().flush();
        QVERIFY(window->core().hexView().text().isEmpty());
    }
};

HALVICK_TEST_MAIN(TestTermWin)
#include "tst_termwin.moc"

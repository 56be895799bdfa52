// The character chart window: typing into a terminal (keys and presses on
// cells; keys without text ignored), into a program editor, into the screen
// monitor as typed keys and into a web emulator window, the terminal served
// first, pointing with its frames in the chart's own picture and the
// enlarged glyph with its codes, the B/W switch, Close, the place beside the
// opener, the shared chart reached by its window name, and the charts a web
// emulator window opens for itself.

#include "app/webemulator.h"
#include "app/webemulatorfactory.h"
#include "app/windowdirectory.h"
#include "boardtext/charmodule.h"
#include "chars/chrwin.h"
#include "chars/ijcharpanel.h"
#include "controls/backdropcanvas.h"
#include "faketerminal.h"
#include "prefs/builtincharsets.h"
#include "prefs/preferclass.h"
#include "stubprogrameditor.h"
#include "monitor/moncc.h"
#include "monitor/monwin.h"
#include "testenvironment.h"
#include "testmain.h"
#include "windowset.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

constexpr QRgb kGrid = 0xFF00B6E4;
constexpr QRgb kYellow = 0xFFFFFF00;

// A web emulator window that keeps the codes typed into its page.
class StubBridge : public QWidget, public WebEmulator {
public:
    QByteArray typed;
    QWidget* emulatorWindow() override { return this; }
    void ShowProgram(const QString&, int, ProgramEditor*) override {}
    void ToEditor() override {}
    void DoOpenRAVar(const QString&) override {}
    void DoImport(const QByteArray& codes) override { typed += codes; }
};

// A point inside the cell of code.
QPoint CellOf(int code)
{
    return QPoint((code % 16) * 18 + 9, (code / 16) * 18 + 9);
}

// The top-left pixel of the frame of the cell of code.
QPoint FrameCorner(int code)
{
    return QPoint((code % 16) * 18, (code / 16) * 18);
}

} // namespace

class TestChrWin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestEnvironment::UseCleanStandardPaths();
        mPref = new PreferClass();
        AppModule::gPref = mPref;
        CharModule::InitChar(BuiltinCharsets::kChrIJ14(), mPref->mChrSelFrm);
    }

    void cleanupTestCase()
    {
        AppModule::gPref = nullptr;
        delete mPref;
    }

    void init()
    {
        mTerminal = new FakeTerminal();
        mTerminal->setGeometry(100, 80, 300, 200);
        mTerminal->show();
        WindowDirectory::Register<Terminal>([this] { return mTerminal.data(); });
    }

    void cleanup()
    {
        if (ChrWin* chart = mChart)
            delete chart;
        if (MonWin* monitor = MonWin::existing())
            monitor->close();
        delete mTerminal;
        WindowDirectory::Unregister(WindowName::TermWin);
        WebEmulatorFactory::SetChartOpener({});
        mPref->mChrBW = 0;
        QTest::qWait(1);
    }

    void keysTypeIntoTheTerminal_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("calls");
        const auto sent = [](const QString& text) { return QStringList{u"DoSendPlain "_qs + text}; };
        QTest::newRow("a sends the capital") << int(Qt::Key_A) << 0 << "a" << sent("A");
        QTest::newRow("A sends the small letter") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << sent("a");
        QTest::newRow("1") << int(Qt::Key_1) << 0 << "1" << sent("1");
        QTest::newRow("Enter sends LF") << int(Qt::Key_Return) << 0 << "\r" << sent("\n");
        QTest::newRow("kana") << 0 << 0 << QStringLiteral("ア") << sent(QString(QChar(0x1B1)));
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "" << QStringList();
        QTest::newRow("an arrow") << int(Qt::Key_Left) << 0 << "" << QStringList();
        QTest::newRow("a function key") << int(Qt::Key_F5) << 0 << "" << QStringList();
    }

    void keysTypeIntoTheTerminal()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QStringList, calls);
        IJCharPanel* panel = OpenedFor(WindowName::TermWin);
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(panel, &press);
        QVERIFY(press.isAccepted());
        QCOMPARE(mTerminal->calls, calls);
    }

    void aPressOnACellSendsItsCode()
    {
        IJCharPanel* panel = OpenedFor(WindowName::TermWin);
        QTest::mouseClick(panel->CharCV(), Qt::LeftButton, {}, CellOf(13));
        QCOMPARE(mTerminal->calls, QStringList());  // nothing pointed at yet
        QTest::mouseMove(panel->CharCV(), CellOf(13));
        QTest::mouseClick(panel->CharCV(), Qt::LeftButton, {}, CellOf(13));
        QTest::mouseMove(panel->CharCV(), CellOf(0xB1));
        QTest::mouseClick(panel->CharCV(), Qt::LeftButton, {}, CellOf(0xB1));
        QCOMPARE(mTerminal->calls, (QStringList{u"DoSendPlain \r"_qs, u"DoSendPlain "_qs + QChar(0x1B1)}));
    }

    void pointingFramesTheCellInTheChartsOwnPicture()
    {
        IJCharPanel* panel = OpenedFor(WindowName::TermWin);
        const QImage shared = CharModule::gCSel[0];
        QCOMPARE(panel->mOver(), -1);
        QTest::mouseMove(panel->CharCV(), CellOf(65));
        QCOMPARE(panel->mOver(), 65);
        QCOMPARE(panel->CharCV()->Backdrop().pixel(18, 72), kYellow);
        QTest::mouseMove(panel->CharCV(), CellOf(66));
        const QImage& chart = panel->CharCV()->Backdrop();
        QCOMPARE(chart.pixel(18, 80), kGrid);
        QCOMPARE(chart.pixel(55, 80), kYellow);
        QCOMPARE(panel->AscLV()->text(), u"66"_qs);
        QCOMPARE(panel->HexLV()->text(), u"#42"_qs);
        QCOMPARE(panel->CharIW()->pixmap().size(), QSize(40, 40));
        // The board's chart picture is the one it was.
        QCOMPARE(CharModule::gCSel[0], shared);
        QCOMPARE(CharModule::gCSel[0].pixel(55, 80), kGrid);
    }

    void twoChartsDrawTheirOwnFrames()
    {
        IJCharPanel* shared = OpenedFor(WindowName::TermWin);
        ChrWin other;
        other.show();
        QTest::mouseMove(shared->CharCV(), CellOf(0));
        QCOMPARE(shared->CharCV()->Backdrop().pixel(0, 0), kYellow);
        QCOMPARE(other.IJCharPcc()->CharCV()->Backdrop().pixel(0, 0), kGrid);
    }

    void theMonitorGetsTypedKeys()
    {
        MonWin* monitor = MonWin::instance();
        IJCharPanel* panel = OpenedFor(WindowName::MonWin);
        QCOMPARE(panel->mMw, monitor);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, u"b"_qs);
        QApplication::sendEvent(panel, &press);
        panel->DoSend(13);
        panel->DoSend(27);
        QCOMPARE(mTerminal->calls, (QStringList{u"TermKeyDown 0 0 B"_qs, u"TermKeyDown 0 0 \r"_qs,
                                                u"TermKeyDown 0 0 "_qs + QChar(0x11B)}));
    }

    void aPressOnTheMonitorOpensTheSharedChartForIt()
    {
        ChrWin::Register();
        MonWin* monitor = MonWin::instance();
        monitor->move(200, 100);
        QTest::mouseClick(monitor->mcc(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        mChart = ChrWin::instance();
        QVERIFY(mChart->isVisible());
        QCOMPARE(mChart->IJCharPcc()->mMw, monitor);
        QVERIFY(!mChart->IJCharPcc()->mTw);
        QCOMPARE(mChart->frameGeometry().x(), monitor->frameGeometry().right() + 1 + 10);
        WindowDirectory::Unregister(WindowName::ChrWin);
    }

    void theTerminalIsServedFirst()
    {
        MonWin::instance();
        OpenedFor(WindowName::MonWin);
        IJCharPanel* panel = OpenedFor(WindowName::TermWin);
        panel->DoSend(65);
        QCOMPARE(mTerminal->calls, QStringList{u"DoSendPlain A"_qs});
    }

    // ESC stops a running program: it goes at once, as the keyboard's does,
    // not after the sends under way.
    void escapeGoesAsAKeyAtOnce()
    {
        IJCharPanel* panel = OpenedFor(WindowName::TermWin);
        QTest::mouseMove(panel->CharCV(), CellOf(27));
        QTest::mouseClick(panel->CharCV(), Qt::LeftButton, {}, CellOf(27));
        QCOMPARE(mTerminal->calls, QStringList{u"TypeKeys 1b"_qs});
    }

    void aClosedTargetIsPassedOver()
    {
        IJCharPanel* panel = OpenedFor(WindowName::TermWin);
        delete mTerminal;
        panel->DoSend(65);
        QVERIFY(!panel->mTw);
    }

    void anEditorTakesTheCharactersAtItsEnd_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("appended");
        QTest::newRow("a press on A") << QString() << 65 << u"A"_qs;
        QTest::newRow("a press on a kana") << QString() << 0xB1 << u"ア"_qs;
        QTest::newRow("a press on the voiced mark") << QString() << 0xDE << u"゛"_qs;
        QTest::newRow("a press on a glyph") << QString() << 0x80 << QString(QChar(0x180));
        QTest::newRow("a press on CR") << QString() << 13 << u"\n"_qs;
        QTest::newRow("the letter a") << u"a"_qs << -1 << u"A"_qs;
        QTest::newRow("Enter") << u"\r"_qs << -1 << u"\n"_qs;
        QTest::newRow("a typed kana") << u"ｱ"_qs << -1 << u"ア"_qs;
        QTest::newRow("Shift alone") << QString() << -1 << QString();
    }

    void anEditorTakesTheCharactersAtItsEnd()
    {
        QFETCH(QString, text);
        QFETCH(int, cell);
        QFETCH(QString, appended);
        StubProgramEditor editor;
        editor.text = u"10 PRINT "_qs;
        editor.setGeometry(150, 90, 300, 200);
        editor.show();
        mChart = ChrWin::instance();
        mChart->ChrWinShow(&editor);
        IJCharPanel* panel = mChart->IJCharPcc();
        QCOMPARE(panel->mIw.get(), &editor);
        QCOMPARE(mChart->frameGeometry().x(), editor.frameGeometry().x() + editor.frameGeometry().width() + 10);
        if (cell >= 0) {
            QTest::mouseMove(panel->CharCV(), CellOf(cell));
            QTest::mouseClick(panel->CharCV(), Qt::LeftButton, {}, CellOf(cell));
        } else {
            QKeyEvent press(QEvent::KeyPress, text.isEmpty() ? int(Qt::Key_Shift) : 0, Qt::NoModifier, text);
            QApplication::sendEvent(panel, &press);
        }
        QCOMPARE(editor.text, u"10 PRINT "_qs + appended);
        QCOMPARE(mTerminal->calls, QStringList());
    }

    void theTargetsAreServedInTheirOrder()
    {
        StubProgramEditor editor;
        StubBridge bridge;
        MonWin::instance();
        mChart = ChrWin::instance();
        IJCharPanel* panel = mChart->IJCharPcc();
        mChart->ChrWinShow(&bridge);
        panel->DoSend(65);
        QCOMPARE(bridge.typed, QByteArray("A"));
        mChart->ChrWinShow(WindowName::MonWin);
        panel->DoSend(66);
        QCOMPARE(mTerminal->calls, QStringList{u"TermKeyDown 0 0 B"_qs});
        mChart->ChrWinShow(&editor);
        panel->DoSend(67);
        QCOMPARE(editor.text, u"C"_qs);
        mChart->ChrWinShow(WindowName::TermWin);
        panel->DoSend(68);
        QCOMPARE(mTerminal->calls.last(), u"DoSendPlain D"_qs);
        QCOMPARE(editor.text, u"C"_qs);
        QCOMPARE(bridge.typed, QByteArray("A"));
    }

    void aWebEmulatorWindowOpensAChartOfItsOwnAtEveryPress()
    {
        ChrWin::Register();
        QVERIFY(WebEmulatorFactory::HasChartOpener());
        StubBridge bridge;
        bridge.setGeometry(120, 60, 320, 240);
        bridge.show();
        QPointer<QWidget> first = WebEmulatorFactory::OpenChart(&bridge);
        QPointer<QWidget> second = WebEmulatorFactory::OpenChart(&bridge);
        auto* chart = qobject_cast<ChrWin*>(second.data());
        QVERIFY(chart && first && first != second);
        QVERIFY(chart->isVisible());
        QCOMPARE(chart->frameGeometry().x(), bridge.frameGeometry().x() + bridge.frameGeometry().width() + 10);
        // Neither is the shared chart.
        mChart = ChrWin::instance();
        QVERIFY(mChart != first && mChart != second);
        IJCharPanel* panel = chart->IJCharPcc();
        QCOMPARE(panel->mIJw.get(), static_cast<WebEmulator*>(&bridge));
        for (const QString& key : {u"a"_qs, QString(), u"\r"_qs, u"\\"_qs}) {
            QKeyEvent press(QEvent::KeyPress, key.isEmpty() ? int(Qt::Key_Left) : 0, Qt::NoModifier, key);
            QApplication::sendEvent(panel, &press);
        }
        QTest::mouseMove(panel->CharCV(), CellOf(0xB1));
        QTest::mouseClick(panel->CharCV(), Qt::LeftButton, {}, CellOf(0xB1));
        QCOMPARE(bridge.typed, QByteArray("A\n\\\xB1"));
        // Each draws its own frame.
        QCOMPARE(panel->CharCV()->Backdrop().pixel(FrameCorner(0xB1)), kYellow);
        QCOMPARE(qobject_cast<ChrWin*>(first.data())->IJCharPcc()->CharCV()->Backdrop().pixel(FrameCorner(0xB1)),
                 kGrid);
        delete first.data();
        delete second.data();
        WindowDirectory::Unregister(WindowName::ChrWin);
    }

    void aChartWhoseWebEmulatorClosedTypesNowhere()
    {
        auto* bridge = new StubBridge;
        ChrWin chart;
        chart.ChrWinShow(bridge);
        delete bridge;
        chart.IJCharPcc()->DoSend(65);
        QVERIFY(!chart.IJCharPcc()->mIJw);
        QCOMPARE(mTerminal->calls, QStringList());
    }

    void theChartStandsBesideItsOpener()
    {
        OpenedFor(WindowName::TermWin);
        const QRect terminal = mTerminal->frameGeometry();
        QCOMPARE(mChart->frameGeometry().x(), terminal.x() + terminal.width() + 10);
        QCOMPARE(mChart->size(), QSize(400, 310));
        QCOMPARE(mChart->windowTitle(), u"Char."_qs);
        QVERIFY(mChart->windowFlags().testFlag(Qt::Tool));
        QVERIFY(!mChart->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }

    void blackAndWhiteSwitchesTheStyleAndWritesThePreferences()
    {
        IJCharPanel* panel = OpenedFor(WindowName::TermWin);
        const QString file = PreferClass::PreferFile();
        QFile::remove(file);
        panel->BwPB()->click();
        QCOMPARE(mPref->mChrBW, 1);
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(panel->CharCV()->Backdrop(), CharModule::gCSel[1]);
        QFile::remove(file);
        panel->BwPB()->click();
        QCOMPARE(mPref->mChrBW, 0);
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(panel->CharCV()->Backdrop(), CharModule::gCSel[0]);
    }

    void closeEndsTheSharedChart()
    {
        IJCharPanel* panel = OpenedFor(WindowName::TermWin);
        QTest::mouseMove(panel->CharCV(), CellOf(5));
        panel->Close()->click();
        QTRY_VERIFY(!mChart);
        ChrWin* fresh = ChrWin::instance();
        mChart = fresh;
        QCOMPARE(fresh->IJCharPcc()->mOver(), -1);
        QVERIFY(!fresh->IJCharPcc()->mTw);
    }

    void theSharedChartIsReachedByItsWindowName()
    {
        WindowSet::RegisterAll();
        WindowDirectory::Register<Terminal>([this] { return mTerminal.data(); });
        const WindowLink<CharChart> chart = WindowDirectory::Get<CharChart>();
        QVERIFY(chart);
        mChart = ChrWin::instance();
        QCOMPARE(chart.window(), mChart.data());
        chart->ChrWinShow(WindowName::TermWin);
        mChart->IJCharPcc()->DoSend(49);
        QCOMPARE(mTerminal->calls, QStringList{u"DoSendPlain 1"_qs});
    }

private:
    IJCharPanel* OpenedFor(WindowName opener)
    {
        mChart = ChrWin::instance();
        mChart->ChrWinShow(opener);
        return mChart->IJCharPcc();
    }

    PreferClass* mPref = nullptr;
    QPointer<FakeTerminal> mTerminal;
    QPointer<ChrWin> mChart;
};

HALVICK_TEST_MAIN(TestChrWin)
#include "tst_chrwin.moc"

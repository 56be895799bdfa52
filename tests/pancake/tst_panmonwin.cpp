// The PanCake monitor: the board's output, handed over raw by the terminal,
// draws pixel-exactly on its screen (text lines, packets whose bytes hold
// line ends, CHR$ lines, lines split over reads); the OUT lamps; RUN, LRUN
// and ESC going to the board; Reset; keys; closing that ends the watch for
// good. Once end to end: a program on the simulated board prints PanCake
// lines over a pseudo-terminal into the terminal core's serial link.

#include "boardsim.h"
#include "faketerminal.h"
#include "pancaketestsheets.h"
#include "screenops.h"
#include "app/windowdirectory.h"
#include "controls/txbbb.h"
#include "pancake/outoval.h"
#include "pancake/pancakecan.h"
#include "pancake/panmonwin.h"
#include "services/appmodule.h"
#include "terminal/terminalcore.h"
#include "testmain.h"

#include <QComboBox>
#include <QtTest>

using namespace PanCakeTestSheets;

namespace {

// Casts the numbers to bytes one at a time, so a packet can hold 0x80, 13, 10 and also 0, at which
// a QByteArray made from a plain string literal would end.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes += char(value);
    return bytes;
}

// What a fresh screen shows after the operations.
QImage After(const QString& operations)
{
    // The expected picture comes from calling the screen's operations directly on a separate
    // screen, with no board text or packets involved. A comparison with it therefore tests how the
    // monitor reads the board's output.
    PanCakeScreen screen;
    screen.Open();
    ScreenOps::Apply(screen, operations);
    return screen.Composed();
}

// How long a test lets the event loop run before it checks that nothing happened. There is no
// condition to wait for in that case, unlike where QTRY_COMPARE can stop as soon as the value is
// right.
constexpr int kSettleMs = 30;

} // namespace

// Qt Test calls initTestCase once, then init and cleanup around each test and around each row of a
// test with a _data function. So a test starts with a new fake terminal and without a monitor
// window.
class TestPanMonWin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppModule::InitLineEnds();
        Use();
    }

    void init()
    {
        // A new terminal starts with no recorded calls from the test before, so a test may look at
        // the last call or at the number of calls.
        mTerminal = new FakeTerminal;
        mTerminal->connected = true;
        // The lambda below stays in the directory until cleanup unregisters it. Through the
        // QPointer it returns null, not a dangling pointer, should the terminal be deleted
        // earlier.
        QPointer<FakeTerminal> terminal = mTerminal;
        WindowDirectory::Register<Terminal>([terminal] { return terminal.data(); });
        PanMonWin::Register();
    }

    void cleanup()
    {
        // The window closes while the terminal it watches still exists. existing() is asked
        // because instance() would make a window in a test that has none.
        if (PanMonWin* window = PanMonWin::existing())
            window->close();
        // One turn of the event loop lets deferred deletions and queued calls finish before the
        // terminal goes.
        QTest::qWait(1);
        WindowDirectory::Unregister(WindowName::PanMonWin);
        // The terminal's entry leaves the directory before the object is deleted, so a lookup can
        // no longer lead to it.
        WindowDirectory::Unregister(WindowName::TermWin);
        delete mTerminal;
    }

    void theDirectoryOpensTheMonitorWatchingTheTerminal()
    {
        QVERIFY(WindowDirectory::Show(WindowName::PanMonWin));
        PanMonWin* window = PanMonWin::existing();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("PanCake"));
        // Opening the window must be enough to start the watch; the test asks for nothing else.
        QVERIFY(mTerminal->calls.contains(QStringLiteral("WatchBoardOutput")));
        QCOMPARE(window->pcn()->geometry(), QRect(11, 35, 480, 270));
        QCOMPARE(window->RunBB()->text(), QStringLiteral("RUN"));
        // One RUN row, the slots 0 to 3 and the slots 100 to 227 make 1 + 4 + 128 = 133 rows. Row
        // 5 is therefore 100, and row 132 is 100 + 127 = 227.
        QCOMPARE(window->RunPU()->count(), 133);
        QCOMPARE(window->RunPU()->itemText(5), QStringLiteral("100"));
        QCOMPARE(window->RunPU()->itemText(132), QStringLiteral("227"));
        // No row is selected: the choice shows in the caption of the RUN button, not in the popup.
        QCOMPARE(window->RunPU()->currentIndex(), -1);
        for (int i = 0; i < PanMonWin::kLamps; ++i) {
            QCOMPARE(window->OutOval(i)->FillColor(), QColor(Qt::white));
            // Lamps are numbered from right to left, like the bits of a written byte: lamp 0 is at
            // x = 316 and lamp 7 at 316 - 140 = 176.
            QCOMPARE(window->OutOval(i)->geometry(), QRect(316 - 20 * i, 10, 14, 14));
        }
        QCOMPARE(window->pcn()->Screen().Composed(), Image(0));
        QCOMPARE(WindowDirectory::Get(WindowName::PanMonWin), window);
    }

    void linesOfTheBoardDrawPixelExactly_data()
    {
        // A row gives the board's output as the separate reads in which it arrives, and the screen
        // operations that must lead to the same picture.
        QTest::addColumn<QByteArrayList>("reads");
        QTest::addColumn<QString>("operations");
        // The numbers in text lines are hexadecimal: 0C is 12, 4F is 79 and 2C is 44. The line
        // runs from corner to corner of the 80 x 45 screen.
        QTest::newRow("text lines") << QByteArrayList{"PC CLEAR 0C\r\nPC LINE 00 00 4F 2C 01\r\nOK\r\n"}
                                    << "DoClear 12; DrawLine 0 0 79 44 1";
        // The byte after 0x80 counts what follows it, line end included: 4 for 0, 3, 13, 10, and 8
        // for the line packet. Its coordinates 10 13 13 10 look like line ends, so a reader that
        // split at 13 or 10 before looking at the count would cut the packet.
        QTest::newRow("a packet holding 10 and 13")
            << QByteArrayList{Bytes({0x80, 4, 0, 3, 13, 10}) + Bytes({0x80, 8, 1, 10, 13, 13, 10, 2, 13, 10})}
            << "DoClear 3; DrawLine 10 13 13 10 2";
        // The command byte itself is 13 here, followed by the real line end 13, 10, which gives
        // the count of 3.
        QTest::newRow("the reset packet") << QByteArrayList{"PC CLEAR 03\r\n" + Bytes({0x80, 3, 13, 13, 10})}
                                          << "DoClear 3; Reset";
        // The packet arrives as readable text with # before hexadecimal numbers: #28 is 40, #16 is
        // 22 and #A is 10. The count 7 covers the five numbers after it and the two bytes of a
        // line end.
        QTest::newRow("a CHR$ line") << QByteArrayList{"CHR$(#80,7,#E,#28,#16,#A,#5)\r\n"}
                                     << "DrawCircle 40 22 10 5";
        // The cuts fall inside a word, between 13 and 10, and inside a packet just after its
        // command byte. What is left of one read has to be kept and joined to the next.
        QTest::newRow("lines split over reads")
            << QByteArrayList{"PC CLE", "AR 05\r", "\n" + Bytes({0x80, 8, 1}), Bytes({0, 1, 79, 1, 2, 13, 10})}
            << "DoClear 5; DrawLine 0 1 79 1 2";
        QTest::newRow("other output changes nothing") << QByteArrayList{"Hello\r\nSyntax error\r\n"} << "";
    }
    void linesOfTheBoardDrawPixelExactly()
    {
        QFETCH(QByteArrayList, reads);
        QFETCH(QString, operations);
        PanMonWin* window = PanMonWin::instance();
        for (const QByteArray& read : reads)
            mTerminal->boardSays(read);
        // Made once before the wait, because QTRY_COMPARE evaluates its arguments again at each
        // try.
        const QImage expected = After(operations);
        // The lines may still be waiting when boardSays returns, so the comparison is repeated
        // while the event loop runs.
        QTRY_COMPARE(window->pcn()->Screen().Composed(), expected);
    }

    void theCanvasShowsEachPixelAsASixBySixBlock()
    {
        PanMonWin* window = PanMonWin::instance();
        // The lines end with 10 alone here. The last one starts and ends at (3, 5), so it is a
        // single screen pixel that must fill x 18 to 23 and y 30 to 35 of the canvas.
        mTerminal->boardSays("PC CLEAR 01\nPC LINE 00 00 4F 00 02\nPC LINE 03 05 03 05 0B\n");
        // The picture is grabbed only after the feed has no lines left; otherwise it could show a
        // half-drawn screen.
        QTRY_COMPARE(window->Feed().Waiting(), 0);
        const QImage shown = window->pcn()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Checked before the loop, so that the loop stays inside the image and one canvas pixel is
        // one image pixel.
        QCOMPARE(shown.size(), QSize(480, 270));
        const QImage screen = window->pcn()->Screen().Composed();
        for (int y = 0; y < 270; ++y) {
            for (int x = 0; x < 480; ++x) {
                // Integer division maps six neighbouring canvas pixels to one screen pixel: x = 18
                // to 23 all give 3. QFAIL leaves the test at the first difference and names the
                // place.
                if (shown.pixel(x, y) != screen.pixel(x / 6, y / 6))
                    QFAIL(qPrintable(QStringLiteral("canvas pixel (%1, %2)").arg(x).arg(y)));
            }
        }
    }

    void theLampsFollowTheLastOut()
    {
        PanMonWin* window = PanMonWin::instance();
        // Hexadecimal 81 has bits 0 and 7 set, so the two outer lamps light and the six between
        // them stay white.
        mTerminal->boardSays("PC OUT 81\r\n");
        // Only lamp 0 is waited for. The others are compared straight after it, which requires one
        // OUT to set the lamps together.
        QTRY_COMPARE(window->OutOval(0)->FillColor(), PanMonWin::LampColour(0));
        QCOMPARE(window->OutOval(0)->FillColor().rgb(), qRgb(255, 0, 0));
        // Lamp 0 is red, which is hue 0; lamp 7 has hue 315, which is 7 x 45.
        QCOMPARE(window->OutOval(7)->FillColor().rgb(), QColor::fromHsv(315, 255, 255).rgb());
        for (int i = 1; i < 7; ++i)
            QCOMPARE(window->OutOval(i)->FillColor(), QColor(Qt::white));
        mTerminal->boardSays("PC OUT 00\r\n");
        QTRY_COMPARE(window->OutOval(0)->FillColor(), QColor(Qt::white));
        QCOMPARE(window->OutOval(7)->FillColor(), QColor(Qt::white));
    }

    void theProgramNumberChoosesWhatRunSends()
    {
        PanMonWin* window = PanMonWin::instance();
        QComboBox* popup = window->RunPU();
        // activated is the signal a user's choice sends; setting the index from code would not
        // emit it. Row 3 holds slot 2, as the RUN row and slots 0 and 1 come before it.
        emit popup->activated(3);
        QCOMPARE(window->RunBB()->text(), QStringLiteral("LRUN2"));
        // The popup drops its selection after the choice.
        QCOMPARE(popup->currentIndex(), -1);
        // What the button types: on an empty line of the board, one character
        // a piece, and the wait until the board has run it.
        const auto typedByRun = [&] {
            // Remembers where the list ends, so that calls made earlier, such as the start of the
            // watch, are not counted as typed by the button.
            const qsizetype before = mTerminal->calls.size();
            window->RunBB()->click();
            QByteArray typed;
            for (const QString& call : mTerminal->calls.mid(before)) {
                // A SendPiece call has its bytes in hexadecimal as the second word; they are
                // turned back into characters. Other calls go into brackets, which keeps their
                // place among the typed characters visible.
                if (call.startsWith(u"SendPiece "_qs))
                    typed += QByteArray::fromHex(call.section(u' ', 1, 1).toLatin1());
                else
                    typed += '[' + call.toLatin1() + ']';
            }
            return typed;
        };
        // The step that provides an empty line has to come before the first character, and the
        // line end last.
        QCOMPARE(typedByRun(), QByteArray("[EmptyLine 1]LRUN2\n"));
        emit popup->activated(132);
        QCOMPARE(window->RunBB()->text(), QStringLiteral("LRUN227"));
        emit popup->activated(0);
        QCOMPARE(window->RunBB()->text(), QStringLiteral("RUN"));
        QCOMPARE(typedByRun(), QByteArray("[EmptyLine 1]RUN\n"));
    }

    void escDropsTheWaitingLinesAndSendsEscape()
    {
        PanMonWin* window = PanMonWin::instance();
        mTerminal->boardSays("PC CLEAR 02\r\nPC CLEAR 03\r\n");
        // The click follows without a turn of the event loop, so both lines are still waiting and
        // ESC has something to drop.
        window->EscBB()->click();
        // 1b is the byte of the Escape key, and it must be the last thing the terminal was asked
        // to send.
        QCOMPARE(mTerminal->calls.last(), QStringLiteral("SendData 1b 0"));
        // Gives dropped lines the time to appear by mistake; the screen must still be blank
        // afterwards.
        QTest::qWait(kSettleMs);
        QCOMPARE(window->pcn()->Screen().Composed(), Image(0));
        // ESC empties the queue but does not end the watch: output that comes later is drawn as
        // before.
        mTerminal->boardSays("PC CLEAR 04\r\n");
        QTRY_COMPARE(window->pcn()->Screen().Composed(), Filled(Colour(4)));
    }

    void resetShowsTheResetScreenAndSendsNothing()
    {
        PanMonWin* window = PanMonWin::instance();
        mTerminal->boardSays("PC CLEAR 02\r\nPC OUT FF\r\n");
        // The OUT line comes after the CLEAR line, so once its lamp is lit the screen has been
        // cleared to colour 2 as well, and Reset has both to undo.
        QTRY_COMPARE(window->OutOval(3)->FillColor(), PanMonWin::LampColour(3));
        const qsizetype calls = mTerminal->calls.size();
        window->ResetBB()->click();
        // Compared without waiting: Reset acts on the screen during the click.
        QCOMPARE(window->pcn()->Screen().Composed(), Image(0));
        for (int i = 0; i < PanMonWin::kLamps; ++i)
            QCOMPARE(window->OutOval(i)->FillColor(), QColor(Qt::white));
        // The number of calls is unchanged, so Reset is local to the monitor and the board hears
        // nothing of it.
        QCOMPARE(mTerminal->calls.size(), calls);
    }

    void keysGoToTheTerminal()
    {
        PanMonWin* window = PanMonWin::instance();
        QTest::keyClick(window, Qt::Key_A, Qt::NoModifier);
        // The recorded call holds the key code, the modifiers, which are 0 here, and the typed
        // text.
        QCOMPARE(mTerminal->calls.last(), QStringLiteral("TermKeyDown %1 0 a").arg(int(Qt::Key_A)));
    }

    void closingEndsTheWatchAndNothingReopensTheMonitor()
    {
        PanMonWin* window = PanMonWin::instance();
        // Leaves a changed caption behind and, with the next line, output that is still waiting at
        // the close. None of it may reach the window opened later.
        emit window->RunPU()->activated(2);
        mTerminal->boardSays("PC CLEAR 02\r\nPC OUT 01\r\n");
        window->close();
        // The window must be gone for existing() as soon as close() returns, before the event loop
        // runs again.
        QVERIFY(!PanMonWin::existing());
        // Output after the close must not bring the window back, so the watch has to end with it.
        mTerminal->boardSays("PC CLEAR 03\r\n");
        QTest::qWait(kSettleMs);
        QVERIFY(!PanMonWin::existing());
        PanMonWin* again = PanMonWin::instance();
        // The second window starts from the beginning: RUN as caption although LRUN1 was chosen, a
        // blank screen, white lamps and an empty feed.
        QCOMPARE(again->RunBB()->text(), QStringLiteral("RUN"));
        QCOMPARE(again->pcn()->Screen().Composed(), Image(0));
        QCOMPARE(again->OutOval(0)->FillColor(), QColor(Qt::white));
        QCOMPARE(again->Feed().Waiting(), 0);
    }

    void resizingLeavesTheCanvasWhereItIs()
    {
        PanMonWin* window = PanMonWin::instance();
        window->resize(900, 700);
        QCOMPARE(window->pcn()->geometry(), QRect(11, 35, 480, 270));
        // This asks for less than the canvas needs. The canvas must neither shrink nor move, as
        // its six-to-one scale depends on its size.
        window->resize(64, 64);
        QCOMPARE(window->pcn()->geometry(), QRect(11, 35, 480, 270));
    }

    void linesFromTheSimulatedBoardDrawOnTheMonitor()
    {
        BoardSim sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        BOARDSIM_SKIP_WHEN_RELAYING(sim);
        TerminalCore core;
        SerialSettings settings;
        settings.location = sim.portPath();
        QVERIFY2(core.MySerial().open(settings), qPrintable(core.MySerial().errorString()));
        // The monitor watches the fake terminal in the directory, not this core, so the bytes from
        // the serial link are passed on to it. With mTerminal as the context object the connection
        // also ends when the terminal is deleted.
        connect(&core.MySerial(), &SerialLink::received, mTerminal, [this](const QByteArray& bytes) {
            mTerminal->boardSays(bytes);
        });
        PanMonWin* window = PanMonWin::instance();
        QVERIFY(core.DoSendPlain(QStringLiteral("?\"PC CLEAR 0C\"\n")));
        // The line travels to the simulated board and its output comes back over the
        // pseudo-terminal, so this wait is given five seconds.
        QTRY_COMPARE_WITH_TIMEOUT(window->pcn()->Screen().Composed(), Filled(Colour(12)), 5000);
        // Six numbers follow the count of 8; the line end that the board's print adds supplies the
        // last two bytes of the packet.
        QVERIFY(core.DoSendPlain(QStringLiteral("?CHR$(#80,8,1,10,13,13,10,1)\n")));
        QTRY_COMPARE_WITH_TIMEOUT(window->pcn()->Screen().Composed(), After("DoClear 12; DrawLine 10 13 13 10 1"),
                                  5000);
        // The same holds for the reset packet: #D and the printed line end make up its count of 3.
        QVERIFY(core.DoSendPlain(QStringLiteral("?CHR$(#80,3,#D)\n")));
        QTRY_COMPARE_WITH_TIMEOUT(window->pcn()->Screen().Composed(), Image(0), 5000);
        core.MySerial().close();
    }

private:
    // Owned by the test: made in init and deleted in cleanup, after the window has closed.
    FakeTerminal* mTerminal = nullptr;
};

HALVICK_TEST_MAIN(TestPanMonWin)
#include "tst_panmonwin.moc"

// The rules of the single send path: line ends replaced once, and where a
// piece goes for every route and switch.

#include "terminal/sendrules.h"
#include "testmain.h"

#include <QtTest>

// Qt Test pairs each slot with the slot of the same name ending in _data, and runs it once per
// row. The strings and types given to QFETCH must match the columns declared there. Both rules are
// plain functions of their arguments, so no port, emulator or socket is opened here.
class TestSendRules : public QObject {
    Q_OBJECT

private slots:
    void lineEndsAreReplacedOnce_data()
    {
        // Values are streamed into a row in the order the columns are added: input, chosen line
        // end, expected output. All three are byte arrays, so swapping two of them would still be
        // accepted.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<QByteArray>("sent");
        const QByteArray crlf("\r\n");
        QTest::newRow("LF to CR LF") << QByteArray("A\nB") << crlf << QByteArray("A\r\nB");
        QTest::newRow("CR LF stays one CR LF") << QByteArray("A\r\nB") << crlf << QByteArray("A\r\nB");
        // The input mixes both kinds of end. Replacing each LF on its own would turn the final CR
        // LF into CR CR LF; the pair has to be matched as a unit first.
        QTest::newRow("mixed ends to CR LF") << QByteArray("A\nB\r\n") << crlf << QByteArray("A\r\nB\r\n");
        QTest::newRow("lone CR to CR LF") << QByteArray("\r") << crlf << crlf;
        // Only CR followed by LF is a pair. Here LF ends one line and the CR after it, with no LF
        // behind it, ends another, so two bytes become four.
        QTest::newRow("LF CR is two ends") << QByteArray("\n\r") << crlf << QByteArray("\r\n\r\n");
        // The first CR is followed by another CR and so stands alone; the second joins the LF.
        // That makes two ends, not three and not one.
        QTest::newRow("CR CR LF is two ends") << QByteArray("\r\r\n") << crlf << QByteArray("\r\n\r\n");
        QTest::newRow("lone CR to LF") << QByteArray("\r") << QByteArray("\n") << QByteArray("\n");
        QTest::newRow("CR LF to LF") << QByteArray("10 ?1\r\n") << QByteArray("\n") << QByteArray("10 ?1\n");
        QTest::newRow("LF to CR") << QByteArray("A\nB\n") << QByteArray("\r") << QByteArray("A\rB\r");
        QTest::newRow("no line end") << QByteArray("PRINT") << crlf << QByteArray("PRINT");
        QTest::newRow("empty") << QByteArray() << crlf << QByteArray();
        // Control codes other than CR and LF, and bytes above 0x7F, must come through untouched,
        // so the replacement has to work on bytes and not on decoded text.
        QTest::newRow("board codes pass") << QByteArray("\x1b\x14\xff\x80") << crlf << QByteArray("\x1b\x14\xff\x80");
    }

    void lineEndsAreReplacedOnce()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, lineEnd);
        QFETCH(QByteArray, sent);
        QCOMPARE(SendRules::ReplaceLineEnds(bytes, lineEnd), sent);
    }

    void routeTruthTable_data()
    {
        QTest::addColumn<SendRoute>("route");
        QTest::addColumn<bool>("serialOpen");
        QTest::addColumn<bool>("emulatorMode");
        QTest::addColumn<bool>("emulator");
        QTest::addColumn<bool>("serial");
        // Takes the two inputs, port open and emulator mode, and then the two expected targets,
        // emulator and serial. Four bools in a row are easy to swap unnoticed, so keep this order
        // the same as the columns above.
        const auto row = [](const char* name, SendRoute route, bool open, bool mode, bool emulator, bool serial) {
            QTest::newRow(name) << route << open << mode << emulator << serial;
        };
        row("default, port open", SendRoute::Default, true, false, false, true);
        row("default, port closed", SendRoute::Default, false, false, false, false);
        // Emulator mode takes the piece away from the port even though the port is open: the two
        // are alternatives, not copies. The next row shows that the emulator needs no open port.
        row("default, emulator stands in", SendRoute::Default, true, true, true, false);
        row("default, emulator, port closed", SendRoute::Default, false, true, true, false);
        row("raw, port open", SendRoute::Raw, true, false, false, true);
        row("raw, emulator stands in", SendRoute::Raw, true, true, true, false);
        row("serial only, port open", SendRoute::SerialOnly, true, false, false, true);
        // SerialOnly ignores emulator mode, where Default with the same conditions would choose
        // the emulator.
        row("serial only, emulator mode on", SendRoute::SerialOnly, true, true, false, true);
        // A closed port does not make SerialOnly fall back to the emulator; the piece has no
        // target at all.
        row("serial only, port closed", SendRoute::SerialOnly, false, true, false, false);
        row("emulator only, mode on", SendRoute::EmulatorOnly, true, true, true, false);
        // The reverse case: an open port is no substitute when EmulatorOnly is asked for and
        // emulator mode is off.
        row("emulator only, mode off", SendRoute::EmulatorOnly, true, false, false, false);
    }

    void routeTruthTable()
    {
        QFETCH(SendRoute, route);
        QFETCH(bool, serialOpen);
        QFETCH(bool, emulatorMode);
        QFETCH(bool, emulator);
        QFETCH(bool, serial);
        // The monitor, echo and datagram conditions keep their defaults, and the last two checks
        // rely on those defaults giving neither target.
        SendConditions conditions;
        conditions.serialOpen = serialOpen;
        conditions.emulatorMode = emulatorMode;
        const SendTargets targets = SendRules::TargetsFor(route, conditions);
        QCOMPARE(targets.emulator, emulator);
        QCOMPARE(targets.serial, serial);
        QVERIFY(!targets.monitor);
        QVERIFY(!targets.datagram);
    }

    void monitorCopyAndDatagramGoWhateverTheRoute_data()
    {
        QTest::addColumn<bool>("monitorOpen");
        QTest::addColumn<bool>("localEcho");
        QTest::addColumn<bool>("datagramConnected");
        QTest::addColumn<bool>("monitor");
        // The monitor's copy needs both the open monitor and local echo; the next two rows each
        // take one away and expect no copy. The datagram has no column of its own for the result,
        // because it must equal datagramConnected.
        QTest::newRow("monitor and echo") << true << true << false << true;
        QTest::newRow("monitor without echo") << true << false << false << false;
        QTest::newRow("echo without monitor") << false << true << false << false;
        QTest::newRow("socket connected") << false << false << true << false;
        QTest::newRow("everything") << true << true << true << true;
    }

    void monitorCopyAndDatagramGoWhateverTheRoute()
    {
        QFETCH(bool, monitorOpen);
        QFETCH(bool, localEcho);
        QFETCH(bool, datagramConnected);
        QFETCH(bool, monitor);
        // Each row is tried with four routes and the port closed and open, eight combinations, so
        // neither the route nor the port can influence the two extra targets.
        for (const SendRoute route :
             {SendRoute::Default, SendRoute::SerialOnly, SendRoute::EmulatorOnly, SendRoute::Raw}) {
            for (const bool open : {false, true}) {
                SendConditions conditions;
                conditions.serialOpen = open;
                conditions.monitorOpen = monitorOpen;
                conditions.localEcho = localEcho;
                conditions.datagramConnected = datagramConnected;
                const SendTargets targets = SendRules::TargetsFor(route, conditions);
                QCOMPARE(targets.monitor, monitor);
                QCOMPARE(targets.datagram, datagramConnected);
            }
        }
    }

    void somethingDeliversOnlyWithAPortAnEmulatorOrAPeer()
    {
        // The monitor and its echo are on in each call, so the monitor target is set every time. A
        // delivers() that counted it would fail the first check below.
        const auto delivers = [](bool open, bool mode, bool datagram) {
            SendConditions conditions;
            conditions.serialOpen = open;
            conditions.emulatorMode = mode;
            conditions.datagramConnected = datagram;
            conditions.monitorOpen = true;
            conditions.localEcho = true;
            return SendRules::TargetsFor(SendRoute::Default, conditions).delivers();
        };
        QVERIFY(!delivers(false, false, false));  // the monitor copy alone reaches no board
        QVERIFY(delivers(true, false, false));
        QVERIFY(delivers(false, true, false));
        QVERIFY(delivers(false, false, true));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the generated moc file has to be included here,
// after the class definition.
HALVICK_TEST_GUILESS_MAIN(TestSendRules)
#include "tst_sendrules.moc"

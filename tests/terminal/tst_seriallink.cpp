// The serial link on a real pseudo-terminal: opening with the line settings,
// exact bytes both ways, RTS and DTR a pseudo-terminal cannot set, a port
// that stops taking bytes (never waited for, reported stuck and back), an
// unplugged port closed cleanly and reported once, the bytes the port passed
// on told exactly, and paced bytes ahead of later writes.

#include "ptypair.h"
#include "terminal/portlister.h"
#include "terminal/seriallink.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Sets just the location and leaves the line settings at their defaults. The callers start the
// pair first, since the path comes from it.
SerialSettings SettingsFor(const PtyPair& pty)
{
    SerialSettings settings;
    settings.location = pty.portPath();
    return settings;
}

// A spy stores one argument list per emission; the state is the first argument. The result keeps
// the order of emission, so comparing it with a list also catches repeated or additional changes.
QList<SerialLink::State> States(const QSignalSpy& spy)
{
    QList<SerialLink::State> states;
    for (const QList<QVariant>& arguments : spy)
        states.append(arguments[0].value<SerialLink::State>());
    return states;
}

} // namespace

// The tests that need a port create their own pair and link, so no connection carries over from
// one to the next. Data moves when the event loop runs, which is why most results are awaited with
// the QTRY macros; a plain QCOMPARE marks something that must already hold when the call returns.
class TestSerialLink : public QObject {
    Q_OBJECT

private slots:
    void opensAndClosesThroughItsStates()
    {
        PtyPair pty;
        QVERIFY(pty.start());
        SerialLink link;
        // The spies are connected before open(), otherwise the Opening change would be missed.
        QSignalSpy states(&link, &SerialLink::stateChanged);
        QSignalSpy lost(&link, &SerialLink::connectionLost);
        QVERIFY(link.open(SettingsFor(pty)));
        QCOMPARE(link.state(), SerialLink::State::Open);
        QCOMPARE(link.location(), pty.portPath());
        QVERIFY(link.open(SettingsFor(pty)));  // already open: left alone
        link.close();
        QCOMPARE(link.state(), SerialLink::State::Closed);
        // Exactly four changes: the second open() returned true without adding any.
        const QList<SerialLink::State> expected{SerialLink::State::Opening, SerialLink::State::Open,
                                                SerialLink::State::Closing, SerialLink::State::Closed};
        QCOMPARE(States(states), expected);
        // A close the program asks for is not a lost connection.
        QCOMPARE(lost.size(), 0);
    }

    void linesAPseudoTerminalCannotSetKeepTheConnection_data()
    {
        QTest::addColumn<bool>("rts");
        QTest::addColumn<bool>("dtr");
        QTest::newRow("both raised") << true << true;
        QTest::newRow("both lowered") << false << false;
        QTest::newRow("RTS only") << true << false;
    }

    void linesAPseudoTerminalCannotSetKeepTheConnection()
    {
        QFETCH(bool, rts);
        QFETCH(bool, dtr);
        PtyPair pty;
        QVERIFY(pty.start());
        SerialLink link;
        QSignalSpy lost(&link, &SerialLink::connectionLost);
        SerialSettings settings = SettingsFor(pty);
        settings.rts = rts;
        settings.dtr = dtr;
        QVERIFY(link.open(settings));
        // Runs the event loop for a moment so that an error about the control lines, if one
        // arrives late, has closed the link before it is checked. The write afterwards shows that
        // the connection still carries data.
        QTest::qWait(50);
        QVERIFY(link.isOpen());
        QVERIFY(link.write("ok"));
        QTRY_COMPARE(pty.received(), QByteArray("ok"));
        QCOMPARE(lost.size(), 0);
    }

    void bytesGoBothWaysUnchanged()
    {
        PtyPair pty;
        QVERIFY(pty.start());
        SerialLink link;
        QByteArray received;
        connect(&link, &SerialLink::received, this, [&received](const QByteArray& bytes) { received += bytes; });
        QVERIFY(link.open(SettingsFor(pty)));
        QByteArray all;
        // Covers every byte value, among them zero, CR, LF and the XON and XOFF codes, which a
        // terminal device or flow control could alter or swallow. The counter is an int because an
        // 8-bit one could never reach 256 and the loop would not end.
        for (int b = 0; b < 256; ++b)
            all += char(b);
        QVERIFY(link.write(all));
        QTRY_COMPARE(pty.received(), all);
        pty.sendFromBoard(all);
        QTRY_COMPARE(received, all);
    }

    // The board's output keeps arriving while the program writes; none of
    // it is dropped, however the reads and writes interleave.
    void nothingReceivedIsLostWhileWriting()
    {
        PtyPair pty;
        QVERIFY(pty.start());
        SerialLink link;
        QByteArray received;
        connect(&link, &SerialLink::received, this, [&received](const QByteArray& bytes) { received += bytes; });
        QVERIFY(link.open(SettingsFor(pty)));
        QByteArray sent;
        // The loop does not itself run the event loop, so board output can pile up while writes
        // are queued. The lines total 1490 bytes: 10 of 6, 90 of 7 and 100 of 8.
        for (int i = 0; i < 200; ++i) {
            const QByteArray line = QByteArray::number(i) + " OK\r\n";
            pty.sendFromBoard(line);
            sent += line;
            QVERIFY(link.write("?"));
        }
        QTRY_COMPARE(received, sent);
        QTRY_COMPARE(pty.received(), QByteArray(200, '?'));
    }

    // A port that takes nothing never holds the caller: the write returns at
    // once with its bytes waiting, the link says it is stuck, and when the
    // port takes bytes again they all go in order and it is stuck no more.
    // A close drops what still waits and ends the stuck state.
    void aStuckPortIsNeverWaitedFor()
    {
        PtyPair pty;
        QVERIFY(pty.start());
        SerialLink link;
        QSignalSpy stuck(&link, &SerialLink::stuckChanged);
        QVERIFY(link.open(SettingsFor(pty)));
        pty.setReading(false);
        // Four MiB is far more than a pseudo-terminal buffers, so part of it has to stay waiting
        // in the link once the other side stops reading.
        const QByteArray flood(4 * 1024 * 1024, 'A');
        QVERIFY(link.write(flood));
        // Queued behind the flood, this single byte shows later that the order was kept.
        QVERIFY(link.write("B"));
        QVERIFY(link.bytesWaiting() > 0);
        QTRY_VERIFY_WITH_TIMEOUT(link.isStuck(), 10000);
        // Becoming stuck is signalled once, not again for each write or failed attempt.
        QCOMPARE(stuck.size(), 1);
        pty.setReading(true);
        // Waits on the size, 4194305 bytes, and compares the contents once afterwards, which
        // avoids comparing megabytes on every poll.
        QTRY_COMPARE_WITH_TIMEOUT(pty.received().size(), flood.size() + 1, 30000);
        QVERIFY(pty.received() == flood + 'B');
        // Awaited separately, because the last byte may be read before the link has noticed that
        // its queue is empty.
        QTRY_VERIFY(!link.isStuck());
        QCOMPARE(stuck.size(), 2);
        QCOMPARE(stuck[1][0].toBool(), false);

        // The second round closes the link while the other side still does not read. The state and
        // the count must be reset when close() returns, with no event loop in between.
        pty.setReading(false);
        QVERIFY(link.write(flood));
        QTRY_VERIFY_WITH_TIMEOUT(link.isStuck(), 10000);
        link.close();
        QVERIFY(!link.isStuck());
        QCOMPARE(link.bytesWaiting(), 0);
    }

    void anUnpluggedPortClosesAndIsReportedOnce()
    {
        PtyPair pty;
        QVERIFY(pty.start());
        SerialLink link;
        QSignalSpy lost(&link, &SerialLink::connectionLost);
        QSignalSpy states(&link, &SerialLink::stateChanged);
        QVERIFY(link.open(SettingsFor(pty)));
        pty.unplug();
        QTRY_COMPARE(link.state(), SerialLink::State::Closed);
        // Leaves time for a second report of the same loss, which would make the count below 2.
        QTest::qWait(100);
        QCOMPARE(lost.size(), 1);
        QVERIFY(!lost[0][0].toString().isEmpty());
        QCOMPARE(link.errorString(), lost[0][0].toString());
        // A loss passes through the same four states as a requested close; connectionLost is what
        // tells them apart.
        const QList<SerialLink::State> expected{SerialLink::State::Opening, SerialLink::State::Open,
                                                SerialLink::State::Closing, SerialLink::State::Closed};
        QCOMPARE(States(states), expected);
        // Once the link has closed, a write is refused and not kept for a later connection.
        QVERIFY(!link.write("x"));
    }

    // What the link tells as taken is what reached the other side, each byte
    // once: passed on while open, flushed by a close, and none of what the
    // port still held when its cable was pulled.
    void whatIsToldAsTakenIsWhatReachedThePort_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QByteArray>("reached");
        QTest::newRow("still open") << u"open"_qs << QByteArray("first second");
        QTest::newRow("closed right after the write") << u"close"_qs << QByteArray("first second");
        // Here " second" was accepted by write() but never passed on, so it must not be told as
        // taken.
        QTest::newRow("unplugged right after the write") << u"unplug"_qs << QByteArray("first");
    }

    void whatIsToldAsTakenIsWhatReachedThePort()
    {
        QFETCH(QString, ending);
        QFETCH(QByteArray, reached);
        PtyPair pty;
        QVERIFY(pty.start());
        SerialLink link;
        QByteArray taken;
        connect(&link, &SerialLink::took, this, [&taken](const QByteArray& bytes) { taken += bytes; });
        QVERIFY(link.open(SettingsFor(pty)));
        QVERIFY(link.write("first"));
        // Both waits finish the first write completely, on the far side and in the report, so that
        // the ending affects " second" alone.
        QTRY_COMPARE(pty.received(), QByteArray("first"));
        QTRY_COMPARE(taken, QByteArray("first"));
        // Held by the port until the event loop runs.
        QVERIFY(link.write(" second"));
        if (ending == u"close") {
            link.close();
            // Checked without waiting: close() has to flush and report the bytes before it
            // returns.
            QCOMPARE(taken, reached);
        } else if (ending == u"unplug") {
            pty.unplug();
            QTRY_COMPARE(link.state(), SerialLink::State::Closed);
        }
        // In the unplugged case taken already equals "first", and this fails if " second" was
        // added to it.
        QTRY_COMPARE(taken, reached);
        if (ending != u"unplug")
            QTRY_COMPARE(pty.received(), reached);
    }

    // Paced bytes go one at a time ahead of what is written after them, which
    // waits in order; a close drops what has not gone of either.
    void pacedBytesGoAheadOfLaterWrites()
    {
        PtyPair pty;
        QVERIFY(pty.start());
        SerialLink link;
        QByteArray taken;
        connect(&link, &SerialLink::took, this, [&taken](const QByteArray& bytes) { taken += bytes; });
        // Paced bytes are refused on a closed link, just as plain writes are.
        QVERIFY(!link.writePaced("\b", 20));
        QVERIFY(link.open(SettingsFor(pty)));
        QVERIFY(link.writePaced("\b\b\b", 20));
        QVERIFY(link.write("LIST"));
        // Written after "LIST", yet it must overtake it: the paced bytes still waiting form one
        // queue that empties first. The port therefore gets three and one backspaces, then "LIST"
        // and the line end.
        QVERIFY(link.writePaced("\b", 20));
        QVERIFY(link.write("\n"));
        QVERIFY(link.bytesWaiting() > 0);
        QTRY_COMPARE(pty.received(), QByteArray("\b\b\b\bLIST\n"));
        QTRY_COMPARE(link.bytesWaiting(), 0);
        // Paced bytes are reported through took like the others, so both sides hold the same nine
        // bytes.
        QCOMPARE(taken, pty.received());

        // Fifty paced bytes cannot all have gone by the time close() is called. How many have gone
        // depends on timing, so the checks only demand fewer than 50 and nothing of "after".
        QVERIFY(link.writePaced(QByteArray(50, 'x'), 20));
        QVERIFY(link.write("after"));
        link.close();
        QCOMPARE(link.bytesWaiting(), 0);
        // A pacing timer that survived the close would send more bytes during this wait.
        QTest::qWait(100);
        QVERIFY(pty.received().count('x') < 50);
        QVERIFY(!pty.received().contains("after"));
        QCOMPARE(taken, pty.received());
    }

    void aLinkLostCanOpenAgain()
    {
        PtyPair first;
        QVERIFY(first.start());
        SerialLink link;
        QVERIFY(link.open(SettingsFor(first)));
        first.unplug();
        QTRY_COMPARE(link.state(), SerialLink::State::Closed);
        PtyPair second;
        QVERIFY(second.start());
        // The same link object is used again on another device, so the loss must leave nothing
        // behind that blocks a new open().
        QVERIFY(link.open(SettingsFor(second)));
        QVERIFY(link.write("again"));
        QTRY_COMPARE(second.received(), QByteArray("again"));
    }

    void settingsThisSystemCannotOpenFail_data()
    {
        QTest::addColumn<SerialSettings>("change");
        // Each row changes one thing, because the settings are reset to their defaults in between.
        // The location is filled in by the test, as no pair exists yet while the rows are built.
        SerialSettings settings;
        // The field holds a code, not a number of bits: 1 means 1.5 stop bits here, and 2 means
        // two in the accepted settings further down.
        settings.stop = 1;
        QTest::newRow("1.5 stop bits") << settings;
        settings = {};
        settings.dtrFlow = true;
        QTest::newRow("DTR flow control") << settings;
        settings = {};
        // Each kind of flow control opens when chosen alone, as the accepted settings further down
        // show; only the combination is refused.
        settings.xonFlow = settings.ctsFlow = true;
        QTest::newRow("XON with CTS") << settings;
        settings = {};
        settings.baudRate = SerialSettings::BaudFromText(u"fast"_qs);
        QTest::newRow("baud rate that is no number") << settings;
        settings = {};
        settings.bits = 4;
        QTest::newRow("data bits code out of range") << settings;
    }

    void settingsThisSystemCannotOpenFail()
    {
        QFETCH(SerialSettings, change);
        PtyPair pty;
        QVERIFY(pty.start());
        SerialLink link;
        QSignalSpy states(&link, &SerialLink::stateChanged);
        change.location = pty.portPath();
        QVERIFY(!link.open(change));
        QCOMPARE(link.state(), SerialLink::State::Closed);
        QVERIFY(!link.errorString().isEmpty());
        // A failed open goes from Opening straight to Closed. There is no Closing, since the link
        // was never open.
        const QList<SerialLink::State> expected{SerialLink::State::Opening, SerialLink::State::Closed};
        QCOMPARE(States(states), expected);
    }

    void settingsAPseudoTerminalTakes_data()
    {
        QTest::addColumn<SerialSettings>("change");
        SerialSettings settings;
        // The data bits field is a code as well: 2 stands for 7 bits, and parity 2 for even.
        settings.bits = 2;
        settings.parity = 2;
        settings.stop = 2;
        settings.baudRate = SerialSettings::BaudFromText(u"9600"_qs);
        QTest::newRow("7 bits, even parity, 2 stop bits, 9600") << settings;
        settings = {};
        settings.xonFlow = true;
        QTest::newRow("XON flow control") << settings;
        settings = {};
        settings.ctsFlow = true;
        QTest::newRow("CTS flow control") << settings;
    }

    void settingsAPseudoTerminalTakes()
    {
        QFETCH(SerialSettings, change);
        PtyPair pty;
        QVERIFY(pty.start());
        SerialLink link;
        change.location = pty.portPath();
        // Only acceptance by open() is checked here, not what the line does with the settings; the
        // link's own error text is shown if it refuses.
        QVERIFY2(link.open(change), qPrintable(link.errorString()));
    }

    void aPortThatIsNotThereFails()
    {
        SerialLink link;
        SerialSettings settings;
        settings.location = u"/dev/no-such-port"_qs;
        QVERIFY(!link.open(settings));
        QCOMPARE(link.state(), SerialLink::State::Closed);
        // A link whose open() failed refuses writes like one that was never opened.
        QVERIFY(!link.write("x"));
    }

    void registeredPseudoTerminalsAreListedByTheirPath()
    {
        PtyPair pty;
        QVERIFY(pty.start());
        PortLister::Register(pty.portPath());
        // The second registration of the same path must not add a second entry, which the count of
        // 1 below checks.
        PortLister::Register(pty.portPath());
        const QList<PortEntry> ports = PortLister::Ports();
        QCOMPARE(std::count_if(ports.begin(), ports.end(),
                               [&pty](const PortEntry& port) { return port.name == pty.portPath(); }),
                 1);
        // Registered paths come after the other ports in the list, so the one just added is last.
        QCOMPARE(ports.last().location, pty.portPath());
        QCOMPARE(PortLister::LocationOf(pty.portPath()), pty.portPath());
        // One call removes the path although it was registered twice: registrations are not
        // counted.
        PortLister::Unregister(pty.portPath());
        const QList<PortEntry> after = PortLister::Ports();
        QVERIFY(std::none_of(after.begin(), after.end(),
                             [&pty](const PortEntry& port) { return port.name == pty.portPath(); }));
        // Unlisted, it is still reached as the device path it is.
        QCOMPARE(PortLister::LocationOf(pty.portPath()), pty.portPath());
    }
};

HALVICK_TEST_GUILESS_MAIN(TestSerialLink)
#include "tst_seriallink.moc"

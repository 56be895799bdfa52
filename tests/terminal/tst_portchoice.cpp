// Choosing the remembered port in the list, remembering a port, a port
// typed as its device path, and the settings a connection opens with.

#include "prefs/preferclass.h"
#include "ptypair.h"
#include "terminal/portlister.h"
#include "terminal/serialsettings.h"
#include "testenvironment.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using Remembered = PortLister::Remembered;

namespace {

// Builds the list a test hands to PreselectedRow, in the order given: "ttyS0" becomes the name
// "ttyS0" with the location "/dev/ttyS0". The row numbers the tests expect are indexes into this
// order.
QList<PortEntry> Ports(const QStringList& names)
{
    QList<PortEntry> ports;
    for (const QString& name : names)
        ports.append({name, u"/dev/"_qs + name});
    return ports;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row and reads its columns with QFETCH.
class TestPortChoice : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the test slots, so the paths are already switched when the
    // first PreferClass is made.
    void initTestCase() { TestEnvironment::UseCleanStandardPaths(); }

    void theMostRecentPortPresentIsPreselected_data()
    {
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<QStringList>("remembered");
        QTest::addColumn<int>("row");
        const QStringList three{u"ttyS0"_qs, u"ttyUSB0"_qs, u"ttyUSB1"_qs};
        QTest::newRow("nothing remembered") << three << QStringList() << 0;
        // The remembered names stand newest first, and their order outranks the order of the
        // ports: ttyUSB0 comes earlier in the list, but ttyUSB1 is newer, so row 2 wins.
        QTest::newRow("most recent present") << three << QStringList{u"ttyUSB1"_qs, u"ttyUSB0"_qs} << 2;
        QTest::newRow("most recent is the first port") << three << QStringList{u"ttyS0"_qs, u"ttyUSB1"_qs} << 0;
        QTest::newRow("most recent gone, second present")
            << three << QStringList{u"ttyACM0"_qs, u"ttyUSB0"_qs} << 1;
        // With no match the choice falls back to the first row, just as when nothing is
        // remembered.
        QTest::newRow("none present") << three << QStringList{u"ttyACM0"_qs} << 0;
        // An empty list has no first row to fall back on, so the answer is -1 and a caller must
        // check for it before indexing.
        QTest::newRow("no ports") << QStringList() << QStringList{u"ttyUSB0"_qs} << -1;
    }

    void theMostRecentPortPresentIsPreselected()
    {
        QFETCH(QStringList, ports);
        QFETCH(QStringList, remembered);
        QFETCH(int, row);
        // Slots the loop doesn't fill stay empty strings, so a table row may name fewer ports than
        // there are slots, but not more.
        Remembered names;
        for (qsizetype i = 0; i < remembered.size(); ++i)
            names[std::size_t(i)] = remembered[i];
        QCOMPARE(PortLister::PreselectedRow(Ports(ports), names), row);
    }

    void rememberingPutsThePortFirst()
    {
        Remembered names;
        for (int i = 1; i <= 7; ++i)
            PortLister::Remember(names, u"port%1"_qs.arg(i));
        // Seven ports went in and six are kept, newest first: port1 was pushed out at the end.
        QCOMPARE(names, (Remembered{u"port7"_qs, u"port6"_qs, u"port5"_qs, u"port4"_qs, u"port3"_qs, u"port2"_qs}));
        PortLister::Remember(names, u"port7"_qs);  // already first: unchanged
        // Had port7 been put in a second time, it would also stand here and port6 would have moved
        // to index 2.
        QCOMPARE(names[1], u"port6"_qs);
        // Everything moves down one place and port2 drops out. The old port4 goes from index 3 to
        // 4, so the names may hold duplicates and code that reads them must cope with that.
        PortLister::Remember(names, u"port4"_qs);  // the older copy stays further down
        QCOMPARE(names, (Remembered{u"port4"_qs, u"port7"_qs, u"port6"_qs, u"port5"_qs, u"port4"_qs, u"port3"_qs}));
    }

    // What a typed port may be: a terminal device, reached directly or
    // through a link (as socat makes), never a file, a folder or a pipe.
    void aTypedPortIsADevicePath_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("device");
        QTest::newRow("a pseudo-terminal") << u"pty"_qs << true;
        QTest::newRow("a link to a pseudo-terminal") << u"link"_qs << true;
        QTest::newRow("a link to nothing") << u"dangling link"_qs << false;
        QTest::newRow("a file") << u"file"_qs << false;
        QTest::newRow("a folder") << u"folder"_qs << false;
        QTest::newRow("a named pipe") << u"pipe"_qs << false;
        QTest::newRow("a path that is not there") << u"missing"_qs << false;
        QTest::newRow("a name without a path") << u"name"_qs << false;
        QTest::newRow("a relative path") << u"relative"_qs << false;
        // The path is taken as typed: blanks are not trimmed away, so a caller that wants to allow
        // them has to trim first.
        QTest::newRow("blanks around the path") << u"blanks"_qs << false;
        QTest::newRow("empty") << u"empty"_qs << false;
    }

    void aTypedPortIsADevicePath()
    {
        QFETCH(QString, kind);
        QFETCH(bool, device);
        // The pair has to outlive the checks below, as the device path is there only while it is
        // open.
        PtyPair pty;
        QVERIFY(pty.start());
        QTemporaryDir folder;
        const QString link = folder.filePath(u"ttyLINK"_qs);
        QVERIFY(QFile::link(pty.portPath(), link));
        // The target "gone" is never created, so this link exists but leads nowhere.
        QVERIFY(QFile::link(folder.filePath(u"gone"_qs), folder.filePath(u"dangling"_qs)));
        QFile file(folder.filePath(u"file"_qs));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(::mkfifo(QFile::encodeName(folder.filePath(u"pipe"_qs)).constData(), 0600) == 0);
        // The keys must match the "kind" column exactly. For an unknown key value() returns an
        // empty string, and the row would then test the same thing as "empty".
        const QHash<QString, QString> paths{
            {u"pty"_qs, pty.portPath()},
            {u"link"_qs, link},
            {u"dangling link"_qs, folder.filePath(u"dangling"_qs)},
            {u"file"_qs, folder.filePath(u"file"_qs)},
            {u"folder"_qs, folder.path()},
            {u"pipe"_qs, folder.filePath(u"pipe"_qs)},
            {u"missing"_qs, folder.filePath(u"missing"_qs)},
            {u"name"_qs, pty.portPath().section(u'/', -1)},
            {u"relative"_qs, pty.portPath().mid(1)},
            {u"blanks"_qs, u' ' + pty.portPath() + u' '},
            {u"empty"_qs, QString()},
        };
        QCOMPARE(PortLister::IsDevicePath(paths.value(kind)), device);
        // An accepted path comes back as typed: for the link that is the link's own path, not the
        // device behind it. Anything refused gives an empty string.
        QCOMPARE(PortLister::LocationOf(paths.value(kind)), device ? paths.value(kind) : QString());
    }

    // A remembered device path is offered after the system's ports while it
    // is there, once, and in the order of the remembered names.
    void rememberedDevicePathsAreOfferedWhileThere()
    {
        PtyPair first;
        PtyPair second;
        QVERIFY(first.start() && second.start());
        // Registered before the system list is taken, so the second port is already one of the
        // system's rows and its remembered name must not add another.
        PortLister::Register(second.portPath());
        const QList<PortEntry> system = PortLister::Ports();
        const Remembered remembered{u"/dev/halvick-gone"_qs, second.portPath(), first.portPath(), first.portPath()};
        const QList<PortEntry> ports = PortLister::Ports(remembered);
        // Undone before the first check, because a failing QCOMPARE returns from the slot at once
        // and would leave the port registered for the tests that follow.
        PortLister::Unregister(second.portPath());
        // Of the four remembered names only one adds a row: the first path is not there, the
        // second is listed already, and the doubled third counts once.
        QCOMPARE(ports.size(), system.size() + 1);
        for (qsizetype row = 0; row < system.size(); ++row)
            QCOMPARE(ports[row].name, system[row].name);
        QCOMPARE(ports.constLast().name, first.portPath());
        QCOMPARE(ports.constLast().location, first.portPath());
        // Both ports are present, but the second is remembered ahead of the first, so it wins
        // although the first was added last.
        QCOMPARE(ports.at(PortLister::PreselectedRow(ports, remembered)).name, second.portPath());
    }

    void baudRateOfAPopupRow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("baud");
        QTest::newRow("115200") << u"115200"_qs << 115200;
        QTest::newRow("9600") << u"9600"_qs << 9600;
        // The fraction is cut off, not rounded: 9600.7 would otherwise give 9601.
        QTest::newRow("fraction dropped") << u"9600.7"_qs << 9600;
        // Text that is no number gives 0 and no error, so 0 means that no usable rate was found.
        QTest::newRow("no number") << u"fast"_qs << 0;
        QTest::newRow("empty") << QString() << 0;
    }

    void baudRateOfAPopupRow()
    {
        QFETCH(QString, text);
        QFETCH(int, baud);
        QCOMPARE(SerialSettings::BaudFromText(text), baud);
    }

    void settingsComeFromThePreferences()
    {
        PreferClass pref;
        // Bits, parity, stop and RTS differ from the defaults checked in the next test, so a value
        // that is not carried over shows up. RTS and DTR differ from each other, so a swap does
        // too.
        pref.mSerialBits = 2;
        pref.mSerialParity = 1;
        pref.mSerialStop = 2;
        pref.mSerialRTS = false;
        pref.mSerialDTR = true;
        const SerialSettings settings = SerialSettings::FromPreferences(pref, u"/dev/ttyUSB0"_qs, u"9600"_qs);
        QCOMPARE(settings.location, u"/dev/ttyUSB0"_qs);
        QCOMPARE(settings.baudRate, 9600);
        QCOMPARE(settings.bits, 2);
        QCOMPARE(settings.parity, 1);
        QCOMPARE(settings.stop, 2);
        QVERIFY(!settings.rts);
        QVERIFY(settings.dtr);
        QVERIFY(!settings.xonFlow && !settings.ctsFlow && !settings.dtrFlow);
    }

    void defaultPreferencesOpenEightBitsNoParityOneStop()
    {
        const SerialSettings settings = SerialSettings::FromPreferences(PreferClass(), u"p"_qs, u"115200"_qs);
        // The field holds the number of a choice, not a count of bits: eight bits is 3 here.
        QCOMPARE(settings.bits, 3);
        QCOMPARE(settings.parity, 0);
        QCOMPARE(settings.stop, 0);
        QVERIFY(settings.rts && settings.dtr);
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
HALVICK_TEST_MAIN(TestPortChoice)
#include "tst_portchoice.moc"

// Web-emulator addresses and the shortcut files that carry them.
#include "boardtext/ijpkmodule.h"
#include "boardtext/ijpktables.h"
#include "boardtext/webemulator.h"
#include "testmain.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace IJPKModule;

namespace {

const QString kUrlType = QStringLiteral("Url TYPE");
const QString kWeblocType = QStringLiteral("Webloc TYPE");
const QString kBareType = QStringLiteral("RAVarText Type");

QByteArray Decoded(const QByteArray& encoded, int emulator)
{
    return MakeRAVarToAsc(RAVarBaseURL(emulator) + QStringLiteral("/#") + QString::fromLatin1(encoded),
                          RAVarBaseURL(emulator));
}

} // namespace

class TestWebEmulator : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void baseAddresses();
    void encoding_data();
    void encoding();
    void dataForms();
    void decoding_data();
    void decoding();
    void bothTablesDecode();
    void everySingleByteRoundTrips();
    void everyPairOfHighBytesRoundTrips();
    void randomBytesRoundTrip();
    void textRoundTripsForBothEmulators_data();
    void textRoundTripsForBothEmulators();
    void shortcutFilesGiveTheirAddress_data();
    void shortcutFilesGiveTheirAddress();
    void foreignAddressesAreRefused_data();
    void foreignAddressesAreRefused();
    void loopbackBasesEndWhereTheirAddressEnds();
};

void TestWebEmulator::cleanup() { SetRAVarBaseURLs({}, {}); }

void TestWebEmulator::baseAddresses()
{
    QCOMPARE(RAVarBaseURL(0), QStringLiteral("https://ichigojam.github.io/app/IchigoJam"));
    QCOMPARE(RAVarBaseURL(1), QStringLiteral("https://ichigojam.github.io/web"));
    QCOMPARE(RAVarBaseURL(2), RAVarBaseURL(1));
    QCOMPARE(RAVarBaseURL(-1), RAVarBaseURL(1));
    SetRAVarBaseURLs(QStringLiteral("http://127.0.0.1:8123/app/IchigoJam"), QStringLiteral("http://127.0.0.1:8123/web"));
    QCOMPARE(MakeRAVarData(QString(), 0, kBareType), QByteArray("http://127.0.0.1:8123/app/IchigoJam/#"));
    QCOMPARE(MakeRAVarData(QString(), 1, kBareType), QByteArray("http://127.0.0.1:8123/web/#"));
}

void TestWebEmulator::encoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("a line") << QByteArray("10 PRINT 1\n") << QByteArray("10%20PRINT%201%0A");
    QTest::newRow("full stop and low line") << QByteArray("._") << QByteArray("%2E%5F");
    QTest::newRow("kept as they are") << QByteArray("()*-~@\x7F") << QByteArray("()*-~@\x7F");
    QTest::newRow("control codes two digits") << QByteArray("\x01\x1F", 2) << QByteArray("%01%1F");
    QTest::newRow("zero byte") << QByteArray(1, 0) << QByteArray("%00");
    QTest::newRow("reserved characters") << QByteArray("!\"#$%&'+,/:;<=>?[\\]^`{|}")
                                         << QByteArray("%21%22%23%24%25%26%27%2B%2C%2F%3A%3B%3C%3D%3E%3F%5B%5C%5D%5E%60%7B%7C%7D");
    QTest::newRow("kana") << QByteArray("\xB1") << QByteArray("%EF%BD%B1");
    QTest::newRow("graphic as display glyph") << QByteArray("\x81") << QByteArray("%C6%81");
    QTest::newRow("yen") << QByteArray("\xA0") << QByteArray("%C2%A5");
}

void TestWebEmulator::encoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, encoded);
    QCOMPARE(MakeRAVarURL(bytes), encoded);
}

void TestWebEmulator::dataForms()
{
    const QByteArray base0 = RAVarBaseURL(0).toLatin1() + "/#";
    QCOMPARE(MakeRAVarData(QString(), 0, kBareType), base0);
    QCOMPARE(MakeRAVarData(QString(), 0, QStringLiteral("ravartext type")), base0);
    const QByteArray url = base0 + "10%20PRINT%201%0A";
    const QString line = QStringLiteral("10 PRINT 1\n");
    QCOMPARE(MakeRAVarData(line, 0, kBareType), url);
    QCOMPARE(MakeRAVarData(line, 0, kUrlType), "[InternetShortcut]\nURL=" + url + '\n');
    QCOMPARE(MakeRAVarData(QString(), 0, kUrlType).size(), base0.size() + 24);
    const QByteArray webloc = MakeRAVarData(line, 0, kWeblocType);
    QCOMPARE(webloc.size(), url.size() + 222);
    QVERIFY(webloc.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC"));
    QVERIFY(webloc.contains("\t<string>" + url + "</string>\n"));
    QVERIFY(webloc.endsWith("</dict>\n</plist>"));
    QCOMPARE(MakeRAVarData(line, 0, QStringLiteral("TXTBASIC")), QByteArray("10%20PRINT%201%0A"));
    QCOMPARE(MakeRAVarData(line, 2, kBareType), RAVarBaseURL(1).toLatin1() + "/#10%20PRINT%201%0A");
    QCOMPARE(MakeRAVarData(QStringLiteral("\u0181\uFF71"), 1, QString()), QByteArray("%C6%81%EF%BD%B1"));
}

void TestWebEmulator::decoding_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("bytes");
    const QString base = QStringLiteral("https://ichigojam.github.io/app/IchigoJam");
    QTest::newRow("this system's glyph") << base + QStringLiteral("/#%C6%81") << QByteArray("\x81");
    QTest::newRow("the emulator's own character") << base + QStringLiteral("/#%E2%96%98") << QByteArray("\x81");
    QTest::newRow("lower-case digits are no table item")
        << base + QStringLiteral("/#%ef%bd%b1") << QByteArray("\xEF\xBD\xB1");
    QTest::newRow("raw characters as the page shows them") << base + QStringLiteral("/#\u2598\uFF71")
                                                           << QByteArray("\x81\xB1");
    QTest::newRow("base in another letter case") << QStringLiteral("HTTPS://ICHIGOJAM.GITHUB.IO/APP/ICHIGOJAM/#A")
                                                 << QByteArray("A");
    QTest::newRow("base with a slash only") << base + QStringLiteral("/A%20B") << QByteArray("A B");
    QTest::newRow("no base: decoded whole") << QStringLiteral("https://x/#A") << QByteArray("https://x/#A");
    QTest::newRow("percent at the end") << base + QStringLiteral("/#A%") << QByteArray("A\0", 2);
    QTest::newRow("one digit at the end") << base + QStringLiteral("/#%4") << QByteArray("\x04");
    QTest::newRow("not a digit reads 0, two characters skipped") << base + QStringLiteral("/#%G1B")
                                                                 << QByteArray("\0B", 2);
    QTest::newRow("markers in the address are dropped") << base + QStringLiteral("/#<<<A>>>") << QByteArray("A");
}

void TestWebEmulator::decoding()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, bytes);
    QCOMPARE(MakeRAVarToAsc(url, RAVarBaseURL(0)), bytes);
}

void TestWebEmulator::bothTablesDecode()
{
    for (int code = 128; code < 256; ++code) {
        const QByteArray expected(1, char(code));
        QCOMPARE(Decoded(gRAVarCode2[code - 128].toLatin1(), 0), expected);
        QCOMPARE(Decoded(gRAVarCode[code - 128].toLatin1(), 1), expected);
        QCOMPARE(ConvertRAVarCode(gRAVarCode[code - 128].toLatin1()), "%" + QByteArray::number(code, 16).toUpper());
    }
}

void TestWebEmulator::everySingleByteRoundTrips()
{
    for (int emulator = 0; emulator < 2; ++emulator) {
        for (int byte = 0; byte < 256; ++byte) {
            const QByteArray bytes(1, char(byte));
            QCOMPARE(Decoded(MakeRAVarURL(bytes), emulator), bytes);
        }
    }
}

void TestWebEmulator::everyPairOfHighBytesRoundTrips()
{
    // Neighbouring characters must not be matched together as another item.
    for (int first = 128; first < 256; ++first) {
        QByteArray bytes;
        for (int second = 128; second < 256; ++second)
            bytes += QByteArray(1, char(first)) + char(second);
        QCOMPARE(Decoded(MakeRAVarURL(bytes), 0), bytes);
    }
}

void TestWebEmulator::randomBytesRoundTrip()
{
    QRandomGenerator random(1104);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes(random.bounded(1, 200), 0);
        for (char& byte : bytes)
            byte = char(random.bounded(256));
        const int emulator = round % 2;
        QCOMPARE(Decoded(MakeRAVarURL(bytes), emulator), bytes);
    }
}

void TestWebEmulator::textRoundTripsForBothEmulators_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("program") << QStringLiteral("10 CLS:PRINT \"\uFF71\u0181\"\n20 GOTO 10\n");
    QTest::newRow("every reserved character") << QStringLiteral("1 ?\"!#$%&'()*+,-./:;<=>?@[\\]^_`{|}~\n");
}

void TestWebEmulator::textRoundTripsForBothEmulators()
{
    QFETCH(QString, text);
    for (int emulator = 0; emulator < 2; ++emulator) {
        const QString url = QString::fromLatin1(MakeRAVarData(text, emulator, kBareType));
        QCOMPARE(MakeRAVarToAsc(url, RAVarBaseURL(emulator)), U8toASCII(text));
    }
}

void TestWebEmulator::shortcutFilesGiveTheirAddress_data()
{
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<int>("emulator");
    for (const QString& type : {kUrlType, kWeblocType, kBareType}) {
        QTest::addRow("%s, emulator 0", qPrintable(type)) << type << 0;
        QTest::addRow("%s, emulator 1", qPrintable(type)) << type << 1;
    }
}

void TestWebEmulator::shortcutFilesGiveTheirAddress()
{
    QFETCH(QString, typeName);
    QFETCH(int, emulator);
    SetRAVarBaseURLs(QStringLiteral("http://127.0.0.1:8123/app/IchigoJam"), QStringLiteral("http://127.0.0.1:8124/web"));
    const QString text = QStringLiteral("10 PRINT \"\uFF71\"\n");
    const QByteArray content = MakeRAVarData(text, emulator, typeName);
    const std::optional<QString> url = RAVarURLInShortcut(content, typeName);
    QVERIFY(url);
    QCOMPARE(*url, QString::fromLatin1(MakeRAVarData(text, emulator, kBareType)));
    QCOMPARE(MakeRAVarToAsc(*url, RAVarBaseURL(emulator)), U8toASCII(text));
    // A shortcut written on another system ends its lines with CR LF.
    QCOMPARE(RAVarURLInShortcut(QByteArray(content).replace("\n", "\r\n"), typeName), url);
}

void TestWebEmulator::foreignAddressesAreRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("typeName");
    QTest::newRow("Internet shortcut elsewhere") << QByteArray("[InternetShortcut]\nURL=https://example.com/#10%20A\n")
                                                 << kUrlType;
    QTest::newRow("property list elsewhere")
        << QByteArray("<plist><dict><key>URL</key><string>file:///etc/passwd</string></dict></plist>") << kWeblocType;
    QTest::newRow("bare text elsewhere") << QByteArray("javascript:alert(1)") << kBareType;
    QTest::newRow("empty") << QByteArray() << kBareType;
    QTest::newRow("a longer path that starts like a base")
        << QByteArray("https://ichigojam.github.io/webapp/#10%20A") << kBareType;
    QTest::newRow("a host after the base")
        << QByteArray("[InternetShortcut]\nURL=https://ichigojam.github.io/web@example.com/#1\n") << kUrlType;
}

void TestWebEmulator::foreignAddressesAreRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, typeName);
    QCOMPARE(RAVarURLInShortcut(content, typeName), std::nullopt);
}

void TestWebEmulator::loopbackBasesEndWhereTheirAddressEnds()
{
    SetRAVarBaseURLs(QStringLiteral("http://127.0.0.1:8123"), QStringLiteral("http://127.0.0.1:8124"));
    QCOMPARE(RAVarURLInShortcut("http://127.0.0.1:8123@example.com/#1", kBareType), std::nullopt);
    QCOMPARE(RAVarURLInShortcut("http://127.0.0.1:81234/#1", kBareType), std::nullopt);
    // A later, proper address in the same file is still found.
    QCOMPARE(RAVarURLInShortcut("http://127.0.0.1:8123.example.com/ http://127.0.0.1:8123/#1", kBareType),
             std::optional<QString>(QStringLiteral("http://127.0.0.1:8123/#1")));
    QCOMPARE(RAVarURLInShortcut("http://127.0.0.1:8124", kBareType),
             std::optional<QString>(QStringLiteral("http://127.0.0.1:8124")));
    QCOMPARE(RAVarURLInShortcut("http://127.0.0.1:8124/#1 javascript:alert(1)\n", kBareType),
             std::optional<QString>(QStringLiteral("http://127.0.0.1:8124/#1")));
}

HALVICK_TEST_GUILESS_MAIN(TestWebEmulator)
#include "tst_webemulator.moc"

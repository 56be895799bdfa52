// The web emulator bridge's rules without a window: which addresses may be
// shown, the site switch, the program of an address, the page scripts and
// the paced send's echo.
#include "boardtext/webemulator.h"
#include "webemu/ravarscripts.h"
#include "webemu/ravarsites.h"
#include "webemu/ravartransfer.h"
#include "testmain.h"

#include <QJsonDocument>
#include <QtTest>

namespace {
const QString kMaker = QStringLiteral("https://ichigojam.github.io/app/IchigoJam");
const QString kPublic = QStringLiteral("https://ichigojam.github.io/web");
} // namespace

// The functions under test take and return plain values, so each row is one call and one
// comparison, and neither a window nor a page is needed.
class TestRAVarRules : public QObject {
    Q_OBJECT
private slots:
    // Other bases left in place would change which addresses count as being on the two sites, so
    // they are set again before each test.
    void init() { IJPKModule::SetRAVarBaseURLs(QString(), QString()); }

    void onlyAddressesOnTheTwoSitesAreShown_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("shown");
        QTest::newRow("maker page") << kMaker + "/" << true;
        QTest::newRow("maker program") << kMaker + "/#10%20PRINT%201%0A" << true;
        // The base without a closing slash is on the site too, so a check for the base followed by
        // "/" is not enough.
        QTest::newRow("public bare base") << kPublic << true;
        QTest::newRow("public program") << kPublic + "/#1" << true;
        // This is .../website/#1: it begins with the base as text, so the base has to end at a
        // slash, a "#" or the end of the address.
        QTest::newRow("other path that starts alike") << kPublic + "site/#1" << false;
        QTest::newRow("user info trick") << kPublic + "@evil.example/#1" << false;
        QTest::newRow("other host") << QStringLiteral("https://evil.example/web/#1") << false;
        // The path /web/../other/ resolves to /other/, outside the site, although the text begins
        // with the base.
        QTest::newRow("climbs out of the site") << kPublic + "/../other/" << false;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("script") << QStringLiteral("javascript:alert(1)") << false;
        // The base stands in the query of another host's address, so finding it somewhere in the
        // text must not be enough.
        QTest::newRow("base later in the address") << "https://evil.example/?" + kPublic << false;
    }
    void onlyAddressesOnTheTwoSitesAreShown()
    {
        QFETCH(QString, url);
        QFETCH(bool, shown);
        QCOMPARE(RAVarSites::IsEmulatorAddress(url), shown);
    }

    void theSiteSwitchCarriesTheProgram_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("target");
        // Only the base is exchanged; what follows it, here "/#10%20A", moves over unchanged and
        // is not encoded again.
        QTest::newRow("public to maker") << kPublic + "/#10%20A" << kMaker << kMaker + "/#10%20A";
        QTest::newRow("maker to public") << kMaker + "/#10%20A" << kPublic << kPublic + "/#10%20A";
        QTest::newRow("same site reloads") << kMaker + "/#1" << kMaker << kMaker + "/#1";
        // When the current address is on neither site there is no program to carry, and the chosen
        // base is shown bare.
        QTest::newRow("neither site") << QStringLiteral("about:blank") << kPublic << kPublic;
    }
    void theSiteSwitchCarriesTheProgram()
    {
        QFETCH(QString, current);
        QFETCH(QString, chosen);
        QFETCH(QString, target);
        QCOMPARE(RAVarSites::SwitchTarget(current, chosen), target);
    }

    void anAddressGivesItsProgram_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("text");
        QTest::newRow("one line") << kPublic + "/#10%20PRINT%201%0A" << QStringLiteral("10 PRINT 1\n");
        // A percent sequence is decoded even where none was needed, while "+" stays a plus and
        // does not become a blank as it would in form data.
        QTest::newRow("percent 41 is A, plus stays") << kPublic + "/#%41+B" << QStringLiteral("A+B");
        QTest::newRow("empty program") << kPublic + "/#" << QString();
        // C7 B0 is UTF-8 for U+01F0, which is 496 = 240 + 256: a glyph is its board code plus 256.
        QTest::newRow("glyph of code 240") << kPublic + "/#%C7%B0" << QString(QChar(240 + 256));
    }
    void anAddressGivesItsProgram()
    {
        QFETCH(QString, address);
        QFETCH(QString, text);
        QCOMPARE(RAVarSites::ProgramText(address, kPublic), text);
    }

    void aProgramPageRoundTrips()
    {
        const QString text = QStringLiteral("10 PRINT \"A'B\"\n20 GOTO 10\n");
        const QString page = RAVarSites::ProgramPage(text, kPublic);
        QVERIFY(page.startsWith(kPublic + "/#"));
        QCOMPARE(RAVarSites::ProgramText(page, kPublic), text);
        // A base that is neither site falls back to the maker's, so the page built is on one of
        // the two sites whatever base is handed in.
        QVERIFY(RAVarSites::ProgramPage(text, QStringLiteral("https://elsewhere")).startsWith(kMaker + "/#"));
    }

    void theBoardGetsNoEmptyLinesAndOneFinalLineEnd()
    {
        // Decoded, this is "10 A", an empty line, a line holding only a CR, and "20 B" without a
        // line end. The two lines between are dropped and a final line end is added.
        QCOMPARE(RAVarSites::SendBytes(kPublic + "/#10%20A%0A%0A%0D%0A20%20B", kPublic),
                 QByteArray("10 A\n20 B\n"));
        // Even an empty program gives one line end, so a caller cannot rely on empty bytes to
        // recognise it.
        QCOMPARE(RAVarSites::SendBytes(kPublic + "/#", kPublic), QByteArray("\n"));
    }

    void scriptLiteralsAreJsonEncoded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("quote and backslash") << QStringLiteral("a'b\"c\\d");
        QTest::newRow("closing script tag") << QStringLiteral("</script><script>alert(1)</script>");
        QTest::newRow("line ends") << QStringLiteral("\n\r");
        // JSON allows U+2028 as it is in a string, but JavaScript before ES2019 takes it for a
        // line end inside a literal, so it has to be escaped.
        QTest::newRow("line separator") << QString(QChar(0x2028));
        QTest::newRow("glyph") << QString(QChar(456));
    }
    void scriptLiteralsAreJsonEncoded()
    {
        QFETCH(QString, text);
        const QString literal = RAVarScripts::Literal(text);
        QVERIFY(literal.startsWith(u'"') && literal.endsWith(u'"'));
        QVERIFY(!literal.contains(u'\n') && !literal.contains(u'\r') && !literal.contains(QChar(0x2028)));
        // A JSON document has an array or an object at its top, so the literal is wrapped in an
        // array to be parsed back.
        const QJsonDocument parsed = QJsonDocument::fromJson(("[" + literal + "]").toUtf8());
        QCOMPARE(parsed.array().at(0).toString(), text);
    }

    void importTypesTheCharacterWithoutAMark()
    {
        const QStringList scripts = RAVarScripts::Import(QByteArray(1, char(200)));
        // One character takes three scripts in a fixed order: empty the field, set the value,
        // click the import button. The click has to be last, as the page takes in what the field
        // holds at that moment.
        QCOMPARE(scripts.size(), 3);
        QCOMPARE(scripts[0], QStringLiteral("document.getElementById('program').value=\"\";"));
        // Byte 200 goes in as its glyph, 200 + 256 = 456.
        QCOMPARE(scripts[1], QStringLiteral("document.getElementById('program').value=\"") + QChar(456) + "\";");
        QCOMPARE(scripts[2], QStringLiteral("document.getElementById('btn_import').click();"));
        QVERIFY(!scripts.join(QString()).contains(QChar(0xFEFF)));
        QCOMPARE(RAVarScripts::Import("\n")[1], QStringLiteral("document.getElementById('program').value=\"\\n\";"));
        // The literal stands in double quotes, so a single quote needs no escape.
        QCOMPARE(RAVarScripts::Import("'")[1], QStringLiteral("document.getElementById('program').value=\"'\";"));
    }

    void theEchoShowsGlyphsButSpaces()
    {
        // Every character but the blank and the line end is shown as code plus 256, so "1" (49)
        // becomes 305. The line end is replaced by the text handed in.
        QCOMPARE(RAVarTransfer::ChunkDisplay("10 P\n", QStringLiteral("\r\n")),
                 QString(QChar(u'1' + 256)) + QChar(u'0' + 256) + u' ' + QChar(u'P' + 256) + "\r\n");
        // 9 of 21 is 42.86 percent, and the part after the point is cut off, not rounded. 100%
        // therefore appears only when everything is sent.
        QCOMPARE(RAVarTransfer::Percent(9, 21), QStringLiteral("42%"));
        QCOMPARE(RAVarTransfer::Percent(21, 21), QStringLiteral("100%"));
        // A total of zero must not be divided by.
        QCOMPARE(RAVarTransfer::Percent(0, 0), QStringLiteral("0%"));
    }
};

HALVICK_TEST_GUILESS_MAIN(TestRAVarRules)
#include "tst_ravarrules.moc"

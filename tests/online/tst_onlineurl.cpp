// The transfers' addresses: joined as the user sees them, built with QUrl and
// percent-encoded for curl, only http, https and ftp, no credential inside;
// the FTP target keeps a secure site secure and takes a bare site as an FTP
// host; the FlashAir card's folder and requests.

#include "online/onlineurl.h"
#include "testmain.h"

#include <QtTest>

using namespace OnlineUrl;

// The functions under test work on their arguments, except that the card's base address is a
// setting shared by the whole process. The data rows with an empty address stand for a refusal.
class TstOnlineUrl : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this after each test function and each data row, also after a failed one. The
    // empty string brings the default card address back, which theCardsRequestsAreEncoded needs
    // after the test before it has set another.
    void cleanup() { SetFlashAirBaseURL(QString()); }

    void siteAndNameJoinWithOneSlash_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("joined");
        QTest::newRow("site ends in /") << "http://h/d/" << "5.bin" << "http://h/d/5.bin";
        QTest::newRow("site without /") << "http://h/d" << "5.bin" << "http://h/d/5.bin";
        // Only a missing slash is added; slashes already there are not merged, since they may be
        // part of the site's path.
        QTest::newRow("two slashes stay") << "http://h/d//" << "5.bin" << "http://h/d//5.bin";
        // Blanks are not trimmed and do not count as empty: blank, slash and blank give three
        // characters.
        QTest::newRow("blanks are text") << " " << " " << " / ";
        // If either part is empty the result is empty, not half an address.
        QTest::newRow("no name") << "http://h/" << "" << "";
        QTest::newRow("no site") << "" << "5.bin" << "";
    }
    void siteAndNameJoinWithOneSlash()
    {
        QFETCH(QString, site);
        QFETCH(QString, name);
        QTEST(JoinText(site, name), "joined");
    }

    void downloadAddresses_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");  // empty: refused
        QTest::newRow("http folder") << "http://h/files/" << "5.bin" << "http://h/files/5.bin";
        QTest::newRow("folder without /") << "https://h/files" << "5.bin" << "https://h/files/5.bin";
        // A bare site means http for a download. The same kind of site means ftp for an upload, as
        // uploadTargets_data shows.
        QTest::newRow("no scheme is http") << "h/files/" << "5.bin" << "http://h/files/5.bin";
        QTest::newRow("ftp") << "ftp://h:2121/x/" << "5.bin" << "ftp://h:2121/x/5.bin";
        // The name is one piece of the path. Left as they are, ? would start a query, # a fragment
        // and % an escape, and the server would be asked for another file.
        QTest::newRow("query and fragment characters are the name's")
            << "http://h/" << "a b?c#d%.bin" << "http://h/a%20b%3Fc%23d%25.bin";
        // Each of the three characters takes three bytes in UTF-8, which makes nine escapes.
        QTest::newRow("non-ASCII as UTF-8") << "http://h/" << "ゲーム.txt"
                                            << "http://h/%E3%82%B2%E3%83%BC%E3%83%A0.txt";
        // curl can read local files through this scheme, so the list of allowed schemes has to
        // keep it out.
        QTest::newRow("file scheme refused") << "file:///etc/" << "passwd" << "";
        QTest::newRow("other scheme refused") << "scp://h/" << "5.bin" << "";
        QTest::newRow("credentials in the site refused") << "http://u:p@h/" << "5.bin" << "";
        // Three slashes leave the host empty, with /x/ as the path.
        QTest::newRow("no host refused") << "http:///x/" << "5.bin" << "";
        QTest::newRow("no name refused") << "http://h/" << "" << "";
    }
    void downloadAddresses()
    {
        QFETCH(QString, site);
        QFETCH(QString, name);
        QFETCH(QString, url);
        const Built built = DownloadUrl(site, name);
        // The result must agree with the row on whether the address is accepted; a refusal must
        // also bring a text that can be shown.
        QCOMPARE(built.ok(), !url.isEmpty());
        if (built.ok())
            QCOMPARE(built.url.toString(QUrl::FullyEncoded), url);
        else
            QVERIFY(!built.error.isEmpty());
    }

    void uploadTargets_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("url");  // empty: refused
        QTest::addColumn<bool>("tls");
        QTest::newRow("http becomes ftp") << "http://h/d/" << "ftp://h/d/5.bin" << false;
        // The scheme turns into ftp just as for http, so the address alone no longer tells that
        // the site was secure. The separate flag carries that on.
        QTest::newRow("https keeps TLS") << "https://h/d/" << "ftp://h/d/5.bin" << true;
        QTest::newRow("ftp stays") << "ftp://127.0.0.1:2121/d" << "ftp://127.0.0.1:2121/d/5.bin" << false;
        QTest::newRow("a bare site is an FTP host") << "h.example/d/" << "ftp://h.example/d/5.bin" << false;
        QTest::newRow("credentials refused") << "ftp://u:p@h/" << "" << false;
        QTest::newRow("sftp refused") << "sftp://h/" << "" << false;
    }
    void uploadTargets()
    {
        QFETCH(QString, site);
        QFETCH(QString, url);
        const Built built = UploadUrl(site, "5.bin");
        QCOMPARE(built.ok(), !url.isEmpty());
        // A refused site ends here, so the tls value in the refusal rows is not looked at.
        if (built.ok()) {
            QCOMPARE(built.url.toString(QUrl::FullyEncoded), url);
            QTEST(built.tlsRequired, "tls");
        }
    }

    void theCardsFolderComesFromTheSite_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("folder");
        // The card's root is the empty string, not a slash.
        QTest::newRow("the card itself") << "http://flashair/" << "";
        // The folder keeps its leading slash and loses the one at the end.
        QTest::newRow("a folder") << "http://flashair/files/" << "/files";
        QTest::newRow("letter case aside") << "HTTP://FlashAir/a/b/" << "/a/b";
        // A site that is not the card keeps its scheme and host and loses just the slash at the
        // end.
        QTest::newRow("not the card") << "http://other/x/" << "http://other/x";
    }
    void theCardsFolderComesFromTheSite()
    {
        QFETCH(QString, site);
        QTEST(FlashAirFolder(site), "folder");
    }

    void theCardIsKnownByItsAddress()
    {
        QVERIFY(IsFlashAirSite("http://flashair/files/"));
        QVERIFY(IsFlashAirSite("HTTP://FLASHAIR/"));
        // Without the slash after the host the address does not count as the card.
        QVERIFY(!IsFlashAirSite("http://flashair"));
        QVERIFY(!IsFlashAirSite("http://sendrel.net/"));
        SetFlashAirBaseURL("http://127.0.0.1:8000/");
        QVERIFY(IsFlashAirSite("http://127.0.0.1:8000/x/"));
        QVERIFY(!IsFlashAirSite("http://flashair/"));
    }

    void theCardsRequestsAreEncoded()
    {
        // The slashes of the folder stay readable, while the blank and the & are escaped. A bare &
        // would end the value and start a second parameter.
        QCOMPARE(FlashAirRequest("UPDIR", "/my files/a&b").toString(QUrl::FullyEncoded),
                 QStringLiteral("http://flashair/upload.cgi?UPDIR=/my%20files/a%26b"));
        QCOMPARE(FlashAirRequest("FTIME", "0x00210000").toString(QUrl::FullyEncoded),
                 QStringLiteral("http://flashair/upload.cgi?FTIME=0x00210000"));
        QCOMPARE(FlashAirUploadCgi().toString(), QStringLiteral("http://flashair/upload.cgi"));
    }
};

HALVICK_TEST_GUILESS_MAIN(TstOnlineUrl)
#include "tst_onlineurl.moc"

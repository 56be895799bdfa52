// curl's arguments and configuration: fixed options on the command line,
// every outside text in the configuration, escaped so it stays one value;
// HTTP errors fail, redirects go only to http and https; the progress meter,
// curl's error line, web-page answers and the card's answers are read right;
// only the card's own success answer counts as one; a transfer stopped by
// one of its bounds says which.

#include "online/curlcommand.h"
#include "testmain.h"

#include <QtTest>

using namespace CurlCommand;

// Checks the pure functions of CurlCommand and CurlLimits by their return values, without starting
// curl. A test with a _data partner runs once for each row there, and QTEST compares with the
// row's column of the given name.
class TstCurlCommand : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a raw value and the exact configuration line it must become. curl reads the
    // configuration line by line, so a raw line end or quote inside a value would end it early.
    void configValuesStayOneValue_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("plain") << "u:p" << QByteArray("user = \"u:p\"\n");
        QTest::newRow("quote and backslash") << "a\"b\\c" << QByteArray("user = \"a\\\"b\\\\c\"\n");
        // The line end becomes the two characters \n and each inner quote gets a backslash, so the
        // text that looks like a url option stays inside the user value.
        QTest::newRow("a line end cannot add an option")
            << "p\nurl = \"http://evil/\"" << QByteArray("user = \"p\\nurl = \\\"http://evil/\\\"\"\n");
        // The literal is split because "\x01b" would be read as the single character 0x1B.
        QTest::newRow("other control characters dropped") << QString("a\x01" "b") << QByteArray("user = \"ab\"\n");
        QTest::newRow("UTF-8") << "ü" << QByteArray("user = \"\xC3\xBC\"\n");
    }
    void configValuesStayOneValue()
    {
        QFETCH(QString, value);
        QTEST(ConfigLine("user", value), "line");
    }

    // Half a proxy setting counts as none: with the host or the port empty the result is empty,
    // not "proxy.example:" or ":8080".
    void theProxyNeedsBothAddressAndPort()
    {
        QCOMPARE(Proxy("proxy.example", "8080"), QStringLiteral("proxy.example:8080"));
        QVERIFY(Proxy("proxy.example", "").isEmpty());
        QVERIFY(Proxy("", "8080").isEmpty());
    }

    void aDownloadFailsOnHttpErrorsAndRedirectsOnlyToTheWeb()
    {
        // The space tells the two places apart: the address in the configuration carries it as
        // %20, while the output path is a single argument and keeps it as it is.
        const Job job = Download(QUrl("http://h/a b.bin"), "/tmp/x/a b.bin", "proxy.example:8080");
        const QStringList& args = job.arguments;
        // Without --fail curl would save the server's error page as the download and end with 0.
        QVERIFY(args.contains("--fail"));
        // The leading "=" allows only the schemes listed. The first address may be ftp, but a
        // redirect may lead only to http or https.
        QCOMPARE(args.at(args.indexOf("--proto-redir") + 1), QStringLiteral("=http,https"));
        QCOMPARE(args.at(args.indexOf("--proto") + 1), QStringLiteral("=http,https,ftp"));
        QCOMPARE(args.at(args.indexOf("--output") + 1), QStringLiteral("/tmp/x/a b.bin"));
        // "-" makes curl read the configuration from its standard input, so whoever starts the job
        // has to write job.config there.
        QCOMPARE(args.mid(args.indexOf("--config"), 2), (QStringList{"--config", "-"}));
        QVERIFY(!args.join(' ').contains("http://h"));
        QVERIFY(!args.join(' ').contains("proxy.example"));
        QVERIFY(job.config.contains("url = \"http://h/a%20b.bin\"\n"));
        QVERIFY(job.config.contains("proxy = \"proxy.example:8080\"\n"));
        // Without a proxy, noproxy "*" makes curl ignore proxy variables in the environment too,
        // so the result does not depend on the user's session.
        QVERIFY(Download(QUrl("http://h/"), "/tmp/f", QString()).config.contains("noproxy = \"*\""));
    }

    // Other processes can read a command line, so the account may appear only in job.config. The
    // local file's path may stay among the arguments.
    void theFtpAccountGoesOnlyIntoTheConfiguration()
    {
        const Job job = FtpUpload(QUrl("ftp://h/d/5.bin"), false, "/home/u/prog.txt", "user", "s3cret!", QString());
        QVERIFY(!job.arguments.join(' ').contains("s3cret"));
        QVERIFY(!job.arguments.join(' ').contains("user"));
        QVERIFY(!job.arguments.contains("--ssl-reqd"));
        QCOMPARE(job.arguments.at(job.arguments.indexOf("--upload-file") + 1), QStringLiteral("/home/u/prog.txt"));
        QCOMPARE(job.arguments.at(job.arguments.indexOf("--proto") + 1), QStringLiteral("=ftp"));
        QVERIFY(job.arguments.contains("--ftp-create-dirs"));
        QVERIFY(job.config.contains("user = \"user:s3cret!\"\n"));
        // A user without a password is sent with an empty one, so curl
        // never waits for one on a terminal that is not there.
        QVERIFY(FtpUpload(QUrl("ftp://h/"), false, "/f", "user", "", QString()).config.contains("user = \"user:\"\n"));
        // A password without a user is dropped altogether: no user line is written, not even one
        // like "user = \":pw\"".
        QVERIFY(!FtpUpload(QUrl("ftp://h/"), false, "/f", "", "pw", QString()).config.contains("user"));
        // The second argument of FtpUpload asks for encryption; with --ssl-reqd curl fails rather
        // than go on in plain text.
        QVERIFY(FtpUpload(QUrl("ftp://h/"), true, "/f", "", "", QString()).arguments.contains("--ssl-reqd"));
    }

    // The card's requests pass no proxy and carry no account. Commands are sent with -G, as GET
    // requests, while the file goes as a form and so must not have that option.
    void theCardsRequestsUseNoProxyAndNoAccount()
    {
        const Job get = FlashAirCommand(QUrl("http://flashair/upload.cgi?WRITEPROTECT=ON"));
        QVERIFY(get.arguments.contains("-G"));
        QVERIFY(get.arguments.contains("--fail"));
        QCOMPARE(get.arguments.at(get.arguments.indexOf("--max-time") + 1), QString::number(kFlashAirTimeoutSeconds));
        QVERIFY(get.config.contains("noproxy = \"*\""));
        QVERIFY(!get.config.contains("user"));
        const Job file = FlashAirFile(QUrl("http://flashair/upload.cgi"), "/tmp/a \"b\".txt", "7.txt");
        QVERIFY(!file.arguments.contains("-G"));
        // The path is escaped twice, once as a quoted form value and once as a configuration
        // value. The quote before b first becomes \" and then \\\", which this literal has to
        // escape once more for C++.
        const QByteArray form = "form = \"file=@\\\"/tmp/a \\\\\\\"b\\\\\\\".txt\\\";filename=\\\"7.txt\\\"\"";
        QVERIFY2(file.config.contains(form), file.config.constData());
    }

    // curl redraws its meter after a carriage return, so that character separates lines here as a
    // line feed does. A chunk whose last line is empty or does not begin with a number gives 0.
    void theProgressIsTheLastLinesFirstColumn_data()
    {
        QTest::addColumn<QString>("chunk");
        QTest::addColumn<int>("percent");
        QTest::newRow("meter line after CR") << "\r 45 1000k   45  450k    0     0  12345      0" << 45;
        // The 45 is followed by a line end, so the last line is empty and the result is 0, not 45.
        QTest::newRow("ends with CR LF") << " 45 1000k\r\n" << 0;
        QTest::newRow("ends with LF") << "100 10\n" << 0;
        QTest::newRow("error line") << "curl: (7) Failed to connect" << 0;
        QTest::newRow("two lines, the last counts") << "\r 10 x\r 99 x" << 99;
        QTest::newRow("empty") << "" << 0;
    }
    void theProgressIsTheLastLinesFirstColumn()
    {
        QFETCH(QString, chunk);
        QTEST(Progress(chunk), "percent");
    }

    void curlsOwnErrorLineExplainsAFailure()
    {
        // The error follows the meter's last redraw after a bare carriage return. Splitting at
        // line feeds alone would leave "  0 0" in front of it.
        QCOMPARE(ErrorLine("  % Total\r\n\r  0 0\rcurl: (22) The requested URL returned error: 404\n"),
                 QStringLiteral("curl: (22) The requested URL returned error: 404"));
        QVERIFY(ErrorLine("\r 45 1000k").isEmpty());
    }

    // Either sign is enough: an HTML content type, whatever the bytes are, or HTML at the start of
    // the bytes, whatever the type is.
    void webPagesAreKnown_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("html");
        QTest::newRow("html type") << QByteArray("text/html; charset=utf-8") << QByteArray("10 PRINT") << true;
        QTest::newRow("xhtml type") << QByteArray("application/xhtml+xml") << QByteArray() << true;
        // A UTF-8 byte order mark and blanks before the doctype are skipped, and the missing type
        // does not matter.
        QTest::newRow("doctype without a type") << QByteArray() << QByteArray("\xEF\xBB\xBF  <!DOCTYPE html>") << true;
        QTest::newRow("html element") << QByteArray("text/plain") << QByteArray("\n<HTML><body>") << true;
        // A tag further on does not count, or a BASIC program that prints HTML would be rejected.
        QTest::newRow("a program") << QByteArray("text/plain") << QByteArray("10 PRINT \"<html>\"") << false;
        // The length is given because the first byte is zero; without it the array would be empty.
        QTest::newRow("a memory image") << QByteArray("application/octet-stream") << QByteArray("\x00\x01", 2) << false;
    }
    void webPagesAreKnown()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, head);
        QTEST(LooksLikeHtml(type, head), "html");
    }

    // The answer, or the text of a page's body, has to be the word alone, in either case and with
    // blanks around it allowed. Searching for "success" would accept "unsuccessful" as well.
    void theCardsAnswerIsChecked_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("ok");
        QTest::newRow("a command's success") << QByteArray("SUCCESS") << true;
        QTest::newRow("a command's success with a line end") << QByteArray("SUCCESS\r\n") << true;
        QTest::newRow("the upload's page") << QByteArray("<html><body>Success</body></html>") << true;
        QTest::newRow("the upload's page with its head")
            << QByteArray("<html><head><title>FlashAir</title></head><BODY bgcolor=\"white\">\nSuccess\n</BODY></html>")
            << true;
        QTest::newRow("an error") << QByteArray("ERROR") << false;
        QTest::newRow("nothing") << QByteArray("") << false;
        QTest::newRow("unsuccessful") << QByteArray("Upload unsuccessful") << false;
        QTest::newRow("a page saying unsuccessful") << QByteArray("<html><body>Upload unsuccessful</body></html>") << false;
        QTest::newRow("success as part of a sentence") << QByteArray("SUCCESS is not what happened") << false;
        // The title says Success but the body says Error, and the body decides.
        QTest::newRow("a page titled Success")
            << QByteArray("<html><head><title>Success</title></head><body>Error</body></html>") << false;
    }
    void theCardsAnswerIsChecked()
    {
        QFETCH(QByteArray, answer);
        QTEST(FlashAirAnswerOk(answer), "ok");
    }

    // The rows go with the limits in the test below: 1 MiB, 7 seconds without data and 90 seconds
    // overall. The connection bound is left at its default, which the rows expect to be 10
    // seconds.
    void aStoppedTransferSaysWhichBoundTripped_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("elapsedMs");
        QTest::addColumn<QString>("says");
        QTest::newRow("too large")
            << 63 << "curl: (63) Maximum file size exceeded" << 100 << "larger than 1 MiB";
        // Code 63 decides even though curl's line speaks of error 23.
        QTest::newRow("too large, curl's write refused")
            << 63 << "curl: (23) Failure writing output to destination" << 100 << "larger than 1 MiB";
        QTest::newRow("stalled")
            << 28 << "curl: (28) Operation too slow. Less than 1 bytes/sec transferred the last 7 seconds"
            << 7100 << "Nothing was transferred for 7 seconds";
        QTest::newRow("overall")
            << 28 << "curl: (28) Operation timed out after 90001 milliseconds with 5 bytes received" << 90100
            << "longer than 90 seconds";
        QTest::newRow("a connection that timed out")
            << 28 << "curl: (28) Connection timed out after 10001 milliseconds" << 10100
            << "not made within 10 seconds";
        QTest::newRow("a connection never taken")
            << 28 << "curl: (28) Failed to connect to 127.0.0.1 port 1 after 10001 ms: Timeout was reached" << 10100
            << "not made within 10 seconds";
        // The wording is the same as in the "overall" row. No bytes and 10100 ms, past 10 seconds
        // but short of 90, point to the connection; the next such row, at 90100 ms, points to the
        // overall bound.
        QTest::newRow("an FTP login never answered")
            << 28 << "curl: (28) Operation timed out after 10001 milliseconds with 0 bytes received" << 10100
            << "not made within 10 seconds";
        QTest::newRow("an FTP login never answered past the overall bound")
            << 28 << "curl: (28) Operation timed out after 90001 milliseconds with 0 bytes received" << 90100
            << "longer than 90 seconds";
        // 20 seconds without words that fit a bound: naming one would be a guess, so curl's line
        // is kept.
        QTest::newRow("another time-out keeps curl's words")
            << 28 << "curl: (28) server response timeout" << 20000 << "curl: (28) server response timeout";
        QTest::newRow("another failure keeps curl's words")
            << 7 << "curl: (7) Failed to connect" << 100 << "curl: (7) Failed to connect";
    }
    void aStoppedTransferSaysWhichBoundTripped()
    {
        QFETCH(int, code);
        QFETCH(QString, line);
        QFETCH(int, elapsedMs);
        QFETCH(QString, says);
        const QString explanation = CurlLimits::Explain(code, line, {1024 * 1024, 7, 90}, elapsedMs);
        QVERIFY2(explanation.contains(says), qPrintable(explanation));
    }

    // The output is the response code, a space and the content type. The type may be empty or hold
    // spaces of its own, so only the first space separates.
    void aDownloadsAnswerIsRead_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("responseCode");
        QTest::addColumn<QByteArray>("contentType");
        QTest::newRow("a program") << QByteArray("200 text/plain") << 200 << QByteArray("text/plain");
        QTest::newRow("a type with parameters")
            << QByteArray("200 text/html; charset=utf-8") << 200 << QByteArray("text/html; charset=utf-8");
        QTest::newRow("no type") << QByteArray("302 ") << 302 << QByteArray();
        QTest::newRow("an FTP download") << QByteArray("226 ") << 226 << QByteArray();
        // curl that ended without output gives code 0 and no type.
        QTest::newRow("nothing") << QByteArray() << 0 << QByteArray();
    }
    void aDownloadsAnswerIsRead()
    {
        QFETCH(QByteArray, output);
        const DownloadAnswer answer = ReadDownloadAnswer(output);
        QTEST(answer.responseCode, "responseCode");
        QTEST(answer.contentType, "contentType");
    }
};

HALVICK_TEST_GUILESS_MAIN(TstCurlCommand)
#include "tst_curlcommand.moc"

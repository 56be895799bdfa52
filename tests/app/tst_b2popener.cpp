// Opening machine-code windows, and URLs made fit for other programs.
#include "app/b2popener.h"
#include "prefs/preferclass.h"
#include "hangguard.h"
#include "recordingmessageservice.h"
#include "services/encodeurl.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One call of the window opener as the test saw it, so a test can check both what was opened and
// how often.
struct Opened {
    QString source;
    QString file;
};

} // namespace

// Tests the opener and the URL encoder without showing a window or a dialog: a recording opener
// stands in for the window, and a RecordingMessageService in each opener test collects messages
// and file dialogs.
class TestB2POpener : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newWindowAlwaysWarns();
    void openGivenFile();
    void openAsksForSourceFiles();
    void openAsksInTheProgramFolder();
    void cancelledOrUnreadableOpensNothing();
    void encodeURL_data();
    void encodeURL();

private:
    // Filled by the opener set in init(), in call order, so index 1 is the second window of the
    // same test.
    QList<Opened> mOpened;
    QTemporaryDir mDir;
};

void TestB2POpener::initTestCase() { TestEnvironment::UseCleanStandardPaths(); }

// Qt Test runs this before each test function and each data row, so no test sees windows recorded
// by another.
void TestB2POpener::init()
{
    mOpened.clear();
    // The lambda captures this and appends to mOpened, so it must not stay registered once the
    // test object is gone; cleanup() takes it out.
    AppModule::SetB2PWindowOpener([this](const QString& source, const QString& file) { mOpened.append({source, file}); });
}

// Runs even when a QVERIFY has returned early from a test, which is why the global state is reset
// here and not at the end of the tests.
void TestB2POpener::cleanup()
{
    AppModule::SetB2PWindowOpener({});
    // openAsksInTheProgramFolder() points gPref at a local object that is destroyed when the test
    // returns; leaving it set would hand a dangling pointer to the next test.
    AppModule::gPref = nullptr;
}

void TestB2POpener::newWindowAlwaysWarns()
{
    RecordingMessageService rec;
    AppModule::NewB2P();
    AppModule::NewB2P();
    QCOMPARE(mOpened.size(), 2);
    // A new window starts with no source and no file name, which sets it apart from one opened on
    // a file.
    QVERIFY(mOpened[0].source.isEmpty() && mOpened[0].file.isEmpty());
    QCOMPARE(rec.beeps, 2);
    QCOMPARE(rec.messages.size(), 2);
    QVERIFY(rec.messages[1].message.startsWith(QStringLiteral("ハンドアッセンブラに関して")));
    QVERIFY(rec.messages[1].message.endsWith(QStringLiteral("現在、対応版開発中です...")));

    // The warning does not depend on an opener being set: with none, the third call still adds a
    // third message.
    AppModule::SetB2PWindowOpener({});
    AppModule::NewB2P();
    QCOMPARE(rec.messages.size(), 3);
}

void TestB2POpener::openGivenFile()
{
    RecordingMessageService rec;
    // The name has two dots, and the whole path must still reach the opener unchanged.
    const QString path = mDir.filePath(QStringLiteral("blink.v2.c"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The three escaped bytes are U+3042 in UTF-8, so the comparison below holds only if the file
    // is read as UTF-8.
    file.write("int main() { /* \xE3\x81\x82 */ }\n");
    file.close();
    QVERIFY(AppModule::OpenB2P(path));
    QCOMPARE(mOpened.size(), 1);
    QCOMPARE(mOpened[0].source, QStringLiteral("int main() { /* \u3042 */ }\n"));
    QCOMPARE(mOpened[0].file, path);
    // A path given by the caller must be used directly, without asking the user.
    QVERIFY(rec.fileDialogs.isEmpty());

    // An empty file is a success with empty text, not a read failure. QCOMPARE treats a null and
    // an empty QString as equal, so either passes.
    const QString empty = mDir.filePath(QStringLiteral("empty.ias"));
    QFile emptyFile(empty);
    QVERIFY(emptyFile.open(QIODevice::WriteOnly));
    emptyFile.close();
    QVERIFY(AppModule::OpenB2P(empty));
    QCOMPARE(mOpened[1].source, QString());
}

void TestB2POpener::openAsksForSourceFiles()
{
    RecordingMessageService rec;
    // No choice is queued and the result is ignored; only the dialog's set-up matters here.
    AppModule::OpenB2P();
    QCOMPARE(rec.fileDialogs.size(), 1);
    QCOMPARE(rec.fileDialogs[0].title, QStringLiteral("Select a Souece code file..."));
    QCOMPARE(rec.fileDialogs[0].filters,
             (QStringList{QStringLiteral("CFILE (*.c *.C)"), QStringLiteral("AFILE (*.ias *.IAS)")}));
    // gPref is null in this test, so the dialog falls back to the documents folder.
    QCOMPARE(rec.fileDialogs[0].startFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void TestB2POpener::openAsksInTheProgramFolder()
{
    RecordingMessageService rec;
    PreferClass pref;
    pref.mDATAFolder = mDir.path();
    AppModule::gPref = &pref;
    const QString path = mDir.filePath(QStringLiteral("chosen.c"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    // The answer has to be queued before OpenB2P() runs, because the dialog is asked for and
    // answered within that call.
    rec.openChoices.enqueue({path, {}});
    QVERIFY(AppModule::OpenB2P());
    QCOMPARE(rec.fileDialogs[0].folder, mDir.path());
    QCOMPARE(mOpened.size(), 1);
    QCOMPARE(mOpened[0].file, path);
}

void TestB2POpener::cancelledOrUnreadableOpensNothing()
{
    RecordingMessageService rec;
    // Starts with text so that the check after the cancelled call proves the error is cleared, not
    // merely left alone.
    QString error = QStringLiteral("stale");
    QVERIFY(!AppModule::OpenB2P(QString(), &error));
    QVERIFY(error.isEmpty());  // cancelled: nothing to tell
    QVERIFY(!AppModule::OpenB2P(mDir.filePath(QStringLiteral("missing.c")), &error));
    QVERIFY2(error.contains("missing.c"), qPrintable(error));
    QVERIFY(!AppModule::OpenB2P(mDir.path(), &error));
    QVERIFY2(error.contains("folder"), qPrintable(error));
    const QString pipe = mDir.filePath(QStringLiteral("pipe.c"));
    QVERIFY(TestFiles::MakeFifo(pipe));
    {
        // Opening a pipe for reading can wait forever when nobody writes to it, so the guard's
        // scope covers just this call.
        HangGuard guard;
        QVERIFY(!AppModule::OpenB2P(pipe, &error));
    }
    QVERIFY2(error.contains("not a regular file"), qPrintable(error));
    // Covers all four attempts above: cancelled, missing, folder and pipe.
    QVERIFY(mOpened.isEmpty());
    QVERIFY(rec.messages.isEmpty());  // the caller tells the user
}

void TestB2POpener::encodeURL_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("plain stays") << QStringLiteral("http://sendrel.net/files/list.txt")
                                 << QStringLiteral("http://sendrel.net/files/list.txt");
    QTest::newRow("blanks") << QStringLiteral("ftp://host/my programs/a b.txt")
                            << QStringLiteral("ftp://host/my%20programs/a%20b.txt");
    // Each character becomes its UTF-8 bytes, one escape per byte: U+30B2 gives %E3%82%B2.
    QTest::newRow("Japanese") << QStringLiteral("http://host/\u30B2\u30FC\u30E0.txt")
                              << QStringLiteral("http://host/%E3%82%B2%E3%83%BC%E3%83%A0.txt");
    QTest::newRow("escapes stay as they are") << QStringLiteral("http://host/a%20b.txt")
                                              << QStringLiteral("http://host/a%20b.txt");
    QTest::newRow("characters no URL carries bare") << QStringLiteral("http://host/a\"b<c>.txt")
                                                    << QStringLiteral("http://host/a%22b%3Cc%3E.txt");
    QTest::newRow("query kept") << QStringLiteral("http://flashair/upload.cgi?WRITEPROTECT=ON&UPDIR=/a b")
                                << QStringLiteral("http://flashair/upload.cgi?WRITEPROTECT=ON&UPDIR=/a%20b");
    // The sign is followed by ".t", not two hex digits, so it is no escape and becomes %25 itself.
    QTest::newRow("a lone percent sign") << QStringLiteral("http://host/100%.txt")
                                         << QStringLiteral("http://host/100%25.txt");
    // Only one digit follows the sign, so it is encoded too; the result reads as %25 followed by a
    // plain 4.
    QTest::newRow("percent and one digit at the end") << QStringLiteral("http://host/a%4")
                                                      << QStringLiteral("http://host/a%254");
    // No URL parser takes these; they are still encoded, never emptied.
    QTest::newRow("blank in the host") << QStringLiteral("http://exa mple.com/a b")
                                       << QStringLiteral("http://exa%20mple.com/a%20b");
    QTest::newRow("at sign in a password") << QStringLiteral("ftp://user:p@ss@host/a b")
                                           << QStringLiteral("ftp://user:p@ss@host/a%20b");
    QTest::newRow("controls and backslash") << QStringLiteral("http://host/a\\b\tc")
                                            << QStringLiteral("http://host/a%5Cb%09c");
    QTest::newRow("empty") << QString() << QString();
}

void TestB2POpener::encodeURL()
{
    QFETCH(QString, url);
    QFETCH(QString, encoded);
    QCOMPARE(AppModule::MyEncodeURL(url), encoded);
    // Encoding twice must change nothing more: "100%.txt" becomes "100%25.txt", whose %25 is then
    // a valid escape and stays.
    QCOMPARE(AppModule::MyEncodeURL(encoded), encoded);
}

HALVICK_TEST_MAIN(TestB2POpener)
#include "tst_b2popener.moc"

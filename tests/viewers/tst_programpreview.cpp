// What the program list previews for each kind of file, and that a file it
// cannot read (gone, unreadable, a pipe, huge, no picture) empties the preview
// instead of holding the window up.

#include "boardtext/memorystack.h"
#include "boardtext/programimage.h"
#include "hangguard.h"
#include "noreadaccess.h"
#include "recordingmessageservice.h"
#include "testfiles.h"
#include "viewers/programpreview.h"
#include "testmain.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace ProgramPreview;

namespace {

// Turns a listing into the memory image the board would hold, so a test can write a file that
// contains an image where another contains plain text.
QByteArray Image(const QByteArray& program)
{
    return IJPKModule::ConvertBasicToMem(program).image;
}

// Encodes the picture in memory, ready to be passed to Write. The fill matters because a QImage
// made from a size and a format starts with undefined pixels.
QByteArray Png(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Each test writes a file into mTemp, passes its path to Make and checks the fields of the Preview
// that comes back. The second argument of Make is the preference that .bas files hold text; false
// means they are taken for memory images.
class TestProgramPreview : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again for each data row, so files written
    // for one row are gone in the next.
    void init();
    void programTextEndsWithOneLineEnd_data();
    void programTextEndsWithOneLineEnd();
    void basFollowsTheTextPreference();
    void aPreviewShowsWhatTheBytesHoldAndAsksNothing();
    void binShowsTheLastImageOrNothingWhenBasIsText();
    void sourcesShowAsReadInTheSystemFont();
    void latteAndShortcutFilesTakeTheirFonts();
    void pagesAndPicturesClearTheTarget();
    void unreadableFilesEmptyThePreview();
    void pipesAndHugeFilesAreRefusedAtOnce();
    void boardBytesTextHasOneCharacterPerBoardCode_data();
    void boardBytesTextHasOneCharacterPerBoardCode();

private:
    // Returns the path so that a call can be nested inside Make. A failed write ends the run with
    // qFatal, because the plain return inside QVERIFY does not fit a function that returns a
    // string.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(mTemp->path()).filePath(name);
        if (!TestFiles::WriteAll(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // Owns the test's folder. Assigning a new one in init destroys the previous QTemporaryDir,
    // which removes its folder and the files in it.
    std::unique_ptr<QTemporaryDir> mTemp;
};

void TestProgramPreview::init()
{
    // Readable by all, so a test that reads as another user reaches its files.
    mTemp = std::make_unique<QTemporaryDir>();
    // QTemporaryDir creates its folder for the owner alone on Unix. Another user needs the execute
    // bit on the folder to reach a file in it, whatever the file's own permissions are.
    QVERIFY(QFile::setPermissions(mTemp->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                     | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                     | QFileDevice::ExeOther));
}

void TestProgramPreview::programTextEndsWithOneLineEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    // Even a file without a single byte previews as one line end.
    QTest::newRow("empty") << QByteArray() << "\n";
    QTest::newRow("final LF") << QByteArray("10 PRINT 1\n") << "10 PRINT 1\n";
    QTest::newRow("no final LF") << QByteArray("10 PRINT 1") << "10 PRINT 1\n";
    // Both CR LF pairs become LF, and the final one counts as the line end, so no second one is
    // added.
    QTest::newRow("CR LF") << QByteArray("10 A=1\r\n20 B=2\r\n") << "10 A=1\n20 B=2\n";
}

void TestProgramPreview::programTextEndsWithOneLineEnd()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    const Preview preview = Make(Write(QStringLiteral("prog.TxT"), bytes), false);
    QCOMPARE(preview.view, View::Text);
    QVERIFY(!preview.failed);
    QCOMPARE(preview.text, shown);
    QCOMPARE(preview.font, FontRole::IchigoJam);
    QVERIFY(preview.setsTarget && preview.openEnabled && preview.stackEnabled && preview.saveEnabled);
}

void TestProgramPreview::basFollowsTheTextPreference()
{
    const QString path = Write(QStringLiteral("old.bas"), Image("10 PRINT 1\n"));
    const Preview asImage = Make(path, false);
    QCOMPARE(asImage.view, View::Text);
    QCOMPARE(asImage.text, QStringLiteral("10 PRINT 1\n"));

    // The same ending under the other preference: the bytes are taken as text, and the missing
    // line end is added, so "20 ? 2" becomes "20 ? 2\n".
    const QString text = Write(QStringLiteral("new.BAS"), "20 ? 2");
    QCOMPARE(Make(text, true).text, QStringLiteral("20 ? 2\n"));
}

// A text named .bas previews as the text it is, and UTF-8 without a mark as
// UTF-8, without a question: Open asks.
void TestProgramPreview::aPreviewShowsWhatTheBytesHoldAndAsksNothing()
{
    // It is not handed to Make, but has to exist before the calls so that a question asked during
    // a preview would be recorded for the check at the end.
    RecordingMessageService messages;
    QCOMPARE(Make(Write(QStringLiteral("hello.bas"), "10 PRINT \"HELLO\"\n"), false).text,
             QStringLiteral("10 PRINT \"HELLO\"\n"));
    // The half-width kana U+FF72 is written as UTF-8 without a mark and comes back as the display
    // glyph U+01B2, whose low byte B2 is its board code.
    QCOMPARE(Make(Write(QStringLiteral("kana.txt"), u"10 ?\"ｲ\"\n"_qs.toUtf8()), false).text,
             QStringLiteral("10 ?\"\u01B2\"\n"));
    QVERIFY(messages.messages.isEmpty());
}

void TestProgramPreview::binShowsTheLastImageOrNothingWhenBasIsText()
{
    // The first program given to BuildStack is slot 0, and slot 0 lies at the end of the file. The
    // last image is therefore "10 PRINT 1", although it is named first here.
    const QString path = Write(QStringLiteral("stack.BIN"),
                               MemoryStack::BuildStack({Image("10 PRINT 1\n"), Image("20 PRINT 2\n")}));
    QCOMPARE(Make(path, false).text, QStringLiteral("10 PRINT 1\n"));
    const Preview untouched = Make(path, true);
    // Unchanged is an outcome of its own, neither a shown text nor a failure: with .bas as text, a
    // .bin file leaves the target unset and reports no error.
    QCOMPARE(untouched.view, View::Unchanged);
    QVERIFY(!untouched.failed && !untouched.setsTarget);
}

void TestProgramPreview::sourcesShowAsReadInTheSystemFont()
{
    const Preview preview = Make(Write(QStringLiteral("main.C"), "int main() {}\r\n"), false);
    QCOMPARE(preview.view, View::Text);
    // Source text keeps its CR LF and gains no final line end, unlike the program text tested
    // above.
    QCOMPARE(preview.text, QStringLiteral("int main() {}\r\n"));
    QCOMPARE(preview.font, FontRole::System);
    QVERIFY(preview.openEnabled && preview.stackEnabled && !preview.saveEnabled);
    QCOMPARE(Make(Write(QStringLiteral("x.IAS"), "nop"), false).font, FontRole::System);
}

void TestProgramPreview::latteAndShortcutFilesTakeTheirFonts()
{
    const Preview latte = Make(Write(QStringLiteral("led.js"), "LED 1\n"), false);
    QCOMPARE(latte.font, FontRole::IchigoLatte);
    QCOMPARE(latte.text, QStringLiteral("LED 1\n"));
    QVERIFY(!latte.saveEnabled && latte.openEnabled);

    const QByteArray shortcut = "[InternetShortcut]\r\nURL=https://example.org/\r\n";
    const Preview url = Make(Write(QStringLiteral("site.url"), shortcut), false);
    // A shortcut keeps its CR LF as well, yet it shares the font of program text and can be saved,
    // which the .js file cannot.
    QCOMPARE(url.text, QString::fromUtf8(shortcut));
    QCOMPARE(url.font, FontRole::IchigoJam);
    QVERIFY(url.saveEnabled);
}

void TestProgramPreview::pagesAndPicturesClearTheTarget()
{
    // A .htm file previews as a page even though the program list does not offer that ending.
    const Preview page = Make(Write(QStringLiteral("page.HTM"), "<p>hi</p>"), false);
    QCOMPARE(page.view, View::Page);
    QVERIFY(page.clearsTarget && !page.openEnabled && !page.stackEnabled && !page.saveEnabled);

    // The sides differ so that a swapped width and height would show up in the size check.
    const Preview picture = Make(Write(QStringLiteral("photo.png"), Png(QSize(40, 30))), false);
    QCOMPARE(picture.view, View::Picture);
    QCOMPARE(picture.picture.size(), QSize(40, 30));
    // A picture sets stackUnchanged, so the stack state is to be left as it was; a page instead
    // turns stacking off.
    QVERIFY(picture.clearsTarget && picture.stackUnchanged && !picture.openEnabled);

    // Bytes that do not decode keep the Picture view but set failed and leave a null picture, so
    // failure has to be read from the flag and not from the view.
    const Preview broken = Make(Write(QStringLiteral("broken.PNG"), "no picture"), false);
    QCOMPARE(broken.view, View::Picture);
    QVERIFY(broken.failed && broken.picture.isNull());
}

void TestProgramPreview::unreadableFilesEmptyThePreview()
{
    const QString path = Write(QStringLiteral("secret.txt"), "10 PRINT 1\n");
    NoReadAccess noRead(path);
    // Stops here if the access could not be taken away, since the file would then still be
    // readable and the checks below would fail for the wrong reason.
    QVERIFY(noRead.isSet());
    const Preview preview = Make(path, false);
    QCOMPARE(preview.view, View::Text);
    QVERIFY(preview.failed);
    QVERIFY(preview.text.isEmpty());
    QVERIFY(!preview.openEnabled && !preview.stackEnabled && !preview.setsTarget);

    // The path is built without Write, so no file exists under it.
    const Preview gone = Make(QDir(mTemp->path()).filePath(QStringLiteral("gone.txt")), false);
    QVERIFY(gone.failed);
}

void TestProgramPreview::pipesAndHugeFilesAreRefusedAtOnce()
{
    HangGuard guard(20);
    const QString pipe = QDir(mTemp->path()).filePath(QStringLiteral("pipe.txt"));
    QVERIFY(TestFiles::MakeFifo(pipe));
    QVERIFY(Make(pipe, false).failed);
    // The endings lead to the page, picture and source previews, so each way of reading is tried
    // on a pipe and not just the program text one. The name in QVERIFY2 tells which of them
    // failed.
    for (const char* name : {"pipe.html", "pipe.png", "pipe.c"}) {
        const QString other = QDir(mTemp->path()).filePath(QString::fromLatin1(name));
        QVERIFY(TestFiles::MakeFifo(other));
        QVERIFY2(Make(other, false).failed, name);
    }

    QFile huge(QDir(mTemp->path()).filePath(QStringLiteral("huge.TXT")));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // One byte above the limit is the smallest size that has to be refused. Resizing sets the
    // length without the test having to write that much data.
    QVERIFY(huge.resize(kMaxPreviewBytes + 1));
    huge.close();
    QVERIFY(Make(huge.fileName(), false).failed);

    // /dev/zero reports a size of 0 but can be read without end, so a check of the size alone
    // would let it through. The link gives it a program's ending; QFile::link takes the target
    // first and the name of the link second.
    const QString device = QDir(mTemp->path()).filePath(QStringLiteral("zero.TXT"));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), device));
    QVERIFY(Make(device, false).failed);
}

void TestProgramPreview::boardBytesTextHasOneCharacterPerBoardCode_data()
{
    QTest::addColumn<QString>("shown");
    // Holds one character per board code, with the code as the character's value, which is why the
    // expected strings are built with fromLatin1.
    QTest::addColumn<QString>("bytes");
    QTest::newRow("plain line") << QStringLiteral("10 PRINT 1\n") << QStringLiteral("10 PRINT 1\n");
    QTest::newRow("half-width kana") << QStringLiteral("?\"\uFF71\"") << QString::fromLatin1("?\"\xB1\"");
    // Full-width ア becomes the same code B1 as its half-width form, and the full-width digit
    // becomes a plain 1. The literal is split because "\xB11" would be read as one longer hex
    // escape.
    QTest::newRow("full-width kana and digit") << QStringLiteral("\u30A2\uFF11") << QString::fromLatin1("\xB1" "1");
    QTest::newRow("display glyph") << QStringLiteral("\u01B1") << QString::fromLatin1("\xB1");
    // Each CR LF pair counts as one line end, so six characters become four.
    QTest::newRow("CR LF line ends") << QStringLiteral("1\r\n2\r\n") << QStringLiteral("1\n2\n");
    QTest::newRow("empty") << QString() << QString();
}

void TestProgramPreview::boardBytesTextHasOneCharacterPerBoardCode()
{
    QFETCH(QString, shown);
    QFETCH(QString, bytes);
    QCOMPARE(BoardBytesText(shown), bytes);
}

HALVICK_TEST_GUILESS_MAIN(TestProgramPreview)
#include "tst_programpreview.moc"

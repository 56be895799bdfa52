// The viewers' HTML views, their pages in the web helper with the real
// engine: a pane makes its view, and starts the helper, only when a page is
// shown; pages run without JavaScript, show the pictures of their own folder
// and below but nothing from other folders or the network, follow their
// links within that folder and no further (saying why not), and their web
// links open in the browser through the URL opener.

#include "app/remotewebview.h"
#include "app/webhostchannel.h"
#include "buildpaths.h"
#include "app/safehtmlviewfactory.h"
#include "loopbackhttpserver.h"
#include "prefs/preferclass.h"
#include "recordingmessageservice.h"
#include "services/urlopener.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "viewers/datawin.h"
#include "viewers/htmlpane.h"
#include "viewers/htmlwin.h"
#include "webemu/safewebview.h"
#include "testmain.h"

#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace {
// Upper limit in milliseconds for waiting on pages, scripts and messages. These waits return as
// soon as their condition holds, so only a failing test takes this long.
constexpr int kWaitMs = 30000;
} // namespace

// The tests share nothing but the view factory, installed once for the run. init() gives each data
// row its own folder and preferences, and cleanup() removes them along with the program windows
// the test opened.
class TestSafeWebView : public QObject {
    Q_OBJECT
private slots:
    // This is not repeated before each test, so a test that replaces the factory has to install it
    // again itself.
    void initTestCase() { SafeWebView::Install(); }
    void init();
    void cleanup();
    void engineStartsWithTheFirstPage();
    void paneWithoutTheLibraryTellsTheUser();
    void pagesRunWithoutJavaScript();
    void picturesComeOnlyFromThePagesFolder_data();
    void picturesComeOnlyFromThePagesFolder();
    void pagesCannotMoveToOtherLocalFiles();
    void linksWithinThePagesFolderAreFollowed_data();
    void linksWithinThePagesFolderAreFollowed();
    void webLinksOpenInTheBrowser();
    void referenceAndPreviewShowTheChosenPage();
    void editCommandsUseTheEnginesOwnEditing();
    void aClosedViewsPageGoesBeforeItsProfile();

private:
    // The name may contain folders, which are made first: "ref/sub/page.html" creates ref and
    // ref/sub. A failed write ends the whole run through qFatal, because QVERIFY's plain return
    // cannot be used in a function that returns a value.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(mTemp->path()).filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!TestFiles::WriteAll(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // The picture is 7 pixels wide, and that number is what the picture test expects as
    // naturalWidth when the page was allowed to show it.
    QString Picture(const QString& name)
    {
        const QString path = QDir(mTemp->path()).filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage picture(7, 5, QImage::Format_RGB32);
        picture.fill(Qt::red);
        if (!picture.save(path, "PNG"))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // The spy is set up before LoadFile so that a quick answer is not missed. The result is false
    // both when no Loaded signal comes in time and when the first one reports failure.
    bool Load(SafeHtmlView& view, const QString& path)
    {
        QSignalSpy loaded(&view, &SafeHtmlView::Loaded);
        view.LoadFile(path);
        return loaded.wait(kWaitMs) && loaded.first().first().toBool();
    }

    // What script gives in the page (beside the page's own scripts, which
    // are off), or an invalid value when the helper gives none in time.
    static QVariant Evaluate(const SafeWebView& view, const QString& script)
    {
        // The callback shares ownership of the result, so an answer arriving after the time limit
        // still writes to live memory. The optional tells "no answer yet" from a script that
        // answered with an invalid value.
        const auto result = std::make_shared<std::optional<QVariant>>();
        view.view()->runJavaScript(script, [result](const QVariant& value) { *result = value; });
        // Waiting here runs the event loop, which lets the answer come in while the test stands
        // still.
        if (!QTest::qWaitFor([&] { return result->has_value(); }, kWaitMs))
            return QVariant();
        return **result;
    }
    static QString PageText(const SafeWebView& view)
    {
        return Evaluate(view, QStringLiteral("document.body.innerText")).toString();
    }

    // Holds the files of the running test. Resetting it deletes the folder with all its contents.
    std::unique_ptr<QTemporaryDir> mTemp;
    // Owned here, while AppModule::gPref only points to it. The pointer therefore has to be
    // cleared before this is reset.
    std::unique_ptr<PreferClass> mPref;
};

void TestSafeWebView::init()
{
    TestEnvironment::UseCleanStandardPaths();
    mTemp = std::make_unique<QTemporaryDir>();
    mPref = std::make_unique<PreferClass>();
    AppModule::gPref = mPref.get();
}

void TestSafeWebView::cleanup()
{
    // Windows made through instance() belong to no test, so they are looked up among the top-level
    // widgets. A QPointer turns null if deleting one window also deletes another in the list, and
    // deleting null does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<DataWin*>(window) || qobject_cast<HtmlWin*>(window))
            windows << window;
    }
    // Done while the preferences and the folder still exist, so no window outlives the settings it
    // was opened with.
    qDeleteAll(windows);
    AppModule::gPref = nullptr;
    mPref.reset();
    mTemp.reset();
}

void TestSafeWebView::engineStartsWithTheFirstPage()
{
    HtmlPane pane;
    QVERIFY(!pane.view());
    // The pane's own signal is watched, since there is no view to watch until LoadFile has made
    // one.
    QSignalSpy loaded(&pane, &HtmlPane::Loaded);
    const QString page = Write(QStringLiteral("a.html"), "<title>A</title><p>a</p>");
    pane.LoadFile(page);
    QVERIFY(loaded.wait(kWaitMs));
    QVERIFY(loaded.first().first().toBool());
    QCOMPARE(pane.file(), page);
    auto* view = qobject_cast<SafeWebView*>(pane.view());
    QVERIFY(view);
    QVERIFY(view->view()->hasPage());
    QCOMPARE(view->title(), QStringLiteral("A"));
}

void TestSafeWebView::paneWithoutTheLibraryTellsTheUser()
{
    RecordingMessageService messages;
    // An empty factory leaves the pane with nothing to make a view from, as when the web library
    // is absent.
    SafeHtmlViewFactory::Set({});
    HtmlPane pane;
    pane.LoadFile(Write(QStringLiteral("b.html"), "<title>B</title>"));
    // Put back before the checks, because a failing QVERIFY leaves the function at once and the
    // later tests would then have no factory.
    SafeWebView::Install();
    QVERIFY(!pane.view());
    QVERIFY(pane.file().isEmpty());
    QCOMPARE(messages.messages.size(), 1);
}

void TestSafeWebView::pagesRunWithoutJavaScript()
{
    // The page's script would change the title from "plain" to "script ran", so the title alone
    // tells whether it ran.
    SafeWebView view;
    QVERIFY(Load(view, Write(QStringLiteral("js.html"),
                             "<html><head><title>plain</title></head>"
                             "<body><script>document.title = 'script ran';</script></body></html>")));
    QCOMPARE(view.title(), QStringLiteral("plain"));
}

void TestSafeWebView::picturesComeOnlyFromThePagesFolder_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("shown");
    QTest::newRow("beside the page") << "beside.png" << true;
    QTest::newRow("in a folder below") << "below/below.png" << true;
    QTest::newRow("in another folder") << "../other/outside.png" << false;
    QTest::newRow("in the folder above") << "../above.png" << false;
    // OUTSIDE and WEB are markers that the test replaces with real addresses. Qt Test calls this
    // function before init(), when the folder does not exist yet, and the server's port is only
    // known once it listens.
    QTest::newRow("by an absolute path elsewhere") << "OUTSIDE" << false;
    QTest::newRow("from a web server") << "WEB" << false;
}

void TestSafeWebView::picturesComeOnlyFromThePagesFolder()
{
    QFETCH(QString, source);
    // Decides the expected width: 7 when shown, 0 when blocked. An image that is not complete
    // gives -1, which matches neither, so the check keeps asking until the engine has settled it.
    QFETCH(bool, shown);
    // All the pictures exist in every row, so a width of 0 cannot come from a missing file.
    Picture(QStringLiteral("page/beside.png"));
    Picture(QStringLiteral("page/below/below.png"));
    Picture(QStringLiteral("above.png"));
    const QString outside = Picture(QStringLiteral("other/outside.png"));
    if (source == QLatin1String("OUTSIDE"))
        source = QUrl::fromLocalFile(outside).toString();
    LoopbackHttpServer server;
    QVERIFY(server.start());
    QFile served(outside);
    QVERIFY(served.open(QIODevice::ReadOnly));
    // The server would answer with a valid picture, so a request that got through would give a
    // width of 7. The lambda keeps its own copy of the bytes.
    server.answerBy([picture = served.readAll()](const LoopbackHttpServer::Request&) {
        return LoopbackHttpServer::Reply{200, "image/png", picture};
    });
    if (source == QLatin1String("WEB"))
        source = server.base() + QStringLiteral("outside.png");
    const QString page = Write(QStringLiteral("page/index.html"),
                               "<html><body><img id=\"picture\" src=\"" + source.toUtf8() + "\"></body></html>");
    SafeWebView view;
    QVERIFY(Load(view, page));
    // A picture that came has its width; a blocked one has none.
    QTRY_COMPARE_WITH_TIMEOUT(
        Evaluate(view, QStringLiteral("var p = document.getElementById('picture'); p.complete ? p.naturalWidth : -1"))
            .toInt(),
        shown ? 7 : 0, kWaitMs);
    // Checked in every row: for the web picture it shows that the request was never sent, not
    // merely that its answer was dropped.
    QVERIFY(server.requests().isEmpty());
}

void TestSafeWebView::pagesCannotMoveToOtherLocalFiles()
{
    RecordingMessageService messages;
    const QString other = Write(QStringLiteral("page/secret.html"), "<title>secret</title>");
    const QString outside = Write(QStringLiteral("outside.html"), "<title>outside</title>");
    // The page tries to move by itself, by an immediate refresh, and also holds a frame. Both name
    // secret.html in the page's own folder, so it is the lack of a click, not the folder limit,
    // that has to stop the refresh.
    const QString page = Write(QStringLiteral("page/refresh.html"),
                               "<html><head><title>first</title>"
                               "<meta http-equiv=\"refresh\" content=\"0; url=secret.html\"></head>"
                               "<body><a id=\"link\" href=\"../outside.html\">outside</a>"
                               "<iframe id=\"frame\" src=\"secret.html\"></iframe></body></html>");
    // Created before the load, so that anything the page opens outside while loading is recorded
    // too.
    TestEnvironment::UrlRecorder recorder;
    SafeWebView view;
    QVERIFY(Load(view, page));
    // No signal tells that a refresh did not happen, so the page gets a fixed time in which it
    // could have moved.
    QTest::qWait(500);
    QCOMPARE(view.view()->url(), QUrl::fromLocalFile(page));
    QCOMPARE(view.title(), QStringLiteral("first"));

    // A link to a local file outside the page's folder is followed neither
    // in the view nor outside, and the user is told why.
    Evaluate(view, QStringLiteral("document.getElementById('link').click(); true"));
    QTRY_COMPARE_WITH_TIMEOUT(messages.messages.size(), 1, kWaitMs);
    // The first message must name the clicked file, so one caused by the refresh or the frame
    // would fail here.
    QVERIFY(messages.messages.first().explanation.contains(QStringLiteral("outside.html")));
    QCOMPARE(view.view()->url(), QUrl::fromLocalFile(page));
    QCOMPARE(view.title(), QStringLiteral("first"));
    QVERIFY(recorder.opened.isEmpty());
    // Both targets were really there, so the page did not stay merely because they were missing.
    QVERIFY(QFileInfo::exists(other));
    QVERIFY(QFileInfo::exists(outside));
}

void TestSafeWebView::linksWithinThePagesFolderAreFollowed_data()
{
    // The links (by id) clicked one after the other from the first page,
    // the title of the page shown at the end, and whether the last link
    // was refused.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("refused");
    QTest::newRow("to a page beside it") << QStringList{"beside"} << "other" << false;
    QTest::newRow("to a place in a page beside it") << QStringList{"anchor"} << "other" << false;
    QTest::newRow("to a page in a folder below") << QStringList{"below"} << "below" << false;
    // The link goes through "../ref/other.html", which resolves to ref/other.html. The resolved
    // place counts, not the ".." in the address.
    QTest::newRow("out of the folder and back in") << QStringList{"around"} << "other" << false;
    // The page in ref/sub links up to ref/index.html. That is above its own folder but inside the
    // folder of the file first loaded, and the limit stays with that first file.
    QTest::newRow("from a page below back up") << QStringList{"below", "back"} << "index" << false;
    QTest::newRow("from a page below to one beside it") << QStringList{"below", "next"} << "next" << false;
    QTest::newRow("to the folder above") << QStringList{"above"} << "index" << true;
    QTest::newRow("from a page below out of the folder") << QStringList{"below", "out"} << "below" << true;
    // The address escape/secret.html looks as if it lay below ref, but escape is a symbolic link
    // to a folder outside, so the link's real target has to decide.
    QTest::newRow("through a linked folder that leads out") << QStringList{"escape"} << "index" << true;
    QTest::newRow("to a linked page that leads out") << QStringList{"linked"} << "index" << true;
    QTest::newRow("by an absolute path elsewhere") << QStringList{"absolute"} << "index" << true;
}

void TestSafeWebView::linksWithinThePagesFolderAreFollowed()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, title);
    QFETCH(bool, refused);
    const QString outside = Write(QStringLiteral("outside.html"), "<title>outside</title>");
    Write(QStringLiteral("elsewhere/secret.html"), "<title>secret</title>");
    const QString index = Write(
        QStringLiteral("ref/index.html"),
        "<title>index</title>"
        "<a id=\"beside\" href=\"other.html\">a</a><a id=\"anchor\" href=\"other.html#end\">b</a>"
        "<a id=\"below\" href=\"sub/page.html\">c</a><a id=\"around\" href=\"../ref/other.html\">d</a>"
        "<a id=\"above\" href=\"../outside.html\">e</a><a id=\"escape\" href=\"escape/secret.html\">f</a>"
        "<a id=\"linked\" href=\"linked.html\">g</a>"
        "<a id=\"absolute\" href=\"" + QUrl::fromLocalFile(outside).toEncoded() + "\">i</a>");
    Write(QStringLiteral("ref/other.html"), "<title>other</title><p id=\"end\">end</p>");
    Write(QStringLiteral("ref/sub/page.html"),
          "<title>below</title><a id=\"back\" href=\"../index.html\">a</a>"
          "<a id=\"next\" href=\"next.html\">b</a><a id=\"out\" href=\"../../outside.html\">c</a>");
    Write(QStringLiteral("ref/sub/next.html"), "<title>next</title>");
    // QFile::link takes the target first and the new link's name second. The target holds a real
    // secret.html, so following the link would succeed if it were not refused.
    QVERIFY(QFile::link(QDir(mTemp->path()).filePath(QStringLiteral("elsewhere")),
                        QDir(mTemp->path()).filePath(QStringLiteral("ref/escape"))));
    QVERIFY(QFile::link(outside, QDir(mTemp->path()).filePath(QStringLiteral("ref/linked.html"))));

    RecordingMessageService messages;
    TestEnvironment::UrlRecorder recorder;
    SafeWebView view;
    QVERIFY(Load(view, index));
    for (qsizetype i = 0; i < clicks.size(); ++i) {
        // Only the last click of a row may be refused. With {"below", "out"} the first click must
        // load ref/sub/page.html, and the second must bring a message and leave the title "below".
        const bool last = i + 1 == clicks.size();
        if (last && refused) {
            const QString before = view.title();
            Evaluate(view, QStringLiteral("document.getElementById('%1').click(); true").arg(clicks[i]));
            // A refused link gives no Loaded signal to wait for, so the message marks the moment
            // when the title can be compared.
            QTRY_COMPARE_WITH_TIMEOUT(messages.messages.size(), 1, kWaitMs);
            QCOMPARE(view.title(), before);
        } else {
            // A new spy for each click, set up before it, so that first() is the result of this
            // click and not of an earlier one.
            QSignalSpy loaded(&view, &SafeHtmlView::Loaded);
            Evaluate(view, QStringLiteral("document.getElementById('%1').click(); true").arg(clicks[i]));
            QVERIFY(loaded.wait(kWaitMs));
            QVERIFY(loaded.first().first().toBool());
        }
    }
    QCOMPARE(view.title(), title);
    QCOMPARE(view.view()->url().isLocalFile(), true);
    if (!refused)
        QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.messages.value(0).message));
    // Holds for followed and refused links alike: a local file is never handed to the browser
    // instead.
    QVERIFY(recorder.opened.isEmpty());
}

void TestSafeWebView::webLinksOpenInTheBrowser()
{
    RecordingMessageService messages;
    const QString page = Write(QStringLiteral("links.html"),
                               "<a id=\"web\" href=\"https://example.org/\">x</a>"
                               "<a id=\"ftp\" href=\"ftp://example.org/\">y</a>");
    SafeWebView view;
    QVERIFY(Load(view, page));
    {
        TestEnvironment::UrlRecorder recorder;
        // The ftp link is clicked first, so if it were opened it would stand ahead of the https
        // address and the exact comparison of the list would fail. One wait thus covers both
        // links.
        Evaluate(view, QStringLiteral("document.getElementById('ftp').click(); true"));
        Evaluate(view, QStringLiteral("document.getElementById('web').click(); true"));
        QTRY_COMPARE_WITH_TIMEOUT(recorder.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/"))},
                                  kWaitMs);
        QCOMPARE(view.view()->url(), QUrl::fromLocalFile(page));
    }
    // A handler that returns false acts as a browser that could not be started, which must give
    // the user a message. It is set only after the recorder's block has ended.
    UrlOpener::SetHandler([](const QUrl&) { return false; });
    Evaluate(view, QStringLiteral("document.getElementById('web').click(); true"));
    QTRY_COMPARE_WITH_TIMEOUT(messages.messages.size(), 1, kWaitMs);
    // The handler is shared by the whole program, so it is taken out again for the tests that
    // follow.
    UrlOpener::SetHandler({});
}

void TestSafeWebView::referenceAndPreviewShowTheChosenPage()
{
    const QString page = Write(QStringLiteral("index.html"), "<title>Index</title>");
    // Set before LoadHTML, which fills the list from this folder.
    mPref->mHTMLFolder = mTemp->path();
    HtmlWin* html = HtmlWin::instance();
    html->LoadHTML();
    QCOMPARE(html->rlb()->count(), 1);
    QSignalSpy loaded(html->HtmlView(), &HtmlPane::Loaded);
    html->rlb()->setCurrentRow(0);
    QVERIFY(loaded.wait(kWaitMs));
    QCOMPARE(html->HtmlView()->file(), QFileInfo(page).absoluteFilePath());

    // Written only now, because it goes into the same folder and the list above was expected to
    // hold a single page.
    const QString preview = Write(QStringLiteral("page.html"), "<title>Preview</title>");
    mPref->mDATAFolder = mTemp->path();
    DataWin* data = DataWin::instance();
    data->LoadFolder();
    QSignalSpy previewLoaded(data->ListHV(), &HtmlPane::Loaded);
    data->DoOpenData(preview);
    // isHidden() looks at the pane's own state, so it works although this test never shows the
    // window; isVisible() would need the window shown as well.
    QVERIFY(!data->ListHV()->isHidden());
    QVERIFY(previewLoaded.wait(kWaitMs));
    QCOMPARE(data->ListHV()->view()->title(), QStringLiteral("Preview"));
    QVERIFY(data->mTarget.isEmpty());
}

void TestSafeWebView::editCommandsUseTheEnginesOwnEditing()
{
    using Command = SafeHtmlView::EditCommand;
    SafeWebView view;
    view.resize(320, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // contenteditable makes the body editable; without it the page would be read-only and Clear
    // and Paste would change nothing.
    QVERIFY(Load(view, Write(QStringLiteral("edit.html"), "<html><body contenteditable>hello page</body></html>")));
    Evaluate(view, QStringLiteral("document.body.focus(); true"));

    // Copied, deleted and pasted back through the engine's own clipboard.
    view.Edit(Command::SelectAll);
    view.Edit(Command::Copy);
    // Selected again so that Clear takes the whole text, whatever Copy left selected.
    view.Edit(Command::SelectAll);
    view.Edit(Command::Clear);
    // The paste waits until the text is gone. Otherwise the last check could find the old "hello
    // page" and pass without any paste.
    QTRY_VERIFY_WITH_TIMEOUT(PageText(view).trimmed().isEmpty(), kWaitMs);
    view.Edit(Command::Paste);
    QTRY_COMPARE_WITH_TIMEOUT(PageText(view).trimmed(), QStringLiteral("hello page"), kWaitMs);
}

void TestSafeWebView::aClosedViewsPageGoesBeforeItsProfile()
{
    // Spoken to as the program does, the helper shows a local file, closes
    // its view and ends; the engine complains on its error output when a
    // profile is let go while its page still exists.
    QProcess helper;
    helper.start(BuildPaths::WebHost(), {});
    QVERIFY(helper.waitForStarted());
    // Adds the same view number to every message, so that create, load and close all speak of one
    // view.
    const auto send = [&](QJsonObject message) {
        message.insert(QStringLiteral("view"), 1);
        helper.write(WebHostChannel::Frame(message));
    };
    send({{QStringLiteral("do"), QStringLiteral("create")}, {QStringLiteral("kind"), QStringLiteral("file")}});
    send({{QStringLiteral("do"), QStringLiteral("load")},
          {QStringLiteral("url"), QUrl::fromLocalFile(Write(QStringLiteral("a.html"), "<p>a</p>")).toString()}});
    WebHostChannel channel;
    bool loaded = false;
    // Also ends when the helper stops running, so a crash fails at once at the check below instead
    // of using up the time limit.
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Output may arrive in pieces of any size. The channel keeps what it was fed until
            // whole messages can be taken from it.
            channel.Feed(helper.readAllStandardOutput());
            for (const QJsonObject& message : channel.TakeMessages())
                loaded = loaded || message.value(QStringLiteral("is")).toString() == QLatin1String("loaded");
            return loaded || helper.state() != QProcess::Running;
        },
        kWaitMs));
    QVERIFY(loaded);
    send({{QStringLiteral("do"), QStringLiteral("close")}});
    // Ends the helper's input once the messages already written have gone out. The helper is then
    // expected to finish by itself, as it is never killed here.
    helper.closeWriteChannel();
    QVERIFY(QTest::qWaitFor([&] { return helper.state() == QProcess::NotRunning; }, kWaitMs));
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper.exitCode(), 0);
    // Read after the process has ended, so that complaints made during its shutdown are included.
    const QByteArray complaints = helper.readAllStandardError();
    QVERIFY2(!complaints.contains("still not deleted"), complaints.constData());
}

HALVICK_TEST_MAIN(TestSafeWebView)
#include "tst_safewebview.moc"

// The viewers' HTML views: a pane makes its view, and starts the engine,
// only when a page is shown; pages run without JavaScript, cannot move the
// view to other local files, and their web links open in the browser through
// the URL opener.

#include "app/safehtmlviewfactory.h"
#include "prefs/preferclass.h"
#include "recordingmessageservice.h"
#include "services/urlopener.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "viewers/datawin.h"
#include "viewers/htmlpane.h"
#include "viewers/htmlwin.h"
#include "webemu/safewebpage.h"
#include "webemu/safewebview.h"
#include "testmain.h"

#include <QClipboard>
#include <QDir>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// The page's navigation decision, reachable from the test.
class ProbePage : public SafeWebPage {
public:
    using SafeWebPage::SafeWebPage;
    using SafeWebPage::acceptNavigationRequest;
};

} // namespace

class TestSafeWebView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SafeWebView::Install(); }
    void init();
    void cleanup();
    void engineStartsWithTheFirstPage();
    void paneWithoutTheLibraryTellsTheUser();
    void pagesRunWithoutJavaScript();
    void pagesCannotMoveToOtherLocalFiles();
    void webLinksOpenInTheBrowser();
    void referenceAndPreviewShowTheChosenPage();
    void editCommandsUseTheEnginesOwnEditing();

private:
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(mTemp->path()).filePath(name);
        if (!TestFiles::WriteAll(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    bool Load(SafeHtmlView& view, const QString& path)
    {
        QSignalSpy loaded(&view, &SafeHtmlView::Loaded);
        view.LoadFile(path);
        return loaded.wait(30000) && loaded.first().first().toBool();
    }

    // The page's text, or an empty one when the engine gives none in time;
    // the answer may come after that, so it lands in state of its own.
    static QString PageText(const SafeWebView& view)
    {
        const auto shown = std::make_shared<std::optional<QString>>();
        view.view()->page()->toPlainText([shown](const QString& text) { *shown = text; });
        if (!QTest::qWaitFor([&] { return shown->has_value(); }, 10000))
            return QString();
        return **shown;
    }

    std::unique_ptr<QTemporaryDir> mTemp;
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
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<DataWin*>(window) || qobject_cast<HtmlWin*>(window))
            windows << window;
    }
    qDeleteAll(windows);
    AppModule::gPref = nullptr;
    mPref.reset();
    mTemp.reset();
}

void TestSafeWebView::engineStartsWithTheFirstPage()
{
    HtmlPane pane;
    QVERIFY(!pane.view());
    QSignalSpy loaded(&pane, &HtmlPane::Loaded);
    const QString page = Write(QStringLiteral("a.html"), "<title>A</title><p>a</p>");
    pane.LoadFile(page);
    QVERIFY(loaded.wait(30000));
    QVERIFY(loaded.first().first().toBool());
    QCOMPARE(pane.file(), page);
    auto* view = qobject_cast<SafeWebView*>(pane.view());
    QVERIFY(view);
    QCOMPARE(view->title(), QStringLiteral("A"));
    QWebEngineSettings* settings = view->view()->page()->settings();
    QVERIFY(!settings->testAttribute(QWebEngineSettings::JavascriptEnabled));
    QVERIFY(!settings->testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls));
    QVERIFY(!settings->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));
    QVERIFY(view->view()->page()->profile()->isOffTheRecord());
}

void TestSafeWebView::paneWithoutTheLibraryTellsTheUser()
{
    RecordingMessageService messages;
    SafeHtmlViewFactory::Set({});
    HtmlPane pane;
    pane.LoadFile(Write(QStringLiteral("b.html"), "<title>B</title>"));
    SafeWebView::Install();
    QVERIFY(!pane.view());
    QVERIFY(pane.file().isEmpty());
    QCOMPARE(messages.messages.size(), 1);
}

void TestSafeWebView::pagesRunWithoutJavaScript()
{
    SafeWebView view;
    QVERIFY(Load(view, Write(QStringLiteral("js.html"),
                             "<html><head><title>plain</title></head>"
                             "<body><script>document.title = 'script ran';</script></body></html>")));
    QCOMPARE(view.title(), QStringLiteral("plain"));
}

void TestSafeWebView::pagesCannotMoveToOtherLocalFiles()
{
    const QString other = Write(QStringLiteral("secret.html"), "<title>secret</title>");
    const QString page = Write(QStringLiteral("refresh.html"),
                               "<html><head><title>first</title>"
                               "<meta http-equiv=\"refresh\" content=\"0; url=secret.html\"></head></html>");
    SafeWebView view;
    QVERIFY(Load(view, page));
    QTest::qWait(500);
    QCOMPARE(view.view()->url(), QUrl::fromLocalFile(page));
    QCOMPARE(view.view()->title(), QStringLiteral("first"));

    QWebEngineProfile profile;
    ProbePage probe(&profile);
    probe.LoadFile(page);
    QVERIFY(probe.acceptNavigationRequest(QUrl::fromLocalFile(page), QWebEnginePage::NavigationTypeTyped, true));
    QVERIFY(!probe.acceptNavigationRequest(QUrl::fromLocalFile(other), QWebEnginePage::NavigationTypeLinkClicked,
                                           true));
    QVERIFY(!probe.acceptNavigationRequest(QUrl::fromLocalFile(other), QWebEnginePage::NavigationTypeOther, false));
}

void TestSafeWebView::webLinksOpenInTheBrowser()
{
    RecordingMessageService messages;
    QWebEngineProfile profile;
    ProbePage probe(&profile);
    probe.LoadFile(Write(QStringLiteral("links.html"), "<a href=\"https://example.org/\">x</a>"));
    {
        TestEnvironment::UrlRecorder recorder;
        QVERIFY(!probe.acceptNavigationRequest(QUrl(QStringLiteral("https://example.org/")),
                                               QWebEnginePage::NavigationTypeLinkClicked, true));
        QVERIFY(!probe.acceptNavigationRequest(QUrl(QStringLiteral("ftp://example.org/")),
                                               QWebEnginePage::NavigationTypeLinkClicked, true));
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/"))});
    }
    UrlOpener::SetHandler([](const QUrl&) { return false; });
    probe.acceptNavigationRequest(QUrl(QStringLiteral("http://example.org/")),
                                  QWebEnginePage::NavigationTypeLinkClicked, true);
    UrlOpener::SetHandler({});
    QCOMPARE(messages.messages.size(), 1);
}

void TestSafeWebView::referenceAndPreviewShowTheChosenPage()
{
    const QString page = Write(QStringLiteral("index.html"), "<title>Index</title>");
    mPref->mHTMLFolder = mTemp->path();
    HtmlWin* html = HtmlWin::instance();
    html->LoadHTML();
    QCOMPARE(html->rlb()->count(), 1);
    QSignalSpy loaded(html->HtmlView(), &HtmlPane::Loaded);
    html->rlb()->setCurrentRow(0);
    QVERIFY(loaded.wait(30000));
    QCOMPARE(html->HtmlView()->file(), QFileInfo(page).absoluteFilePath());

    const QString preview = Write(QStringLiteral("page.html"), "<title>Preview</title>");
    mPref->mDATAFolder = mTemp->path();
    DataWin* data = DataWin::instance();
    data->LoadFolder();
    QSignalSpy previewLoaded(data->ListHV(), &HtmlPane::Loaded);
    data->DoOpenData(preview);
    QVERIFY(!data->ListHV()->isHidden());
    QVERIFY(previewLoaded.wait(30000));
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
    QVERIFY(Load(view, Write(QStringLiteral("edit.html"), "<html><body contenteditable>hello page</body></html>")));
    view.view()->setFocus();

    QGuiApplication::clipboard()->clear();
    view.Edit(Command::SelectAll);
    view.Edit(Command::Copy);
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(), QStringLiteral("hello page"), 10000);

    view.Edit(Command::SelectAll);
    view.Edit(Command::Clear);
    QTRY_VERIFY_WITH_TIMEOUT(PageText(view).trimmed().isEmpty(), 10000);
    view.Edit(Command::Paste);
    QTRY_COMPARE_WITH_TIMEOUT(PageText(view).trimmed(), QStringLiteral("hello page"), 10000);
}

HALVICK_TEST_MAIN(TestSafeWebView)
#include "tst_safewebview.moc"

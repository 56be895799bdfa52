// The command-reference, pin-assignment and HTML reference windows on
// temporary folders: what they list, what a chosen row shows, and that a pipe
// in a folder never holds them up.

#include "app/safehtmlview.h"
#include "app/safehtmlviewfactory.h"
#include "hangguard.h"
#include "menus/menurouter.h"
#include "prefs/preferclass.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "viewers/htmlpane.h"
#include "viewers/htmlwin.h"
#include "viewers/pinwin.h"
#include "viewers/refwin.h"
#include "testmain.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Marker lines that divide a pin file. The lines after V give the version shown, those after P the
// rows of the pin table, and those after D the description.
const QString V = QStringLiteral("＜バージョン＞");
const QString P = QStringLiteral("＜ピンアサイン表＞");
const QString D = QStringLiteral("＜説明＞");

// Sorted by code unit so that tests need not know the window's own order; capitals come first, as
// in "PRINT" before "led".
QStringList SortedTexts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    texts.sort();
    return texts;
}

QStringList SortedTexts(const QTreeWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        texts << list->topLevelItem(row)->text(0);
    texts.sort();
    return texts;
}

// Finds a row by the text in its first column and returns null if there is none. The caller uses
// the result directly, so it checks the list's content beforehand.
QTreeWidgetItem* Row(const QTreeWidget* list, const QString& text)
{
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        if (list->topLevelItem(row)->text(0) == text)
            return list->topLevelItem(row);
    }
    return nullptr;
}

// A page view that records what it is asked, in place of the web engine's.
class RecordingHtmlView : public SafeHtmlView {
public:
    // Just notes the requests: the last path loaded and the edit commands in the order they came.
    // A test can thus compare them without a page being rendered.
    explicit RecordingHtmlView(QWidget* parent) : SafeHtmlView(parent) { setFocusPolicy(Qt::StrongFocus); }
    void LoadFile(const QString& path) override { file = path; }
    QString title() const override { return QString(); }
    void Edit(EditCommand command) override { commands << command; }

    QString file;
    QList<EditCommand> commands;
};

} // namespace

// The windows are reached through instance() and take their folders from the preferences, so each
// test fills mPref first, then loads the window and reads its widgets. init and cleanup run around
// each test and give it new preferences, a new folder and new windows.
class TestReferenceWindows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void commandReferenceListsTheChosenSet();
    void commandSetsSkipMissingFolders();
    void pinWindowShowsTheLastFile();
    void pinWindowFillsAlignsAndBoldsTheTable();
    void pinTableShowsAllItsRows();
    void htmlReferenceListsEveryFileByName();
    void pipesInTheFoldersNeverHoldTheWindowsUp();
    void htmlReferenceEditMenuActsOnThePageExceptDelete();

private:
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(mTemp->path()).filePath(name);
        // Names such as "basic/PRINT.TXT" lie in a subfolder, which has to exist before the file
        // can be written.
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!TestFiles::WriteAll(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    QString Folder(const QString& name) const { return QDir(mTemp->path()).filePath(name); }

    std::unique_ptr<QTemporaryDir> mTemp;
    std::unique_ptr<PreferClass> mPref;
};

void TestReferenceWindows::init()
{
    TestEnvironment::UseCleanStandardPaths();
    mTemp = std::make_unique<QTemporaryDir>();
    mPref = std::make_unique<PreferClass>();
    // gPref only borrows the object that mPref owns. It is how the windows see the folders a test
    // sets on mPref.
    AppModule::gPref = mPref.get();
}

void TestReferenceWindows::cleanup()
{
    // The windows are gathered first and deleted afterwards, so the list being walked does not
    // change underway. A QPointer turns null if its window goes together with another one, and
    // deleting null does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<RefWin*>(window) || qobject_cast<PinWin*>(window) || qobject_cast<HtmlWin*>(window))
            windows << window;
    }
    // The windows go while the preferences still exist, and gPref is cleared before mPref is
    // freed, so it does not point at a deleted object in between. Deleting them also makes the
    // next test start with a new window: the pin window test expects "Untitled" before anything is
    // loaded.
    qDeleteAll(windows);
    AppModule::gPref = nullptr;
    mPref.reset();
    mTemp.reset();
}

void TestReferenceWindows::commandReferenceListsTheChosenSet()
{
    Write(QStringLiteral("basic/PRINT.TXT"), "PRINT text\r\nline 2\r\n");
    Write(QStringLiteral("basic/led.bas"), "LED");
    Write(QStringLiteral("basic/README.TXT"), "about");
    Write(QStringLiteral("basic/.hidden.txt"), "no");
    QDir().mkpath(Folder(QStringLiteral("basic/sub")));
    Write(QStringLiteral("latte/OUT.TXT"), "OUT text");
    mPref->mCmdFolder[0] = Folder(QStringLiteral("basic"));
    // Places 0 and 3 are filled and the ones between are left as they are. The box still shows two
    // sets, with latte at index 1, so its index is not the place in mCmdFolder.
    mPref->mCmdFolder[3] = Folder(QStringLiteral("latte"));

    RefWin* win = RefWin::instance();
    win->LoadFolder();
    QCOMPARE(win->CmdPM()->count(), 2);
    QCOMPARE(win->CmdPM()->itemText(1), QStringLiteral("latte"));
    QCOMPARE(SortedTexts(win->rlb()), (QStringList{"PRINT", "led"}));
    // Loading selects nothing, so a text appears only after a row has been chosen.
    QVERIFY(win->rlb()->selectedItems().isEmpty());

    // Selecting the row is enough to load its text, with CR LF turned into LF.
    Row(win->rlb(), QStringLiteral("PRINT"))->setSelected(true);
    QCOMPARE(win->RefEF()->toPlainText(), QStringLiteral("PRINT text\nline 2\n"));

    win->CmdPM()->setCurrentIndex(1);
    QCOMPARE(SortedTexts(win->rlb()), QStringList{"OUT"});
    // Changing the set refills the list but leaves the last text standing until another row is
    // chosen.
    QCOMPARE(win->RefEF()->toPlainText(), QStringLiteral("PRINT text\nline 2\n"));

    // Loading again keeps the chosen set: the list still shows latte's OUT and does not fall back
    // to the first set.
    win->LoadRefer();
    QCOMPARE(SortedTexts(win->rlb()), QStringList{"OUT"});
    QVERIFY(win->Label1()->text().startsWith(QStringLiteral("Show IchigoJam-BASIC command reference page by")));
}

void TestReferenceWindows::commandSetsSkipMissingFolders()
{
    // The folder is set but was never created, so it gives neither an entry in the box nor a row,
    // and loading still returns normally.
    mPref->mCmdFolder[2] = Folder(QStringLiteral("gone"));
    RefWin* win = RefWin::instance();
    win->LoadRefer();
    QCOMPARE(win->CmdPM()->count(), 0);
    QCOMPARE(win->rlb()->topLevelItemCount(), 0);
}

void TestReferenceWindows::pinWindowShowsTheLastFile()
{
    Write(QStringLiteral("pins/only.txt"),
          (V + "\nIchigoJam 1.4\n" + P + "\n1\tVCC\tGND\n" + D + "\nabout the pins\n").toUtf8());
    mPref->mPINFolder = Folder(QStringLiteral("pins"));
    PinWin* win = PinWin::instance();
    // The state before loading, which shows that the version text below comes from the file.
    QCOMPARE(win->VerST()->text(), QStringLiteral("Untitled"));
    win->LoadFolder();
    QCOMPARE(SortedTexts(win->vlb()), QStringList{"only"});
    // Loading selects a row by itself here, unlike in the command reference. With a single file
    // the last row is row 0.
    QCOMPARE(win->vlb()->currentRow(), 0);
    QCOMPARE(win->VerST()->text(), QStringLiteral("IchigoJam 1.4"));
    QCOMPARE(win->RefEF()->toPlainText(), QStringLiteral("about the pins\n"));
    // The table keeps its 14 rows although the file describes just one.
    QCOMPARE(win->plb()->rowCount(), 14);
    QCOMPARE(win->plb()->item(0, 1)->text(), QStringLiteral("1"));
    QCOMPARE(win->plb()->item(0, 2)->text(), QStringLiteral("VCC"));

    // The cells' backgrounds: grey middle columns, the pin line through an
    // empty label cell, and the keyword's colour behind a label.
    QTableWidget* table = win->plb();
    // Painted into an image, because the backgrounds cannot be read from the items. The lambda
    // takes a point inside a cell and adds the cell's position in the viewport; image pixels and
    // viewport positions agree at a display scale of 1.
    const QImage painted = table->viewport()->grab().toImage();
    const auto pixel = [&](int row, int column, int x, int y) {
        return QColor(painted.pixel(table->columnViewportPosition(column) + x, table->rowViewportPosition(row) + y));
    };
    // Row 5 has no entry in the file, so no text gets in the way of the colours. Height 3 lies
    // above the pin line and height 7 lies on it, in a row 16 pixels high.
    QCOMPARE(pixel(5, 5, 4, 3), QColor(0xAAAAAA));
    QCOMPARE(pixel(5, 6, 4, 3), QColor(0xAAAAAA));
    QCOMPARE(pixel(5, 3, 4, 7), QColor(0xDDDDDD));
    QCOMPARE(pixel(5, 8, 4, 7), QColor(0xDDDDDD));
    // The probe is measured back from the cell's right edge by the label's real width, so it
    // follows the font in use. With a column of 60 and a label of 24 pixels it lands at x = 30.
    const int labelWidth = QFontMetrics(table->font()).horizontalAdvance(QStringLiteral("VCC"));
    QCOMPARE(pixel(0, 2, table->columnWidth(2) - labelWidth - 6, 3), QColor(0xFF0000));
    // The outermost column is no label cell, so the pin line must not run through it.
    QVERIFY(pixel(5, 0, 4, 7) != QColor(0xDDDDDD));
}

void TestReferenceWindows::pinWindowFillsAlignsAndBoldsTheTable()
{
    QStringList fields;
    // Eleven fields fill the eleven columns, so column n holds c(n+1): c1 in column 0, c11 in
    // column 10.
    for (int i = 1; i <= 11; ++i)
        fields << QStringLiteral("c%1").arg(i);
    Write(QStringLiteral("pins/a.TXT"), (P + "\n" + fields.join(QLatin1Char('\t')) + "\r\n").toUtf8());
    // Shown under the same name "a" as the text file, but without markers, so selecting it leaves
    // the table empty.
    Write(QStringLiteral("pins/a.BAS"), QByteArray("no markers"));
    mPref->mPINFolder = Folder(QStringLiteral("pins"));
    PinWin* win = PinWin::instance();
    win->LoadPin();
    QCOMPARE(SortedTexts(win->vlb()), (QStringList{"a", "a"}));
    // Which of the two equal names comes first is not fixed, so the rows are tried in turn and the
    // one with an empty first cell is passed over. The checks run on the other and return; QFAIL
    // is reached when neither filled the table.
    for (int row = 0; row < win->vlb()->count(); ++row) {
        win->vlb()->setCurrentRow(row);
        if (win->plb()->item(0, 0)->text().isEmpty())
            continue;
        QCOMPARE(win->plb()->item(0, 0)->text(), QStringLiteral("c1"));
        QCOMPARE(win->plb()->item(0, 10)->text(), QStringLiteral("c11"));
        QVERIFY(win->plb()->item(0, 5)->font().bold());
        QVERIFY(!win->plb()->item(0, 7)->font().bold());
        // Column 6 pushes its text to the right and column 8 to the left, so both lean towards
        // column 7 between them. The item hands its alignment out as a plain number, hence the
        // conversion before testing a flag.
        QVERIFY(Qt::Alignment(win->plb()->item(0, 6)->textAlignment()) & Qt::AlignRight);
        QVERIFY(Qt::Alignment(win->plb()->item(0, 8)->textAlignment()) & Qt::AlignLeft);
        return;
    }
    QFAIL("no row showed the table");
}

void TestReferenceWindows::pinTableShowsAllItsRows()
{
    PinWin* win = PinWin::instance();
    // Cell positions are settled only once the window has been laid out and shown, so measuring
    // earlier could give other values.
    QVERIFY(QTest::qWaitForWindowExposed(win));
    QTableWidget* table = win->plb();
    const QRect viewport = table->viewport()->rect();
    for (int row = 0; row < table->rowCount(); ++row) {
        const QRect cell = table->visualRect(table->model()->index(row, 1));
        // The whole cell has to lie inside the viewport, so a row cut off at the bottom fails too.
        // With 14 rows of 16 pixels the viewport needs at least 224 pixels in height.
        QVERIFY2(viewport.contains(cell), qPrintable(QStringLiteral("row %1 lies at %2 to %3 in %4 pixels")
                                                          .arg(row)
                                                          .arg(cell.top())
                                                          .arg(cell.bottom())
                                                          .arg(viewport.height())));
        QCOMPARE(cell.height(), 16);
    }
}

void TestReferenceWindows::htmlReferenceListsEveryFileByName()
{
    // This window takes files of other kinds and readmes as well, which the command reference
    // leaves out. Just the hidden file and the subfolder are missing from the expected list, and
    // logo.png keeps its ending.
    for (const char* name : {"index.html", "PRINT.HTM", "NOTES.TXT", "README.html", "logo.png", ".hidden.html"})
        Write(QStringLiteral("html/") + QString::fromLatin1(name), "<p>x</p>");
    QDir().mkpath(Folder(QStringLiteral("html/sub")));
    mPref->mHTMLFolder = Folder(QStringLiteral("html"));
    HtmlWin* win = HtmlWin::instance();
    win->LoadFolder();
    QCOMPARE(SortedTexts(win->rlb()), (QStringList{"NOTES", "PRINT", "README", "index", "logo.png"}));
    QVERIFY(win->rlb()->selectedItems().isEmpty());
}

void TestReferenceWindows::pipesInTheFoldersNeverHoldTheWindowsUp()
{
    // Written first because Write also creates the refs folder, in which the pipe is made next.
    Write(QStringLiteral("refs/ok.txt"), "ok");
    QVERIFY(TestFiles::MakeFifo(Folder(QStringLiteral("refs/pipe.txt"))));
    mPref->mCmdFolder[0] = Folder(QStringLiteral("refs"));
    mPref->mPINFolder = Folder(QStringLiteral("refs"));
    mPref->mHTMLFolder = Folder(QStringLiteral("refs"));
    // Covers the loading of all three windows and the choice of the pipe's row, since any of these
    // would wait for good if it opened the pipe.
    HangGuard guard(30);
    RefWin* ref = RefWin::instance();
    ref->LoadRefer();
    QCOMPARE(SortedTexts(ref->rlb()), QStringList{"ok"});
    PinWin* pin = PinWin::instance();
    pin->LoadPin();
    QCOMPARE(SortedTexts(pin->vlb()), QStringList{"ok"});
    HtmlWin* html = HtmlWin::instance();
    html->LoadHTML();
    // The HTML list offers the pipe where the other two windows drop it, so here the refusal has
    // to come when the row is chosen.
    QCOMPARE(SortedTexts(html->rlb()), (QStringList{"ok", "pipe"}));
    for (int row = 0; row < html->rlb()->count(); ++row) {
        if (html->rlb()->item(row)->text() == QStringLiteral("pipe"))
            html->rlb()->setCurrentRow(row);
    }
    // Makes sure a row was really chosen; otherwise the missing page view below would prove
    // nothing.
    QVERIFY(html->rlb()->currentItem());
    // A page view is created when there is a page to show, and the pipe does not lead to one.
    QVERIFY(!html->HtmlView()->view());
}

void TestReferenceWindows::htmlReferenceEditMenuActsOnThePageExceptDelete()
{
    const QString page = Write(QStringLiteral("html/index.html"), "<p>x</p>");
    mPref->mHTMLFolder = Folder(QStringLiteral("html"));
    mPref->mCmdFolder[0] = Folder(QStringLiteral("html"));
    QVERIFY(RefWin::instance()->layout()->menuBar());
    HtmlWin* win = HtmlWin::instance();
    QVERIFY(win->layout()->menuBar());
    win->LoadHTML();

    // The window may delete the view it was given, so the test holds it by a pointer that turns
    // null in that case.
    QPointer<RecordingHtmlView> view;
    // Has to be set before a row is chosen, as that is when the window asks for its view.
    SafeHtmlViewFactory::Set([&view](QWidget* parent) -> SafeHtmlView* {
        view = new RecordingHtmlView(parent);
        return view;
    });
    win->rlb()->setCurrentRow(0);
    // The lambda refers to the local variable view, so it must not stay in the factory after this
    // test. The window already has its view by now.
    SafeHtmlViewFactory::Set({});
    QVERIFY(view);
    QCOMPARE(view->file, QFileInfo(page).absoluteFilePath());
    // Showing the view may need a few turns of the event loop. The focus is given after that,
    // because a hidden widget does not get it at once.
    QTRY_VERIFY(view->isVisible());
    view->setFocus();

    using Command = SafeHtmlView::EditCommand;
    const std::pair<const char*, Command> items[] = {
        {"EditCut", Command::Cut}, {"EditCopy", Command::Copy}, {"EditPaste", Command::Paste},
        {"EditSelectAll", Command::SelectAll}};
    // The commands pile up in the view, so last() is the one just sent. Choose is verified first,
    // which stops the test before it would look at an empty list.
    for (const auto& [name, command] : items) {
        QVERIFY2(MenuRouter::Choose(win, QString::fromLatin1(name), 0), name);
        QCOMPARE(view->commands.last(), command);
    }
    // Emptied so that the final check speaks for EditClear alone: it is disabled, choosing it is
    // refused, and nothing reaches the page.
    view->commands.clear();
    QVERIFY(!MenuRouter::Enabling(win).isEnabled(QStringLiteral("EditClear")));
    QVERIFY(!MenuRouter::Choose(win, QStringLiteral("EditClear"), 0));
    QVERIFY(view->commands.isEmpty());
}

// These tests create real widgets, which need a QApplication, so the main differs from the
// GUI-less one used by the listing and preview tests.
HALVICK_TEST_MAIN(TestReferenceWindows)
#include "tst_referencewindows.moc"

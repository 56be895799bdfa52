// The Program List window on temporary folders: what it lists, how the
// selection previews, where Open sends each file, what Stack writes and
// opens, and that a pipe in the folder never holds it up.

#include "app/b2popener.h"
#include "app/editorfactory.h"
#include "app/safehtmlview.h"
#include "app/safehtmlviewfactory.h"
#include "stubwindows.h"
#include "app/windowdirectory.h"
#include "boardcases.h"
#include "boardtext/programimage.h"
#include "controls/imagecc.h"
#include "controls/linespacedlayout.h"
#include "hangguard.h"
#include "menus/menurouter.h"
#include "prefs/preferclass.h"
#include "recordingmessageservice.h"
#include "services/localize.h"
#include "services/urlopener.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "viewers/datawin.h"
#include "viewers/htmlpane.h"
#include "viewers/viewerlinks.h"
#include "testmain.h"

#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Builds both the .BIN files of the tests and the bytes expected of a stack. Those expectations
// compare it with blocks of 1024 bytes, so they hold only while one program's image fills a slot
// exactly.
QByteArray Image(const QByteArray& program)
{
    return IJPKModule::ConvertBasicToMem(program).image;
}

QByteArray Png()
{
    QImage image(QSize(8, 6), QImage::Format_RGB32);
    // A QImage made from a size alone starts with undefined pixels, so it is filled before it is
    // saved.
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Gives the texts in row order, so comparing the result checks the sorting as well as the names.
QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// Selects exactly the rows of list whose texts are given, in one change as
// a click (with the modifier keys for several rows) makes it.
void Select(QListWidget* list, const QStringList& texts)
{
    // The rows are gathered first and handed over together; selecting them one by one would run
    // the window's selection handling on every state in between.
    QItemSelection selection;
    for (int row = 0; row < list->count(); ++row) {
        if (texts.contains(list->item(row)->text())) {
            const QModelIndex index = list->model()->index(row, 0);
            selection.select(index, index);
        }
    }
    // An empty list of texts clears the selection. A text that no row has is passed over without a
    // failure, so a mistyped name shows up only in the checks that follow.
    list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// A page view that records what it is asked, in place of the web engine's.
class RecordingHtmlView : public SafeHtmlView {
public:
    explicit RecordingHtmlView(QWidget* parent) : SafeHtmlView(parent) { setFocusPolicy(Qt::StrongFocus); }
    // Nothing is loaded: the path is kept so that a test can compare it with the file it asked
    // for.
    void LoadFile(const QString& path) override { file = path; }
    QString title() const override { return QString(); }
    void Edit(EditCommand command) override { commands << command; }

    QString file;
    QList<EditCommand> commands;
};

} // namespace

// Qt Test calls init() before and cleanup() after each test, and for each row of a data-driven
// one, so every run has its own folder, preferences and window. The window's ways out are replaced
// by recorders: messages, palette calls, machine code files and editor requests. A test queues the
// answers a dialog will need, selects rows, presses a button or calls its action, then reads the
// recorders and the folder. Files written after init() appear in the lists only after LoadDATA().
class TestDataWin : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void newWindowStartsEmptyNamingThePreferencesFolder();
    void controlsFollowTheWindowsEdges();
    void listsTheParentRowThenFoldersAndFilesByName();
    void choosingAFolderFillsTheSubListAndKeepsThePreview();
    void previewShowsEachKindInItsView();
    void doubleClickMovesIntoAFolderAndBackUp();
    void openSendsSourcesToMachineCodeAndTheRestToThePalette();
    void stackPutsTheFirstChosenProgramInSlotZeroAndOpensIt();
    void stackNamedBasWhileBasIsTextReopensAsAnImage();
    void refusedStackWritesNothing();
    void aStackNamedWithoutItsEndingAsksBeforeReplacing();
    void aLineTheImageWouldChangeRefusesTheStack_data();
    void aLineTheImageWouldChangeRefusesTheStack();
    void eachProgramIsStackedAsTheBoardHoldsIt_data();
    void eachProgramIsStackedAsTheBoardHoldsIt();
    void pipeInTheFolderNeverHoldsTheWindowUp();
    void folderButtonAndFlashAirOpenThroughTheUrlOpener();
    void copyAsAsciiPutsThePreviewSelectionAsBoardBytes();
    void copyAsAsciiAsksBeforeALineEndInALine();
    void textPreviewSetsItsLinesApart();
    void editMenuActsOnThePagePreview();

private:
    // Returns the full path of the file written. It stops the program on failure because QVERIFY,
    // which returns without a value, cannot be used in a function that returns one. A name such as
    // "Games/b.txt" needs its folder made beforehand.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(mTemp->path()).filePath(name);
        if (!TestFiles::WriteAll(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    std::unique_ptr<QTemporaryDir> mTemp;
    std::unique_ptr<PreferClass> mPref;
    std::unique_ptr<RecordingMessageService> mMessages;
    std::unique_ptr<StubPalette> mPalette;
    // Turns null by itself if the window is destroyed during a test, so the delete in cleanup()
    // cannot hit it twice.
    QPointer<DataWin> mWin;
    QStringList mMachineCode;
    QList<EditorRequest> mEditors;
};

void TestDataWin::init()
{
    TestEnvironment::UseCleanStandardPaths();
    mTemp = std::make_unique<QTemporaryDir>();
    QDir dir(mTemp->path());
    QVERIFY(dir.mkdir(QStringLiteral("Games")));
    // Four of the entries made here must stay out of the main list: the two names that begin with
    // a dot, the .htm page and the .jpeg file. The listing test expects just "..", "Games",
    // "image.BIN" and "prog.txt".
    QVERIFY(dir.mkdir(QStringLiteral(".git")));
    Write(QStringLiteral("prog.txt"), "10 PRINT \"A\"\n");
    Write(QStringLiteral("image.BIN"), Image("10 PRINT \"I\"\n"));
    Write(QStringLiteral("page.htm"), "<p>");
    Write(QStringLiteral("photo.jpeg"), "x");
    Write(QStringLiteral(".notes.TXT"), "x");
    Write(QStringLiteral("Games/b.txt"), "10 PRINT \"B\"\n");
    Write(QStringLiteral("Games/image.BIN"), Image("10 END\n"));

    mPref = std::make_unique<PreferClass>();
    // Set before the window is made, since a new window already takes the name on its folder
    // button from this preference.
    mPref->mDATAFolder = mTemp->path();
    AppModule::gPref = mPref.get();
    mMessages = std::make_unique<RecordingMessageService>();
    mPalette = std::make_unique<StubPalette>();
    // The directory's function captures this plain pointer, not the owner, so it must be
    // unregistered before mPalette is reset.
    StubPalette* palette = mPalette.get();
    WindowDirectory::Register<ToolPalette>([palette] { return palette; });
    mMachineCode.clear();
    mEditors.clear();
    AppModule::SetB2PWindowOpener([this](const QString&, const QString& file) { mMachineCode << file; });
    EditorFactory::Set([this](const EditorRequest& request) -> ProgramEditor* {
        // The request is kept and no editor is made, so a test sees what would have been opened
        // without a further window to close.
        mEditors << request;
        return nullptr;
    });

    mWin = DataWin::instance();
    // The window comes up with empty lists; this call fills them from the preferences folder.
    mWin->LoadFolder();
}

void TestDataWin::cleanup()
{
    // The window goes first, while the palette, messages and preferences it may use still exist.
    // Then the hooks are emptied, as their functions capture this object, and only then are the
    // objects behind them released.
    delete mWin.data();
    WindowDirectory::Unregister(WindowName::toolwin);
    AppModule::SetB2PWindowOpener({});
    EditorFactory::Set({});
    mPalette.reset();
    mMessages.reset();
    // The global pointer does not own the preferences, so it is cleared before they are destroyed
    // and never points at freed memory.
    AppModule::gPref = nullptr;
    mPref.reset();
    mTemp.reset();
}

void TestDataWin::newWindowStartsEmptyNamingThePreferencesFolder()
{
    // A second window, on which LoadFolder() is never called: its button names the folder while
    // both of its lists are still empty.
    DataWin fresh;
    QCOMPARE(fresh.rlb()->count(), 0);
    QCOMPARE(fresh.slb()->count(), 0);
    QCOMPARE(fresh.DirectoryBB()->text(), QDir(mTemp->path()).dirName());
    QVERIFY(!fresh.OpenBB()->isEnabled() && !fresh.StackBB()->isEnabled());
    QVERIFY(!fresh.ListEF()->isHidden() && fresh.ListHV()->isHidden());
}

void TestDataWin::controlsFollowTheWindowsEdges()
{
    const QRect list = mWin->rlb()->geometry();
    const QRect sub = mWin->slb()->geometry();
    const QRect preview = mWin->ListEF()->geometry();
    const QRect open = mWin->OpenBB()->geometry();
    QCOMPARE(list.height(), 272);
    QCOMPARE(mWin->ListHV()->geometry(), preview);
    QCOMPARE(mWin->ListCC()->geometry(), preview);
    // QRect::right() is the last column inside the rectangle, so 1 is added to get the edge
    // itself; the button then stands 3 pixels from the window's right side.
    QCOMPARE(mWin->width() - (mWin->LaunchAirPB()->geometry().right() + 1), 3);
    // A negative bottom means that these two controls lie wholly above the window's top edge, out
    // of sight.
    QVERIFY(mWin->SaveAsBtn()->geometry().bottom() < 0 && mWin->SaveConvPM()->geometry().bottom() < 0);

    mWin->resize(mWin->width() + 100, mWin->height() + 100);
    // The new geometry may arrive only when events are processed, so this first check waits for it
    // and the ones after it can compare at once.
    QTRY_COMPARE(mWin->ListEF()->width(), preview.width() + 100);
    QCOMPARE(mWin->ListEF()->height(), preview.height() + 100);
    // Of the 100 pixels added each way, the main list and Open take none, the sub-list takes the
    // height, the preview takes both, and the FlashAir button moves to keep its distance of 3.
    QCOMPARE(mWin->rlb()->geometry(), list);
    QCOMPARE(mWin->slb()->height(), sub.height() + 100);
    QCOMPARE(mWin->OpenBB()->geometry(), open);
    QCOMPARE(mWin->width() - (mWin->LaunchAirPB()->geometry().right() + 1), 3);
}

void TestDataWin::listsTheParentRowThenFoldersAndFilesByName()
{
    QCOMPARE(Texts(mWin->rlb()), (QStringList{"..", "Games", "image.BIN", "prog.txt"}));
    QCOMPARE(mWin->DirectoryBB()->text(), QDir(mTemp->path()).dirName());
    QCOMPARE(mWin->mTrgFldr, QDir(mTemp->path()).absolutePath());
    QVERIFY(!mWin->OpenBB()->isEnabled());
    QVERIFY(!mWin->StackBB()->isEnabled());
    QVERIFY(mWin->LaunchAirPB()->isEnabled());
    QVERIFY(mWin->rlb()->alternatingRowColors());
    QCOMPARE(mWin->rlb()->palette().color(QPalette::Base), QColor(0xF1F5FE));
    QCOMPARE(mWin->slb()->palette().color(QPalette::AlternateBase), QColor(0xFFFFFF));
}

void TestDataWin::choosingAFolderFillsTheSubListAndKeepsThePreview()
{
    Select(mWin->rlb(), {"prog.txt"});
    QCOMPARE(mWin->ListEF()->toPlainText(), QStringLiteral("10 PRINT \"A\"\n"));
    QVERIFY(mWin->OpenBB()->isEnabled() && mWin->StackBB()->isEnabled());
    QCOMPARE(mWin->mTarget, QDir(mTemp->path()).absoluteFilePath(QStringLiteral("prog.txt")));

    // A folder alone has nothing to open, so Open goes off, yet the text of prog.txt stays in
    // view. The sub-list shows b.txt but not the image.BIN that is also in Games.
    Select(mWin->rlb(), {"Games"});
    QCOMPARE(Texts(mWin->slb()), QStringList{"b.txt"});
    QCOMPARE(mWin->ListEF()->toPlainText(), QStringLiteral("10 PRINT \"A\"\n"));
    QVERIFY(!mWin->OpenBB()->isEnabled());

    Select(mWin->slb(), {"b.txt"});
    QCOMPARE(mWin->ListEF()->toPlainText(), QStringLiteral("10 PRINT \"B\"\n"));
    QVERIFY(mWin->OpenBB()->isEnabled());

    // The parent row, unlike a folder, empties the sub-list and the preview as well.
    Select(mWin->rlb(), {".."});
    QCOMPARE(mWin->slb()->count(), 0);
    QVERIFY(mWin->ListEF()->toPlainText().isEmpty());
    QVERIFY(!mWin->StackBB()->isEnabled());
}

void TestDataWin::previewShowsEachKindInItsView()
{
    Write(QStringLiteral("pic.png"), Png());
    Write(QStringLiteral("main.c"), "int main;");
    mWin->LoadDATA();

    Select(mWin->rlb(), {"pic.png"});
    QVERIFY(!mWin->ListCC()->isHidden());
    QVERIFY(mWin->ListEF()->isHidden());
    QVERIFY(mWin->ListHV()->isHidden());
    // Choosing a picture alone leaves Open disabled and the target empty, although OpenBB_Action()
    // does pass a selected picture on to the palette.
    QVERIFY(!mWin->OpenBB()->isEnabled());
    QVERIFY(mWin->mTarget.isEmpty());

    QFont sized = mWin->ListEF()->font();
    // A size set by hand, so that finding 17 again after the font family has changed shows that
    // the size was carried over.
    sized.setPointSize(17);
    mWin->ListEF()->setFont(sized);
    Select(mWin->rlb(), {"main.c"});
    // A source shows in the interface font's name, at the preview's size.
    QCOMPARE(mWin->ListEF()->font().family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    QCOMPARE(mWin->ListEF()->font().pointSize(), 17);
    QVERIFY(!mWin->ListEF()->isHidden());
    QVERIFY(mWin->ListCC()->isHidden());
    QCOMPARE(mWin->ListEF()->toPlainText(), QStringLiteral("int main;"));
    QVERIFY(mWin->OpenBB()->isEnabled());

    // A .BIN file is a memory image: the program of its last slot.
    Select(mWin->rlb(), {"image.BIN"});
    QCOMPARE(mWin->ListEF()->toPlainText(), QStringLiteral("10 PRINT \"I\"\n"));

    // While .BAS files are text, a .BIN file leaves the preview alone.
    mPref->mBASisText = true;
    // Puts a known text in the preview first, so that leaving it alone can be told from clearing
    // it. The preference is changed with the lists already filled and takes effect at the next
    // selection.
    Select(mWin->rlb(), {"prog.txt"});
    Select(mWin->rlb(), {"image.BIN"});
    QCOMPARE(mWin->ListEF()->toPlainText(), QStringLiteral("10 PRINT \"A\"\n"));
    QVERIFY(!mWin->OpenBB()->isEnabled());
}

void TestDataWin::doubleClickMovesIntoAFolderAndBackUp()
{
    Select(mWin->rlb(), {"Games"});
    // The handler takes no row, so the selection made just before is what tells it where to go.
    mWin->rlb_DoubleClick();
    // As the main list, Games does show its image.BIN, which the sub-list leaves out.
    QCOMPARE(Texts(mWin->rlb()), (QStringList{"..", "b.txt", "image.BIN"}));
    QCOMPARE(mWin->DirectoryBB()->text(), QStringLiteral("Games"));
    Select(mWin->rlb(), {".."});
    mWin->rlb_DoubleClick();
    QCOMPARE(Texts(mWin->rlb()), (QStringList{"..", "Games", "image.BIN", "prog.txt"}));
}

void TestDataWin::openSendsSourcesToMachineCodeAndTheRestToThePalette()
{
    // The capital C checks that the ending is matched without regard to case.
    Write(QStringLiteral("main.C"), "int main;");
    Write(QStringLiteral("pic.png"), Png());
    mWin->LoadDATA();
    // The topmost selected row, the folder, fills the sub-list.
    Select(mWin->rlb(), {"Games", "prog.txt", "main.C", "pic.png"});
    Select(mWin->slb(), {"b.txt"});
    // Forgets whatever filling and selecting may have called, so that the comparison below covers
    // Open alone.
    mPalette->calls.clear();
    mWin->OpenBB_Action();

    const QDir dir(mTemp->path());
    QCOMPARE(mMachineCode, QStringList{dir.absoluteFilePath(QStringLiteral("main.C"))});
    // The main list's files go first in row order, then the sub-list's. The folder is skipped and
    // main.C is absent because it went to the machine code opener. SetRAVarBool comes once, after
    // the last file.
    QCOMPARE(mPalette->calls,
             (QStringList{"DoFileOpen " + dir.absoluteFilePath(QStringLiteral("pic.png")),
                          "DoFileOpen " + dir.absoluteFilePath(QStringLiteral("prog.txt")),
                          "DoFileOpen " + dir.absoluteFilePath(QStringLiteral("Games/b.txt")),
                          "SetRAVarBool 0"}));

    // Clearing the main list also drops b.txt from what Open handles; the closing SetRAVarBool
    // call comes even with no file to open.
    Select(mWin->rlb(), {});
    mPalette->calls.clear();
    mWin->OpenBB_Action();
    QCOMPARE(mPalette->calls, QStringList{"SetRAVarBool 0"});
}

void TestDataWin::stackPutsTheFirstChosenProgramInSlotZeroAndOpensIt()
{
    const QString stackPath = QDir(mTemp->path()).filePath(QStringLiteral("out.bin"));
    Write(QStringLiteral("out.bin"), "old content");
    Select(mWin->rlb(), {"Games", "prog.txt"});
    Select(mWin->slb(), {"b.txt"});
    // The dialog's result must be queued before the action runs, as the action asks for it at
    // once. No answer is queued for the question about replacing the file, and the stack then goes
    // ahead.
    mMessages->saveChoices.enqueue({stackPath, QStringLiteral("Memoy TYPE")});
    mPalette->calls.clear();
    mWin->StackBB_Action();

    QCOMPARE(mMessages->fileDialogs.size(), 1);
    QCOMPARE(mMessages->fileDialogs.first().suggestedName, QStringLiteral("Untitled.bin"));
    QCOMPARE(mMessages->fileDialogs.first().folder, mTemp->path());
    const QByteArray written = TestFiles::ReadAll(stackPath);
    QCOMPARE(written.size(), 2048);
    // Slots are laid out from the end of the file. Two programs make 2 x 1024 = 2048 bytes:
    // prog.txt, from the main list and so first, fills the last 1024, and b.txt, from the
    // sub-list, the 1024 before it.
    QCOMPARE(written.right(1024), Image("10 PRINT \"A\"\n"));
    QCOMPARE(written.left(1024), Image("10 PRINT \"B\"\n"));
    QCOMPARE(mPalette->calls, QStringList{"DoFileOpen " + stackPath});
    // The file chosen stood there: asked about before it was replaced.
    QCOMPARE(mMessages->messages.size(), 1);
    QCOMPARE(mMessages->messages.first().message, QStringLiteral("\"out.bin\" already exists. Do you want to replace it?"));
}

void TestDataWin::stackNamedBasWhileBasIsTextReopensAsAnImage()
{
    mPref->mBASisText = true;
    const QString stackPath = QDir(mTemp->path()).filePath(QStringLiteral("out.bas"));
    // Rows count in list order, not in the order given here: image.BIN stands above prog.txt, so
    // it is the first program and lands in the last 1024 bytes.
    Select(mWin->rlb(), {"prog.txt", "image.BIN"});
    mMessages->saveChoices.enqueue({stackPath, QStringLiteral("Memoy TYPE")});
    mPalette->calls.clear();
    mWin->StackBB_Action();

    const QByteArray written = TestFiles::ReadAll(stackPath);
    QCOMPARE(written.size(), 2048);
    QCOMPARE(written.left(1024), Image("10 PRINT \"A\"\n"));
    QCOMPARE(written.right(1024), Image("10 PRINT \"I\"\n"));
    // The stack is handed to the editor factory instead of the palette's DoFileOpen. The request
    // carries the program of the last slot, without its final line end, and is marked to be saved
    // as memory.
    QVERIFY(mPalette->calls.isEmpty());
    QCOMPARE(mEditors.size(), 1);
    QCOMPARE(mEditors.first().text, QStringLiteral("10 PRINT \"I\""));
    QVERIFY(mEditors.first().memorySaveType);
    QCOMPARE(mEditors.first().filePath, stackPath);
}

void TestDataWin::refusedStackWritesNothing()
{
    QByteArray longProgram;
    for (int line = 1; line <= 40; ++line)
        longProgram += QByteArray::number(line * 10) + " PRINT \"" + QByteArray(40, 'X') + "\"\n";
    Write(QStringLiteral("long.txt"), longProgram);
    mWin->LoadDATA();
    const QString stackPath = Write(QStringLiteral("keep.bin"), "kept");
    // prog.txt would fit by itself; one program that does not fit is enough to refuse the whole
    // stack.
    Select(mWin->rlb(), {"prog.txt", "long.txt"});
    mMessages->saveChoices.enqueue({stackPath, QStringLiteral("Memoy TYPE")});
    mPalette->calls.clear();
    mWin->StackBB_Action();
    QCOMPARE(TestFiles::ReadAll(stackPath), QByteArray("kept"));
    // Asked whether to replace the file chosen, then told why nothing was.
    QCOMPARE(mMessages->messages.size(), 2);
    QCOMPARE(mMessages->messages.first().message, QStringLiteral("\"keep.bin\" already exists. Do you want to replace it?"));
    QVERIFY(mMessages->messages.last().message.contains(QStringLiteral("long.txt")));
    QVERIFY(mPalette->calls.isEmpty());

    // Nothing that qualifies: no file, no message.
    const QString nothing = QDir(mTemp->path()).filePath(QStringLiteral("none.bin"));
    // The folder fills the sub-list, but no row there is selected, so no program is chosen. The
    // count of 2 below is still that of the messages before.
    Select(mWin->rlb(), {"Games"});
    mMessages->saveChoices.enqueue({nothing, QStringLiteral("Memoy TYPE")});
    mWin->StackBB_Action();
    QVERIFY(!QFileInfo::exists(nothing));
    QCOMPARE(mMessages->messages.size(), 2);
}

// The stack's name typed without its ending is saved with it: an existing
// file of that name is asked about first, and No writes nothing.
void TestDataWin::aStackNamedWithoutItsEndingAsksBeforeReplacing()
{
    const QString stackPath = Write(QStringLiteral("games.bin"), "kept");
    const QString typed = QDir(mTemp->path()).filePath(QStringLiteral("games"));
    Select(mWin->rlb(), {"Games", "prog.txt"});
    Select(mWin->slb(), {"b.txt"});
    mMessages->saveChoices.enqueue({typed, QStringLiteral("Memoy TYPE")});
    // Declines the replacement. The queue holds one save choice only, so the dialog that then
    // comes up again, the second one counted below, ends without a file.
    mMessages->answers.enqueue(MessageAnswer::Cancel);
    mPalette->calls.clear();
    mWin->StackBB()->click();
    QCOMPARE(mMessages->messages.size(), 1);
    QCOMPARE(mMessages->messages.first().message,
             QStringLiteral("\"games.bin\" already exists. Do you want to replace it?"));
    QCOMPARE(mMessages->fileDialogs.size(), 2);
    QCOMPARE(TestFiles::ReadAll(stackPath), QByteArray("kept"));
    QVERIFY(!QFileInfo::exists(typed));
    QVERIFY(mPalette->calls.isEmpty());

    // The same name once more, now with no answer queued: the replacement goes ahead, and the file
    // opened is the one with its ending.
    mMessages->saveChoices.enqueue({typed, QStringLiteral("Memoy TYPE")});
    mWin->StackBB()->click();
    QCOMPARE(mMessages->messages.size(), 2);
    const QByteArray written = TestFiles::ReadAll(stackPath);
    QCOMPARE(written.right(1024), Image("10 PRINT \"A\"\n"));
    QCOMPARE(written.left(1024), Image("10 PRINT \"B\"\n"));
    QCOMPARE(mPalette->calls, QStringList{"DoFileOpen " + stackPath});
    QVERIFY(!QFileInfo::exists(typed));
}

// A program holding a line that its image would not hold as it stands
// refuses the stack, naming the file, the line and the code: the board ends
// its line at a code 0 (its line is a C string), the image ends one at a 10
// and reads one back ended at a 13.
void TestDataWin::aLineTheImageWouldChangeRefusesTheStack_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<int>("code");
    // Of odd length: a single 0 byte in an even number of bytes reads as UTF-16.
    QTest::newRow("code 0") << QByteArray("10 CLS\n20 ?\"A\x00" "B\"\n30 ?2\n", 23) << 0;
    // The lines end in 13 and 10 together, so the single 13 between A and B belongs to the line.
    QTest::newRow("code 13") << QByteArray("10 CLS\r\n20 ?\"A\rB\"\r\n") << 13;
}

void TestDataWin::aLineTheImageWouldChangeRefusesTheStack()
{
    QFETCH(QByteArray, program);
    QFETCH(int, code);
    Write(QStringLiteral("cut.txt"), program);
    const QString stackPath = Write(QStringLiteral("keep.bin"), "kept");
    mWin->LoadDATA();
    Select(mWin->rlb(), {"prog.txt", "cut.txt"});
    mMessages->saveChoices.enqueue({stackPath, QStringLiteral("Memoy TYPE")});
    mPalette->calls.clear();
    // The button stays enabled for such a file, as the refusal comes only when the stack is made.
    // The check matters too because click() does nothing on a disabled button.
    QVERIFY(mWin->StackBB()->isEnabled());
    mWin->StackBB()->click();
    QCOMPARE(TestFiles::ReadAll(stackPath), QByteArray("kept"));
    // Asked whether to replace the file chosen, then told why nothing was.
    QCOMPARE(mMessages->messages.size(), 2);
    QCOMPARE(mMessages->messages.first().message, QStringLiteral("\"keep.bin\" already exists. Do you want to replace it?"));
    const QString told = mMessages->messages.last().message;
    // The 2 is the line's place in the file, not its BASIC number, which is 20 in both cases.
    QVERIFY2(told.contains(QStringLiteral("\"cut.txt\"")) && told.contains(Localize::kLineEndInImage().arg(2).arg(code)),
             qPrintable(told));
    QVERIFY(mPalette->calls.isEmpty());
    QVERIFY(mEditors.isEmpty());
}

// Each program goes into the stack as the board holds it, as its firmware
// saved it: a file the board saved byte for byte, machine code in its lines
// (a code 0, 9, 10 or 13 POKEd into a REM or a string) and all; the lines of
// a text as the board holds them after the same lines were typed, a tab in
// a string or a comment as two blanks, a line number alone deleting its line.
void TestDataWin::eachProgramIsStackedAsTheBoardHoldsIt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("typed");  // its lines typed, else the file the board saved
    // Each name serves both as the row's title and as the key by which the test finds its board
    // case.
    for (const char* name : {"code0-in-rem", "code0-in-rem-line10-changed", "code10-in-rem",
                             "code10-in-rem-line40-added", "code13-in-rem", "crlf-in-rem", "code9-in-string"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
    for (const char* name : {"tab-in-string", "tabs-in-rem", "tabs-in-comment", "tabs-in-code-and-string",
                             "numbers-alone-delete", "tabbed-lines"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
}

void TestDataWin::eachProgramIsStackedAsTheBoardHoldsIt()
{
    QFETCH(QString, name);
    QFETCH(bool, typed);
    const BoardCase board = BoardCaseNamed(name);
    QVERIFY(board.loaded);
    const QString file = name + (typed ? QStringLiteral(".txt") : QStringLiteral(".BIN"));
    // Only the input differs between the two kinds: the lines as typed in a .txt file, or the
    // saved bytes in a .BIN file. What is expected is the board's saved file either way.
    Write(file, typed ? board.typed : board.file);
    mWin->LoadDATA();
    const QString stackPath = QDir(mTemp->path()).filePath(QStringLiteral("stack.bin"));
    Select(mWin->rlb(), {file});
    mMessages->saveChoices.enqueue({stackPath, QStringLiteral("Memoy TYPE")});
    mWin->StackBB()->click();
    // Checked before the bytes, so that a refusal fails with its own message instead of a long
    // difference in hex.
    for (const MessageRequest& told : std::as_const(mMessages->messages))
        QVERIFY2(!told.message.contains(QStringLiteral("cannot be stacked")), qPrintable(told.message));
    // What the board's LOAD puts in its memory: the file, then zeros.
    QCOMPARE(TestFiles::ReadAll(stackPath).toHex(), (board.file + QByteArray(1024 - board.file.size(), '\0')).toHex());
}

void TestDataWin::pipeInTheFolderNeverHoldsTheWindowUp()
{
    // Opening a named pipe to read normally waits until something opens it to write, and nothing
    // here ever does.
    QVERIFY(TestFiles::MakeFifo(QDir(mTemp->path()).filePath(QStringLiteral("pipe.TXT"))));
    QVERIFY(TestFiles::MakeFifo(QDir(mTemp->path()).filePath(QStringLiteral("pipe.png"))));
    // Started before the list is read again, so that a wait while listing is caught as well as one
    // while previewing.
    HangGuard guard(30);
    mWin->LoadDATA();
    // Gives the preview a text and enables Open, so that the pipe chosen next can be seen to undo
    // both.
    Select(mWin->rlb(), {"prog.txt"});
    QVERIFY(mWin->OpenBB()->isEnabled());
    Select(mWin->rlb(), {"pipe.TXT"});
    QVERIFY(mWin->ListEF()->toPlainText().isEmpty());
    QVERIFY(!mWin->OpenBB()->isEnabled() && !mWin->StackBB()->isEnabled());
    Select(mWin->rlb(), {"pipe.png"});
    QVERIFY(!mWin->ListCC()->isHidden());
}

void TestDataWin::folderButtonAndFlashAirOpenThroughTheUrlOpener()
{
    {
        // The recorder lives in a block of its own so that it is gone before the test sets its own
        // handler below.
        TestEnvironment::UrlRecorder recorder;
        mWin->DirectoryBB()->click();
        mWin->LaunchAirPB()->click();
        QCOMPARE(recorder.opened.size(), 2);
        QCOMPARE(recorder.opened.at(0).toLocalFile(), QDir(mTemp->path()).absolutePath());
        QCOMPARE(recorder.opened.at(1), ViewerLinks::FlashAir());
    }
    // A handler returning false reports that the address could not be opened. That accounts for
    // the one message counted below; the two openings before it added none.
    UrlOpener::SetHandler([](const QUrl&) { return false; });
    mWin->LaunchAirPB()->click();
    UrlOpener::SetHandler({});
    QCOMPARE(mMessages->messages.size(), 1);

    // With its folder gone from the disk, the folder button must not ask for anything to be
    // opened.
    QVERIFY(QDir(mWin->mTrgFldr).removeRecursively());
    TestEnvironment::UrlRecorder recorder;
    mWin->DirectoryBB()->click();
    QVERIFY(recorder.opened.isEmpty());
}

void TestDataWin::copyAsAsciiPutsThePreviewSelectionAsBoardBytes()
{
    // Program files hold the board's own bytes: 0xB1 is a kana.
    Write(QStringLiteral("kana.txt"), "10 PRINT \"\xB1\"\n20 END\n");
    mWin->LoadDATA();
    Select(mWin->rlb(), {"kana.txt"});
    QTextCursor cursor = mWin->ListEF()->textCursor();
    cursor.movePosition(QTextCursor::Start);
    // Moving down from the start takes in the first line together with its line end, which is why
    // the copied text ends in a line feed.
    cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor);
    mWin->ListEF()->setTextCursor(cursor);

    // The menu bar has no such item: the window answers it by name.
    QVERIFY(!MenuRouter::Choose(mWin, QStringLiteral("EditCopyAsASCII"), 0));
    QGuiApplication::clipboard()->clear();
    QVERIFY(mWin->menuHandlers().run(QStringLiteral("EditCopyAsASCII"), 0));
    // Each board byte becomes the character of the same code, so 0xB1 arrives as U+00B1 and not as
    // the Unicode kana.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromLatin1("10 PRINT \"\xB1\"\n"));

    // The text preview offers it beside its own editing commands.
    QGuiApplication::clipboard()->clear();
    // Sent by hand in place of a right click. The menu is left open without waiting for a choice,
    // so the test can look for it among the preview's children and trigger its item.
    emit mWin->ListEF()->customContextMenuRequested(QPoint(4, 4));
    auto* menu = mWin->ListEF()->findChild<QMenu*>();
    QVERIFY(menu);
    auto* item = menu->findChild<QAction*>(QStringLiteral("EditCopyAsASCII"));
    QVERIFY(item && item->isEnabled());
    item->trigger();
    menu->close();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromLatin1("10 PRINT \"\xB1\"\n"));

    // With nothing selected it copies nothing.
    cursor.clearSelection();
    mWin->ListEF()->setTextCursor(cursor);
    // The clipboard still holds the line copied from the menu: the command reports that it ran and
    // leaves the clipboard empty rather than keeping the old text.
    QVERIFY(mWin->menuHandlers().run(QStringLiteral("EditCopyAsASCII"), 0));
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
}

// Copy as ASCII writes the codes 10 and 13 as the bytes they are: pasted
// or sent, a line holding one would end there. The user is asked first,
// with the line, and may stop the copy.
void TestDataWin::copyAsAsciiAsksBeforeALineEndInALine()
{
    // The lines end in 13 and 10 together, so the lone 10 after A is part of the second line. Sent
    // to a board, NEW would stand there as a line of its own.
    Write(QStringLiteral("cut.txt"), "10 CLS\r\n20 'A\nNEW\r\n");
    mWin->LoadDATA();
    Select(mWin->rlb(), {"cut.txt"});
    mWin->ListEF()->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    mMessages->answers.enqueue(MessageAnswer::Cancel);
    QVERIFY(mWin->menuHandlers().run(QStringLiteral("EditCopyAsASCII"), 0));
    QCOMPARE(mMessages->messages.size(), 1);
    QCOMPARE(mMessages->messages[0].message, Localize::kLineEndInLineCopy().arg(2).arg(10));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    // No answer is queued this time, so the copy goes through: both line ends become a single 10,
    // and the 10 inside the line stays as it is.
    QVERIFY(mWin->menuHandlers().run(QStringLiteral("EditCopyAsASCII"), 0));
    QCOMPARE(mMessages->messages.size(), 2);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("10 CLS\n20 'A\nNEW\n"));
}

void TestDataWin::textPreviewSetsItsLinesApart()
{
    auto* layout = qobject_cast<LineSpacedLayout*>(mWin->ListEF()->document()->documentLayout());
    QVERIFY(layout);
    QCOMPARE(layout->lineSpacing(), 1.25);
    Select(mWin->rlb(), {"prog.txt"});
    // Two lines, so that the block measured is followed by another one and the space between them
    // counts.
    mWin->ListEF()->setPlainText(QStringLiteral("10 A=1\n20 B=2"));
    const QTextBlock first = mWin->ListEF()->document()->firstBlock();
    const qreal lineHeight = first.layout()->lineAt(0).height();
    const QRectF top = layout->blockBoundingRect(first);
    QVERIFY(qAbs(top.height() - 1.25 * lineHeight) < 0.5);
}

void TestDataWin::editMenuActsOnThePagePreview()
{
    QVERIFY(mWin->layout()->menuBar());
    QPointer<RecordingHtmlView> view;
    // Set before the page is opened, because that is when the view is asked for. The parent passed
    // in owns the view, and the QPointer only watches it.
    SafeHtmlViewFactory::Set([&view](QWidget* parent) -> SafeHtmlView* {
        view = new RecordingHtmlView(parent);
        return view;
    });
    const QString page = Write(QStringLiteral("page.html"), "<p>page</p>");
    mWin->DoOpenData(page);
    // Taken out as soon as the view exists, since the function refers to a local variable of this
    // test.
    SafeHtmlViewFactory::Set({});
    QVERIFY(view);
    QCOMPARE(view->file, page);
    // A widget can take the keyboard focus only once it is shown, so the test waits before asking
    // for it.
    QTRY_VERIFY(view->isVisible());
    view->setFocus();

    using Command = SafeHtmlView::EditCommand;
    const std::pair<const char*, Command> items[] = {
        {"EditCut", Command::Cut}, {"EditCopy", Command::Copy}, {"EditPaste", Command::Paste},
        {"EditClear", Command::Clear}, {"EditSelectAll", Command::SelectAll}};
    for (const auto& [name, command] : items) {
        QVERIFY2(MenuRouter::Choose(mWin, QString::fromLatin1(name), 0), name);
        // Looks at the newest command only, so each item must have added its own for the check to
        // hold on every pass.
        QCOMPARE(view->commands.last(), command);
    }

    // Back in the text preview, the Edit menu is the text's again.
    Select(mWin->rlb(), {"prog.txt"});
    // The focus decides which preview the Edit menu acts on, so it must move back to the text
    // before the menu is tried again.
    mWin->ListEF()->setFocus();
    view->commands.clear();
    QVERIFY(MenuRouter::Choose(mWin, QStringLiteral("EditSelectAll"), 0));
    QVERIFY(view->commands.isEmpty());
    QCOMPARE(mWin->ListEF()->textCursor().selection().toPlainText(), QStringLiteral("10 PRINT \"A\"\n"));
}

HALVICK_TEST_MAIN(TestDataWin)
#include "tst_datawin.moc"

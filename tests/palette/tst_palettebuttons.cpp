// The palette's buttons: enabled only for windows in the program, the
// listing import and what its choice does with a listing, the viewers and
// their folders, the web links, the UDP mirror and the web-emulator menu.

#include "app/b2popener.h"
#include "app/folderviewer.h"
#include "app/webemulatoropener.h"
#include "boardsettled.h"
#include "coreterminal.h"
#include "boardtext/webemulator.h"
#include "controls/txbbb.h"
#include "palettetesting.h"
#include "recordingeditors.h"
#include "recordingmessageservice.h"
#include "services/filetypes.h"
#include "services/localize.h"
#include "services/urlopener.h"
#include "stubviewer.h"
#include "testfiles.h"
#include "testmain.h"
#include "unsavedprogram.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <map>

// The data-driven tests below carry a WindowName through addColumn and QFETCH, which keep each
// value in a QVariant, so the type has to be known to Qt's metatype system. The macro specialises
// a Qt template and must therefore stand at file scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(WindowName)

namespace {

// The stand-in viewers, one per name, made on first use.
StubViewer* viewer(WindowName name)
{
    // The map outlives each test, but its QPointers turn null when cleanup() deletes a widget. The
    // next call then makes a fresh viewer, so load counts and visibility do not carry over from
    // one row to the next. A raw pointer here would dangle after the first cleanup.
    static std::map<WindowName, QPointer<StubViewer>> viewers;
    QPointer<StubViewer>& kept = viewers[name];
    if (!kept)
        kept = new StubViewer;
    return kept;
}

void registerViewer(WindowName name)
{
    // The directory gets a function, not a widget. The lambda copies name because it is called
    // after this function has returned.
    WindowDirectory::RegisterAs<FolderViewer>(name, [name] { return viewer(name); });
}

// Upper limit in milliseconds for waiting on the simulated board. It is a timeout, not a delay:
// the waits end as soon as their condition holds.
constexpr int kBoardMs = 20000;

// Drives the data rows and is also the list cleanup() walks. A viewer that a test registers but
// that is absent here would stay registered, and alive, in the tests that follow.
constexpr WindowName kViewers[] = {WindowName::RefWin, WindowName::PinWin, WindowName::HtmlWin, WindowName::DataWin,
                                   WindowName::RomWin};

// The palette operation that opens a viewer.
void openViewer(toolwin* palette, WindowName name)
{
    // RomWin has no case of its own and is reached through default, so a name added to kViewers
    // needs its own case here, and in the button lookup of the first test, or it will press
    // EEPROMBB.
    switch (name) {
    case WindowName::RefWin: palette->BevelButton4()->click(); break;
    case WindowName::PinWin: palette->DoPinAssign(); break;
    case WindowName::HtmlWin: palette->BevelButton8()->click(); break;
    case WindowName::DataWin: palette->BevelButton9()->click(); break;
    default: palette->EEPROMBB()->click(); break;
    }
}

bool showsPicture(const QToolButton* button, const QString& name)
{
    // Both sides are brought to one pixel format because images that differ only in format need
    // not compare equal. The icon is asked for at the picture's own size, so that no scaling
    // changes its pixels.
    const QImage picture = ImageSet::Image(name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return button->icon().pixmap(picture.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)
        == picture;
}

// While an object of this type lives, requests for a web-emulator window are recorded instead of
// opening one. Create it before the palette, since the menu rows are disabled in a palette made
// without an opener. The handler holds this object's address, so the object must not be copied or
// moved; its destructor takes the handler away again.
struct WebEmulatorWindows {
    QStringList opened;
    WebEmulatorWindows()
    {
        // Each request becomes the emulator's number, a space and the file. A request for emulator
        // 1 without a file is therefore recorded as "1 ", with the space kept.
        AppModule::SetRAVarWindowOpener([this](int emulator, const QString& file) {
            opened.append(QStringLiteral("%1 ").arg(emulator) + file);
        });
    }
    ~WebEmulatorWindows() { AppModule::SetRAVarWindowOpener({}); }
};

AcquiredListing listing(const QString& slot, int boardType)
{
    AcquiredListing acquired;
    // The kana make the text non-ASCII, so comparing a saved file with toUtf8() checks the
    // encoding as well as the content.
    acquired.text = QStringLiteral("10 PRINT \"アイウ\"\n20 END");
    acquired.slot = slot;
    acquired.boardType = boardType;
    return acquired;
}

} // namespace

// The tests share process-wide state: the preferences in gPref, the window directory, the openers
// and the fake terminal. init() and cleanup() frame every data row, not just every function. A
// test normally sets preferences and registrations first and makes its palette afterwards, because
// button states and link texts are checked on a palette made with them in place; a test that
// changes them later either makes a new palette or calls the method that rebuilds.
class TestPaletteButtons : public QObject {
    Q_OBJECT
private slots:
    void init() { PaletteTesting::SetUp(); }

    void cleanup()
    {
        PaletteTesting::TearDown();
        for (const WindowName name : kViewers) {
            // Unregistering comes before the delete, so the directory cannot hand out a viewer
            // that is gone. For a name the test never used, viewer() makes a widget just to have
            // it deleted, which does no harm.
            WindowDirectory::Unregister(name);
            delete viewer(name);
        }
        // The writer window is a local variable of its test and is registered by reference.
        // Removing it here also covers a test that a failed check ended early.
        WindowDirectory::Unregister(WindowName::IspWin);
    }

    void buttonsOfWindowsNotInTheProgramAreDisabled_data()
    {
        QTest::addColumn<WindowName>("window");
        for (const WindowName name : kViewers)
            QTest::newRow(qPrintable(QString::number(int(name)))) << name;
    }

    void buttonsOfWindowsNotInTheProgramAreDisabled()
    {
        QFETCH(WindowName, window);
        // A function rather than a stored pointer, because the same button has to be looked up in
        // two different palettes.
        auto button = [window](toolwin* palette) -> QToolButton* {
            switch (window) {
            case WindowName::RefWin: return palette->BevelButton4();
            case WindowName::PinWin: return palette->BevelButton5();
            case WindowName::HtmlWin: return palette->BevelButton8();
            case WindowName::DataWin: return palette->BevelButton9();
            default: return palette->EEPROMBB();
            }
        };
        // The first palette is made with nothing registered, the second after the registration.
        // The change is looked for in a new palette, not in the one that already exists.
        QVERIFY(!button(PaletteTesting::NewPalette())->isEnabled());
        registerViewer(window);
        QVERIFY(button(PaletteTesting::NewPalette())->isEnabled());
    }

    void theUtilitiesOpenTheirWindows()
    {
        QWidget writer;
        WindowDirectory::Register(WindowName::IspWin, [&writer] { return &writer; });
        QStringList machineCode;
        // The opener is in place before the palette is made, as BevelButton11 is disabled without
        // one. The recorded file is empty for both presses, since the button opens a window
        // without a file.
        AppModule::SetB2PWindowOpener([&machineCode](const QString&, const QString& file) { machineCode.append(file); });
        RecordingMessageService messages;
        toolwin* palette = PaletteTesting::NewPalette();
        palette->BevelButton10()->click();
        QVERIFY(writer.isVisible());
        // Every press makes a new machine-code window, with the beep and the notice.
        palette->BevelButton11()->click();
        palette->BevelButton11()->click();
        QCOMPARE(machineCode, (QStringList{QString(), QString()}));
        QCOMPARE(messages.beeps, 2);
        QCOMPARE(messages.messages.size(), 2);
        // An empty function counts as no opener: palettes made from here on have both
        // BevelButton11 and DownloadBB disabled.
        AppModule::SetB2PWindowOpener({});
        QVERIFY(!PaletteTesting::NewPalette()->BevelButton11()->isEnabled());
        QVERIFY(!PaletteTesting::NewPalette()->DownloadBB()->isEnabled());
    }

    void theTerminalButtonShowsTheTerminalAndItsConnection()
    {
        toolwin* palette = PaletteTesting::NewPalette();
        QVERIFY(showsPicture(palette->TermBtn(), "USB"));
        // Hidden first, so that the visibility checked after the click can only come from the
        // click.
        PaletteTesting::Terminal()->hide();
        palette->TermBtn()->click();
        QVERIFY(PaletteTesting::Terminal()->isVisible());
        // The icon is switched by a direct call, so the test needs no connection; the second call
        // shows that the change can be undone.
        palette->SetTermBtnIcon(true);
        QVERIFY(showsPicture(palette->TermBtn(), "USBgreen"));
        palette->SetTermBtnIcon(false);
        QVERIFY(showsPicture(palette->TermBtn(), "USB"));
    }

    void importWithoutAConnectionBeepsAndSaysSo()
    {
        RecordingMessageService messages;
        toolwin* palette = PaletteTesting::NewPalette();
        // Cleared after the palette is made, so that the list holds nothing but what the click
        // causes.
        PaletteTesting::Terminal()->calls.clear();
        palette->ImportBB()->click();
        QCOMPARE(messages.beeps, 1);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].message, QString("Not connected..."));
        QCOMPARE(PaletteTesting::Terminal()->calls, QStringList());
    }

    void importFetchesTheChosenSlotForThePalette()
    {
        RecordingEditorMaker editors;
        RecordingMessageService messages;  // OK to the question before the fetch
        toolwin* palette = PaletteTesting::NewPalette();
        FakeTerminal* terminal = PaletteTesting::Terminal();
        terminal->connected = true;
        terminal->calls.clear();
        // Row 2 of the slot list comes back as the first number in the recorded "DoAcquireList 2
        // 0".
        palette->AcquirePU()->setCurrentIndex(2);
        palette->ImportBB()->click();
        QCOMPARE(terminal->calls, QStringList{"DoAcquireList 2 0"});
        // The palette names itself as the receiver of the listing. The cast gives both sides the
        // same pointer type, which QCOMPARE needs, and converts the address to that of the base
        // class.
        QCOMPARE(terminal->listingTarget.get(), static_cast<ListingReceiver*>(palette));
        // The fake terminal fetches nothing, so the test plays its part and hands a listing to the
        // stored receiver. ImportTypePM is left as the new palette sets it, and with that the
        // listing goes into an editor.
        terminal->listingTarget.get()->ReceiveListing(listing("2", 3));
        QCOMPARE(editors.made.size(), 1);
        QCOMPARE(editors.made[0]->request.boardType, 3);
        QCOMPARE(editors.made[0]->request.title, QString("Untitled01 (1)"));
        QCOMPARE(editors.made[0]->replaced, QStringList{listing("2", 3).text});
    }

    // The fetch types LOAD, which puts the slot's program in place of the
    // one in the board's memory: the user is told so first. Return and Esc
    // answer Cancel, which types nothing, so a program typed on the board
    // and not saved stays; OK fetches as before.
    void importSaysFirstThatTheBoardsProgramIsReplaced_data()
    {
        // The rows come from a shared helper; it has to supply the bool column "fetch" that the
        // test reads.
        UnsavedProgram::AddFetchRows();
    }
    void importSaysFirstThatTheBoardsProgramIsReplaced()
    {
        QFETCH(bool, fetch);
        BoardSim board;
        QVERIFY2(board.start(), qPrintable(board.errorString()));
        // This test needs real traffic with a simulated board, so a CoreTerminal takes the fake's
        // place in the directory. It uses the board and is declared after it, so it is destroyed
        // first.
        CoreTerminal terminal(board);
        WindowDirectory::Register<Terminal>([&terminal] { return &terminal; });
        // Puts the fake back on every way out, including a failed check that returns early. Locals
        // are destroyed in reverse order, so the guard runs before the terminal dies and the
        // directory never refers to a dead one.
        const auto fakeAgain = qScopeGuard([] { WindowDirectory::Register<Terminal>(&PaletteTesting::Terminal); });
        terminal.DoConnect(QString());
        QVERIFY(terminal.Connected());
        // From here the board's memory holds kTyped while slot 1 holds kSaved. The two differ, so
        // the program text at the end tells whether the fetch ran.
        QVERIFY(UnsavedProgram::Leave(board, 1, kBoardMs));
        RecordingEditorMaker editors;
        RecordingMessageService messages;
        // Queued before the click, because the question is asked and answered while the click is
        // being handled.
        messages.answers.enqueue(fetch ? MessageAnswer::Action : MessageAnswer::Cancel);
        toolwin* palette = PaletteTesting::NewPalette();
        // Chosen by the row's text, not its index. It must name the same slot that was given to
        // Leave() and is given to VerifyFetchQuestion().
        palette->AcquirePU()->setCurrentText("1");
        palette->ImportBB()->click();

        QCOMPARE(messages.messages.size(), 1);
        const MessageRequest& question = messages.messages[0];
        UnsavedProgram::VerifyFetchQuestion(question, 1);
        // A failed check inside a helper returns from the helper only. Without this test the
        // function would carry on after a wrong question and report misleading follow-up failures.
        if (QTest::currentTestFailed())
            return;
        if (!fetch) {
            // Checking at once would pass even if keystrokes were still on their way to the board.
            // Only when it has settled does an empty received() prove that Cancel typed nothing.
            QVERIFY(WaitUntilBoardSettled(terminal.core, board, kBoardMs));
            QCOMPARE(board.received(), QByteArray());
            QCOMPARE(board.programText(), UnsavedProgram::kTyped);
            QVERIFY(editors.made.isEmpty());
            return;
        }
        // The listing arrives over the event loop after click() has returned, so the check is
        // repeated until the editor appears or the timeout runs out.
        QTRY_COMPARE_WITH_TIMEOUT(editors.made.size(), 1, kBoardMs);
        // The editor's text ends one byte earlier than kSaved, hence chopped(1); the board's own
        // program, compared below, has the full text.
        QCOMPARE(editors.made[0]->replaced, QStringList{QString::fromLatin1(UnsavedProgram::kSaved.chopped(1))});
        QVERIFY(WaitUntilBoardSettled(terminal.core, board, kBoardMs));
        QCOMPARE(board.programText(), UnsavedProgram::kSaved);
    }

    // Only a fetch that replaces the board's program asks: IchigoLatte's
    // prints the file and leaves the board's program as it is.
    void importAsksOnlyWhereTheFetchLoads_data()
    {
        QTest::addColumn<int>("panelBoard");
        QTest::addColumn<bool>("asks");
        QTest::newRow("IchigoJam BASIC") << 1 << true;
        QTest::newRow("IchigoLatte") << 2 << false;
        QTest::newRow("IchigonQuest") << 3 << true;
    }
    void importAsksOnlyWhereTheFetchLoads()
    {
        QFETCH(int, panelBoard);
        QFETCH(bool, asks);
        RecordingMessageService messages;
        toolwin* palette = PaletteTesting::NewPalette();
        FakeTerminal* terminal = PaletteTesting::Terminal();
        terminal->connected = true;
        // The palette's decision to ask depends on this value, so it is set before the click.
        terminal->panelBoardType = panelBoard;
        terminal->calls.clear();
        // Where the palette asks, Cancel stops the fetch and no call is recorded. For board type 2
        // the answer stays unused in the queue, and the call "DoAcquireList 0 0" goes out
        // directly.
        messages.answers.enqueue(MessageAnswer::Cancel);
        palette->ImportBB()->click();
        QCOMPARE(messages.messages.size(), asks ? 1 : 0);
        QCOMPARE(terminal->calls, asks ? QStringList() : QStringList{"DoAcquireList 0 0"});
    }

    // The choice of what a listing fetched by Import becomes stands in the
    // palette under the Import row, free of every other control: the user
    // reaches it with the mouse or Tab, and the text file it chooses is
    // asked for in the save dialog.
    void theImportChoiceCanBeReachedAndGivesItsSaveDialog()
    {
        QTemporaryDir programs;
        AppModule::gPref->mDATAFolder = programs.path();
        RecordingEditorMaker editors;
        RecordingMessageService messages;
        toolwin* palette = PaletteTesting::NewPalette();
        // The palette has to be shown: isVisible() on a child is false while its window is hidden,
        // whatever its own state.
        palette->show();
        QComboBox* choice = palette->ImportTypePM();
        // Geometry is relative to the parent, so rectangles can be compared only between widgets
        // with the same parent. That is why the loop below looks at direct children alone.
        const QWidget* content = choice->parentWidget();
        QVERIFY(content->rect().contains(choice->geometry()));
        QVERIFY(choice->isVisible());
        QVERIFY(choice->focusPolicy() & Qt::TabFocus);
        for (const QWidget* other : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != choice && other->isVisible())
                QVERIFY2(!other->geometry().intersects(choice->geometry()), qPrintable(other->objectName()));
        }
        // bottom() is the last pixel row inside the rectangle. A button at y 10 with height 20 has
        // bottom 29; a choice directly beneath it starts at 30 and passes.
        QVERIFY(choice->geometry().top() >= palette->ImportBB()->geometry().bottom());
        // childAt() gives the topmost widget at that point, so this fails if something lies over
        // the choice and would take its clicks.
        QCOMPARE(content->childAt(choice->geometry().center()), choice);

        choice->setFocus();
        // Home selects the first row from the keyboard without opening the list, which is the way
        // a user arriving by Tab would take.
        QTest::keyClick(choice, Qt::Key_Home);
        QCOMPARE(choice->currentText(), QString("テキストファイル保存"));
        // The suggested name is LIST and the slot padded to three digits: slot "2" gives LIST002.
        const QString target = programs.filePath("LIST002.TXT");
        messages.saveChoices.enqueue(FileChoice{target, QString()});
        palette->ReceiveListing(listing("2", 1));
        QCOMPARE(messages.fileDialogs.size(), 1);
        QCOMPARE(messages.fileDialogs[0].suggestedName, QString("LIST002.TXT"));
        QVERIFY(QFile::exists(target));
        QVERIFY(editors.made.isEmpty());
    }

    void theImportChoiceDecidesWhereAListingGoes_data()
    {
        // Index into ImportTypePM: 0 is the text file, 1 the picture, 2 the divider and 3 the
        // editor.
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("boardType");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("suggested");  // the save dialog's name, empty for none
        QTest::addColumn<bool>("editor");
        QTest::newRow("a text file") << 0 << 1 << false << "LIST002.TXT" << false;
        QTest::newRow("a text file, cancelled") << 0 << 1 << true << "LIST002.TXT" << false;
        QTest::newRow("a picture") << 1 << 1 << false << "LIST002.JPG" << false;
        // The divider can be set from code, and then the listing goes nowhere: no dialog, no
        // editor and no message.
        QTest::newRow("the divider row") << 2 << 1 << false << "" << false;
        QTest::newRow("an editor") << 3 << 3 << false << "" << true;
        // Board type 2 overrides the choice: index 0 would ask for a text file, yet the listing
        // opens in an editor without a dialog.
        QTest::newRow("IchigoLatte always goes into an editor") << 0 << 2 << false << "" << true;
    }

    void theImportChoiceDecidesWhereAListingGoes()
    {
        QFETCH(int, choice);
        QFETCH(int, boardType);
        QFETCH(bool, cancel);
        QFETCH(QString, suggested);
        QFETCH(bool, editor);
        QTemporaryDir programs;
        AppModule::gPref->mDATAFolder = programs.path();
        // Rows that expect no dialog still queue a usable path. Should a dialog be asked for by
        // mistake, its answer would write "none" and the file count at the end would show it.
        const QString target = programs.filePath(suggested.isEmpty() ? "none" : suggested);
        RecordingEditorMaker editors;
        RecordingMessageService messages;
        // With nothing queued the recorder answers a save dialog as cancelled, which is how the
        // cancelled row works.
        if (!cancel)
            messages.saveChoices.enqueue(FileChoice{target, QString()});
        toolwin* palette = PaletteTesting::NewPalette();
        palette->ImportTypePM()->setCurrentIndex(choice);
        const AcquiredListing fetched = listing("2", boardType);
        palette->ReceiveListing(fetched);

        QCOMPARE(messages.messages.size(), 0);
        QCOMPARE(messages.fileDialogs.size(), suggested.isEmpty() ? 0 : 1);
        if (!suggested.isEmpty()) {
            QCOMPARE(messages.fileDialogs[0].suggestedName, suggested);
            QCOMPARE(messages.fileDialogs[0].title, QString("Save"));
            QCOMPARE(messages.fileDialogs[0].prompt, Localize::kSelectAndSave());
        }
        // Board type 2 is left out because that row has choice 0 but no dialog, so fileDialogs[0]
        // would not exist.
        if (choice == 0 && boardType != 2) {
            QCOMPARE(messages.fileDialogs[0].folder, programs.path());
            QCOMPARE(QFile::exists(target), !cancel);
            if (!cancel)
                QCOMPARE(TestFiles::ReadAll(target), fetched.text.toUtf8());
        }
        // FF D8 is the marker every JPEG file starts with. The rest of the picture is not
        // compared.
        if (choice == 1)
            QVERIFY(TestFiles::ReadAll(target).startsWith("\xFF\xD8"));
        QCOMPARE(editors.made.size(), editor ? 1 : 0);
        if (editor) {
            QCOMPARE(editors.made[0]->request.boardType, boardType);
            QCOMPARE(editors.made[0]->replaced, QStringList{fetched.text});
        }
        // Counts the whole folder, so a stray extra file is noticed too. The cancelled row expects
        // 0 although it has a suggested name; an accepted dialog leaves exactly 1.
        QCOMPARE(QDir(programs.path()).entryList(QDir::Files).size(), !cancel && !suggested.isEmpty() ? 1 : 0);
    }

    // A fetched listing saved under a name without its ending goes to the
    // file with the ending of its form: an existing one is asked about
    // first, and No writes nothing.
    void aListingNamedWithoutItsEndingAsksBeforeReplacing_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("written");
        // The ending that gets added is in lower case, unlike the upper-case one in the suggested
        // name.
        QTest::newRow("a text file") << 0 << "LIST002.txt";
        QTest::newRow("a picture") << 1 << "LIST002.jpg";
    }
    void aListingNamedWithoutItsEndingAsksBeforeReplacing()
    {
        QFETCH(int, choice);
        QFETCH(QString, written);
        QTemporaryDir programs;
        AppModule::gPref->mDATAFolder = programs.path();
        const QString existing = programs.filePath(written);
        QVERIFY(TestFiles::WriteAll(existing, "mine"));
        RecordingEditorMaker editors;
        RecordingMessageService messages;
        toolwin* palette = PaletteTesting::NewPalette();
        palette->ImportTypePM()->setCurrentIndex(choice);
        messages.saveChoices.enqueue(FileChoice{programs.filePath("LIST002"), QString()});
        // Cancel to the replace question leads back to the save dialog. The queue holds just one
        // file choice, so the second dialog counts as cancelled and ends the round: one message,
        // two dialogs, and the file still reads "mine".
        messages.answers.enqueue(MessageAnswer::Cancel);
        palette->ReceiveListing(listing("2", 1));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].message, QString("\"%1\" already exists. Do you want to replace it?").arg(written));
        QCOMPARE(messages.fileDialogs.size(), 2);
        QCOMPARE(TestFiles::ReadAll(existing), QByteArray("mine"));

        // Second round, with a file choice but no answer queued: the recorder then agrees to the
        // replacement. The counts run on from the first round, so the second question makes the
        // total 2.
        messages.saveChoices.enqueue(FileChoice{programs.filePath("LIST002"), QString()});
        palette->ReceiveListing(listing("2", 1));
        QCOMPARE(messages.messages.size(), 2);
        QVERIFY(TestFiles::ReadAll(existing) != "mine");
        QCOMPARE(QDir(programs.path()).entryList(QDir::Files), QStringList{written});
    }

    void aSavedListingThatCannotBeWrittenIsTold()
    {
        QTemporaryDir programs;
        RecordingMessageService messages;
        // The folders in this path do not exist, so opening the file for writing fails; the user
        // must get exactly one message.
        messages.saveChoices.enqueue(FileChoice{programs.filePath("no/such/folder/LIST000.TXT"), QString()});
        toolwin* palette = PaletteTesting::NewPalette();
        palette->ImportTypePM()->setCurrentIndex(0);
        palette->ReceiveListing(listing("0", 1));
        QCOMPARE(messages.messages.size(), 1);
    }

    void viewersAskForTheirFolderOnceAndOpenOnIt_data()
    {
        QTest::addColumn<WindowName>("window");
        for (const WindowName name : kViewers)
            QTest::newRow(qPrintable(QString::number(int(name)))) << name;
    }

    void viewersAskForTheirFolderOnceAndOpenOnIt()
    {
        QFETCH(WindowName, window);
        registerViewer(window);
        QTemporaryDir folder;
        RecordingMessageService messages;
        // A single folder is queued. The viewer can open the second and third time only if the
        // palette has kept the first answer.
        messages.folderChoices.enqueue(folder.path());
        // An empty folder preference is what makes the palette ask. These two are emptied here;
        // the others stay as SetUp() leaves them.
        AppModule::gPref->mPINFolder.clear();
        AppModule::gPref->mHTMLFolder.clear();
        toolwin* palette = PaletteTesting::NewPalette();
        openViewer(palette, window);
        StubViewer* shown = viewer(window);
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->loads, 1);
        QVERIFY(palette->ViewerOpen(window));
        QCOMPARE(messages.fileDialogs.size(), 1);
        // The chosen folder is written to the preferences file at once, not first when the program
        // ends.
        QVERIFY(QFile::exists(PreferClass::PreferFile()));

        // Open: brought to the front only, without a dialog or a new listing.
        openViewer(palette, window);
        QCOMPARE(shown->loads, 1);
        QCOMPARE(messages.fileDialogs.size(), 1);

        // Closed: opened again on the stored folder.
        shown->close();
        // ViewerOpen() follows the window itself: closing the viewer from its own side is enough
        // to turn it false.
        QVERIFY(!palette->ViewerOpen(window));
        openViewer(palette, window);
        QCOMPARE(shown->loads, 2);
        QCOMPARE(messages.fileDialogs.size(), 1);
    }

    void aCancelledProgramListTakesNoFileToTheWebEmulator_data()
    {
        QTest::addColumn<WindowName>("window");
        QTest::addColumn<bool>("requestKept");
        // Cancelling the folder question drops a pending web-emulator request for the program list
        // alone, as the request belongs to that list. The other two viewers leave it standing.
        QTest::newRow("program list") << WindowName::DataWin << false;
        QTest::newRow("command reference") << WindowName::RefWin << true;
        QTest::newRow("slot list") << WindowName::RomWin << true;
    }

    void aCancelledProgramListTakesNoFileToTheWebEmulator()
    {
        QFETCH(WindowName, window);
        registerViewer(window);
        // No folder is queued, so the folder question is cancelled and the viewer must not appear.
        RecordingMessageService messages;
        toolwin* palette = PaletteTesting::NewPalette();
        palette->SetRAVarBool(true);
        openViewer(palette, window);
        QVERIFY(!viewer(window)->isVisible());
        QTEST(palette->mRAVarBool, "requestKept");
        QCOMPARE(messages.messages.size(), 0);
    }

    void linkButtonsAndTheLinkMenuOpenTheirAddresses()
    {
        TestEnvironment::UrlRecorder urls;
        PreferClass& pref = *AppModule::gPref;
        // Set before the palette is made, because the fan button shows the name it was built with.
        // The address, in contrast, is looked up at the click.
        pref.mLinkSite[1] = "Official";
        pref.mLinkURL[1] = "https://official.example/";
        pref.mLinkSite[4] = "Blog & more";
        pref.mLinkURL[4] = "https://blog.example/";
        toolwin* palette = PaletteTesting::NewPalette();
        QCOMPARE(palette->LinkFanBB(1)->text(), QString("Official"));
        palette->LinkFanBB(1)->click();
        // The address is read at each click.
        pref.mLinkURL[1] = "https://moved.example/";
        palette->LinkFanBB(1)->click();
        // The menu begins with entry 3, as entries 0 to 2 sit on the fan buttons, and takes only
        // entries with a name. Entry 4 is therefore rows[1]. Its "&" is doubled in the text, since
        // Qt reads a single one as the mark of a shortcut letter.
        const QList<QAction*> rows = palette->LinkBB()->menu()->actions();
        QCOMPARE(rows.size(), 11);
        QCOMPARE(rows[1]->text(), QString("Blog && more"));
        rows[1]->trigger();
        QCOMPARE(urls.opened, (QList<QUrl>{QUrl("https://official.example/"), QUrl("https://moved.example/"),
                                           QUrl("https://blog.example/")}));
    }

    void thePreferencesOkRebuildsTheLinks()
    {
        toolwin* palette = PaletteTesting::NewPalette();
        PreferClass& pref = *AppModule::gPref;
        pref.mLinkSite[0] = "Renamed";
        // Clears every entry that can appear in the menu. With entry 19 named again below, exactly
        // one row must remain, which shows that nameless entries leave no gaps.
        for (int i = 3; i < PreferClass::kLinkCount; ++i)
            pref.mLinkSite[size_t(i)].clear();
        pref.mLinkSite[19] = "Only";
        pref.mLinkURL[19] = "https://only.example/";
        // The palette already exists, so new names reach its button and menu through this call.
        palette->MakeLinkMenu();
        QCOMPARE(palette->LinkFanBB(0)->text(), QString("Renamed"));
        QCOMPARE(palette->LinkBB()->menu()->actions().size(), 1);
        QCOMPARE(palette->LinkBB()->menu()->actions()[0]->text(), QString("Only"));
    }

    // With no browser on the desktop the user gets the address to copy.
    void aLinkThatCannotOpenSaysSoWithItsAddress()
    {
        RecordingMessageService messages;
        UrlOpener::SetHandler([](const QUrl&) { return false; });
        AppModule::gPref->mLinkURL[2] = "https://recipe.example/page";
        toolwin* palette = PaletteTesting::NewPalette();
        palette->LinkFanBB(2)->click();
        // Reset before the checks, because a failed QCOMPARE returns at once and would leave the
        // refusing handler in place for later tests.
        UrlOpener::SetHandler({});
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].explanation, QString("https://recipe.example/page"));
    }

    // A link names a web page; a local folder or file in the list is not
    // opened, and the user sees the address.
    void aLinkToALocalPathIsNotOpened_data()
    {
        QTest::addColumn<bool>("asFileUrl");
        QTest::newRow("a path") << false;
        QTest::newRow("a file URL") << true;
    }

    void aLinkToALocalPathIsNotOpened()
    {
        QFETCH(bool, asFileUrl);
        QTemporaryDir folder;
        const QString address = asFileUrl ? QUrl::fromLocalFile(folder.path()).toString() : folder.path();
        TestEnvironment::UrlRecorder urls;
        RecordingMessageService messages;
        AppModule::gPref->mLinkSite[5] = "Local";
        AppModule::gPref->mLinkURL[5] = address;
        // The same address goes on a fan button and into the menu, so both ways of opening a link
        // are tried; hence two messages below.
        AppModule::gPref->mLinkURL[0] = address;
        toolwin* palette = PaletteTesting::NewPalette();
        palette->LinkFanBB(0)->click();
        const QList<QAction*> rows = palette->LinkBB()->menu()->actions();
        // Found by its text, because a row's position depends on how many earlier entries have
        // names.
        const auto local = std::find_if(rows.begin(), rows.end(), [](QAction* row) { return row->text() == "Local"; });
        QVERIFY(local != rows.end());
        (*local)->trigger();
        QVERIFY(urls.opened.isEmpty());
        QCOMPARE(messages.messages.size(), 2);
        // contains() rather than equality, as the explanation may be the bare path or the file
        // URL, and the path is part of both.
        for (const auto& message : messages.messages)
            QVERIFY2(message.explanation.contains(folder.path()), qPrintable(message.explanation));
    }

    void anEmptyLinkOpensNothing()
    {
        TestEnvironment::UrlRecorder urls;
        RecordingMessageService messages;
        // An empty address is ignored without a message, unlike an address that is refused.
        AppModule::gPref->mLinkURL[0].clear();
        PaletteTesting::NewPalette()->LinkFanBB(0)->click();
        QVERIFY(urls.opened.isEmpty());
        QVERIFY(messages.messages.isEmpty());
    }

    void theUdpButtonsSwitchTheMirror()
    {
        toolwin* palette = PaletteTesting::NewPalette();
        FakeTerminal* terminal = PaletteTesting::Terminal();
        terminal->calls.clear();
        QVERIFY(showsPicture(palette->UdpBtn(), "BottomBarMessagesNormal32"));
        palette->UdpBtn()->click();
        // The recorded call lists the local port, the remote address and the remote port.
        QCOMPARE(terminal->calls, QStringList{"StartUdpMirror 20000 127.0.0.1 20001"});
        QVERIFY(showsPicture(palette->UdpBtn(), "BottomBarMessagesSelected32"));

        // Either button switches the mirror off at once; only its own icon changes.
        palette->UdpBtn1()->click();
        QCOMPARE(terminal->calls.last(), QString("StopUdpMirror"));
        QVERIFY(showsPicture(palette->UdpBtn(), "BottomBarMessagesSelected32"));
        QVERIFY(showsPicture(palette->UdpBtn1(), "BottomBarMessagesNormal32"));

        // The hidden button's endpoint is the built-in one.
        AppModule::gPref->mMjUdpRemoteIP = "127.0.0.2";
        palette->UdpBtn1()->click();
        QCOMPARE(terminal->calls.last(),
                 QString("StartUdpMirror 20000 %1 20001").arg(PreferClass::kDefaultMjUdpRemoteIP));
        // Whether a click starts or stops depends on the mirror running, not on the button's icon.
        // UdpBtn1 started it, so this click stops it, and the icon of UdpBtn goes back to normal.
        palette->UdpBtn()->click();
        QCOMPARE(terminal->calls.last(), QString("StopUdpMirror"));
        QVERIFY(showsPicture(palette->UdpBtn(), "BottomBarMessagesNormal32"));
    }

    void aMirrorThatCannotStartKeepsItsIcon_data()
    {
        QTest::addColumn<qint64>("localPort");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<int>("beeps");
        QTest::newRow("the socket refuses") << qint64(20000) << false << 0;
        // A port number has 16 bits and ends at 65535, so 70000 is rejected with a beep. The fake
        // is set to succeed in this row, so the palette's own check has to be what prevents the
        // start.
        QTest::newRow("no port number") << qint64(70000) << true << 1;
    }

    void aMirrorThatCannotStartKeepsItsIcon()
    {
        QFETCH(qint64, localPort);
        QFETCH(bool, starts);
        RecordingMessageService messages;
        AppModule::gPref->mMjUdpLocalPort = localPort;
        PaletteTesting::Terminal()->udpStartSucceeds = starts;
        toolwin* palette = PaletteTesting::NewPalette();
        palette->UdpBtn()->click();
        QVERIFY(showsPicture(palette->UdpBtn(), "BottomBarMessagesNormal32"));
        QVERIFY(!PaletteTesting::Terminal()->UdpMirrorOn());
        QTEST(messages.beeps, "beeps");
    }

    void theWebEmulatorMenu()
    {
        QTemporaryDir dir;
        registerViewer(WindowName::DataWin);
        AppModule::gPref->mDATAFolder = dir.path();
        // Created before the palette, so that the rows for new windows and Open are enabled when
        // its menu is checked.
        WebEmulatorWindows windows;
        RecordingMessageService messages;
        const QString program = dir.filePath("game.bas");
        // One file for two uses of Open: the first gets the program, the second finds the queue
        // empty and is cancelled.
        messages.openChoices.enqueue(FileChoice{program, QString()});
        toolwin* palette = PaletteTesting::NewPalette();
        QVERIFY(palette->RAVarBB()->isEnabled());
        const QList<QAction*> rows = palette->RAVarBB()->menu()->actions();
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0]->text(), "New @" + IJPKModule::RAVarBaseURL(0));
        QCOMPARE(rows[1]->text(), "New @" + IJPKModule::RAVarBaseURL(1));
        QCOMPARE(rows[2]->text(), QString("Open..."));
        QCOMPARE(rows[3]->text(), QString("List Viewer"));
        rows[1]->trigger();
        rows[0]->trigger();
        rows[2]->trigger();
        rows[2]->trigger();  // cancelled
        // The list is in the order of the clicks, row 1 before row 0. Open goes to emulator 0 with
        // the chosen file, and the cancelled Open adds nothing.
        QCOMPARE(windows.opened, (QStringList{"1 ", "0 ", "0 " + program}));
        QCOMPARE(messages.fileDialogs[0].filters,
                 FileTypes1::NameFilters("BinHex;MEMTYPE;TXTBASIC;IJWEBTXTTYPE;URLTYPE;WEBLOCTYPE"));
        // The data folder is already set, so the viewer opens without asking for one, and the
        // request stays pending for the file to be picked there.
        rows[3]->trigger();
        QVERIFY(palette->mRAVarBool);
        QVERIFY(viewer(WindowName::DataWin)->isVisible());
    }

    // The program list asked for from the web-emulator menu: a file opened
    // from it goes to the web emulator; once it is closed with nothing
    // opened, the next Open goes to the window the file's type asks for.
    void aProgramListClosedUnusedTakesTheWebEmulatorRequestAlong_data()
    {
        QTest::addColumn<bool>("closeFirst");
        QTest::addColumn<QStringList>("webOpened");
        QTest::addColumn<int>("editors");
        // The star stands for the program's path, which is not known until the test has made its
        // temporary folder.
        QTest::newRow("opened from the open list") << false << QStringList{"0 *"} << 0;
        QTest::newRow("opened after the list was closed") << true << QStringList() << 1;
    }
    void aProgramListClosedUnusedTakesTheWebEmulatorRequestAlong()
    {
        QFETCH(bool, closeFirst);
        QFETCH(QStringList, webOpened);
        QTemporaryDir dir;
        registerViewer(WindowName::DataWin);
        AppModule::gPref->mDATAFolder = dir.path();
        WebEmulatorWindows windows;
        RecordingEditorMaker editors;
        RecordingMessageService messages;
        const QString program = dir.filePath("game.txt");
        // A real file with program text, so that an ordinary open can put it into an editor when
        // no web-emulator request is pending.
        QVERIFY(TestFiles::WriteAll(program, "10 PRINT 1\n"));
        toolwin* palette = PaletteTesting::NewPalette();
        palette->RAVarBB()->menu()->actions()[3]->trigger();
        QVERIFY(palette->mRAVarBool);
        if (closeFirst) {
            viewer(WindowName::DataWin)->close();
            QVERIFY(!palette->mRAVarBool);
        }
        // With the request pending the file goes to the web emulator and the request is used up.
        // After the list was closed the same call makes an editor instead.
        palette->DoFileOpen(program);
        webOpened.replaceInStrings("*", program);
        QCOMPARE(windows.opened, webOpened);
        // The size is cast because QTEST needs the same type as the "editors" column, which is
        // int.
        QTEST(int(editors.made.size()), "editors");
        QVERIFY(!palette->mRAVarBool);
        // Closing the list after its file was opened changes nothing more.
        viewer(WindowName::DataWin)->close();
        QVERIFY(!palette->mRAVarBool);
    }

    void otherViewersClosingKeepTheWebEmulatorRequest()
    {
        QTemporaryDir dir;
        registerViewer(WindowName::RefWin);
        // With its folder set, the command reference opens without a dialog; otherwise it would
        // stay closed and there would be no closing to test.
        AppModule::gPref->mCmdFolder[0] = dir.path();
        RecordingMessageService messages;
        toolwin* palette = PaletteTesting::NewPalette();
        palette->SetRAVarBool(true);
        openViewer(palette, WindowName::RefWin);
        QVERIFY(viewer(WindowName::RefWin)->isVisible());
        viewer(WindowName::RefWin)->close();
        QVERIFY(palette->mRAVarBool);
    }

    void theWebEmulatorRowsNeedTheWebEmulator()
    {
        toolwin* palette = PaletteTesting::NewPalette();
        // Neither the program list nor a web-emulator opener is present here, so the whole button
        // is off.
        QVERIFY(!palette->RAVarBB()->isEnabled());
        registerViewer(WindowName::DataWin);
        palette = PaletteTesting::NewPalette();
        QVERIFY(palette->RAVarBB()->isEnabled());
        const QList<QAction*> rows = palette->RAVarBB()->menu()->actions();
        // Registering the program list turns the button on, but without an opener the rows that
        // need the web emulator stay off. Only the list viewer can be used.
        QVERIFY(!rows[0]->isEnabled());
        QVERIFY(!rows[2]->isEnabled());
        QVERIFY(rows[3]->isEnabled());
    }
};

// The test class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after
// it.
HALVICK_TEST_MAIN(TestPaletteButtons)
#include "tst_palettebuttons.moc"

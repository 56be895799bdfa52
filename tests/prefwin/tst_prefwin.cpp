// The preferences window at work: it shows every setting and OK stores what
// its controls hold; Cancel leaves the preferences and their file alone;
// the pickers, the colour samples, the font and size popups, the character-
// set buttons, the board export and what OK applies to other windows.

#include "stubwindows.h"
#include "app/windowdirectory.h"
#include "boardtext/charmodule.h"
#include "boardtext/rbtmodule.h"
#include "faketerminal.h"
#include "prefs/builtincharsets.h"
#include "prefs/preferclass.h"
#include "prefs/secretstore.h"
#include "prefwin/charexportsave.h"
#include "prefwin/prefsyntaxcolours.h"
#include "prefwin/prefwin.h"
#include "recordingmessageservice.h"
#include "services/installedfonts.h"
#include "settingsdump.h"
#include "syntax/syntaxcolorpairs.h"
#include "monitor/moncc.h"
#include "monitor/monwin.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Counts the calls to the font source installed in initTestCase(). init() sets it back to 0, so a
// test sees only its own listings.
int gFontListings = 0;

// The user picks row in popup.
void choose(QComboBox* popup, int row)
{
    // Setting the index from code does not make a combo box emit activated(), which Qt reserves
    // for the user's choice. It is therefore emitted by hand, or whatever the window connects to
    // that signal would not run.
    popup->setCurrentIndex(row);
    emit popup->activated(row);
}

// Deletes the windows at once instead of asking them to close, so neither OK nor Cancel runs.
void closeEveryPrefWin()
{
    // The windows are gathered before the first is deleted. A QPointer becomes null if its window
    // goes along with another, and deleting null does nothing.
    QList<QPointer<PrefWin>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<PrefWin*>(widget))
            windows.append(window);
    }
    qDeleteAll(windows);
}

// A desktop keyring that refuses every password: it keeps nothing.
class RefusingSecretStore final : public SecretStore {
public:
    // An empty optional for each name: this keyring has no password to give.
    std::optional<QString> Read(const QString&) const override { return std::nullopt; }
    // Returning false reports the refusal. The count is what later proves that the password was
    // offered to the keyring at all.
    bool Write(const QString&, const QString&) override
    {
        ++writes;
        return false;
    }
    int writes = 0;
};

// The cell must already have an item, because item() returns null for an empty cell and the result
// is used unchecked.
void setCell(QTableWidget* list, int row, int column, const QString& text)
{
    list->item(row, column)->setText(text);
}

} // namespace

// Drives the window through its own controls and then compares the preferences, the files on disk
// and the calls recorded by the fakes. The preferences object, the syntax colours and the
// character set are global, so init() sets them up before each test and cleanup() removes the
// windows after it. A test that needs particular settings writes them to gPref before it calls
// PrefWin::instance(), because the window reads them as it opens.
class TestPrefWin : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test. The windows that PrefWin reaches through WindowDirectory
    // are registered here as fakes, so the tests can read which calls OK and Export make.
    void initTestCase()
    {
        // A fixed list, so that popup rows do not depend on the fonts of the computer. Below the
        // separator at row 0, "DejaVu Sans" is row 1 and "IchigoJam 1.2" is row 5.
        InstalledFonts::SetSource([] {
            ++gFontListings;
            return QStringList{"DejaVu Sans", "IchigoJam-per-Kesmit 1.4", "IchigoLatte-per-Kesmit",
                               "IchigonQuest-per-Kesmit", "IchigoJam 1.2"};
        });
        PrefWin::Register();
        // One terminal and one palette serve the whole run, and the registered functions hand out
        // the same object each time. Their recorded calls would pile up if init() did not clear
        // them.
        mTerminal = new FakeTerminal;
        WindowDirectory::Register<Terminal>([this] { return mTerminal; });
        mPalette = new StubPalette;
        WindowDirectory::Register<ToolPalette>([this] { return mPalette; });
    }

    // The clean folders come first, so that the new PreferClass and the files it names belong to
    // this test alone.
    void init()
    {
        TestEnvironment::UseCleanStandardPaths();
        // The tests own the global preferences object: each run of init() deletes the previous
        // one. On the first run the pointer may be null, which delete allows.
        delete AppModule::gPref;
        AppModule::gPref = new PreferClass();
        // The syntax colours are kept outside gPref: colourSamples() reads them from RegModule
        // after OK. A new PreferClass is therefore not relied on to set them.
        PreferClass::SetForeSyntaxColor();
        PreferClass::SetBlackSyntaxColor();
        // Makes the drawn character set agree with the new preferences. Several tests compare the
        // window's backdrop with gCMtrx[0].
        CharModule::InitChar(AppModule::gPref->mChrBit[0], AppModule::gPref->mChrSelFrm);
        mTerminal->calls.clear();
        // Not connected is the starting state, and the export tests that need a board set it to
        // true themselves.
        mTerminal->connected = false;
        mPalette->calls.clear();
        gFontListings = 0;
    }

    // Deleting the windows is not enough: objects waiting on deleteLater() are destroyed only when
    // that event is delivered, so it is sent here before the next test begins.
    void cleanup()
    {
        closeEveryPrefWin();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Each setting gets a value away from its default where possible, so that a control left
    // unfilled shows up. The numbers are mostly popup rows: bits 1 shows "6" and parity 2 shows
    // "Even".
    void opensShowingEverySetting()
    {
        QTemporaryDir folder;
        PreferClass& pref = *AppModule::gPref;
        pref.mUserCmd[3] = "LIST";
        pref.mSerialBits = 1;
        pref.mSerialParity = 2;
        pref.mSerialStop = 2;
        pref.mSerialDTR = false;
        pref.mMjUdpRemoteIP = "10.1.2.3";
        pref.mMjUdpRemotePort = 4444;
        // A real folder is needed, because a stored folder that does not exist is shown as an
        // empty field.
        pref.mCmdFolder[3] = folder.path();
        pref.mDATAFolder = folder.path();
        pref.mKeyBuffer = 45;
        // 2 leaves the label box unchecked. The OK test below shows the other side, where a
        // checked box is stored as 1.
        pref.mUseNumOrLabel = 2;
        pref.mBASisText = true;
        // One value for each size popup. "21" is not among the rows, so the second popup must show
        // no row (-1) instead of the nearest size.
        pref.mFontSize = {"13", "21", "0"};
        pref.mMainOS = 1;
        // Two rules in one value: index 1 of the preferences belongs to popup 0, and the name is
        // matched without regard to case.
        pref.mIchigoJamFont[1] = "ichigojam 1.2";
        pref.mEditorBlackBack = 1;
        pref.mEditorSyntaxColor = 1;
        pref.mProxyAddress = "proxy";
        pref.mProxyPort = "8080";
        pref.mLinkSite[16] = "Seventeen";
        pref.mFtpPwd[2] = "secret";
        // Unlike a folder, a program file that no longer exists is still shown.
        pref.mEspToolCk = folder.filePath("gone/esptool");
        pref.mIJApKeyMap = 1;
        pref.mIJApCharMap = 2;
        pref.mEspToolPy = "/opt/esptool.py";
        PrefWin* window = PrefWin::instance();
        QCOMPARE(window->UserEF(3)->text(), QString("LIST"));
        QCOMPARE(window->BitsPM()->currentText(), QString("6"));
        QCOMPARE(window->ParityPM()->currentText(), QString("Even"));
        QCOMPARE(window->StopPM()->currentText(), QString("2"));
        QVERIFY(!window->DtrCB()->isChecked());
        QCOMPARE(window->MjUdpRemoteIPEF()->text(), QString("10.1.2.3"));
        QCOMPARE(window->MjUdpRemotePortEF()->text(), QString("4444"));
        QCOMPARE(window->BasicEF(3)->text(), folder.path());
        QCOMPARE(window->DataEF()->text(), folder.path());
        QCOMPARE(window->KeyBufferCB()->currentText(), QString("45"));
        QVERIFY(!window->UseLabelCB()->isChecked());
        QVERIFY(window->BASisTextCB()->isChecked());
        QCOMPARE(window->FontSizePU(0)->currentText(), QString("13"));
        QCOMPARE(window->FontSizePU(1)->currentIndex(), -1);
        QCOMPARE(window->FontSizePU(2)->currentText(), QString("0"));
        QCOMPARE(window->MainOSPM()->currentText(), QString("IchigoLatte"));
        QCOMPARE(window->FontPM(0)->currentText(), QString("IchigoJam 1.2"));
        QCOMPARE(window->BackColorPM()->currentText(), QString("Black"));
        QVERIFY(window->UseSyntaxColorCB()->isChecked());
        QCOMPARE(window->ProxyAddressEF()->text(), QString("proxy"));
        QCOMPARE(window->ProxyPortEF()->text(), QString("8080"));
        QCOMPARE(window->olb()->item(16, 1)->text(), QString("Seventeen"));
        QCOMPARE(window->dlb()->item(2, 3)->text(), QString("secret"));
        QCOMPARE(window->esptoolEF()->text(), QDir::toNativeSeparators(folder.filePath("gone/esptool")));
        QCOMPARE(window->ijapkeymapPM()->currentText(), QString("us"));
        QCOMPARE(window->ijapcharmapPM()->currentText(), QString("vietnamese"));
        QCOMPARE(window->esptoolpyEF()->text(), QString("/opt/esptool.py"));
        QCOMPARE(window->CharBackdrop(), CharModule::gCMtrx[0]);
    }

    // The reverse of the test above: controls are changed, OK is clicked, and the preferences, the
    // file and the calls to other windows are compared.
    void okStoresWhatTheControlsHold()
    {
        QTemporaryDir folder;
        PrefWin* window = PrefWin::instance();
        // The spaces around the text are part of the command and must be stored untrimmed.
        window->UserEF(0)->setText(" NEW ");
        window->BitsPM()->setCurrentIndex(2);
        window->ParityPM()->setCurrentIndex(1);
        window->StopPM()->setCurrentIndex(2);
        window->DtrCB()->setChecked(false);
        window->RtsCB()->setChecked(false);
        window->MjUdpRemoteIPEF()->setText("127.0.0.1");
        // Whole numbers are stored, and the fraction is cut off, not rounded: "20002.9" gives
        // 20002. The key buffer does the same with "12.9", which gives 12.
        window->MjUdpRemotePortEF()->setText("20002.9");
        window->KeyBufferCB()->setCurrentText("12.9");
        window->UseLabelCB()->setChecked(true);
        window->BASisTextCB()->setChecked(true);
        // Row 9 is size 14, as row 1 is size 6 and the sizes rise by 1 at first. The terminal is
        // expected to receive 14 below.
        choose(window->FontSizePU(0), 9);
        choose(window->FontSizePU(1), 0);
        choose(window->BackColorPM(), 1);
        window->ProxyAddressEF()->setText("proxy.example");
        window->ProxyPortEF()->setText("3128");
        setCell(window->olb(), 14, 1, "Mine");
        setCell(window->olb(), 14, 2, "https://mine.example/");
        // Columns 0 to 3 of this list go to mDwnURL, mFtpURL, mFtpUsr and mFtpPwd, at the index of
        // the row.
        setCell(window->dlb(), 5, 0, "http://files.example/");
        setCell(window->dlb(), 5, 1, "ftp.example/dir");
        setCell(window->dlb(), 5, 2, "me");
        setCell(window->dlb(), 5, 3, "pass word");
        window->ijapkeymapPM()->setCurrentIndex(1);
        window->ijapcharmapPM()->setCurrentIndex(1);
        window->OK()->click();

        const PreferClass& pref = *AppModule::gPref;
        QCOMPARE(pref.mUserCmd[0], QString(" NEW "));
        QCOMPARE(pref.mSerialBits, 2);
        QCOMPARE(pref.mSerialParity, 1);
        QCOMPARE(pref.mSerialStop, 2);
        QVERIFY(!pref.mSerialDTR && !pref.mSerialRTS);
        QCOMPARE(pref.mMjUdpRemoteIP, QString("127.0.0.1"));
        QCOMPARE(pref.mMjUdpRemotePort, 20002);
        QCOMPARE(pref.mKeyBuffer, 12);
        // The running value must follow the preference at once, not at the next start.
        QCOMPARE(RbtModule::gSSize, 12);
        QCOMPARE(pref.mUseNumOrLabel, 1);
        QVERIFY(pref.mBASisText);
        QCOMPARE(pref.mFontSize[0], QString("14"));
        QCOMPARE(pref.mFontSize[1], QString("0"));
        QCOMPARE(pref.mEditorBlackBack, 1);
        QCOMPARE(pref.mProxyAddress, QString("proxy.example"));
        QCOMPARE(pref.mProxyPort, QString("3128"));
        QCOMPARE(pref.mLinkSite[14], QString("Mine"));
        QCOMPARE(pref.mLinkURL[14], QString("https://mine.example/"));
        QCOMPARE(pref.mDwnURL[5], QString("http://files.example/"));
        QCOMPARE(pref.mFtpURL[5], QString("ftp.example/dir"));
        QCOMPARE(pref.mFtpUsr[5], QString("me"));
        QCOMPARE(pref.mFtpPwd[5], QString("pass word"));
        QCOMPARE(pref.mIJApKeyMap, 1);
        QCOMPARE(pref.mIJApCharMap, 1);
        // The whole list is compared, so any further call would fail here. The editor's size was
        // changed too, but that must not reach the terminal.
        QCOMPARE(mTerminal->calls, QStringList{"SetTextFontSize 14"});
        QCOMPARE(mPalette->calls, QStringList{"MakeLinkMenu"});
        const QByteArray file = TestFiles::ReadAll(PreferClass::PreferFile());
        // The line ends on both sides show that the entry stands alone on its line and that the
        // file uses CR LF.
        QVERIFY(file.contains("\r\nProxyAddress=proxy.example\r\n"));
        // The password is held in the preferences in memory but must not appear in the file.
        QVERIFY(!file.contains("pass word"));
    }

    // "0" is stored as it stands, but the terminal needs a real size and gets the application
    // font's, rounded: 9.75 points would arrive as 10.
    void theDefaultSizeRowGivesTheTerminalTheDefaultSize()
    {
        PrefWin* window = PrefWin::instance();
        choose(window->FontSizePU(0), 0);
        window->OK()->click();
        QCOMPARE(AppModule::gPref->mFontSize[0], QString("0"));
        QCOMPARE(mTerminal->calls, QStringList{QString("SetTextFontSize %1")
                                                    .arg(qRound(QFontInfo(QApplication::font()).pointSizeF()))});
    }

    // Controls of several kinds are changed, then Cancel is clicked. A dump of all settings
    // catches a change in one that the test does not name.
    void cancelLeavesThePreferencesAndTheirFileAlone()
    {
        PreferClass& pref = *AppModule::gPref;
        // Written first so that there is a file to compare. Otherwise the check could not tell an
        // untouched file from one that Cancel had written.
        pref.WriteData();
        const QByteArray file = TestFiles::ReadAll(PreferClass::PreferFile());
        const auto before = SettingsDump::Of(pref);
        PrefWin* window = PrefWin::instance();
        window->UserEF(1)->setText("changed");
        window->KeyBufferCB()->setCurrentText("30");
        choose(window->MainOSPM(), 1);
        choose(window->FontPM(0), 5);
        // Called directly instead of by a click. It puts back the default colours, which must also
        // stay within the window until OK.
        window->PushButton7_Action();
        setCell(window->dlb(), 0, 3, "typed");
        window->PushButton2()->click();
        QCOMPARE(SettingsDump::Of(pref), before);
        QCOMPARE(TestFiles::ReadAll(PreferClass::PreferFile()), file);
        QVERIFY(mTerminal->calls.isEmpty());
        QVERIFY(mPalette->calls.isEmpty());
        // Choosing another main board and font would write this character-set file on OK, so its
        // absence shows that the choice had no effect yet.
        QVERIFY(!QFile::exists(PreferClass::PreferChrFile(0)));
    }

    // A folder gone since it was chosen shows nothing; opening keeps it, and
    // both OK and Cancel leave it stored, unless the user picks another.
    void aMissingFolderIsKeptThroughOpeningAndClosing_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    // An empty field has two possible meanings here: nothing stored, or a stored folder that is
    // missing. OK must not take the second for the first and erase the setting.
    void aMissingFolderIsKeptThroughOpeningAndClosing()
    {
        QFETCH(bool, ok);
        QTemporaryDir folder;
        PreferClass& pref = *AppModule::gPref;
        // Never created, but inside a temporary folder, so the path cannot exist by chance.
        const QString gone = folder.filePath("deleted");
        pref.mPINFolder = gone;
        pref.mBin2PokeFolder = gone;
        PrefWin* window = PrefWin::instance();
        QVERIFY(window->PinEF()->text().isEmpty());
        QVERIFY(window->bin2pokeEF()->text().isEmpty());
        // Checked before either button is clicked, to show that opening alone does not clear the
        // settings.
        QCOMPARE(pref.mPINFolder, gone);
        QCOMPARE(pref.mBin2PokeFolder, gone);
        (ok ? window->OK() : window->PushButton2())->click();
        QCOMPARE(pref.mPINFolder, gone);
        QCOMPARE(pref.mBin2PokeFolder, gone);
    }

    // Goes through the possible outcomes of the Select buttons: a folder taken, a missing folder
    // refused, a missing file taken, and a cancelled dialog.
    void pickersChangeOnlyTheirOwnRow()
    {
        QTemporaryDir folder;
        RecordingMessageService rec;
        PrefWin* window = PrefWin::instance();
        rec.folderChoices.enqueue(folder.path());
        window->BasicBtn(4)->click();
        QCOMPARE(window->BasicEF(4)->text(), folder.path());
        // The six command folders share one kind of button, so the test makes sure that the fifth
        // button did not fill a neighbour's field.
        for (int i : {0, 1, 2, 3, 5})
            QVERIFY(window->BasicEF(i)->text().isEmpty());
        QCOMPARE(rec.fileDialogs.last().title, QString("Select references folder"));
        // A picker changes only the text in the window. The preference stays empty until OK.
        QVERIFY(AppModule::gPref->mCmdFolder[4].isEmpty());

        // The folder is never made, and the ROM picker refuses it. The field stays empty, and so
        // does the setting after OK.
        rec.folderChoices.enqueue(folder.filePath("not there"));
        window->RomBtn()->click();
        QVERIFY(window->RomEF()->text().isEmpty());

        // This file does not exist either, but the program pickers take it.
        rec.openChoices.enqueue(FileChoice{folder.filePath("stm32flash"), QString()});
        window->Stm32FlashBtn()->click();
        QCOMPARE(window->Stm32FlashEF()->text(), folder.filePath("stm32flash"));
        window->ijapBtn()->click();  // cancelled
        QVERIFY(window->ijapEF()->text().isEmpty());

        window->OK()->click();
        QCOMPARE(AppModule::gPref->mCmdFolder[4], folder.path());
        QCOMPARE(AppModule::gPref->mStm32FlashFile, folder.filePath("stm32flash"));
        QVERIFY(AppModule::gPref->mROMFolder.isEmpty());
    }

    // Three popups show the fonts, yet the source may be asked only once. Each has 6 rows, the
    // separator and the five listed families.
    void theFontsAreListedOncePerOpening()
    {
        PrefWin* window = PrefWin::instance();
        QCOMPARE(gFontListings, 1);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(window->FontPM(i)->count(), 6);
            QVERIFY(window->FontPM(i)->itemText(0).isEmpty());
        }
        QCOMPARE(window->FontSizePU(2)->count(), 40);
    }

    // What a popup shows and what is stored may differ. OK must write only what the user really
    // chose, or a font missing from this computer would lose its setting.
    void aFontOrSizeThatMatchesNoRowKeepsItsValue()
    {
        PreferClass& pref = *AppModule::gPref;
        pref.mIchigoJamFont[2] = "Not Installed";
        pref.mIchigoJamFont[3] = "Nor This";
        pref.mFontSize[1] = "14.5";
        PrefWin* window = PrefWin::instance();
        // The stored name "Not Installed" matches nothing, so the popup offers the installed font
        // that fits its board. That is only a suggestion, and the stored name must survive OK.
        QCOMPARE(window->FontPM(1)->currentText(), QString("IchigoLatte-per-Kesmit"));
        QCOMPARE(window->FontSizePU(1)->currentIndex(), -1);
        // Choosing the separator counts as no choice: "Nor This" stays stored for this popup.
        choose(window->FontPM(2), 0);  // the separator
        window->OK()->click();
        QCOMPARE(pref.mIchigoJamFont[2], QString("Not Installed"));
        QCOMPARE(pref.mIchigoJamFont[3], QString("Nor This"));
        QCOMPARE(pref.mFontSize[1], QString("14.5"));
        // As no font was taken for this board, its character-set file is not written.
        QVERIFY(!QFile::exists(PreferClass::PreferChrFile(2)));
    }

    // Only the main board is changed, not a font. On OK its character set becomes the current one,
    // is written to file 0, and is used to redraw the open monitor.
    void choosingTheMainBoardsFontSetsItsCharacterSet()
    {
        MonWin* monitor = MonWin::instance();
        // Something must be on the screen: an empty one could look the same in both character
        // sets, and the comparison would prove nothing.
        monitor->mcc()->DrawString("A");
        // A QImage held by value keeps its pixels when the screen is drawn anew, so this stays the
        // picture from before.
        const QImage screenBefore = monitor->mcc()->Screen().Pic();
        PrefWin* window = PrefWin::instance();
        choose(window->MainOSPM(), 1);
        window->OK()->click();
        const PreferClass& pref = *AppModule::gPref;
        QCOMPARE(pref.mChrBit[0], BuiltinCharsets::kChrLatte());
        QCOMPARE(TestFiles::ReadAll(PreferClass::PreferChrFile(0)), BuiltinCharsets::kChrLatte().toLatin1());
        QVERIFY(monitor->mcc()->Screen().Pic() != screenBefore);
        // cleanup() removes only PrefWin windows, so the monitor is deleted here.
        delete monitor;
    }

    // Two buttons are tested: Apply takes the set chosen in the popup, and Save writes the set in
    // use.
    void theCharacterSetButtonsWriteTheInitialFiles()
    {
        MonWin* monitor = MonWin::instance();
        monitor->mcc()->DrawString("\xB1");  // a kana, drawn apart in the Vietnamese set
        const QImage screenBefore = monitor->mcc()->Screen().Pic();
        PrefWin* window = PrefWin::instance();
        // Row 3 is the Vietnamese set for IchigoJam 1.2, as the comparison below shows. Apply
        // writes it to files 0 and 1, and file 2 must stay unwritten.
        window->FontPCGPM()->setCurrentIndex(3);
        window->DefaultPCGApplyPB()->click();
        const QByteArray vietnamese = BuiltinCharsets::kChrIJVI12().toLatin1();
        QCOMPARE(TestFiles::ReadAll(PreferClass::PreferChrFile(0)), vietnamese);
        QCOMPARE(TestFiles::ReadAll(PreferClass::PreferChrFile(1)), vietnamese);
        QVERIFY(!QFile::exists(PreferClass::PreferChrFile(2)));
        QCOMPARE(window->CharBackdrop(), CharModule::gCMtrx[0]);
        QVERIFY(monitor->mcc()->Screen().Pic() != screenBefore);

        // Apply is not undone by Cancel; Save writes what is in use.
        window->PushButton2()->click();
        // Apply takes effect at once, so the new set remains although the window was cancelled.
        QCOMPARE(AppModule::gPref->mChrBit[0], BuiltinCharsets::kChrIJVI12());
        // Set directly to a different set from the one applied, so the file compared next cannot
        // be a leftover from Apply.
        AppModule::gPref->mChrBit[0] = BuiltinCharsets::kChrIJPK();
        PrefWin::instance()->AsInitChrPB()->click();
        QCOMPARE(TestFiles::ReadAll(PreferClass::PreferChrFile(1)), BuiltinCharsets::kChrIJPK().toLatin1());
        // The popup stood at 3 in the first window. Row 0 here shows that the choice is not
        // carried over.
        QCOMPARE(PrefWin::instance()->FontPCGPM()->currentIndex(), 0);
        delete monitor;
    }

    // The wrong file comes first, while the default set is in use, so the check after it can show
    // that a refusal changes nothing and gives one message. The good file then replaces the set
    // and the backdrop.
    void importRefusesAFileThatIsNoCharacterSet()
    {
        QTemporaryDir folder;
        const QString set = folder.filePath("set.txt");
        const QString other = folder.filePath("other.txt");
        QVERIFY(TestFiles::WriteAll(set, BuiltinCharsets::kChrLatte().toLatin1()));
        QVERIFY(TestFiles::WriteAll(other, "hello\n"));
        RecordingMessageService rec;
        PrefWin* window = PrefWin::instance();
        rec.openChoices.enqueue(FileChoice{other, QString()});
        window->InportPCGPB()->click();
        QCOMPARE(AppModule::gPref->mChrBit[0], BuiltinCharsets::kChrIJ14());
        QCOMPARE(rec.messages.size(), 1);
        rec.openChoices.enqueue(FileChoice{set, QString()});
        window->InportPCGPB()->click();
        QCOMPARE(AppModule::gPref->mChrBit[0], BuiltinCharsets::kChrLatte());
        QCOMPARE(window->CharBackdrop(), CharModule::gCMtrx[0]);
        // Importing changes only the set in use. The main board's file is not written by it.
        QVERIFY(!QFile::exists(PreferClass::PreferChrFile(0)));
    }

    // init() left the terminal unconnected. The export must stop before it begins: one beep, one
    // message, no progress bar and no call to the terminal.
    void exportWithoutAConnectionBeepsAndSays()
    {
        RecordingMessageService rec;
        PrefWin* window = PrefWin::instance();
        window->show();
        window->PCGExportPB()->click();
        QCOMPARE(rec.beeps, 1);
        QCOMPARE(rec.messages.size(), 1);
        QCOMPARE(rec.messages[0].message, QString("Not connected..."));
        QVERIFY(window->ProgBar()->isHidden());
        QVERIFY(!mTerminal->calls.contains("ExportCharData"));
    }

    // Follows one export from the click to the saved file, with the window closed halfway. The
    // receiver must therefore outlive the window that started it.
    void exportRunsOnceAndSavesThePatterns()
    {
        QTemporaryDir folder;
        AppModule::gPref->mDATAFolder = folder.path();
        mTerminal->connected = true;
        RecordingMessageService rec;
        PrefWin* window = PrefWin::instance();
        window->show();
        window->PCGExportPB()->click();
        QVERIFY(!window->ProgBar()->isHidden());
        // A second click while the first export is running must be ignored, so the terminal gets a
        // single request.
        window->PCGExportPB()->click();
        QCOMPARE(mTerminal->calls.count("ExportCharData"), 1);

        // The window closes while the board prints; its end makes none anew.
        QPointer<PrefWin> closed = window;
        window->PushButton2()->click();
        // Delivers the pending deletion, so that the window is truly gone when the patterns
        // arrive. The QPointer checked next becomes null only then.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!closed);
        const QString file = folder.filePath("CharData.TXT");
        rec.saveChoices.enqueue(FileChoice{file, QString("TXTBASIC (*.TXT *.BAS *.txt *.bas)")});
        CharExportReceiver* receiver = mTerminal->charExportTarget.get();
        // Checked before use: the terminal must still hold a live receiver after the window's end.
        QVERIFY(receiver);
        // Plays the part of the board's answer. The receiver asks for a file name and writes the
        // text unchanged.
        receiver->ReceiveCharData("0\n1\n");
        QCOMPARE(TestFiles::ReadAll(file), QByteArray("0\n1\n"));
        QCOMPARE(rec.fileDialogs.last().suggestedName, QString("CharData.TXT"));
        // The save dialog starts in the program list folder set at the top of this test.
        QCOMPARE(rec.fileDialogs.last().folder, folder.path());
        // Until the export is marked as ended, a further one would be turned away like the second
        // click above.
        QVERIFY(!CharExportSave::Running());
        // Asking for the window with instance() at the end of an export would open a new one, so
        // no PrefWin may be found.
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<PrefWin*>(widget));
    }

    // The patterns' file named without its ending is the one with it: an
    // existing one is asked about first, and No writes nothing.
    void anExportNamedWithoutItsEndingAsksBeforeReplacing()
    {
        QTemporaryDir folder;
        mTerminal->connected = true;
        RecordingMessageService rec;
        PrefWin* window = PrefWin::instance();
        window->show();
        // The name chosen below is "CharData", which becomes "CharData.txt". The question about
        // replacing must look for that completed name, not the one typed.
        const QString existing = folder.filePath("CharData.txt");
        QVERIFY(TestFiles::WriteAll(existing, "mine"));
        // The order matters: Cancel has to leave "mine" in place for the second round, where
        // Action replaces it. Each round is an export of its own.
        for (const MessageAnswer answer : {MessageAnswer::Cancel, MessageAnswer::Action}) {
            window->PCGExportPB()->click();
            rec.saveChoices.enqueue(FileChoice{folder.filePath("CharData"), QString("TXTBASIC")});
            rec.answers.enqueue(answer);
            CharExportReceiver* receiver = mTerminal->charExportTarget.get();
            QVERIFY(receiver);
            receiver->ReceiveCharData("0\n1\n");
            // No file may appear under the name as typed, whatever the answer was.
            QVERIFY(!QFileInfo::exists(folder.filePath("CharData")));
            QCOMPARE(TestFiles::ReadAll(existing), answer == MessageAnswer::Cancel ? "mine" : "0\n1\n");
        }
        QCOMPARE(rec.messages.size(), 2);
        QCOMPARE(rec.messages[0].message, QString("\"CharData.txt\" already exists. Do you want to replace it?"));
        // Two exports give three dialogs: after Cancel the save dialog comes up once more and,
        // with nothing queued, is itself cancelled.
        QCOMPARE(rec.fileDialogs.size(), 3);
    }

    // The export ends without any patterns. The bar must be hidden and the export marked as ended,
    // so that the button works again.
    void theEndOfAnExportHidesTheWheel()
    {
        mTerminal->connected = true;
        PrefWin* window = PrefWin::instance();
        window->show();
        window->PCGExportPB()->click();
        QVERIFY(!window->ProgBar()->isHidden());
        mTerminal->charExportTarget.get()->CharDataNotReceived();
        QVERIFY(window->ProgBar()->isHidden());
        QVERIFY(!CharExportSave::Running());
    }

    // Follows the colours from picking to storing. SyntaxColours() holds what is kept, always
    // meant for a white background, while the sample's palette holds what is shown on the current
    // one.
    void colourSamples()
    {
        RecordingMessageService rec;
        PrefWin* window = PrefWin::instance();
        window->show();
        // The samples are on this page, which is brought to the front so that the mouse clicks go
        // to visible fields.
        window->ppp()->setCurrentIndex(3);
        const QColor picked(0x10, 0x80, 0x20);
        rec.colourChoices.enqueue(picked);
        QTest::mouseClick(window->SyntaxEF(5), Qt::LeftButton);
        QCOMPARE(rec.colourDialogs.size(), 1);
        QCOMPARE(rec.colourDialogs[0].prompt, QString("Select Color..."));
        // The dialog starts from the colour in use, here the default of sample 5.
        QCOMPARE(rec.colourDialogs[0].initial, QColor(0x7F, 0x00, 0x00));
        QCOMPARE(window->SyntaxColours()[5], picked);
        QCOMPARE(window->SyntaxEF(5)->palette().color(QPalette::Text), picked);

        choose(window->BackColorPM(), 1);
        QCOMPARE(window->BackColour(), QColor(Qt::black));
        QCOMPARE(window->SyntaxEF(0)->palette().color(QPalette::Base), QColor(Qt::black));
        // After the change to black the sample shows the converted colour, but the kept one is
        // untouched. Converting the kept colour would alter it again at each change of background.
        QCOMPARE(window->SyntaxEF(5)->palette().color(QPalette::Text), PreferClass::ConvBWColor(picked, 1));
        QCOMPARE(window->SyntaxColours()[5], picked);

        // Picked on black: kept as the white-background colour it stands for.
        const QColor onBlack(0xFF, 0xC0, 0x40);
        rec.colourChoices.enqueue(onBlack);
        QTest::mouseClick(window->SyntaxEF(2), Qt::LeftButton);
        // This time the picked colour is converted before it is kept, so that showing it on black
        // gives the picked colour back.
        QCOMPARE(window->SyntaxColours()[2], PrefSyntaxColours::FromPicked(onBlack, 1));
        QTest::mouseClick(window->SyntaxEF(3), Qt::LeftButton);  // cancelled
        QCOMPARE(window->SyntaxColours()[3], QColor(0x00, 0xAA, 0xAA));

        // Puts back the default colours but leaves the background popup at black.
        window->PushButton7()->click();
        QCOMPARE(window->SyntaxColours()[5], QColor(0x7F, 0x00, 0x00));
        QCOMPARE(window->BackColorPM()->currentIndex(), 1);
        // Picked again because the defaults have just replaced the first choice. One changed
        // colour and one default then go through OK together.
        rec.colourChoices.enqueue(onBlack);
        QTest::mouseClick(window->SyntaxEF(2), Qt::LeftButton);
        window->OK()->click();
        // Sample 2 is stored in gBincolor and sample 5 in gRemcolor. Entry 0 receives the kept
        // white-background colour, not the one shown on black.
        QCOMPARE(RegModule::gBincolor[0], PrefSyntaxColours::FromPicked(onBlack, 1));
        QCOMPARE(RegModule::gRemcolor[0], QColor(0x7F, 0x00, 0x00));
        QCOMPARE(AppModule::gPref->mEditorBlackBack, 1);
    }

    // The password must be hidden in both states of the cell: as displayed text and in the field
    // that opens for editing.
    void passwordsAreMaskedInTheList()
    {
        AppModule::gPref->mFtpPwd[0] = "secret";
        PrefWin* window = PrefWin::instance();
        QAbstractItemDelegate* delegate = window->dlb()->itemDelegateForColumn(3);
        QVERIFY(delegate);
        auto* styled = qobject_cast<QStyledItemDelegate*>(delegate);
        QVERIFY(styled);
        const QString shown = styled->displayText(QString("secret"), QLocale());
        QVERIFY(!shown.contains("secret"));
        // An empty text would also hide the password, but the user could not see that one is set.
        QVERIFY(!shown.isEmpty());
        QStyleOptionViewItem option;
        // The editor is made directly from the delegate, without starting an edit in the table, so
        // the test has to delete it.
        QWidget* editor = delegate->createEditor(window->dlb()->viewport(), option, window->dlb()->model()->index(0, 3));
        auto* field = qobject_cast<QLineEdit*>(editor);
        QVERIFY(field);
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        delete editor;
    }

    // When the keyring refuses, the user is told once, the password stays usable in memory, and it
    // is not written to the preferences file instead.
    void aKeyringThatRefusesThePasswordsIsTold()
    {
        RefusingSecretStore keyring;
        Secrets::SetCurrent(&keyring);
        RecordingMessageService rec;
        PrefWin* window = PrefWin::instance();
        setCell(window->dlb(), 3, 3, "pass word");
        window->OK()->click();
        // The keyring is a local object, so the pointer must be cleared before the test ends. No
        // check stands between the two calls, because a failed one would return with the pointer
        // still set.
        Secrets::SetCurrent(nullptr);
        // Without this, a window that never tried to store the password could not be told from one
        // that was refused.
        QVERIFY(keyring.writes > 0);
        QCOMPARE(AppModule::gPref->mFtpPwd[3], QString("pass word"));
        QCOMPARE(rec.messages.size(), 1);
        QVERIFY(rec.messages[0].message.contains("keyring"));
        QVERIFY(!TestFiles::ReadAll(PreferClass::PreferFile()).contains("pass word"));
    }

    void aKeyringThatKeepsThePasswordsIsNotMentioned_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("a password") << QString("pass word");
        QTest::newRow("none") << QString();
    }

    // The counterpart of the refusal: with a keyring that works, OK gives no message. An empty
    // password must not count as a failure either.
    void aKeyringThatKeepsThePasswordsIsNotMentioned()
    {
        QFETCH(QString, password);
        MemorySecretStore keyring;
        Secrets::SetCurrent(&keyring);
        RecordingMessageService rec;
        PrefWin* window = PrefWin::instance();
        setCell(window->dlb(), 3, 3, password);
        window->OK()->click();
        Secrets::SetCurrent(nullptr);
        QVERIFY(rec.messages.isEmpty());
    }

    void theBin2PokeLinkOpensItsPage()
    {
        // Catches the address instead of starting a browser.
        TestEnvironment::UrlRecorder urls;
        PrefWin* window = PrefWin::instance();
        window->show();
        window->ppp()->setCurrentIndex(5);
        // A press is enough to open the page, with no release sent. The label's own page is
        // brought to the front first.
        QTest::mousePress(window->Label38(), Qt::LeftButton);
        QCOMPARE(urls.opened.size(), 1);
        QCOMPARE(urls.opened[0].scheme(), QString("https"));
        QCOMPARE(window->Label38()->cursor().shape(), Qt::PointingHandCursor);
    }

private:
    // Both pointers are set in initTestCase() and used by the registered functions through this,
    // so they must stay valid for the whole run.
    FakeTerminal* mTerminal = nullptr;
    StubPalette* mPalette = nullptr;
};

HALVICK_TEST_MAIN(TestPrefWin)
#include "tst_prefwin.moc"

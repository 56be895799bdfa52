// The preferences window's pages as values: opening fills them from the
// preferences and changes nothing; OK stores every setting back, works out
// everything before it changes anything, keeps what an unset popup leaves
// alone, and sets the character set of a board whose font changed.

#include "boardtext/charmodule.h"
#include "boardtext/rbtmodule.h"
#include "menus/mainmenumodel.h"
#include "prefs/builtincharsets.h"
#include "prefs/preferclass.h"
#include "prefwin/preffill.h"
#include "prefwin/prefok.h"
#include "recordingmessageservice.h"
#include "services/installedfonts.h"
#include "settingsdump.h"
#include "syntax/syntaxcolorpairs.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// One row of the OK test: an edit made to freshly filled panes, the settings that may differ after
// PrefOk::Store, and a check of the stored value. The keys catch side effects on other settings,
// while the check catches a wrong value under the right key.
struct SettingCase {
    const char* name;
    std::function<void(PrefPanes&)> edit;
    // Keys as SettingsDump names them, in any order because the test sorts them. An empty list
    // means that the edit must change nothing at all.
    QStringList changedKeys;
    // Gets the preferences after Store. Some rows look at static state as well or instead, such as
    // RbtModule::gSSize for the send block and RegModule::gRemcolor for the comment colour.
    std::function<bool(const PreferClass&)> holds;
};

// The table is built once, while this is still empty, but the lambdas read it when they are
// called, so each row sees the folder of its own run. Copying its value into the table would
// freeze the empty string.
QString gFolder;  // a folder that exists, set by the test

// Both the data function and the test index into this one static table, so an index handed out by
// the first names the same case in the second, and references to its elements stay valid.
const std::vector<SettingCase>& settingCases()
{
    // Case names count from one, array indexes and numbered keys from zero: "user command 3" is
    // userCmd[2] under the key UserCmd2. Fonts are shifted by one when stored, because
    // mIchigoJamFont[0] is the main board's font: font[2] of the panes goes to mIchigoJamFont[3].
    static const std::vector<SettingCase> cases = {
        {"user command 3", [](PrefPanes& p) { p.userCmd[2] = " PRINT 1 "; }, {"UserCmd2"},
         [](const PreferClass& r) { return r.mUserCmd[2] == " PRINT 1 "; }},
        {"data bits row", [](PrefPanes& p) { p.serialBits = 1; }, {"SerialBits"},
         [](const PreferClass& r) { return r.mSerialBits == 1; }},
        {"parity row", [](PrefPanes& p) { p.serialParity = 2; }, {"SerialParity"},
         [](const PreferClass& r) { return r.mSerialParity == 2; }},
        {"stop bits row", [](PrefPanes& p) { p.serialStop = 1; }, {"SerialStop"},
         [](const PreferClass& r) { return r.mSerialStop == 1; }},
        {"DTR off", [](PrefPanes& p) { p.serialDTR = false; }, {"SerialDTR"},
         [](const PreferClass& r) { return !r.mSerialDTR; }},
        {"RTS off", [](PrefPanes& p) { p.serialRTS = false; }, {"SerialRTS"},
         [](const PreferClass& r) { return !r.mSerialRTS; }},
        {"UDP address as typed", [](PrefPanes& p) { p.udpRemoteIP = " 10.0.0.7 "; }, {"MjUdpRemoteIP"},
         [](const PreferClass& r) { return r.mMjUdpRemoteIP == " 10.0.0.7 "; }},
        {"UDP port drops its fraction", [](PrefPanes& p) { p.udpRemotePort = "4000.9"; }, {"MjUdpRemotePort"},
         [](const PreferClass& r) { return r.mMjUdpRemotePort == 4000; }},
        {"UDP port of letters is 0", [](PrefPanes& p) { p.udpRemotePort = "port"; }, {"MjUdpRemotePort"},
         [](const PreferClass& r) { return r.mMjUdpRemotePort == 0; }},
        {"UDP port beyond ports stored", [](PrefPanes& p) { p.udpRemotePort = "99999"; }, {"MjUdpRemotePort"},
         [](const PreferClass& r) { return r.mMjUdpRemotePort == 99999; }},
        {"command folder 5", [](PrefPanes& p) { p.cmdFolder[4] = gFolder; }, {"CommandFolderShellPath4"},
         [](const PreferClass& r) { return r.mCmdFolder[4] == gFolder; }},
        {"pin folder", [](PrefPanes& p) { p.pinFolder = gFolder; }, {"PINFolderShellPath"},
         [](const PreferClass& r) { return r.mPINFolder == gFolder; }},
        {"HTML folder", [](PrefPanes& p) { p.htmlFolder = gFolder; }, {"HTMLFolderShellPath"},
         [](const PreferClass& r) { return r.mHTMLFolder == gFolder; }},
        {"program list folder", [](PrefPanes& p) { p.dataFolder = gFolder; }, {"DATAFolderShellPath"},
         [](const PreferClass& r) { return r.mDATAFolder == gFolder; }},
        {"ROM list folder", [](PrefPanes& p) { p.romFolder = gFolder; }, {"ROMFolderShellPath"},
         [](const PreferClass& r) { return r.mROMFolder == gFolder; }},
        {"send block typed 45", [](PrefPanes& p) { p.keyBuffer = "45"; }, {"KeyBuffer"},
         [](const PreferClass& r) { return r.mKeyBuffer == 45 && RbtModule::gSSize == 45; }},
        {"send block 12.9 drops the fraction", [](PrefPanes& p) { p.keyBuffer = "12.9"; }, {"KeyBuffer"},
         [](const PreferClass& r) { return r.mKeyBuffer == 12 && RbtModule::gSSize == 12; }},
        {"send block 0 is 1", [](PrefPanes& p) { p.keyBuffer = "0"; }, {"KeyBuffer"},
         [](const PreferClass& r) { return r.mKeyBuffer == 1 && RbtModule::gSSize == 1; }},
        {"send block -5 is 1", [](PrefPanes& p) { p.keyBuffer = "-5"; }, {"KeyBuffer"},
         [](const PreferClass& r) { return r.mKeyBuffer == 1; }},
        {"send block of letters is 1", [](PrefPanes& p) { p.keyBuffer = "abc"; }, {"KeyBuffer"},
         [](const PreferClass& r) { return r.mKeyBuffer == 1; }},
        {"send block empty is 1", [](PrefPanes& p) { p.keyBuffer.clear(); }, {"KeyBuffer"},
         [](const PreferClass& r) { return r.mKeyBuffer == 1; }},
        {"labels for jumps", [](PrefPanes& p) { p.useLabel = true; }, {"UseNumOrLabel"},
         [](const PreferClass& r) { return r.mUseNumOrLabel == 1; }},
        {".BAS files are text", [](PrefPanes& p) { p.basIsText = true; }, {"BASisText"},
         [](const PreferClass& r) { return r.mBASisText; }},
        {"terminal size", [](PrefPanes& p) { p.fontSize[0] = "14"; }, {"FontSize0"},
         [](const PreferClass& r) { return r.mFontSize[0] == "14"; }},
        {"editor size 0, the default", [](PrefPanes& p) { p.fontSize[1] = "0"; }, {"FontSize1"},
         [](const PreferClass& r) { return r.mFontSize[1] == "0"; }},
        {"print size", [](PrefPanes& p) { p.fontSize[2] = "128"; }, {"FontSize2"},
         [](const PreferClass& r) { return r.mFontSize[2] == "128"; }},
        {"black editor background", [](PrefPanes& p) { p.backRow = 1; }, {"EditorBlackBack"},
         [](const PreferClass& r) { return r.mEditorBlackBack == 1; }},
        {"syntax colouring on", [](PrefPanes& p) { p.syntaxColourOn = true; }, {"EditorSyntaxColor"},
         [](const PreferClass& r) { return r.mEditorSyntaxColor == 1; }},
        {"comment colour", [](PrefPanes& p) { p.syntaxColor[5] = QColor(0x12, 0x34, 0x56); }, {"remcolor"},
         [](const PreferClass&) { return RegModule::gRemcolor[0] == QColor(0x12, 0x34, 0x56); }},
        {"proxy address", [](PrefPanes& p) { p.proxyAddress = "proxy.example"; }, {"ProxyAddress"},
         [](const PreferClass& r) { return r.mProxyAddress == "proxy.example"; }},
        {"proxy port stays text", [](PrefPanes& p) { p.proxyPort = "80a"; }, {"ProxyPort"},
         [](const PreferClass& r) { return r.mProxyPort == "80a"; }},
        {"link 16", [](PrefPanes& p) { p.linkSite[15] = "Mine"; p.linkURL[15] = "https://mine.example/"; },
         {"LinkSite", "LinkURL"},
         [](const PreferClass& r) { return r.mLinkSite[15] == "Mine" && r.mLinkURL[15] == "https://mine.example/"; }},
        {"download row 4", [](PrefPanes& p) {
             // Each column of the download table is a list stored whole under its own key, so
             // filling one row changes four keys and not one.
             p.dwnURL[3] = "http://a/"; p.ftpURL[3] = "ftp.a/dir"; p.ftpUsr[3] = "me"; p.ftpPwd[3] = "pw"; },
         {"DwnURL", "FtpURL", "FtpUsr", "FtpPwd"},
         [](const PreferClass& r) {
             return r.mDwnURL[3] == "http://a/" && r.mFtpURL[3] == "ftp.a/dir" && r.mFtpUsr[3] == "me"
                 && r.mFtpPwd[3] == "pw"; }},
        {"lpc21isp", [](PrefPanes& p) { p.lpc21ispFile = gFolder + "/lpc21isp"; }, {"lpc21ispFileShellPath"},
         [](const PreferClass& r) { return r.mlpc21ispFile == gFolder + "/lpc21isp"; }},
        {"stm32flash", [](PrefPanes& p) { p.stm32FlashFile = gFolder + "/stm32flash"; }, {"Stm32FlashFileShellPath"},
         [](const PreferClass& r) { return r.mStm32FlashFile == gFolder + "/stm32flash"; }},
        {"esptool", [](PrefPanes& p) { p.espToolCk = gFolder + "/esptool"; }, {"EspToolCkShellPath"},
         [](const PreferClass& r) { return r.mEspToolCk == gFolder + "/esptool"; }},
        {"no esptool keeps the stored one", [](PrefPanes& p) { p.espToolCk.clear(); }, {},
         [](const PreferClass& r) { return r.mEspToolCk == "/kept/esptool"; }},
        {"bin2poke folder", [](PrefPanes& p) { p.bin2PokeFolder = gFolder; }, {"Bin2PokeFolderShellPath"},
         [](const PreferClass& r) { return r.mBin2PokeFolder == gFolder; }},
        {"compiler folder", [](PrefPanes& p) { p.armNoneFolder = gFolder; }, {"ArmNoneFolderShellPath"},
         [](const PreferClass& r) { return r.mArmNoneFolder == gFolder; }},
        {"emulator application", [](PrefPanes& p) { p.ijApFile = gFolder + "/ij"; }, {"IJApFile"},
         [](const PreferClass& r) { return r.mIJApFile == gFolder + "/ij"; }},
        {"keymap us", [](PrefPanes& p) { p.ijApKeyMap = 1; }, {"IJApKeyMap"},
         [](const PreferClass& r) { return r.mIJApKeyMap == 1; }},
        {"charmap vietnamese", [](PrefPanes& p) { p.ijApCharMap = 2; }, {"IJApCharMap"},
         [](const PreferClass& r) { return r.mIJApCharMap == 2; }},
        {"python folder", [](PrefPanes& p) { p.pythonFolder = gFolder; }, {"PythonFolderShellPath"},
         [](const PreferClass& r) { return r.mPythonFolder == gFolder; }},
        {"esptool.py", [](PrefPanes& p) { p.espToolPy = "/opt/esptool.py"; }, {"EspToolPy"},
         [](const PreferClass& r) { return r.mEspToolPy == "/opt/esptool.py"; }},
        {"rows the popups did not show keep their values",
         [](PrefPanes& p) { p.serialBits = p.serialParity = p.serialStop = p.mainOS = p.backRow = -1;
                            // -1 stands for a popup without a chosen row, and an empty name or
                            // size for one without text. Store must skip these; writing them
                            // through would replace the stored row numbers with -1 and the sizes
                            // with nothing.
                            p.ijApKeyMap = p.ijApCharMap = -1; p.fontSize = {}; p.font = {}; },
         {}, [](const PreferClass& r) { return r.mSerialBits == 3 && r.mFontSize[0] == "11"; }},
        {"the IchigonQuest font is only stored", [](PrefPanes& p) { p.font[2] = "IchigoJam-per-Kesmit"; },
         {"IchigonQuestPerKesmit"},
         [](const PreferClass& r) { return r.mIchigoJamFont[3] == "IchigoJam-per-Kesmit"; }},
        {"the IchigoLatte font sets the IchigoLatte set",
         [](PrefPanes& p) { p.font[1] = "IchigonQuest-per-Kesmit"; }, {"IchigoLattePerKesmit", "mChrBit2"},
         [](const PreferClass& r) { return r.mChrBit[2] == BuiltinCharsets::kChrQuest(); }},
        {"the main board's font sets the set in use and its own",
         [](PrefPanes& p) { p.font[0] = "IchigoJam 1.2"; },
         {"IchigoJamMainFont", "IchigoJamPerKesmit", "mChrBit0", "mChrBit1"},
         [](const PreferClass& r) {
             // IchigoJam is the main board by default, so its font counts twice: as the board's
             // own, stored under IchigoJamPerKesmit with set 1, and as the main font, stored under
             // IchigoJamMainFont with set 0.
             return r.mIchigoJamFont[0] == "IchigoJam 1.2" && r.mChrBit[0] == BuiltinCharsets::kChrIJ12()
                 && r.mChrBit[1] == BuiltinCharsets::kChrIJ12(); }},
        {"IchigoLatte as main board", [](PrefPanes& p) { p.mainOS = 1; },
         {"MainOS", "IchigoJamMainFont", "mChrBit0"},
         [](const PreferClass& r) {
             // No font was edited here. Changing the main board alone brings IchigoLatte's font
             // and set into entry 0, while entry 2 keeps what it had and so is not among the
             // changed keys.
             return r.mIchigoJamFont[0] == "IchigoLatte-per-Kesmit" && r.mChrBit[0] == BuiltinCharsets::kChrLatte(); }},
        {"a font of no built-in set keeps the set",
         [](PrefPanes& p) { p.font[0] = "DejaVu Sans"; }, {"IchigoJamMainFont", "IchigoJamPerKesmit"},
         [](const PreferClass& r) { return r.mChrBit[0] == BuiltinCharsets::kChrIJ14(); }},
    };
    return cases;
}

} // namespace

// Each test follows the path of the window: PrefFill::Panes copies the preferences into a
// PrefPanes value, the test edits that value as a user would, and PrefOk::Store writes it back and
// reports in its Outcome which sets changed, whether the glyphs were rebuilt and whether the
// character files were written. Store also reaches static state outside the PreferClass object,
// which therefore outlives a test.
class TestPrefOk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A fixed font list keeps the results independent of the fonts installed on the machine.
        InstalledFonts::SetSource([] { return QStringList{"IchigoJam-per-Kesmit 1.4"}; });
    }

    void init()
    {
        TestEnvironment::UseCleanStandardPaths();
        // Syntax colours and the send block length are static, so without these resets a row would
        // start from what the one before it left: "send block typed 45" leaves gSSize at 45, and
        // the comment colour row leaves its colour in gRemcolor.
        PreferClass::SetForeSyntaxColor();
        PreferClass::SetBlackSyntaxColor();
        RbtModule::gSSize = RbtModule::kDefaultSendChunkLength;
    }

    void openingChangesNoSettingAndOkStoresThemAgain()
    {
        QTemporaryDir folder;
        PreferClass pref;
        // Neither this path nor the application below is ever created in the temporary folder, so
        // both stand for a choice whose target has disappeared.
        pref.mPINFolder = folder.filePath("deleted");     // gone since it was chosen
        pref.mIJApFile = folder.filePath("gone.app");
        pref.mCmdFolder[3] = folder.path();
        pref.mFtpPwd[1] = "secret";
        // Taken after the assignments above, so the dump covers the vanished paths and the
        // password, and both comparisons below require them to survive unchanged.
        const auto before = SettingsDump::Of(pref);

        const PrefPanes panes = PrefFill::Panes(pref);
        QCOMPARE(SettingsDump::Of(pref), before);
        QCOMPARE(panes.pinFolder, pref.mPINFolder);
        // The pane keeps the vanished path itself and only the text shown for it is empty. This is
        // what lets OK store the path back; a pane filled with the shown text would have lost it.
        QVERIFY(PrefFill::ShownPath(panes.pinFolder).isEmpty());
        QCOMPARE(PrefFill::ShownPath(panes.cmdFolder[3]), folder.path());

        const PrefOk::Outcome outcome = PrefOk::Store(panes, pref);
        QCOMPARE(SettingsDump::Of(pref), before);
        // The marks stand for entries 0, 1 and 2 of mChrBit. The extra parentheses keep the commas
        // inside the braces from being read as further arguments of the macro.
        QCOMPARE(outcome.changedSets, (PrefOk::SetMarks{false, false, false}));
        QVERIFY(!outcome.glyphsRebuilt);
        // Unchanged fonts must not lead to a write, or pressing OK would create character files
        // that nobody asked for.
        QVERIFY(!QFile::exists(PreferClass::PreferChrFile(0)));
    }

    void okStoresEachSetting_data()
    {
        // Only the index goes through the data table; the test fetches the case with its functions
        // from settingCases.
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(settingCases().size()); ++i)
            QTest::newRow(settingCases()[size_t(i)].name) << i;
    }
    void okStoresEachSetting()
    {
        QFETCH(int, index);
        const SettingCase& setting = settingCases()[size_t(index)];
        QTemporaryDir folder;
        // Has to be set before edit and holds run, since both read it. The temporary folder lives
        // until the end of the test, so the paths exist while Store works with them.
        gFolder = folder.path();
        PreferClass pref;
        // Set before the first dump, so that the row clearing the esptool field has a stored value
        // to keep and this assignment does not count as a change.
        pref.mEspToolCk = "/kept/esptool";
        const auto before = SettingsDump::Of(pref);
        PrefPanes panes = PrefFill::Panes(pref);
        setting.edit(panes);

        PrefOk::Store(panes, pref);
        QStringList changed = SettingsDump::Changed(before, SettingsDump::Of(pref));
        QStringList expected = setting.changedKeys;
        // Changed gives the keys in map order, while the rows list them as they read best. The
        // download row names DwnURL, FtpURL, FtpUsr, FtpPwd, but the map yields FtpPwd second, so
        // both lists are sorted before comparing.
        changed.sort();
        expected.sort();
        // Equality works in both directions: a key that should have changed but did not fails, and
        // so does a setting that the edit was not meant to touch.
        QCOMPARE(changed, expected);
        QVERIFY(setting.holds(pref));
    }

    void storedSetsGoToTheirCharacterFiles_data()
    {
        QTest::addColumn<int>("mainOS");
        // The position in panes.font: 0 is IchigoJam, 1 IchigoLatte and 2 IchigonQuest. The
        // written column holds entries of mChrBit instead, where a board's own set is one higher,
        // so font 1 writes entry 2.
        QTest::addColumn<int>("fontMember");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QList<int>>("written");
        QTest::newRow("IchigoLatte font, IchigoJam main") << 0 << 1 << "IchigoJam-per-Kesmit" << QList<int>{2};
        // With IchigoLatte as main board, its font also decides the set in use, which adds entry 0
        // to the entry 2 of the row above.
        QTest::newRow("IchigoLatte font, IchigoLatte main") << 1 << 1 << "IchigoJam-per-Kesmit" << QList<int>{0, 2};
        QTest::newRow("IchigoJam font, IchigoJam main") << 0 << 0 << "IchigoJam-per-Kesmit-MN 1.2" << QList<int>{0, 1};
        // IchigonQuest has no character file of its own and is not the main board here, so its
        // font reaches no set.
        QTest::newRow("IchigonQuest font") << 0 << 2 << "IchigoJam-per-Kesmit" << QList<int>{};
    }
    void storedSetsGoToTheirCharacterFiles()
    {
        QFETCH(int, mainOS);
        QFETCH(int, fontMember);
        QFETCH(QString, font);
        QFETCH(QList<int>, written);
        PreferClass pref;
        // Set before the panes are filled, so they already show this main board and the font is
        // the only edit that Store finds.
        pref.mMainOS = mainOS;
        PrefPanes panes = PrefFill::Panes(pref);
        panes.font[size_t(fontMember)] = font;
        const PrefOk::Outcome outcome = PrefOk::Store(panes, pref);
        // Every entry is checked, also those that must stay alone: its mark and its file have to
        // agree, and a written file must hold the set now in memory.
        for (int entry = 0; entry < 3; ++entry) {
            const bool wanted = written.contains(entry);
            QCOMPARE(outcome.changedSets[size_t(entry)], wanted);
            QCOMPARE(QFile::exists(PreferClass::PreferChrFile(entry)), wanted);
            if (wanted)
                QCOMPARE(TestFiles::ReadAll(PreferClass::PreferChrFile(entry)), pref.mChrBit[size_t(entry)].toLatin1());
        }
        // The glyphs are drawn from entry 0, so a change that stays within a board's own set must
        // not rebuild them.
        QCOMPARE(outcome.glyphsRebuilt, written.contains(0));
    }

    void aChangedSetInUseRebuildsTheGlyphs()
    {
        PreferClass pref;
        // Builds the static glyphs from the current set first. Left with another test's glyphs,
        // they could differ after Store even if the change of main board had done nothing.
        CharModule::InitChar(pref.mChrBit[0], pref.mChrSelFrm);
        const QImage before = CharModule::gCMtrx[0];
        PrefPanes panes = PrefFill::Panes(pref);
        panes.mainOS = 1;
        QVERIFY(PrefOk::Store(panes, pref).glyphsRebuilt);
        QVERIFY(CharModule::gCMtrx[0] != before);
    }

    // A main board read from a damaged file indexes no font: OK leaves the sets.
    void aDamagedMainBoardSetsNoSet()
    {
        PreferClass pref;
        // Store must not use this number as an index into the fonts or sets, and it must still be
        // 7 afterwards.
        pref.mMainOS = 7;
        PrefPanes panes = PrefFill::Panes(pref);
        panes.font[0] = "IchigoJam 1.2";
        const PrefOk::Outcome outcome = PrefOk::Store(panes, pref);
        QCOMPARE(pref.mMainOS, 7);
        // IchigoJam's font was changed, so its own entry 1 is still set and marked. Entry 0 would
        // follow the main board's font, and as 7 names no board it stays as it was.
        QCOMPARE(outcome.changedSets, (PrefOk::SetMarks{false, true, false}));
        QCOMPARE(pref.mChrBit[0], BuiltinCharsets::kChrIJ14());
    }

    void blackColoursAreDerivedAndTheHelpLinksFollow()
    {
        PreferClass pref;
        PrefPanes panes = PrefFill::Panes(pref);
        // The panes carry only the colours for the light background, slot 0 of each static pair.
        // Store has to work out slot 1, for the black background, with ConvBWColor, and a colour
        // changed without that step would leave the old one on black.
        panes.syntaxColor[0] = QColor(0x40, 0x00, 0x00);
        panes.linkSite[1] = "Official";
        PrefOk::Store(panes, pref);
        QCOMPARE(RegModule::gLinecolor[1], PreferClass::ConvBWColor(QColor(0x40, 0x00, 0x00), 1));
        // The menu caption comes from linkSite[1], so storing a new site name must be enough to
        // rename the entry.
        QCOMPARE(MainMenuBar().caption("HelpIJOfficial"), QString("Official"));
    }

    void aCharacterFileThatCannotBeWrittenIsTold()
    {
        RecordingMessageService rec;
        PreferClass pref;
        // A folder with the file's name makes this one write fail, while the other character files
        // could still be written.
        QVERIFY(QDir().mkpath(PreferClass::PreferChrFile(2)));  // a folder where the file goes
        PrefPanes panes = PrefFill::Panes(pref);
        // IchigoLatte is not the main board here, so the font changes entry 2 alone, the blocked
        // one, and exactly one message is due.
        panes.font[1] = "IchigoJam-per-Kesmit";
        const PrefOk::Outcome outcome = PrefOk::Store(panes, pref);
        QVERIFY(!outcome.charFilesWritten);
        // The failed write does not undo the choice: the new set stays in memory, and
        // charFilesWritten is what tells the caller that the disk lacks it.
        QCOMPARE(pref.mChrBit[2], BuiltinCharsets::kChrIJPK());
        QCOMPARE(rec.messages.size(), 1);
        QVERIFY(rec.messages[0].message.contains("qorvchril.txt"));
    }
};

HALVICK_TEST_MAIN(TestPrefOk)
#include "tst_prefok.moc"

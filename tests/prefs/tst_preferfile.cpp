// The preferences file: written at the first start with the defaults and
// read back, every kind of line round-trips, the file's shape, passwords kept
// out of it, and a failed write that leaves the old file whole.

#include "syntax/regmodule.h"
#include "services/installedfonts.h"
#include "filesizelimit.h"
#include "prefs/preferclass.h"
#include "prefs/preferfilewriter.h"
#include "prefs/secretstore.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Splits at line feeds, so a returned line keeps its carriage return at the end.
QList<QByteArray> lines(const QByteArray& text)
{
    QList<QByteArray> result = text.split('\n');
    // A text ending in a line feed splits into one more, empty, piece: "A=1\r\nB=2\r\n" gives
    // three, of which two are lines. Dropping it keeps the line counts exact.
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

// The file and folder settings that are not in a list.
QList<QString*> singlePaths(PreferClass& pref)
{
    // The pointers lead into the caller's object, so the list must not outlive pref. With the six
    // command folders, these 14 make up the path settings counted in lineCounts().
    return {&pref.mPINFolder, &pref.mHTMLFolder, &pref.mDATAFolder, &pref.mROMFolder, &pref.mlpc21ispFile,
            &pref.mStm32FlashFile, &pref.mFirmFolder, &pref.mBinFileFolder, &pref.mArmNoneFolder,
            &pref.mBin2PokeFolder, &pref.mPythonFolder, &pref.mEspToolCk, &pref.mEspToolFirm, &pref.mIJApFile};
}

// Clears every path setting, so a test decides alone which path lines exist.
void clearPaths(PreferClass& pref)
{
    pref.mCmdFolder = {};
    for (QString* path : singlePaths(pref))
        path->clear();
}

} // namespace

// Every test starts with fresh standard paths and an empty secret store, so a file or password
// from one test cannot decide the next. Tests write through a PreferClass, then check the raw
// bytes, a second object that reads them back, or the store itself.
class TestPreferFile : public QObject {
    Q_OBJECT
private:
    // Owned by this class and lent to Secrets between init() and cleanup(). Tests also read it
    // directly to see what was stored.
    MemorySecretStore* mStore = nullptr;

private slots:
    void initTestCase()
    {
        // One fixed font makes the font choice, and with it the written text, the same on any
        // machine.
        InstalledFonts::SetSource([] { return QStringList{"IchigoJam-per-Kesmit 1.4"}; });
    }

    void init()
    {
        // The paths are renewed before a test creates a PreferClass or asks for its file, so each
        // test begins without a preferences file.
        TestEnvironment::UseCleanStandardPaths();
        mStore = new MemorySecretStore;
        Secrets::SetCurrent(mStore);
    }

    void cleanup()
    {
        // Secrets lets go of the store before it is deleted; the other order would leave it with a
        // dangling pointer.
        Secrets::SetCurrent(nullptr);
        delete mStore;
        // Light colours live in RegModule rather than in a PreferClass, so a test that changed
        // them would otherwise pass them on.
        PreferClass::SetForeSyntaxColor();
    }

    void firstStartWritesTheDefaultsAndReadsThemBack()
    {
        // The missing file is what makes ReadData take the path of a first start and write one.
        QVERIFY(!QFile::exists(PreferClass::PreferFile()));
        PreferClass defaults;
        PreferClass pref;
        pref.ReadData();
        const QByteArray written = TestFiles::ReadAll(PreferClass::PreferFile());
        // The file is written before the link merge is marked done, hence the N here while the
        // object in memory already says true below.
        QVERIFY(written.startsWith("Version=2\r\nUpChk001=N\r\n"));
        QVERIFY(written.endsWith("\r\n"));
        QCOMPARE(written.count("PortName"), 6);
        QCOMPARE(written.count("UserCmd"), 5);

        // Read back, everything equals the defaults; only the one-time link
        // merge has been marked done.
        QVERIFY(pref.mUpChk001);
        // Setting the one expected difference by hand lets a single comparison of the two texts
        // cover the written settings.
        defaults.mUpChk001 = true;
        QCOMPARE(PreferFileWriter::Text(pref), PreferFileWriter::Text(defaults));
        // Character sets have no line in the preferences text, so the comparison above says
        // nothing about them.
        QCOMPARE(pref.mChrBit, defaults.mChrBit);
        QCOMPARE(pref.mLinkSite, defaults.mLinkSite);
    }

    void everyKindOfLineRoundTrips()
    {
        QTemporaryDir folder;
        PreferClass pref;
        pref.mVersion = -12;
        // Larger than 2147483647, so a detour through a signed 32-bit number would spoil it.
        pref.termwinY = 4000000000;
        pref.mEchoBack = false;
        pref.mSerialRTS = false;
        RegModule::gRemcolor[0] = QColor(0xFF0000);
        RegModule::gOpcolor[0] = QColor(Qt::black);
        pref.mPortName[0] = "/dev/ttyUSB0";
        pref.mLastBaudRate = "9600";
        // The equals sign and the two trailing spaces belong to the value: a reader must split at
        // the first equals sign and must not trim.
        pref.mLastLoad = "LOAD 3 = next  ";
        pref.mUserCmd[3] = "";
        pref.mIchigoJamFont[2] = "DejaVu Sans Mono";
        pref.mProxyAddress = "http://proxy:8080/?a=b=c";
        // Path lines are written only for what exists, so the test needs a real folder here and a
        // real file for mIJApFile, for which its own program serves.
        pref.mHTMLFolder = folder.path();
        pref.mCmdFolder[3] = folder.path();
        pref.mIJApFile = QCoreApplication::applicationFilePath();
        pref.mLinkSite[16] = "My site";
        pref.mLinkURL[16] = "http://example.org/?q=1";
        pref.mFtpURL[0] = "ftp://host/";
        pref.mFtpUsr[19] = "user";
        pref.mDwnURL[0] = "";
        // With the one-time link merge already marked done, the links read back are expected to be
        // exactly those written.
        pref.mUpChk001 = true;
        pref.WriteData();

        // White is neither the written colour nor the default, so the red found later must come
        // from the file.
        RegModule::gRemcolor[0] = QColor(Qt::white);
        PreferClass back;
        back.ReadData();
        QCOMPARE(PreferFileWriter::Text(back), PreferFileWriter::Text(pref));
        QCOMPARE(back.mVersion, -12);
        QCOMPARE(back.termwinY, 4000000000);
        QVERIFY(!back.mEchoBack);
        // Checked on its own, because the colours are shared by both objects and the comparison of
        // the two texts could not show a difference in them.
        QCOMPARE(RegModule::gRemcolor[0], QColor(0xFF0000));
        QCOMPARE(back.mLastLoad, QString("LOAD 3 = next  "));
        QCOMPARE(back.mProxyAddress, QString("http://proxy:8080/?a=b=c"));
        QCOMPARE(back.mHTMLFolder, folder.path());
        QCOMPARE(back.mCmdFolder[3], folder.path());
        // Place 3 was set and place 0 was not, so an entry that slid to the front would be noticed
        // here.
        QVERIFY(back.mCmdFolder[0].isEmpty());
        QCOMPARE(back.mLinkURL[16], QString("http://example.org/?q=1"));
        QCOMPARE(back.mFtpUsr[19], QString("user"));
        // An address the user emptied stays empty; the default does not come back.
        QVERIFY(back.mDwnURL[0].isEmpty());
        QCOMPARE(back.mDwnURL[1], pref.mDwnURL[1]);
    }

    void olderKeyNamesAreRead()
    {
        QTemporaryDir reference;
        QTemporaryDir pins;
        PreferClass pref;
        QByteArray text = PreferFileWriter::Text(pref);
        // The older keys are added after a complete current text. LastDwnSite thus follows the
        // regular LastDwnURL line, and its value is the one that holds.
        text += "ReferenceFolderShellPath=" + reference.path().toUtf8() + "\r\n";
        text += "PinAssignFolderShellPath=" + pins.path().toUtf8() + "\r\n";
        text += "LastDwnSite=http://old.site/\r\n";
        QVERIFY(TestFiles::WriteAll(PreferClass::PreferFile(), text));
        PreferClass back;
        back.ReadData();
        QCOMPARE(back.mCmdFolder[0], reference.path());
        QCOMPARE(back.mPINFolder, pins.path());
        QCOMPARE(back.mLastDwnURL, QString("http://old.site/"));
    }

    void lineCounts()
    {
        PreferClass pref;
        clearPaths(pref);
        // Without paths the number of lines is fixed. The second count adds one line for each of
        // the 6 command folders and 14 single paths: 91 + 20 = 111.
        QCOMPARE(lines(PreferFileWriter::Text(pref)).size(), 91);

        QTemporaryDir folder;
        pref.mCmdFolder.fill(folder.path());
        for (QString* path : singlePaths(pref))
            *path = folder.path();
        QCOMPARE(lines(PreferFileWriter::Text(pref)).size(), 111);
    }

    void keysInFileOrder()
    {
        QTemporaryDir folder;
        PreferClass pref;
        // With an existing folder in every path setting no optional line is left out, so the
        // complete order can be compared.
        pref.mCmdFolder.fill(folder.path());
        for (QString* path : singlePaths(pref))
            *path = folder.path();
        // Numbered keys such as PortName0 have a line per place, while lists such as LinkSite put
        // their places on one line under one key.
        const QString expected = QStringLiteral(
            "Version UpChk001 MDIWinX MDIWinY MDIWinW MDIWinH toolwinX toolwinY termwinX termwinY "
            "PortName0 PortName1 PortName2 PortName3 PortName4 PortName5 LastBaudRate EchoBack LastLoad "
            "LastSave LastList1 LastListS1 LastListE1 LastList2 LastListS2 LastListE2 LastFiles LastFilesS "
            "LastFilesE LastOut CommandFolderShellPath0 CommandFolderShellPath1 CommandFolderShellPath2 "
            "CommandFolderShellPath3 CommandFolderShellPath4 CommandFolderShellPath5 PINFolderShellPath "
            "HTMLFolderShellPath DATAFolderShellPath ROMFolderShellPath lpc21ispFileShellPath "
            "Stm32FlashFileShellPath FirmFolderShellPath BinFileFolderShellPath ArmNoneFolderShellPath "
            "Bin2PokeFolderShellPath PythonFolderShellPath BoardROM EepromROM UserCmd0 UserCmd1 UserCmd2 "
            "UserCmd3 UserCmd4 FontSize0 FontSize1 FontSize2 LinkSite LinkURL DwnURL FtpURL FtpUsr FtpPwd "
            "LastDwnURL LastFtpURL LastFtpUsr LastFtpPwd MainOS IchigoJamMainFont IchigoJamPerKesmit "
            "IchigoLattePerKesmit IchigonQuestPerKesmit numcolor varcolor linecolor arraycolor stringcolor "
            "remcolor hexcolor bincolor ifcolor forcolor jumpcolor opcolor EditorSyntaxColor EditorBlackBack "
            "KeyBuffer SmartQuotation sudopwd UseNumOrLabel BASisText EspToolCkShellPath "
            "EspToolFirmShellPath EspToolPy EspToolUse IJApFile IJApKeyMap IJApCharMap ProxyAddress ProxyPort "
            "SerialBits SerialParity SerialStop SerialDTR SerialRTS QuestLang QuestMicro MjUdpLocalPort "
            "MjUdpRemoteIP MjUdpRemotePort MjKeyHost");
        QStringList keys;
        for (const QByteArray& line : lines(PreferFileWriter::Text(pref)))
            keys << QString::fromUtf8(line.left(line.indexOf('=')));
        QCOMPARE(keys.join(' '), expected);
    }

    void pathLinesOnlyForWhatExists()
    {
        QTemporaryDir folder;
        PreferClass pref;
        clearPaths(pref);
        pref.mCmdFolder[0] = folder.path();
        pref.mCmdFolder[3] = folder.path();
        // This path is set but does not exist, so it must be left out just like an empty one.
        pref.mCmdFolder[4] = folder.path() + "/gone";
        const QByteArray text = PreferFileWriter::Text(pref);
        // The expected text runs on to BoardROM, which also shows that no other path line follows.
        // The keys keep the numbers 0 and 3 instead of being counted anew.
        QVERIFY(text.contains("\r\nCommandFolderShellPath0=" + folder.path().toUtf8() + "\r\n"
                              "CommandFolderShellPath3=" + folder.path().toUtf8() + "\r\nBoardROM="));
        QVERIFY(!text.contains("ShellPath4"));
    }

    void listsKeepEveryElementsPlace()
    {
        PreferClass pref;
        // A separator follows each element, the last one included, so 20 empty elements give
        // exactly 20 separators.
        pref.mFtpURL.fill("");
        pref.mLinkSite[19] = "last";
        const QByteArray text = PreferFileWriter::Text(pref);
        QVERIFY(text.contains("\r\nFtpURL=" + QByteArray("<--SEPA-->").repeated(20) + "\r\n"));
        const QList<QByteArray> all = lines(text);
        // A missing key gives -1 instead of 0, so it cannot pass for a line without separators.
        // The keys are passed with their equals sign, which rules out longer keys with the same
        // beginning.
        auto separators = [&](const char* key) {
            for (const QByteArray& line : all) {
                if (line.startsWith(key))
                    return line.count("<--SEPA-->");
            }
            return qsizetype(-1);
        };
        QCOMPARE(separators("LinkSite="), 20);
        QCOMPARE(separators("LinkURL="), 20);
    }

    void aValueCannotAddALine()
    {
        PreferClass pref;
        // Carriage return and line feed each become a space, hence the two spaces expected below.
        // Written as they are, they would start a second Version line.
        pref.mLastOut = "OUT1\r\nVersion=99";
        pref.mLinkSite[15] = "two\nlines";
        const QByteArray text = PreferFileWriter::Text(pref);
        QVERIFY(text.contains("\r\nLastOut=OUT1  Version=99\r\n"));
        QVERIFY(text.contains("two lines<--SEPA-->"));
        // One is the real first line, the other the harmless text inside LastOut.
        QCOMPARE(text.count("Version="), 2);
        // Equal counts mean that no line feed stands without its carriage return.
        QCOMPARE(text.count('\n'), text.count("\r\n"));
    }

    void writingTwiceGivesTheSameFileReadableByTheOwnerOnly()
    {
        PreferClass pref;
        pref.WriteData();
        const QByteArray first = TestFiles::ReadAll(PreferClass::PreferFile());
        pref.WriteData();
        QCOMPARE(TestFiles::ReadAll(PreferClass::PreferFile()), first);
        struct stat status {};
        QCOMPARE(stat(QFile::encodeName(PreferClass::PreferFile()).constData(), &status), 0);
        // The mask drops the file type bits from st_mode and leaves the permissions: read and
        // write for the owner, nothing for group and others.
        QCOMPARE(status.st_mode & 0777, 0600u);
    }

    void aFailedWriteLeavesTheOldFileWhole()
    {
        PreferClass pref;
        pref.WriteData();
        const QByteArray old = TestFiles::ReadAll(PreferClass::PreferFile());
        // The old file must be clearly larger than the 512 bytes allowed below, or the write might
        // succeed and the test would prove nothing.
        QVERIFY(old.size() > 1024);

        // Kept outside the block so that the checks run after the limit object is gone.
        bool characterFileWritten = true;
        {
            FileSizeLimit limit(512);
            QVERIFY(limit.isSet());
            pref.mLastOut = "a value the old file does not have";
            pref.WriteData();
            // A character file that cannot be written is reported to the caller.
            characterFileWritten = pref.WriteInitChar(0);
        }
        QVERIFY(!characterFileWritten);
        // A failed first write leaves no partial character file behind.
        QVERIFY(!QFile::exists(PreferClass::PreferChrFile(0)));

        // Comparing the sizes first gives a short message if the file was cut off.
        QCOMPARE(TestFiles::ReadAll(PreferClass::PreferFile()).size(), old.size());
        QCOMPARE(TestFiles::ReadAll(PreferClass::PreferFile()), old);
        const QStringList left = QDir(QFileInfo(PreferClass::PreferFile()).path()).entryList(QDir::Files);
        // Any visible temporary file left by the failed write would appear in this list.
        QCOMPARE(left, QStringList{"qorv.txt"});
    }

    void passwordsStayOutOfTheFile()
    {
        PreferClass pref;
        pref.mFtpPwd[2] = "secret-two";
        // Holds a quote, a bracket, the list separator, an equals sign and a line feed, so the
        // stored form of the list must keep such characters apart from its own marks.
        pref.mFtpPwd[19] = "secret \"]<--SEPA-->=\n";
        pref.mLastFtpPwd = "secret-last";
        pref.WriteData();
        const QByteArray text = TestFiles::ReadAll(PreferClass::PreferFile());
        QVERIFY(!text.contains("secret"));
        // The line keeps its 20 places, all empty, so its shape matches that of the other lists.
        QVERIFY(text.contains("\r\nFtpPwd=" + QByteArray("<--SEPA-->").repeated(20) + "\r\n"));
        QVERIFY(text.contains("\r\nLastFtpPwd=\r\n"));
        QVERIFY(text.contains("\r\nsudopwd=\r\n"));

        PreferClass back;
        back.ReadData();
        // The file holds no password, so these values can only have come through the secret store.
        QCOMPARE(back.mFtpPwd[2], QString("secret-two"));
        QCOMPARE(back.mFtpPwd[19], QString("secret \"]<--SEPA-->=\n"));
        QVERIFY(back.mFtpPwd[0].isEmpty());
        QCOMPARE(back.mLastFtpPwd, QString("secret-last"));
    }

    void passwordsOfAnOlderFileMoveToTheSecretStore()
    {
        PreferClass pref;
        QByteArray text = PreferFileWriter::Text(pref);
        // The line breaks in the pattern tie it to the whole empty line.
        text.replace("\r\nLastFtpPwd=\r\n", "\r\nLastFtpPwd=old-last\r\n");
        text.replace("\r\nsudopwd=\r\n", "\r\nsudopwd=root-secret\r\n");
        // The leading line break keeps LastFtpPwd from matching. Text between the first two
        // separators is the second element, hence index 1 below.
        text.replace("\r\nFtpPwd=<--SEPA--><--SEPA-->", "\r\nFtpPwd=<--SEPA-->old-one<--SEPA-->");
        QVERIFY(TestFiles::WriteAll(PreferClass::PreferFile(), text));

        PreferClass back;
        back.ReadData();
        QCOMPARE(back.mFtpPwd[1], QString("old-one"));
        QCOMPARE(back.mLastFtpPwd, QString("old-last"));
        // The list is stored as one entry, and UnpackList fills a list that already has its 20
        // places.
        QStringList stored(20);
        Secrets::UnpackList(mStore->Read("FtpPwd").value_or(QString()), stored);
        QCOMPARE(stored[1], QString("old-one"));
        QCOMPARE(mStore->Read("LastFtpPwd").value_or(QString()), QString("old-last"));
        // Two entries, the list and the last password: sudopwd is not carried over to the store.
        QCOMPARE(mStore->Count(), 2);
        // ReadData itself has rewritten the file, since nothing here calls WriteData.
        const QByteArray rewritten = TestFiles::ReadAll(PreferClass::PreferFile());
        QVERIFY(!rewritten.contains("old-"));
        QVERIFY(!rewritten.contains("root-secret"));
    }

    void initialCharacterFiles()
    {
        PreferClass pref;
        // Mixed line endings and a missing final line feed show that the text is written byte for
        // byte.
        pref.mChrBit[0] = "1\n2\n3";
        pref.mChrBit[1] = "4\r\n";
        pref.mChrBit[2] = "5";
        pref.mChrBit[3] = "6";
        QVERIFY(pref.WriteInitChar(0));
        QCOMPARE(TestFiles::ReadAll(PreferClass::PreferChrFile(0)), QByteArray("1\n2\n3"));
        QVERIFY(pref.WriteInitChar(1));
        QCOMPARE(TestFiles::ReadAll(PreferClass::PreferChrFile(1)), QByteArray("4\r\n"));
        // Number 3 shares its file with number 0, so this replaces the content checked above.
        QVERIFY(pref.WriteInitChar(3));
        QCOMPARE(TestFiles::ReadAll(PreferClass::PreferChrFile(0)), QByteArray("6"));
        // Only 0 to 3 have a character set to write; a number on either side of that range is
        // refused with false.
        QVERIFY(!pref.WriteInitChar(4));
        QVERIFY(!pref.WriteInitChar(-1));
    }
};

HALVICK_TEST_MAIN(TestPreferFile)
#include "tst_preferfile.moc"

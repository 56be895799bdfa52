// Reading a preferences file that the user or an older version left behind:
// damaged lines, odd values, the initial character files and every step that
// follows the reading.

#include "services/installedfonts.h"
#include "boardtext/charmodule.h"
#include "boardtext/rbtmodule.h"
#include "syntax/regmodule.h"
#include "buildpaths.h"
#include "filesizelimit.h"
#include "hangguard.h"
#include "noreadaccess.h"
#include "prefs/builtincharsets.h"
#include "prefs/preferclass.h"
#include "prefs/preferfilewriter.h"
#include "quest/questlanguage.h"
#include "recordingmessageservice.h"
#include "services/filereader.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include <QFile>
#include <QtTest>

#include <memory>

#include <unistd.h>


namespace {

const QByteArray kSeparator = "<--SEPA-->";

QByteArray fixture(const QString& name)
{
    return TestFiles::ReadAll(BuildPaths::Fixtures() + QStringLiteral("/prefs/") + name);
}

// A fresh object that has read text as its preferences file.
std::unique_ptr<PreferClass> readFrom(const QByteArray& text)
{
    if (!TestFiles::WriteAll(PreferClass::PreferFile(), text))
        QTest::qFail("the preferences file cannot be written", __FILE__, __LINE__);
    auto pref = std::make_unique<PreferClass>();
    pref->ReadData();
    return pref;
}

QByteArray links(const QStringList& names)
{
    QByteArray value;
    for (const QString& name : names)
        value += name.toUtf8() + kSeparator;
    return value;
}

// Lets the user a test acts as when run as root ("nobody", noreadaccess.h)
// reach folder and write in it, as the user's own preferences folder is.
void LetNobodyWriteIn(const QString& folder)
{
    if (::geteuid() != 0)
        return;
    constexpr uid_t kNobody = 65534;
    // The test's home and the folders below it, the way down to folder.
    const QString home = QDir(QString::fromLocal8Bit(qgetenv("HOME"))).absolutePath();
    for (QDir down(folder); down.absolutePath().startsWith(home); down.cdUp()) {
        const QString path = down.absolutePath();
        // The test runs in root's group, whose bits count for it, not those of others.
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeGroup | QFileDevice::ExeOther);
        if (path == home)
            break;
    }
    if (::chown(QFile::encodeName(folder).constData(), kNobody, kNobody) != 0)
        QTest::qFail("the preferences folder cannot be given away", __FILE__, __LINE__);
}

} // namespace

class TestPreferRead : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InstalledFonts::SetSource([] { return QStringList{"DejaVu Sans"}; });
    }

    void init()
    {
        TestEnvironment::UseCleanStandardPaths();
        CharModule::gCPic[0][1] = QImage();
        RbtModule::gSSize = 9;
    }

    void damagedFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("presentLine");
        QTest::addColumn<QByteArray>("absentText");
        QTest::newRow("binary junk") << "binary-junk.txt" << QByteArray("Version=2") << QByteArray("\xef\xbf\xbd");
        QTest::newRow("21 list entries") << "list-21-entries.txt"
                                         << "DwnURL=http://site0/" + kSeparator << QByteArray("http://site20/");
        QTest::newRow("unknown keys") << "unknown-key.txt" << QByteArray("NoSuchSetting=12") << QByteArray();
        QTest::newRow("no equals sign") << "missing-equals.txt" << QByteArray("KeyBuffer=9") << QByteArray("SerialDTR=Y");
        QTest::newRow("colour with a fraction") << "colour-fraction.txt" << QByteArray("remcolor=12") << QByteArray();
        QTest::newRow("vanished folder") << "vanished-path.txt" << QByteArray("Version=2")
                                         << QByteArray("HTMLFolderShellPath");
        QTest::newRow("lone CR line ends") << "lone-cr-line-ends.txt" << QByteArray("Version=3") << QByteArray();
        QTest::newRow("byte-order mark") << "byte-order-mark.txt" << QByteArray("Version=2") << QByteArray("\xef\xbb\xbf");
    }

    // Whatever is wrong with a line, the lines around it are read and every
    // step after the reading runs.
    void damagedFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, presentLine);
        QFETCH(QByteArray, absentText);
        const QByteArray text = fixture(name);
        QVERIFY(!text.isEmpty());
        const auto pref = readFrom(text);
        QCOMPARE(pref->toolwinX, 77);
        QCOMPARE(pref->mLastOut, QString("after damage"));
        QVERIFY(!CharModule::gCPic[0][1].isNull());
        QVERIFY(pref->mUpChk001);
        QCOMPARE(qint64(RbtModule::gSSize), pref->mKeyBuffer);
        const QByteArray written = PreferFileWriter::Text(*pref);
        QVERIFY2(("\r\n" + written).contains("\r\n" + presentLine), presentLine);
        if (!absentText.isEmpty())
            QVERIFY2(!written.contains(absentText), absentText);
    }

    void aLineOfMegabytes()
    {
        const QByteArray huge(4 * 1024 * 1024, 'x');
        const auto pref = readFrom("toolwinX=77\r\nLastLoad=" + huge + "\r\nLinkSite=" + huge + kSeparator
                                   + "\r\nNoKey" + huge + "\r\nLastOut=after damage\r\n");
        QCOMPARE(pref->toolwinX, 77);
        QCOMPARE(pref->mLastLoad.size(), huge.size());
        QCOMPARE(pref->mLinkSite[14].size(), huge.size());
        QCOMPARE(pref->mLastOut, QString("after damage"));
    }

    void finishingStepsRunWhateverBecameOfTheFile_data()
    {
        QTest::addColumn<bool>("folderInItsPlace");
        QTest::newRow("missing and cannot be written") << false;
        QTest::newRow("a folder in its place") << true;
    }

    void finishingStepsRunWhateverBecameOfTheFile()
    {
        QFETCH(bool, folderInItsPlace);
        if (folderInItsPlace)
            QVERIFY(QDir().mkpath(PreferClass::PreferFile()));
        PreferClass pref;
        RegModule::gRemcolor[1] = Qt::green;
        pref.mKeyBuffer = -3;

        {
            // A limit of nothing makes every write fail.
            FileSizeLimit limit(0);
            QVERIFY(limit.isSet());
            pref.ReadData();
        }

        QCOMPARE(QFileInfo(PreferClass::PreferFile()).isFile(), false);
        QVERIFY(!CharModule::gCPic[0][1].isNull());
        QCOMPARE(pref.mChrBit[0], BuiltinCharsets::kChrIJ14());
        QCOMPARE(pref.mIchigoJamFont[0], QString("IchigoJam-per-Kesmit 1.4"));
        QVERIFY(pref.mUpChk001);
        QCOMPARE(RegModule::gRemcolor[1], PreferClass::ConvBWColor(RegModule::gRemcolor[0], 1));
        QCOMPARE(pref.mKeyBuffer, 9);
        QCOMPARE(RbtModule::gSSize, 9);
    }

    // A pipe in the file's place would hold the start-up for ever; a huge file
    // would be read whole. Either is reported, and read as no file.
    void anUnreadableFileIsToldAndLeftUnread_data()
    {
        QTest::addColumn<int>("chrFile");  // -1: the preferences file
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        QTest::newRow("preferences: a pipe") << -1 << "pipe" << "not a regular file";
        QTest::newRow("preferences: too large") << -1 << "huge" << "too large";
        QTest::newRow("preferences: a folder") << -1 << "folder" << "is a folder";
        QTest::newRow("character file: a pipe") << 1 << "pipe" << "not a regular file";
        QTest::newRow("character file: too large") << 2 << "huge" << "too large";
    }

    void anUnreadableFileIsToldAndLeftUnread()
    {
        QFETCH(int, chrFile);
        QFETCH(QString, kind);
        QFETCH(QString, told);
        const QString path = chrFile < 0 ? PreferClass::PreferFile() : PreferClass::PreferChrFile(chrFile);
        if (chrFile >= 0)
            QVERIFY(TestFiles::WriteAll(PreferClass::PreferFile(), "toolwinX=77\r\n"));
        if (kind == "pipe") {
            QVERIFY(TestFiles::MakeFifo(path));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(FileReader::kMaxBytes + 1));
        }
        RecordingMessageService messages;
        PreferClass pref;
        {
            HangGuard guard;
            pref.ReadData();
        }
        QCOMPARE(messages.messages.size(), 1);
        const QString message = messages.messages[0].message;
        QVERIFY2(message.contains(QFileInfo(path).fileName()) && message.contains(told), qPrintable(message));
        QCOMPARE(pref.toolwinX, chrFile < 0 ? PreferClass().toolwinX : 77);
        QCOMPARE(pref.mChrBit[0], BuiltinCharsets::kChrIJ14());
        QCOMPARE(pref.mChrBit[1], BuiltinCharsets::kChrIJ14());
        QVERIFY(!CharModule::gCPic[0][1].isNull());
    }

    // Lines that are no setting of this version, a newer version's for one,
    // go back into the file as they were, after this version's own.
    void linesThisVersionDoesNotKnowAreKept()
    {
        const QByteArray unknown = "NewerSetting=on=off \r\n# a comment\r\nVersion =5\r\nUserCmd5=BEEP\r\n"
                                   "NewerSetting=again\r\nEchoBack";
        const auto pref = readFrom("Version=99\r\n" + unknown + "\r\n\r\n   \r\nLastOut=mine\r\n");
        QCOMPARE(pref->mVersion, 99);
        QCOMPARE(pref->mLastOut, QString("mine"));
        pref->WriteData();
        const QByteArray written = TestFiles::ReadAll(PreferClass::PreferFile());
        QVERIFY(written.startsWith("Version=99\r\n"));
        const QByteArray kept = "NewerSetting=on=off \r\n# a comment\r\nVersion =5\r\nUserCmd5=BEEP\r\n"
                                "NewerSetting=again\r\n";
        QVERIFY2(written.endsWith("\r\nMjKeyHost=\r\n" + kept), written.right(300).constData());
        QCOMPARE(written.count("EchoBack"), 1);
        QCOMPARE(written.count("LastOut"), 1);

        // Read and written again, nothing is lost and nothing doubled.
        const auto again = readFrom(written);
        again->WriteData();
        QCOMPARE(TestFiles::ReadAll(PreferClass::PreferFile()), written);
    }

    // A file that is there but cannot be read, or not all as UTF-8, is kept
    // beside it, as it was, before anything is written; the user is told
    // once, where it is kept, and the settings are then written anew.
    void anUnreadableFileIsKeptBesideIt_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");
        QTest::newRow("a pipe") << "pipe" << "not a regular file";
        QTest::newRow("too large") << "huge" << "too large";
        QTest::newRow("a folder") << "folder" << "is a folder";
        QTest::newRow("not UTF-8") << "junk" << "not UTF-8";
        QTest::newRow("no read access") << "locked" << "cannot be read";
    }

    void anUnreadableFileIsKeptBesideIt()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        const QString path = PreferClass::PreferFile();
        const QString kept = QFileInfo(path).dir().filePath("qorv-unreadable.txt");
        const QByteArray junk = fixture("binary-junk.txt");
        if (kind == "pipe") {
            QVERIFY(TestFiles::MakeFifo(path));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path + "/inside"));
        } else if (kind == "huge") {
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(FileReader::kMaxBytes + 1));
        } else {
            QVERIFY(TestFiles::WriteAll(path, kind == "junk" ? junk : QByteArray("toolwinX=77\r\n")));
        }
        // An earlier kept file is never replaced.
        QVERIFY(TestFiles::WriteAll(kept, "kept before"));
        const QString keptNow = QFileInfo(path).dir().filePath("qorv-unreadable-2.txt");

        RecordingMessageService messages;
        PreferClass pref;
        {
            std::unique_ptr<NoReadAccess> locked;
            if (kind == "locked") {
                LetNobodyWriteIn(QFileInfo(path).path());
                locked = std::make_unique<NoReadAccess>(path);
                QVERIFY(locked->isSet());
            }
            HangGuard guard;
            pref.ReadData();
            QVERIFY(pref.WriteData());
        }
        QCOMPARE(messages.messages.size(), 1);
        const MessageRequest& message = messages.messages[0];
        QVERIFY2(message.message.contains("qorv.txt") && message.message.contains(told), qPrintable(message.message));
        QVERIFY2(message.explanation.contains("qorv-unreadable-2.txt"), qPrintable(message.explanation));
        QCOMPARE(TestFiles::ReadAll(kept), QByteArray("kept before"));
        if (kind == "pipe")
            QVERIFY(QFileInfo(keptNow).isFile() == false && QFileInfo::exists(keptNow));
        else if (kind == "folder")
            QVERIFY(QFileInfo(keptNow + "/inside").isDir());
        else if (kind == "huge")
            QCOMPARE(QFileInfo(keptNow).size(), FileReader::kMaxBytes + 1);
        else
            QCOMPARE(TestFiles::ReadAll(keptNow), kind == "junk" ? junk : QByteArray("toolwinX=77\r\n"));
        // The settings are written anew; what could be read is in them.
        QVERIFY(QFileInfo(path).isFile());
        const QByteArray written = TestFiles::ReadAll(path);
        QVERIFY(written.startsWith("Version=2\r\n"));
        if (kind == "junk")
            QVERIFY(written.contains("\r\ntoolwinX=77\r\n") && written.contains("\r\nLastOut=after damage\r\n"));

        // Read again, the file is whole: nothing more is kept or told.
        RecordingMessageService again;
        PreferClass next;
        next.ReadData();
        QVERIFY(again.messages.isEmpty());
        QVERIFY(!QFileInfo::exists(QFileInfo(path).dir().filePath("qorv-unreadable-3.txt")));
    }

    // Where a file that cannot be read whole cannot be kept aside either, no
    // write of the run replaces it, and the user is told so.
    void aFileThatCannotBeKeptAsideIsNotWrittenOver()
    {
        const QString path = PreferClass::PreferFile();
        const QByteArray junk = fixture("binary-junk.txt");
        QVERIFY(TestFiles::WriteAll(path, junk));
        RecordingMessageService messages;
        PreferClass pref;
        {
            // Nothing can be written meanwhile, not even the copy.
            FileSizeLimit limit(0);
            QVERIFY(limit.isSet());
            pref.ReadData();
        }
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(messages.messages[0].explanation.contains("could not be kept aside"),
                 qPrintable(messages.messages[0].explanation));
        pref.mLastOut = "changed";
        QVERIFY(!pref.WriteData());
        QCOMPARE(TestFiles::ReadAll(path), junk);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{"qorv.txt"});
    }

    void values_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("writtenBack");
        QTest::newRow("space around the equals sign") << QByteArray("Version = 5") << QByteArray("Version=2");
        QTest::newRow("key alone") << QByteArray("KeyBuffer") << QByteArray("KeyBuffer=9");
        QTest::newRow("chunk length -5") << QByteArray("KeyBuffer=-5") << QByteArray("KeyBuffer=9");
        QTest::newRow("chunk length 0") << QByteArray("KeyBuffer=0") << QByteArray("KeyBuffer=9");
        QTest::newRow("chunk length 40") << QByteArray("KeyBuffer=40") << QByteArray("KeyBuffer=40");
        QTest::newRow("chunk length 12.9") << QByteArray("KeyBuffer=12.9") << QByteArray("KeyBuffer=12");
        QTest::newRow("LOAD through cat") << QByteArray("LastLoad=cat uart > prog") << QByteArray("LastLoad=LOAD0");
        QTest::newRow("SAVE through cat") << QByteArray("LastSave=xcatx") << QByteArray("LastSave=SAVE0");
        QTest::newRow("LOAD kept") << QByteArray("LastLoad=LOAD5") << QByteArray("LastLoad=LOAD5");
        QTest::newRow("colouring switched off") << QByteArray("EditorSyntaxColor=1")
                                                << QByteArray("EditorSyntaxColor=0");
        QTest::newRow("sixth user command") << QByteArray("UserCmd5=BEEP") << QByteArray("UserCmd4=&h1B");
        QTest::newRow("two names one list entry")
            << "LinkSite=first" + kSeparator + "second" << "LinkSite=first" + kSeparator + "IchigoJam Official";
        QTest::newRow("a value holding equals signs") << QByteArray("LastOut=a=b=c") << QByteArray("LastOut=a=b=c");
        QTest::newRow("later line wins") << QByteArray("LastOut=one\r\nLastOut=two") << QByteArray("LastOut=two");
    }

    void values()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, writtenBack);
        const auto pref = readFrom("UpChk001=Y\r\n" + line + "\r\n");
        const QByteArray written = PreferFileWriter::Text(*pref);
        QVERIFY2(("\r\n" + written).contains("\r\n" + writtenBack), written.constData());
    }

    void chunkLengthReachesTheSender()
    {
        const auto pref = readFrom("KeyBuffer=40\r\n");
        QCOMPARE(RbtModule::gSSize, 40);
        QCOMPARE(pref->mKeyBuffer, 40);
    }

    void questLanguage()
    {
        readFrom("QuestLang=3\r\n");
        QCOMPARE(QuestLanguage::gQLn, 3);
        readFrom("QuestLang=4294967299\r\n");
        QCOMPARE(QuestLanguage::gQLn, 0);
    }

    void laterKeyForTheSameFolderWins()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        const auto pref = readFrom("CommandFolderShellPath0=" + first.path().toUtf8() + "\r\nBASICFolderShellPath="
                                   + second.path().toUtf8() + "\r\n");
        QCOMPARE(pref->mCmdFolder[0], second.path());
    }

    void aVanishedFolderIsClearedNotDefaulted()
    {
        const QString besideProgram = QCoreApplication::applicationDirPath() + "/IchigoJam-Refer";
        QVERIFY(QDir().mkpath(besideProgram));
        QCOMPARE(PreferClass().mHTMLFolder, besideProgram);
        const auto pref = readFrom("HTMLFolderShellPath=/no/such/folder\r\n");
        QVERIFY(QDir(besideProgram).removeRecursively());
        QVERIFY(pref->mHTMLFolder.isEmpty());
    }

    void oldLinksFollowTheDefaultsOnce()
    {
        QStringList old;
        for (int i = 0; i < 16; ++i)
            old << QString("Old link %1").arg(i);
        QStringList urls;
        for (int i = 0; i < 16; ++i)
            urls << QString("http://old%1/").arg(i);
        const auto pref = readFrom("LinkSite=" + links(old) + "\r\nLinkURL=" + links(urls) + "\r\n");
        const PreferClass defaults;
        for (int i = 0; i < 14; ++i)
            QCOMPARE(pref->mLinkSite[i], defaults.mLinkSite[i]);
        for (int i = 14; i < 20; ++i) {
            QCOMPARE(pref->mLinkSite[i], old[i - 14]);
            QCOMPARE(pref->mLinkURL[i], urls[i - 14]);
        }
        QVERIFY(pref->mUpChk001);
    }

    void oldLinksAlreadyListedAreDropped()
    {
        const auto pref = readFrom("LinkSite=" + links({"MixJuice", "", "Mine"}) + "\r\nLinkURL="
                                   + links({"http://a/", "", "http://mine/"}) + "\r\n");
        QCOMPARE(pref->mLinkSite[14], QString("Mine"));
        QCOMPARE(pref->mLinkURL[14], QString("http://mine/"));
        QVERIFY(pref->mLinkSite[15].isEmpty());
    }

    void mergedOnceAlready()
    {
        const auto pref = readFrom("UpChk001=Y\r\nLinkSite=" + links({"A", "B", "C"}) + "\r\n");
        QCOMPARE(pref->mLinkSite[0], QString("A"));
        QCOMPARE(pref->mLinkSite[2], QString("C"));
        QCOMPARE(pref->mLinkSite[3], PreferClass().mLinkSite[3]);
    }

    void characterSetsFromFilesAndFontNames_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QStringList>("files");  // contents of files 0, 1, 2; "-" for no file
        QTest::addColumn<QStringList>("sets");   // expected mChrBit 0..3
        const QString ij14 = BuiltinCharsets::kChrIJ14();
        const QString ij12 = BuiltinCharsets::kChrIJ12();
        const QString latte = BuiltinCharsets::kChrLatte();
        const QString quest = BuiltinCharsets::kChrQuest();
        QTest::newRow("no files, no fonts named")
            << QByteArray() << QStringList{"-", "-", "-"} << QStringList{ij14, ij14, latte, quest};
        QTest::newRow("files taken unchanged")
            << QByteArray() << QStringList{"1\n2", "3\r\n", "4"} << QStringList{"1\n2", "3\r\n", "4", "1\n2"};
        QTest::newRow("empty Latte file and font name")
            << QByteArray("IchigoLattePerKesmit=") << QStringList{"-", "-", ""} << QStringList{ij14, ij14, latte, quest};
        QTest::newRow("main family IchigoLatte")
            << QByteArray("MainOS=1\r\nIchigoLattePerKesmit=IchigoJam 1.2") << QStringList{"", "-", "-"}
            << QStringList{ij12, ij14, latte, quest};
        QTest::newRow("main family of no kind")
            << QByteArray("MainOS=7\r\nIchigoJamPerKesmit=IchigoJam 1.2") << QStringList{"", "-", "-"}
            << QStringList{ij14, ij12, latte, quest};
        QTest::newRow("an ordinary desktop font")
            << QByteArray("IchigoJamPerKesmit=DejaVu Sans") << QStringList{"-", "", "-"}
            << QStringList{ij14, ij14, latte, quest};
        QTest::newRow("a Latte file that cannot be read keeps its set")
            << QByteArray("IchigoLattePerKesmit=IchigoJam 1.2") << QStringList{"-", "-", "<folder>"}
            << QStringList{ij14, ij14, latte, quest};
    }

    void characterSetsFromFilesAndFontNames()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QStringList, files);
        QFETCH(QStringList, sets);
        for (int i = 0; i < files.size(); ++i) {
            if (files[i] == "<folder>")
                QVERIFY(QDir().mkpath(PreferClass::PreferChrFile(i)));
            else if (files[i] != "-")
                QVERIFY(TestFiles::WriteAll(PreferClass::PreferChrFile(i), files[i].toLatin1()));
        }
        const auto pref = readFrom("UpChk001=Y\r\n" + lines + "\r\n");
        for (int i = 0; i < 4; ++i)
            QVERIFY2(pref->mChrBit[i] == sets[i], qPrintable(QString::number(i)));
        QCOMPARE(pref->mIchigoJamFont[2].isEmpty(), false);
        QVERIFY(!pref->mIchigoJamFont[0].isEmpty());
    }

    void glyphsShowTheSetInUse()
    {
        QVERIFY(TestFiles::WriteAll(PreferClass::PreferChrFile(0), "0\n0\n0\n0\n0\n0\n0\n0\n128"));
        readFrom("UpChk001=Y\r\n");
        QCOMPARE(CharModule::gCPic[0][1].pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(CharModule::gCPic[0][1].pixel(1, 0), qRgb(0, 0, 0));
    }
};

HALVICK_TEST_MAIN(TestPreferRead)
#include "tst_preferread.moc"

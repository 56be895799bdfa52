// The reference viewers' folders: shown names, what is left out, the texts
// kept (line ends made LF), files that cannot be read, and the command sets.

#include "hangguard.h"
#include "noreadaccess.h"
#include "testfiles.h"
#include "viewers/referencelisting.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace ReferenceListing;

namespace {

// Sorted here so that the tests do not depend on the order in which List returns its entries. The
// sort goes by code unit, so capitals come before small letters: README before readme.
QStringList SortedNames(const QList<Entry>& entries)
{
    QStringList names;
    for (const Entry& entry : entries)
        names << entry.name;
    names.sort();
    return names;
}

} // namespace

// The tests write files into a folder made anew for each of them and compare what List returns
// with the names and texts expected. IsShowable is checked on single paths next to it, so that
// both agree on which files can be read.
class TestReferenceListing : public QObject {
    Q_OBJECT
private slots:
    void init();
    void displayNameDropsTheFirstOfEachEnding_data();
    void displayNameDropsTheFirstOfEachEnding();
    void hiddenFilesFoldersAndReadmesAreLeftOut();
    void textsKeepTheirLinesWithLfEnds();
    void sameShownNameKeepsEachFilesText();
    void filesThatCannotBeReadAreLeftOut();
    void pipesAndHugeFilesNeverHoldTheListingUp();
    void commandSetsFollowTheExistingFolders();

private:
    // Gives back the full path for tests that go on to use the file itself; the others ignore the
    // result.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(mTemp->path()).filePath(name);
        if (!TestFiles::WriteAll(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    std::unique_ptr<QTemporaryDir> mTemp;
};

void TestReferenceListing::init()
{
    // Readable by all, so a test that reads as another user reaches its files.
    mTemp = std::make_unique<QTemporaryDir>();
    QVERIFY(QFile::setPermissions(mTemp->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                     | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                     | QFileDevice::ExeOther));
}

void TestReferenceListing::displayNameDropsTheFirstOfEachEnding_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown");
    QTest::newRow("txt") << "PRINT.TXT" << "PRINT";
    QTest::newRow("bas lower") << "led.bas" << "led";
    QTest::newRow("html") << "INDEX.HTML" << "INDEX";
    QTest::newRow("htm") << "page.htm" << "page";
    // One occurrence of each ending is dropped, so ".TXT" and ".BAS" both go and "A" is left.
    QTest::newRow("txt then bas") << "A.TXT.BAS" << "A";
    QTest::newRow("html then txt") << "A.HTML.TXT" << "A";
    // The ending is removed wherever it stands, not just at the end: taking ".TXT" out of "X.TXTY"
    // joins the rest to "XY".
    QTest::newRow("inside") << "X.TXTY" << "XY";
    QTest::newRow("other kind") << "NOTES.md" << "NOTES.md";
    QTest::newRow("picture") << "logo.png" << "logo.png";
    QTest::newRow("backup") << "pins.txt.bak" << "pins.bak";
    // The second ".txt" stays, because each ending is removed once.
    QTest::newRow("only first txt") << "a.txt.txt" << "a.txt";
}

void TestReferenceListing::displayNameDropsTheFirstOfEachEnding()
{
    QFETCH(QString, file);
    QFETCH(QString, shown);
    QCOMPARE(DisplayName(file), shown);
}

void TestReferenceListing::hiddenFilesFoldersAndReadmesAreLeftOut()
{
    QDir dir(mTemp->path());
    // The folder's name ends like a text file, so nothing but its being a folder can keep it out.
    QVERIFY(dir.mkdir(QStringLiteral("sub.txt")));
    for (const char* name : {"PRINT.TXT", "README.TXT", "readme.html", "MY_README", ".hidden.txt"})
        Write(QString::fromLatin1(name), "x");
    // With the first option on, a name that contains "readme" in any case is dropped, even when it
    // does not begin with it, as in MY_README.
    QCOMPARE(SortedNames(List(mTemp->path(), {true, true})), QStringList{"PRINT"});
    // With that option off the three readmes come back, while the hidden file and the folder still
    // stay out.
    QCOMPARE(SortedNames(List(mTemp->path(), {false, false})),
             (QStringList{"MY_README", "PRINT", "README", "readme"}));
    // A folder that does not exist gives an empty list and no error.
    QVERIFY(List(dir.filePath(QStringLiteral("none")), {}).isEmpty());
}

void TestReferenceListing::textsKeepTheirLinesWithLfEnds()
{
    Write(QStringLiteral("a.txt"), "one\r\ntwo\r\n");
    Write(QStringLiteral("b.txt"), "one\ntwo\n");
    // A CR on its own is a line end too, so three ways of ending lines have to give the same text.
    Write(QStringLiteral("c.txt"), "one\rtwo\r");
    // These three bytes are あ in UTF-8 without a mark, which a one-byte reading would turn into
    // three characters.
    Write(QStringLiteral("d.txt"), "\xE3\x81\x82");
    const QList<Entry> entries = List(mTemp->path(), {false, true});
    // Checked before the loop, since a loop over an empty list would pass without comparing
    // anything.
    QCOMPARE(entries.size(), 4);
    for (const Entry& entry : entries) {
        if (entry.name == QStringLiteral("d"))
            QCOMPARE(entry.text, QStringLiteral("あ"));
        else
            QCOMPARE(entry.text, QStringLiteral("one\ntwo\n"));
    }
}

// Both files are shown as "LED", so the shown name is no key: a text looked up by it would give
// one file's content twice. The texts are sorted because the order of the two entries is not fixed
// here.
void TestReferenceListing::sameShownNameKeepsEachFilesText()
{
    Write(QStringLiteral("LED.TXT"), "text");
    Write(QStringLiteral("LED.BAS"), "bas");
    const QList<Entry> entries = List(mTemp->path(), {true, true});
    QCOMPARE(entries.size(), 2);
    QStringList texts;
    for (const Entry& entry : entries) {
        QCOMPARE(entry.name, QStringLiteral("LED"));
        texts << entry.text;
    }
    texts.sort();
    QCOMPARE(texts, (QStringList{"bas", "text"}));
}

void TestReferenceListing::filesThatCannotBeReadAreLeftOut()
{
    const QString secret = Write(QStringLiteral("secret.txt"), "no");
    // Shows that the file is listed while it can be read, so the empty list further down is due to
    // the lost access and nothing else.
    QCOMPARE(SortedNames(List(mTemp->path(), {false, true})), QStringList{"secret"});
    QVERIFY(IsShowable(secret));
    NoReadAccess noRead(secret);
    QVERIFY(noRead.isSet());
    QVERIFY(List(mTemp->path(), {false, true}).isEmpty());
    QVERIFY(!IsShowable(secret));
}

void TestReferenceListing::pipesAndHugeFilesNeverHoldTheListingUp()
{
    // The one readable file shows that the listing gets past the pipe and the oversized file
    // instead of giving up at them.
    Write(QStringLiteral("ok.txt"), "ok");
    const QString pipe = QDir(mTemp->path()).filePath(QStringLiteral("pipe.txt"));
    QVERIFY(TestFiles::MakeFifo(pipe));
    QFile huge(QDir(mTemp->path()).filePath(QStringLiteral("huge.txt")));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // Just over the limit, so the size alone is what keeps this file out.
    QVERIFY(huge.resize(kMaxReferenceBytes + 1));
    huge.close();
    HangGuard guard(20);
    QCOMPARE(SortedNames(List(mTemp->path(), {false, true})), QStringList{"ok"});
    QVERIFY(!IsShowable(pipe));
    QVERIFY(!IsShowable(huge.fileName()));
}

void TestReferenceListing::commandSetsFollowTheExistingFolders()
{
    QDir dir(mTemp->path());
    for (const char* name : {"first", "third", "last"})
        QVERIFY(dir.mkdir(QString::fromLatin1(name)));
    // Six places, of which three are filled. Empty places and folders that are gone are to be
    // skipped without disturbing the order of the others.
    std::array<QString, 6> folders{dir.filePath(QStringLiteral("first")), QString(),
                                   dir.filePath(QStringLiteral("third")), QString(), QString(),
                                   dir.filePath(QStringLiteral("last"))};
    // The path stays in folders[2] while the folder itself goes, which is the case of a preference
    // pointing at something deleted since.
    QVERIFY(QDir(folders[2]).removeRecursively());
    const QList<ReferenceSet> sets = CommandSets(folders);
    QCOMPARE(sets.size(), 2);
    QCOMPARE(sets.at(0).name, QStringLiteral("first"));
    // The last set moves up from place 5 to position 1, so a position in the result says nothing
    // about the place in the preferences; the set carries its own folder for that.
    QCOMPARE(sets.at(1).name, QStringLiteral("last"));
    QCOMPARE(sets.at(1).folder, folders[5]);
}

HALVICK_TEST_GUILESS_MAIN(TestReferenceListing)
#include "tst_referencelisting.moc"

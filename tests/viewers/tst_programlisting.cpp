// The program list's folder listing: which entries it offers, in what order,
// and that nothing is opened while listing.

#include "hangguard.h"
#include "testfiles.h"
#include "viewers/programlisting.h"
#include "testmain.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace ProgramListing;

namespace {

// Keeps the rows in the order they arrive, so one comparison against a string list checks the
// sorting as well as which entries are there.
QStringList Texts(const QList<Row>& rows)
{
    QStringList texts;
    for (const Row& row : rows)
        texts << row.text;
    return texts;
}

// The content is the same for each name, so whatever the listing does with an entry here comes
// from its name. A failing QVERIFY returns from this helper alone: the failure is recorded, but
// the calling test runs on to its own comparisons.
void Touch(const QDir& dir, const QString& name)
{
    QVERIFY(TestFiles::WriteAll(dir.filePath(name), "10 PRINT 1\n"));
}

} // namespace

class TestProgramListing : public QObject {
    Q_OBJECT
private slots:
    void kindsFollowTheNameEndingInAnyCase_data();
    void kindsFollowTheNameEndingInAnyCase();
    void mainListHasFoldersAndListedFilesSortedWithoutHiddenEntries();
    void subListLeavesOutImagesAndFolders();
    void parentIsTheFolderAboveAndNoneAtTheTop();
    void pipesAreListedWithoutBeingOpened();
    void thousandsOfFilesAreListedInOrder();
};

void TestProgramListing::kindsFollowTheNameEndingInAnyCase_data()
{
    // Column names and types have to match the QFETCH lines of the test below, since they are
    // looked up at run time.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("main");
    QTest::addColumn<bool>("sub");
    QTest::newRow("txt lower") << "prog.txt" << true << true;
    QTest::newRow("BAS mixed") << "Demo.Bas" << true << true;
    QTest::newRow("BIN only main") << "image.BIN" << true << false;
    QTest::newRow("html") << "page.html" << true << true;
    // The longer or shorter sibling of a listed ending does not count: html is in while htm is
    // out, and likewise jpg and jpeg, tif and tiff.
    QTest::newRow("htm not listed") << "page.htm" << false << false;
    QTest::newRow("C upper") << "main.C" << true << true;
    QTest::newRow("IAS upper") << "code.IAS" << true << true;
    QTest::newRow("jpg") << "photo.jpg" << true << true;
    QTest::newRow("jpeg not listed") << "photo.jpeg" << false << false;
    QTest::newRow("tiff not listed") << "scan.tiff" << false << false;
    QTest::newRow("png") << "a.PNG" << true << true;
    QTest::newRow("tif") << "a.tif" << true << true;
    QTest::newRow("webloc") << "site.webloc" << true << true;
    QTest::newRow("url") << "site.URL" << true << true;
    QTest::newRow("js") << "latte.js" << true << true;
    QTest::newRow("other") << "notes.md" << false << false;
    // A bare "TXT" has no dot, so the letters alone do not make it a text file.
    QTest::newRow("no extension") << "TXT" << false << false;
}

void TestProgramListing::kindsFollowTheNameEndingInAnyCase()
{
    QFETCH(QString, name);
    QFETCH(bool, main);
    QFETCH(bool, sub);
    QCOMPARE(InMainList(KindOf(name)), main);
    QCOMPARE(InSubList(KindOf(name)), sub);
}

void TestProgramListing::mainListHasFoldersAndListedFilesSortedWithoutHiddenEntries()
{
    QTemporaryDir temp;
    QDir dir(temp.path());
    QVERIFY(dir.mkdir(QStringLiteral("Games")));
    QVERIFY(dir.mkdir(QStringLiteral(".git")));
    // The names mix cases on purpose. Plain code-unit order would give Apple.c, Games, demo.bas;
    // the expected order puts demo.bas before Games, so case is ignored and the folder is sorted
    // among the files instead of ahead of them.
    for (const char* name : {"prog.txt", "image.BIN", "page.htm", "photo.jpeg", ".notes.TXT", "demo.bas", "Apple.c"})
        Touch(dir, QString::fromLatin1(name));

    const Listing listing = ListFolder(temp.path());
    QCOMPARE(Texts(listing.rows),
             (QStringList{"Apple.c", "demo.bas", "Games", "image.BIN", "prog.txt"}));
    QCOMPARE(listing.folder, QDir(temp.path()).absolutePath());
    QCOMPARE(listing.folderName, QDir(temp.path()).dirName());
    // Index 2 follows from the order just checked: Apple.c is 0, demo.bas is 1, Games is 2.
    const Row& games = listing.rows.at(2);
    QVERIFY(games.isFolder);
    QCOMPARE(games.path, dir.absoluteFilePath(QStringLiteral("Games")));
    QVERIFY(!listing.rows.at(0).isFolder);
}

void TestProgramListing::subListLeavesOutImagesAndFolders()
{
    QTemporaryDir temp;
    QDir dir(temp.path());
    QVERIFY(dir.mkdir(QStringLiteral("Games")));
    for (const char* name : {"prog.txt", "image.BIN", "page.htm", ".notes.TXT", "old.BAS"})
        Touch(dir, QString::fromLatin1(name));
    // image.BIN would be in the main list but not here, and Games is dropped because this list
    // takes no folders.
    QCOMPARE(Texts(ListSubFolder(temp.path())), (QStringList{"old.BAS", "prog.txt"}));
}

void TestProgramListing::parentIsTheFolderAboveAndNoneAtTheTop()
{
    QTemporaryDir temp;
    QDir dir(temp.path());
    QVERIFY(dir.mkdir(QStringLiteral("inner")));
    QCOMPARE(ListFolder(dir.filePath(QStringLiteral("inner"))).parent, dir.absolutePath());
    // The root has nothing above it, so the parent is an empty string instead of "/" again.
    QCOMPARE(ListFolder(QStringLiteral("/")).parent, QString());
}

void TestProgramListing::pipesAreListedWithoutBeingOpened()
{
    QTemporaryDir temp;
    QDir dir(temp.path());
    QVERIFY(TestFiles::MakeFifo(dir.filePath(QStringLiteral("pipe.TXT"))));
    // Opening a pipe for reading waits until something opens it for writing, and nothing here
    // does, so a listing that opened its entries would never return. The guard is set up before
    // the first listing for that reason.
    HangGuard guard(20);
    QCOMPARE(Texts(ListFolder(temp.path()).rows), QStringList{"pipe.TXT"});
    QCOMPARE(Texts(ListSubFolder(temp.path())), QStringList{"pipe.TXT"});
}

void TestProgramListing::thousandsOfFilesAreListedInOrder()
{
    QTemporaryDir temp;
    QDir dir(temp.path());
    // The number is padded to four digits so that name order equals number order. Without the
    // padding, p10.txt would sort before p2.txt and the last row would not be the last file
    // written.
    for (int i = 0; i < 3000; ++i)
        Touch(dir, QStringLiteral("p%1.txt").arg(i, 4, 10, QLatin1Char('0')));
    const Listing listing = ListFolder(temp.path());
    QCOMPARE(listing.rows.size(), 3000);
    QCOMPARE(listing.rows.first().text, QStringLiteral("p0000.txt"));
    QCOMPARE(listing.rows.last().text, QStringLiteral("p2999.txt"));
}

HALVICK_TEST_GUILESS_MAIN(TestProgramListing)
#include "tst_programlisting.moc"

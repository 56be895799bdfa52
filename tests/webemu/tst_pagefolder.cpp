// What a local page in a viewer may load beside itself: the files of its
// own folder and below, never a file elsewhere, whichever way its address
// is written, and nothing that is no local file.
#include "webemu/pagefolder.h"
#include "testfiles.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The folder tree is built once by initTestCase and only read afterwards, so the rows share it and
// their order does not matter.
class TestPageFolder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void onlyThePagesFolderAndBelow_data();
    void onlyThePagesFolderAndBelow();

private:
    // QTemporaryDir removes the folder and its contents when the test object goes.
    QTemporaryDir mRoot;
};

void TestPageFolder::initTestCase()
{
    QVERIFY(mRoot.isValid());
    const QDir root(mRoot.path());
    // "pagemore" begins with the letters of "page", so a check that only compares the start of the
    // path text would take it for the page's own folder.
    for (const char* folder : {"page/below", "pagemore", "other"})
        QVERIFY(root.mkpath(QString::fromLatin1(folder)));
    for (const char* file : {"page/index.html", "page/beside.png", "page/below/deep.png", "pagemore/near.png",
                             "other/outside.png", "above.png"})
        QVERIFY(TestFiles::WriteAll(root.filePath(QString::fromLatin1(file)), "x"));
    // The link lies in the page's folder but its target does not, so only a check that follows
    // links can tell that page/link/outside.png is elsewhere.
    QVERIFY(QFile::link(root.filePath(QStringLiteral("other")), root.filePath(QStringLiteral("page/link"))));
}

void TestPageFolder::onlyThePagesFolderAndBelow_data()
{
    QTest::addColumn<QString>("address");  // ROOT: the folder that holds the page's folder
    QTest::addColumn<bool>("allowed");
    QTest::newRow("the page itself") << "file://ROOT/page/index.html" << true;
    QTest::newRow("beside the page") << "file://ROOT/page/beside.png" << true;
    QTest::newRow("in a folder below") << "file://ROOT/page/below/deep.png" << true;
    // QFileInfo::canonicalFilePath gives an empty string for a missing file, so an answer resting
    // on that alone would fail this row.
    QTest::newRow("not there yet, beside the page") << "file://ROOT/page/missing.png" << true;
    QTest::newRow("in the folder above") << "file://ROOT/above.png" << false;
    QTest::newRow("in another folder") << "file://ROOT/other/outside.png" << false;
    QTest::newRow("in a folder whose name begins alike") << "file://ROOT/pagemore/near.png" << false;
    // QUrl keeps the two dots when it parses an address, so they reach PageFolder::Contains
    // unresolved.
    QTest::newRow("climbing out by two dots") << "file://ROOT/page/../other/outside.png" << false;
    QTest::newRow("through a link that leads out") << "file://ROOT/page/link/outside.png" << false;
    QTest::newRow("the system's files") << "file:///etc/passwd" << false;
    // The path looks like a page's neighbour, but the scheme is not file, which alone has to
    // settle it.
    QTest::newRow("a web address") << "https://example.org/page/beside.png" << false;
}

void TestPageFolder::onlyThePagesFolderAndBelow()
{
    QFETCH(QString, address);
    QFETCH(bool, allowed);
    const QUrl url(address.replace(QStringLiteral("ROOT"), QFileInfo(mRoot.path()).canonicalFilePath().mid(1)));
    QCOMPARE(PageFolder::Contains(QDir(mRoot.path()).filePath(QStringLiteral("page/index.html")), url), allowed);
}

HALVICK_TEST_GUILESS_MAIN(TestPageFolder)
#include "tst_pagefolder.moc"

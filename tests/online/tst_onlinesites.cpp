// The transfer windows' lists: the stored sites without their empty entries,
// each row knowing the index of the site it shows, the last-used site
// selected; lists of different lengths read without overrun; the name list.

#include "online/onlinesites.h"
#include "testmain.h"

#include <QtTest>

using namespace OnlineSites;

namespace {

// Flattens the rows to their texts in display order, so that one comparison covers number, order
// and content of the rows together.
QStringList Texts(const SiteList& list)
{
    QStringList texts;
    for (const SiteRow& row : list.rows)
        texts << row.text;
    return texts;
}

// Collects each row's index into the stored list. It is not the row number: the two part as soon
// as an empty entry is skipped, as {0, 2} for two rows shows.
QList<int> Indexes(const SiteList& list)
{
    QList<int> indexes;
    for (const SiteRow& row : list.rows)
        indexes << row.index;
    return indexes;
}

} // namespace

class TstOnlineSites : public QObject {
    Q_OBJECT
private slots:
    void downloadSitesSkipEmptyEntriesAndSelectTheLastUsed_data()
    {
        QTest::addColumn<QStringList>("sites");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<int>("selected");
        // The last-used site differs from the stored one only in letter case and still matches.
        // The selection counts rows, so it is 1, while the same row's stored index is 2.
        QTest::newRow("an empty entry between") << QStringList{"http://a/", "", "http://b/"} << "HTTP://B/"
                                                << QStringList{"http://a/", "http://b/"} << QList<int>{0, 2} << 1;
        QTest::newRow("no match selects row 0") << QStringList{"http://a/", "", "http://b/"} << "http://typed/"
                                                << QStringList{"http://a/", "http://b/"} << QList<int>{0, 2} << 0;
        // Rows 0 and 1 both match and the later one is selected. IndexOfSite below goes the other
        // way and gives the first match.
        QTest::newRow("the last of equal rows wins")
            << QStringList{"http://a/", "http://a/", "http://c/"} << "http://a/"
            << QStringList{"http://a/", "http://a/", "http://c/"} << QList<int>{0, 1, 2} << 1;
        // With no row there is nothing to fall back on, so the selection is -1 and not 0.
        QTest::newRow("no site at all") << QStringList{"", ""} << "http://a/" << QStringList{} << QList<int>{} << -1;
    }
    void downloadSitesSkipEmptyEntriesAndSelectTheLastUsed()
    {
        QFETCH(QStringList, sites);
        QFETCH(QString, last);
        const SiteList list = DownloadSites(sites, last);
        QTEST(Texts(list), "rows");
        QTEST(Indexes(list), "indexes");
        QTEST(list.selected, "selected");
    }

    void uploadSitesFallBackOnTheDownloadSite()
    {
        const QStringList ftp{"ftp://a/", "", "ftp://c/"};
        const QStringList dwn{"http://x/", "http://y/", "http://z/"};
        const SiteList list = UploadSites(ftp, dwn, "ftp://c/", QString());
        QCOMPARE(Texts(list), (QStringList{"ftp://a/", "http://y/", "ftp://c/"}));
        QCOMPARE(Indexes(list), (QList<int>{0, 1, 2}));
        QCOMPARE(list.selected, 2);
        QCOMPARE(UploadSites(ftp, dwn, QString(), "http://y/").selected, 1);
    }

    void aShortDownloadListGivesNoRowPastItsEnd()
    {
        const QStringList ftp{"", "", "ftp://c/"};
        const QStringList dwn{"http://x/"};
        const SiteList list = UploadSites(ftp, dwn, QString(), QString());
        // Index 0 falls back on the only download site. Index 1 has neither an FTP site nor a
        // download entry and gives no row, so the second row carries index 2.
        QCOMPARE(Texts(list), (QStringList{"http://x/", "ftp://c/"}));
        QCOMPARE(Indexes(list), (QList<int>{0, 2}));
    }

    void theAccountIsReadAtTheSitesOwnIndex()
    {
        const QStringList ftp{"ftp://a/", "", "ftp://c/"};
        const QStringList usr{"ua", "", "uc"};
        const QStringList pwd{"pa", "", "pc"};
        const SiteList list = UploadSites(ftp, QStringList{}, QString(), QString());
        // Row 1 shows the stored site at index 2: its account is that site's.
        const FtpAccess access = AccessAt(list.rows.at(1).index, ftp, usr, pwd);
        QCOMPARE(access.url, QStringLiteral("ftp://c/"));
        QCOMPARE(access.user, QStringLiteral("uc"));
        QCOMPARE(access.password, QStringLiteral("pc"));
    }

    void anAccountPastTheListsEndsIsEmpty()
    {
        const QStringList ftp{"ftp://a/", "ftp://b/"};
        const QStringList usr{"ua"};
        // Index 1 is inside the site list but past the end of the one user name and of the empty
        // password list, so just those two fields come back empty.
        const FtpAccess access = AccessAt(1, ftp, usr, QStringList{});
        QCOMPARE(access.url, QStringLiteral("ftp://b/"));
        QVERIFY(access.user.isEmpty());
        QVERIFY(access.password.isEmpty());
        // -1 is what IndexOfSite gives for an unknown site, so its result can be passed on without
        // a check.
        QVERIFY(AccessAt(-1, ftp, usr, QStringList{}).url.isEmpty());
        QVERIFY(AccessAt(7, ftp, usr, QStringList{}).url.isEmpty());
    }

    void theFirstEqualSiteGivesTheIndex()
    {
        const QStringList dwn{"http://a/", "", "HTTP://B/", "http://b/"};
        // Entries 2 and 3 are equal but for letter case, and the first one counts.
        QCOMPARE(IndexOfSite(dwn, "http://b/"), 2);
        QCOMPARE(IndexOfSite(dwn, "http://typed/"), -1);
        // An empty site is not found, although the list holds an empty entry at index 1.
        QCOMPARE(IndexOfSite(dwn, QString()), -1);
    }

    void theNameListRunsFrom0To3And100To227()
    {
        const QStringList names = FileNames(".bin");
        // 0 to 3 are 4 names and 100 to 227 are 128, together 132. From position 4 on the number
        // is the position plus 96, so the last, at 131, is 227.
        QCOMPARE(names.size(), 132);
        QCOMPARE(names.mid(0, 5), (QStringList{"0.bin", "1.bin", "2.bin", "3.bin", "100.bin"}));
        QCOMPARE(names.last(), QStringLiteral("227.bin"));
        QCOMPARE(FileNames(".txt").first(), QStringLiteral("0.txt"));
    }
};

HALVICK_TEST_GUILESS_MAIN(TstOnlineSites)
#include "tst_onlinesites.moc"

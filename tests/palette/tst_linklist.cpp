// The "Other Links" menu: the entries from 3 on that have both a title and an
// address, and a chosen row opening the address of the first entry that
// bears its title, only when that entry is one of the menu's.

#include "palette/linklist.h"
#include "prefs/defaultlinks.h"
#include "prefs/preferclass.h"
#include "testmain.h"

#include <QtTest>

#include <array>

namespace {

// Checks how a list of links becomes menu rows and how a chosen row's text leads back to an
// address. Titles and addresses lie in two parallel arrays, paired by index, and an unused entry
// is a pair of empty strings. Each test fills a fresh pair of arrays and hands both to LinkList,
// which finds the address by title and not by row number.
struct Links {
    std::array<QString, 20> titles;
    std::array<QString, 20> addresses;
};

// Fills the entries from index 0 and leaves the rest empty. value() gives an empty string for a
// missing part, so "Blog|" has a title and no address. The list must not exceed 20 entries, as
// operator[] on the arrays checks no bounds.
Links fromList(const QStringList& entries)
{
    Links links;
    for (int i = 0; i < entries.size(); ++i) {
        const QStringList parts = entries[i].split('|');
        links.titles[size_t(i)] = parts.value(0);
        links.addresses[size_t(i)] = parts.value(1);
    }
    return links;
}

} // namespace

class TestLinkList : public QObject {
    Q_OBJECT
private slots:
    void theBuiltInListGivesElevenRows()
    {
        Links links;
        const QList<DefaultLinks::Link> defaults = DefaultLinks::Links();
        for (int i = 0; i < defaults.size(); ++i) {
            links.titles[size_t(i)] = defaults[i].caption;
            links.addresses[size_t(i)] = defaults[i].url;
        }
        const QStringList rows = LinkList::MenuRows(links.titles, links.addresses);
        // Entries 3 to 13 make 11 rows.
        QCOMPARE(rows.size(), 11);
        QCOMPARE(rows.first(), defaults[3].caption);
        QCOMPARE(rows.last(), defaults[13].caption);
    }

    void menuRowsAndTheirAddresses_data()
    {
        QTest::addColumn<QStringList>("entries");  // "title|address", from entry 0
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("address");

        // These take indexes 0 to 2, so whatever a row adds starts at index 3, the first the menu
        // shows.
        const QStringList buttons = {"Fan|https://fan.example/", "Official|https://official.example/",
                                     "Recipe|https://recipe.example/"};
        QTest::newRow("one entry") << buttons + QStringList{"Blog|https://blog.example/"} << QStringList{"Blog"}
                                   << "Blog" << "https://blog.example/";
        // Diary is entry 4 but the first row, so a row's position does not tell its entry.
        QTest::newRow("a title without address gives no row")
            << buttons + QStringList{"Blog|", "Diary|https://diary.example/"} << QStringList{"Diary"} << "Diary"
            << "https://diary.example/";
        QTest::newRow("an address without title gives no row")
            << buttons + QStringList{"|https://nameless.example/"} << QStringList() << "" << "";
        QTest::newRow("two rows of one title open the first entry's address")
            << buttons + QStringList{"Twice|https://first.example/", "Twice|https://second.example/"}
            << QStringList{"Twice", "Twice"} << "Twice" << "https://first.example/";
        // The search meets "Official" at entry 1 first, which is not a menu entry, and the answer
        // is empty instead of the address of entry 3.
        QTest::newRow("a row titled like a button opens nothing")
            << buttons + QStringList{"Official|https://other.example/"} << QStringList{"Official"} << "Official"
            << "";
        QTest::newRow("a gap between entries")
            << buttons + QStringList{"|", "Late|https://late.example/"} << QStringList{"Late"} << "Late"
            << "https://late.example/";
        // An empty address means that there is nothing to open.
        QTest::newRow("a text that no entry bears") << buttons << QStringList() << "Gone" << "";
    }

    void menuRowsAndTheirAddresses()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, chosen);
        const Links links = fromList(entries);
        QTEST(LinkList::MenuRows(links.titles, links.addresses), "rows");
        QTEST(LinkList::AddressOfRow(chosen, links.titles, links.addresses), "address");
    }

    void theLastEntryIsARow()
    {
        Links links;
        // Index 19 is the end of the arrays, so a loop that stops one short would lose this row.
        links.titles[19] = "Last";
        links.addresses[19] = "https://last.example/";
        QCOMPARE(LinkList::MenuRows(links.titles, links.addresses), QStringList{"Last"});
        QCOMPARE(LinkList::AddressOfRow("Last", links.titles, links.addresses), QString("https://last.example/"));
        // Ties the array size used here to the number of links the preferences hold.
        QCOMPARE(int(links.titles.size()), PreferClass::kLinkCount);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestLinkList)
#include "tst_linklist.moc"

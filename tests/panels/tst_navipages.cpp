// The navigation panel's pages: where the character pages sit, and how the
// arrows and the horizontal wheel step through the five pages.
#include "panels/navipages.h"
#include "testmain.h"

#include <QSet>
#include <QtTest>

// These tests pin down the page table and the page arithmetic of NaviPages without opening a
// window. Three of them read the CharPages() table, and the other two call NextPage, PreviousPage
// and PageAfterWheel with page numbers from 0 to 4. Qt Test runs each _data slot before its
// namesake, once per row, and the columns are fetched by name and type, so both must be changed
// together.
class TestNaviPages : public QObject {
    Q_OBJECT
private slots:
    void theCharacterPagesCoverEveryCodeOnce()
    {
        // A set drops duplicates, so two overlapping pages would bring the size below 256.
        QSet<int> codes;
        for (const NaviPages::CharPage& page : NaviPages::CharPages())
            for (int code = page.base; code < page.base + 32; ++code)
                codes.insert(code);
        QCOMPARE(codes.size(), 256);
    }

    void theCharacterPagesAreInitialisedInTheirOrder()
    {
        QStringList names;
        QList<int> bases;
        for (const NaviPages::CharPage& page : NaviPages::CharPages()) {
            names.append(page.name);
            bases.append(page.base);
        }
        // The lists are compared in table order, so swapping two entries fails even though the
        // same codes stay covered. The number in a name is its base in hexadecimal: A0 is 160.
        QCOMPARE(names, QStringList({"ChrBtn00c", "ChrBtn20c", "ChrBtn40c", "ChrBtn60c", "ChrBtn80c", "ChrBtnA0c",
                                     "ChrBtnC0c", "ChrBtnE0c"}));
        QCOMPARE(bases, QList<int>({0, 32, 64, 96, 128, 160, 192, 224}));
    }

    void charactersSitOnTheirPages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("upperBase");
        QTest::addColumn<int>("lowerBase");
        QTest::newRow("Char / Num") << 1 << 0 << 32;
        QTest::newRow("Alphabet") << 2 << 64 << 96;
        // Bases 128 and 224 are not neighbours: 160 and 192, which lie between them, make up page
        // 4. The four rows together use up all eight bases.
        QTest::newRow("Character: graphics above graphics") << 3 << 128 << 224;
        QTest::newRow("KataKana") << 4 << 160 << 192;
    }
    void charactersSitOnTheirPages()
    {
        QFETCH(int, page);
        QFETCH(int, upperBase);
        QFETCH(int, lowerBase);
        QList<int> upper;
        QList<int> lower;
        for (const NaviPages::CharPage& charPage : NaviPages::CharPages())
            if (charPage.page == page)
                (charPage.upper ? upper : lower).append(charPage.base);
        // Comparing whole lists also catches a half that is missing or given twice.
        QCOMPARE(upper, QList<int>{upperBase});
        QCOMPARE(lower, QList<int>{lowerBase});
    }

    void theArrowsWrapAround_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("previous");
        QTest::newRow("page 0") << 0 << 1 << 4;
        QTest::newRow("page 2") << 2 << 3 << 1;
        QTest::newRow("page 4") << 4 << 0 << 3;
    }
    void theArrowsWrapAround()
    {
        QFETCH(int, page);
        QFETCH(int, next);
        QFETCH(int, previous);
        QCOMPARE(NaviPages::NextPage(page), next);
        QCOMPARE(NaviPages::PreviousPage(page), previous);
    }

    void theWheelTurnsThePageOnlyBeyondItsThreshold_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<int>("shown");
        QTest::newRow("30 to the right keeps the page") << 2 << 30 << 2;
        QTest::newRow("30 to the left keeps the page") << 2 << -30 << 2;
        QTest::newRow("no horizontal movement") << 2 << 0 << 2;
        // 30 still keeps the page and 31 turns it, so the limit itself does not count.
        QTest::newRow("31 to the right on page 4 shows page 0") << 4 << 31 << 0;
        QTest::newRow("31 to the left on page 0 shows page 4") << 0 << -31 << 4;
        // A notch of 120 moves one page, not one for every 30: four steps from page 1 would end on
        // page 0.
        QTest::newRow("a notch to the right") << 1 << 120 << 2;
        QTest::newRow("a notch to the left") << 1 << -120 << 0;
    }
    void theWheelTurnsThePageOnlyBeyondItsThreshold()
    {
        QFETCH(int, page);
        QFETCH(int, horizontal);
        QFETCH(int, shown);
        QCOMPARE(NaviPages::PageAfterWheel(page, horizontal), shown);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestNaviPages)
#include "tst_navipages.moc"

// The page-setup settings text kept in the preferences: a layout comes back
// as it was written, and a text that cannot be read gives the fallback.

#include "app/pagesetuptext.h"
#include "testmain.h"

#include <QtTest>

// Checks PageSetupText in both directions: FromLayout turns a QPageLayout into text and ToLayout
// reads it back, taking a fallback for text it cannot read. The round trip covers named and custom
// sizes in several units. The other test feeds damaged texts and expects the fallback as a whole,
// not a mixture of it and the fields that could be read.
class TestPageSetupText : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QPageLayout>("layout");
        QTest::newRow("A4 portrait mm") << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                       QMarginsF(10, 12.5, 10, 20), QPageLayout::Millimeter);
        QTest::newRow("Letter landscape pt") << QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                                            QMarginsF(36, 36, 72, 72), QPageLayout::Point);
        QTest::newRow("B5 inch") << QPageLayout(QPageSize(QPageSize::B5), QPageLayout::Portrait,
                                                QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
        // A custom size has no standard name to be stored under, so its width, height and unit
        // must survive in the text, the half millimetre included.
        QTest::newRow("custom size mm") << QPageLayout(QPageSize(QSizeF(100, 150.5), QPageSize::Millimeter),
                                                       QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                                       QPageLayout::Millimeter);
        QTest::newRow("custom size inch") << QPageLayout(QPageSize(QSizeF(4, 6), QPageSize::Inch),
                                                         QPageLayout::Landscape, QMarginsF(0.25, 0.25, 0.25, 0.25),
                                                         QPageLayout::Inch);
    }
    void roundTrip()
    {
        QFETCH(QPageLayout, layout);
        const QString text = PageSetupText::FromLayout(layout);
        QVERIFY(!text.isEmpty());
        // A default QPageLayout is invalid, so a text that failed to read would show up in the
        // comparisons below.
        const QPageLayout back = PageSetupText::ToLayout(text, QPageLayout());
        // isEquivalentTo compares the dimensions and not the name, so a custom size need not come
        // back with the same label.
        QVERIFY(back.pageSize().isEquivalentTo(layout.pageSize()));
        QCOMPARE(back.orientation(), layout.orientation());
        QCOMPARE(back.units(), layout.units());
        QCOMPARE(back.margins(), layout.margins());
    }

    void unreadableTextsGiveTheFallback_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        // A full text has four fields parted by semicolons: size, orientation, four margins parted
        // by commas, and unit. This one stops after two; most later rows spoil one field of an
        // otherwise readable text.
        QTest::newRow("too few fields") << "A4;Portrait";
        QTest::newRow("unknown size") << "Napkin;Portrait;1,1,1,1;mm";
        QTest::newRow("unknown orientation") << "A4;Sideways;1,1,1,1;mm";
        QTest::newRow("three margins") << "A4;Portrait;1,1,1;mm";
        QTest::newRow("negative margin") << "A4;Portrait;1,-1,1,1;mm";
        QTest::newRow("word as margin") << "A4;Portrait;1,x,1,1;mm";
        QTest::newRow("unknown unit") << "A4;Portrait;1,1,1,1;furlong";
        QTest::newRow("custom size without height") << "Custom.100mm;Portrait;1,1,1,1;mm";
        // The height of 150 is usable but the width is 0, so the size as a whole must be refused.
        QTest::newRow("custom size of no area") << "Custom.0x150mm;Portrait;1,1,1,1;mm";
        QTest::newRow("custom size in unknown unit") << "Custom.100x150ft;Portrait;1,1,1,1;mm";
    }
    void unreadableTextsGiveTheFallback()
    {
        QFETCH(QString, text);
        // A5, landscape and margins of 3 points differ from what the texts name, so a partly
        // applied text would not equal the fallback.
        const QPageLayout fallback(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(3, 3, 3, 3));
        QVERIFY(PageSetupText::ToLayout(text, fallback).isEquivalentTo(fallback));
    }
};

HALVICK_TEST_GUILESS_MAIN(TestPageSetupText)
#include "tst_pagesetuptext.moc"

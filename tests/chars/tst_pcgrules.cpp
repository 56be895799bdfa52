// The PCG editor's rules: the places of its eight cells apart and touching
// for both grid sizes, when cells count as touching, what a board glyph gives
// an 8- and a 5-column cell, the preview places and the all-rows text.

#include "chars/pcgrules.h"
#include "testmain.h"

#include <QtTest>

// Checks the layout, glyph and text rules of PCGRules against fixed numbers, without building an
// editor window. A data table feeds the cell places for two cell sizes and two gaps, while the
// other slots call one function each with literal input. No slot leaves state behind for another,
// so their order does not matter.
class TestPCGRules : public QObject {
    Q_OBJECT

private slots:
    void cellPlaces_data()
    {
        QTest::addColumn<QSize>("cellSize");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QList<int>>("lefts");
        QTest::addColumn<int>("lowerTop");
        QTest::addColumn<int>("windowWidth");
        // A cell is 16 pixels a dot plus one: 129 for 8 dots, 81 for 5. With gap 10 the second
        // left is 20 + 129 + 10 = 159, and the width is the last right edge plus 20: 437 + 129 +
        // 20 = 586.
        QTest::newRow("8 x 8 apart") << QSize(129, 129) << 10 << QList<int>{20, 159, 298, 437} << 189 << 586;
        QTest::newRow("8 x 8 touching") << QSize(129, 129) << 0 << QList<int>{20, 149, 278, 407} << 179 << 556;
        QTest::newRow("5 x 8 apart") << QSize(81, 129) << 10 << QList<int>{20, 111, 202, 293} << 189 << 394;
        QTest::newRow("5 x 8 touching") << QSize(81, 129) << 0 << QList<int>{20, 101, 182, 263} << 179 << 364;
    }

    void cellPlaces()
    {
        QFETCH(QSize, cellSize);
        QFETCH(int, gap);
        QFETCH(QList<int>, lefts);
        QFETCH(int, lowerTop);
        QFETCH(int, windowWidth);
        // The second point has y = 192, yet the lower row is expected at 50 + 129 + gap, which is
        // 189 or 179.
        const PCGRules::CellPlaces places =
            PCGRules::ChangeSizeGridPos(QPoint(20, 50), QPoint(20, 192), cellSize, gap);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(places.topLeft[size_t(i)], QPoint(lefts[i], 50));
            QCOMPARE(places.topLeft[size_t(i + 4)], QPoint(lefts[i], lowerTop));
        }
        QCOMPARE(places.windowWidth, windowWidth);
    }

    void touching()
    {
        // The first rectangle's last column is x = 148, so a neighbour starting at 149 touches it,
        // while gaps of 11 and 10 pixels do not count.
        QVERIFY(PCGRules::Touching(QRect(20, 50, 129, 129), QRect(149, 50, 129, 129)));
        QVERIFY(!PCGRules::Touching(QRect(20, 50, 129, 129), QRect(160, 50, 129, 129)));
        QVERIFY(!PCGRules::Touching(QRect(20, 50, 129, 129), QRect(159, 50, 129, 129)));
    }

    void aGlyphGivesTheCellItsRightmostColumns()
    {
        // A glyph whose rows are 0xFF, 0x81, 0xE0, 0x07 and then 0: white lit pixels on black.
        QImage glyph(8, 8, QImage::Format_RGB32);
        glyph.fill(Qt::black);
        const int rows[] = {0xFF, 0x81, 0xE0, 0x07};
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 8; ++x) {
                if (rows[y] & (0x80 >> x))
                    glyph.setPixel(x, y, qRgb(255, 255, 255));
            }
        }
        const QString eight = PCGRules::GlyphBitText(glyph, 8, 8);
        QCOMPARE(eight.left(32), QStringLiteral("11111111100000011110000000000111"));
        QCOMPARE(eight.mid(32), QString(32, QLatin1Char('0')));
        // Five columns keep bits 4 to 0 of a row: 0x81 gives 00001 and 0xE0 gives 00000.
        const QString five = PCGRules::GlyphBitText(glyph, 8, 5);
        QCOMPARE(five.left(20), QStringLiteral("11111000010000000111"));
        QCOMPARE(five.size(), 40);
    }

    void previewPlaces()
    {
        QCOMPARE(PCGRules::PreviewRect(0, 8, 8), QRect(1, 1, 16, 16));
        QCOMPARE(PCGRules::PreviewRect(3, 8, 8), QRect(49, 1, 16, 16));
        QCOMPARE(PCGRules::PreviewRect(4, 8, 8), QRect(1, 17, 16, 16));
        // Cell 7 is the fourth of the lower row: 1 + 3 * 10 = 31, at 2 pixels a dot.
        QCOMPARE(PCGRules::PreviewRect(7, 8, 5), QRect(31, 17, 10, 16));
    }

    void allRowsEndEachLine()
    {
        QCOMPARE(PCGRules::AllRowsText({"#0", "#18"}), QStringLiteral("#0\r\n#18\r\n"));
        QCOMPARE(PCGRules::AllRowsText({}), QString());
    }
};

HALVICK_TEST_MAIN(TestPCGRules)
#include "tst_pcgrules.moc"

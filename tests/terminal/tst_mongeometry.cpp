// The monitor's sizes on screen: canvas and cursor bar for a width, the
// cursor bar over a cell, and the window keeping the screen's aspect within
// the main screen's height.
#include "terminal/mongeometry.h"

#include <QtTest>

using namespace MonGeometry;

// Each case passes plain numbers to the geometry functions and compares whole results. The
// expected sizes share one frame: the panel is 2 pixels wider and 52 taller than its canvas, so
// 514 wide leaves 512 and a 384 canvas gives 436.
class TestMonGeometry : public QObject {
    Q_OBJECT
private slots:
    void thePanelWidthGivesSquareCells_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("cursor");
        QTest::addColumn<int>("panelHeight");
        QTest::newRow("32x24") << 32 << 24 << QSize(512, 384) << QSize(6, 16) << 436;
        // The canvas is 512 * 4 / 20 = 102.4 high and a cell 25.6 square; the pixel sizes drop the
        // fractions, giving 102 and 25. The bar is three eighths of a cell: 9.6, so 9.
        QTest::newRow("20x4") << 20 << 4 << QSize(512, 102) << QSize(9, 25) << 154;
        QTest::newRow("4x3") << 4 << 3 << QSize(512, 384) << QSize(48, 128) << 436;
    }
    void thePanelWidthGivesSquareCells()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QSize, screen);
        QFETCH(QSize, cursor);
        QFETCH(int, panelHeight);
        const MonitorSizes sizes = ForPanelWidth(514, columns, rows);
        QCOMPARE(sizes.screen, screen);
        QCOMPARE(sizes.cursor, cursor);
        QCOMPARE(sizes.panel, QSize(514, panelHeight));
    }

    void theCursorBarIsAtLeastOnePixelWide()
    {
        // A canvas 8 wide over 32 columns has quarter-pixel cells, so the bar would vanish without
        // a lower limit of 1.
        QCOMPARE(ForPanelWidth(10, 32, 24).cursor.width(), 1);
        // Width 0 is less than the frame's 2 pixels; the canvas must stop at zero, not turn
        // negative.
        QCOMPARE(ForPanelWidth(0, 32, 24).screen, QSize(0, 0));
    }

    void aCanvasSizeKeepsItsFractionsUntilThePixels()
    {
        const MonitorSizes sizes = ForCanvas(512, 102.4, 20, 4);
        QCOMPARE(sizes.screen, QSize(512, 102));
        QCOMPARE(sizes.cursor, QSize(9, 25));
        QCOMPARE(sizes.panel, QSize(514, 154));
    }

    void theCursorBarSitsOverItsCell_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QPoint>("place");
        // One cell of 25.6 from the left edge at 1 is 26.6, cut to 26.
        QTest::newRow("20 columns, column 1") << 20 << 4 << QPoint(1, 0) << QPoint(26, 31);
        QTest::newRow("32x24 last cell") << 32 << 24 << QPoint(31, 23) << QPoint(497, 399);
        // Row 2 is outside rows 0 and 1, yet it isn't clamped: two 32-pixel cells below 31.
        QTest::newRow("below the last row of a character LCD") << 16 << 2 << QPoint(0, 2) << QPoint(1, 31 + 64);
    }
    void theCursorBarSitsOverItsCell()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QPoint, cell);
        QFETCH(QPoint, place);
        const QSize screen = ForPanelWidth(514, columns, rows).screen;
        QCOMPARE(CursorPlace(QRect(QPoint(1, 31), screen), cell.x(), cell.y(), columns, rows), place);
    }

    void theWindowFollowsItsWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("canvasHeight");
        QTest::newRow("x1") << 258 << 244 << 192;
        QTest::newRow("x2") << 514 << 436 << 384;
        QTest::newRow("x3") << 770 << 628 << 576;
        QTest::newRow("x4") << 1026 << 820 << 768;
        QTest::newRow("x5") << 1282 << 1012 << 960;
    }
    void theWindowFollowsItsWidth()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, canvasHeight);
        // The height passed in stays 436 in each row, so the expected heights can come only from
        // the width.
        const WindowFit fit = FitWindow(QSize(width, 436), 1052, 32, 24);
        QCOMPARE(fit.panelLeft, 0);
        QCOMPARE(fit.canvasWidth, double(width - 2));
        QCOMPARE(fit.canvasHeight, double(canvasHeight));
        QCOMPARE(fit.windowHeight, height);
    }

    void aWindowTooTallForTheScreenKeepsItsHeightAndCentres()
    {
        // Following the width would need 820, above 768, so the canvas is derived from the kept
        // height: 436 - 52 = 384, then 384 * 32 / 24 = 512.
        const WindowFit fit = FitWindow(QSize(1026, 436), 768, 32, 24);
        QCOMPARE(fit.canvasWidth, 512.0);
        QCOMPARE(fit.canvasHeight, 384.0);
        // Half of what the canvas leaves: (1026 - 512) / 2.
        QCOMPARE(fit.panelLeft, 257);
        QCOMPARE(fit.windowHeight, 436);
    }

    void aShortScreenSizeGivesAShortWindow()
    {
        const WindowFit fit = FitWindow(QSize(514, 436), 1052, 20, 4);
        QCOMPARE(fit.canvasHeight, 102.4);
        // 102.4 + 52 = 154.4, cut to whole pixels.
        QCOMPARE(fit.windowHeight, 154);
    }
};

QTEST_GUILESS_MAIN(TestMonGeometry)
#include "tst_mongeometry.moc"

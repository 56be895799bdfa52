// The monitor's sizes on screen: canvas and cursor bar for a width, the
// cursor bar over a cell, and the window keeping the screen's aspect within
// the main screen's height.
#include "monitor/mongeometry.h"
#include "monitor/monscreensize.h"
#include "testmain.h"

#include <QtTest>

#include <cmath>

using namespace MonGeometry;

// The expectations share one set of rules. The panel is 2 pixels wider and 52 higher than the
// canvas, a cell is the canvas width divided by the columns, and the cursor bar is three eighths
// of a cell wide. FitWindow() turns a window size into a canvas, ForCanvas() turns that into whole
// pixels, ForPanelWidth() starts from a width, and CursorPlace() puts the bar over a cell.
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
        // 514 less 2 gives a canvas of 512; 512 / 32 is a 16 pixel cell, 24 rows of it are 384,
        // the bar is 16 * 3 / 8 = 6 wide, and 384 + 52 = 436.
        QTest::newRow("32x24") << 32 << 24 << QSize(512, 384) << QSize(6, 16) << 436;
        // The cell is 512 / 20 = 25.6 pixels. Four rows make 102.4, cut to 102, and the bar of 9.6
        // x 25.6 is cut to 9 x 25.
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
        // Eight pixels of canvas for 32 columns is a quarter of a pixel per cell; the bar would
        // vanish without a lower limit.
        QCOMPARE(ForPanelWidth(10, 32, 24).cursor.width(), 1);
        // A width below the 2 pixels of border must give an empty canvas, not a negative size.
        QCOMPARE(ForPanelWidth(0, 32, 24).screen, QSize(0, 0));
    }

    void aCanvasSizeKeepsItsFractionsUntilThePixels()
    {
        // 102.4 / 4 gives the true cell height of 25.6; the fractions are dropped when the pixel
        // sizes are made.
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
        // Column 1 starts 25.6 pixels into the canvas, cut to 25, plus the canvas's left edge at
        // 1: 26.
        QTest::newRow("20 columns, column 1") << 20 << 4 << QPoint(1, 0) << QPoint(26, 31);
        QTest::newRow("32x24 last cell") << 32 << 24 << QPoint(31, 23) << QPoint(497, 399);
        // A grid that does not scroll lets the cursor go below its visible rows, so row 2 of 2 is
        // a valid place: 31 + 2 * 32.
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
        // Each width is 256 times the zoom plus 2, and each height three quarters of the canvas
        // width plus 52: 192 + 52 = 244.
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
        // The window's old height of 436 is the same for every width and must not influence the
        // result, as the main screen's 1052 leaves room even for x5.
        const WindowFit fit = FitWindow(QSize(width, 436), 1052, 32, 24);
        QCOMPARE(fit.panelLeft, 0);
        QCOMPARE(fit.canvasWidth, double(width - 2));
        QCOMPARE(fit.canvasHeight, double(canvasHeight));
        QCOMPARE(fit.windowHeight, height);
    }

    void aWindowTooTallForTheScreenKeepsItsHeightAndCentres()
    {
        // A width of 1026 asks for a height of 820, more than 768. The height of 436 is kept,
        // leaving 384 for the canvas; that allows 512 in width, and (1026 - 512) / 2 = 257 centres
        // it.
        const WindowFit fit = FitWindow(QSize(1026, 436), 768, 32, 24);
        QCOMPARE(fit.canvasWidth, 512.0);
        QCOMPARE(fit.canvasHeight, 384.0);
        QCOMPARE(fit.panelLeft, 257);
        QCOMPARE(fit.windowHeight, 436);
    }

    // Every row of the size popup in a window of zoom x2 (514 wide): the
    // canvas, the cursor bar and the window's height.
    void everyScreenSizeFitsTheZoomX2Window_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("cursor");
        QTest::addColumn<int>("windowHeight");
        // This list and the next follow the order of MonScreenSize::All(); a size added there
        // needs an entry in both.
        const QList<QSize> screens{{512, 384}, {512, 384}, {512, 384}, {512, 102}, {512, 384}, {512, 384}, {512, 192},
                                   {512, 64},  {512, 384}, {512, 384}, {512, 128}, {512, 384}, {512, 384}};
        const QList<QSize> cursors{{6, 16},  {6, 16},  {9, 25},  {9, 25},  {12, 32}, {12, 32},  {12, 32},
                                   {12, 32}, {24, 64}, {24, 64}, {24, 64}, {48, 128}, {48, 128}};
        // Stops before the table is indexed when it and the list differ in length.
        QCOMPARE(qsizetype(MonScreenSize::All().size()), screens.size());
        for (int row = 0; row < screens.size(); ++row) {
            QTest::newRow(qPrintable(MonScreenSize::All()[size_t(row)].caption))
                << row << screens[row] << cursors[row] << screens[row].height() + 52;
        }
    }
    void everyScreenSizeFitsTheZoomX2Window()
    {
        QFETCH(int, row);
        QFETCH(QSize, screen);
        QFETCH(QSize, cursor);
        QFETCH(int, windowHeight);
        const MonScreenSize& size = MonScreenSize::All()[size_t(row)];
        const WindowFit fit = FitWindow(QSize(514, 436), 1052, size.columns, size.rows);
        QCOMPARE(fit.panelLeft, 0);
        QCOMPARE(fit.windowHeight, windowHeight);
        // The canvas is passed on with its fractions, so that both functions must arrive at the
        // same height for the panel and the window.
        const MonitorSizes sizes = ForCanvas(fit.canvasWidth, fit.canvasHeight, size.columns, size.rows);
        QCOMPARE(sizes.screen, screen);
        QCOMPARE(sizes.cursor, cursor);
        QCOMPARE(sizes.panel, QSize(514, windowHeight));
    }

    // Every size at every zoom on a screen tall enough: the canvas spans the
    // zoom's width, its cells stay square, the window is the canvas plus 52.
    void everyScreenSizeKeepsSquareCellsAtEveryZoom()
    {
        for (const MonScreenSize& size : MonScreenSize::All()) {
            for (int zoom = 1; zoom <= 5; ++zoom) {
                const int width = zoom * 256 + 2;
                // The tallest window here is 1012 high, at x5, so a screen of 4000 sets no limit.
                const WindowFit fit = FitWindow(QSize(width, 436), 4000, size.columns, size.rows);
                const MonitorSizes sizes = ForCanvas(fit.canvasWidth, fit.canvasHeight, size.columns, size.rows);
                QCOMPARE(fit.panelLeft, 0);
                QCOMPARE(sizes.screen.width(), zoom * 256);
                QCOMPARE(fit.windowHeight, sizes.screen.height() + 52);
                const double cellWidth = double(sizes.screen.width()) / size.columns;
                const double cellHeight = double(sizes.screen.height()) / size.rows;
                // Whole pixels cost a fraction: with 20 x 4 at x2 a cell is 512 / 20 = 25.6 wide
                // but 102 / 4 = 25.5 high.
                QVERIFY2(std::abs(cellWidth - cellHeight) < 1.0, qPrintable(size.caption));
                QVERIFY(sizes.cursor.width() >= 1 && sizes.cursor.width() <= cellWidth);
                QCOMPARE(sizes.cursor.height(), int(cellHeight));
            }
        }
    }

    void aShortScreenSizeGivesAShortWindow()
    {
        const WindowFit fit = FitWindow(QSize(514, 436), 1052, 20, 4);
        // The canvas keeps its 102.4 while the window's height is a whole number: 102 + 52.
        QCOMPARE(fit.canvasHeight, 102.4);
        QCOMPARE(fit.windowHeight, 154);
    }
};

// The moc file has to come after the class it describes.
HALVICK_TEST_GUILESS_MAIN(TestMonGeometry)
#include "tst_mongeometry.moc"

// The pixel grid's pictures: the cell image of an 8 x 8 grid pixel by pixel
// (edges, grey lines, the inside of cells that are on, the yellow edges of
// the current grid), nothing but a cleared picture without a cell size, and
// the one-pixel-per-cell preview whatever the grid's colours.

#include "chars/gridpicture.h"
#include "chars/gridtext.h"
#include "testmain.h"

#include <QtTest>

namespace {

constexpr QRgb kOn = 0xFFFFFFFF;
constexpr QRgb kOff = 0xFF1E1E1E;
constexpr QRgb kGrey = 0xFF808080;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kYellow = 0xFFFFFF00;

const GridPicture::Colours kPcgColours{QColor(kOn), QColor(kOff)};

QImage Drawn(const GridCells& cells, bool active)
{
    QImage image = GridPicture::NewCellImage(cells.ControlSize());
    GridPicture::DrawGrid(image, cells, kPcgColours, active);
    return image;
}

GridCells PaintedGrid()
{
    GridCells cells;
    cells.DefineGrid(8, 8);
    cells.SetControlSize(cells.ControlSize());
    return cells;
}

} // namespace

class TestGridPicture : public QObject {
    Q_OBJECT

private slots:
    void anEightByEightCellImage()
    {
        GridCells cells = PaintedGrid();
        cells.SetCell(1, 1, true);
        cells.SetCell(8, 8, true);
        const QImage image = Drawn(cells, false);
        QCOMPARE(image.size(), QSize(129, 129));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        // The top and left edges, but where the first grey lines start.
        QCOMPARE(image.pixel(0, 0), kBlack);
        QCOMPARE(image.pixel(8, 0), kBlack);
        QCOMPARE(image.pixel(0, 100), kBlack);
        QCOMPARE(image.pixel(16, 0), kGrey);
        // Grey lines on every multiple of 16, the last ones the right and bottom edges.
        for (int line = 16; line <= 128; line += 16) {
            QCOMPARE(image.pixel(line, 40), kGrey);
            QCOMPARE(image.pixel(40, line), kGrey);
        }
        QCOMPARE(image.pixel(128, 128), kGrey);
        // Cell (1, 1) fills 1..15; cell (8, 8) 113..127; the others are off.
        QCOMPARE(image.pixel(1, 1), kOn);
        QCOMPARE(image.pixel(15, 15), kOn);
        QCOMPARE(image.pixel(113, 113), kOn);
        QCOMPARE(image.pixel(127, 127), kOn);
        QCOMPARE(image.pixel(17, 1), kOff);
        QCOMPARE(image.pixel(127, 112), kGrey);
    }

    void theCurrentGridHasYellowEdges()
    {
        const QImage image = Drawn(PaintedGrid(), true);
        QCOMPARE(image.pixel(8, 0), kYellow);
        QCOMPARE(image.pixel(0, 8), kYellow);
        QCOMPARE(image.pixel(128, 8), kGrey);
        QCOMPARE(image.pixel(8, 128), kGrey);
    }

    void withoutACellSizeNothingIsDrawn()
    {
        GridCells cells;
        cells.DefineGrid(8, 8);
        cells.SetCell(1, 1, true);
        const QImage image = Drawn(cells, true);
        QCOMPARE(image.size(), QSize(129, 129));
        QCOMPARE(image.pixel(0, 0), 0xFFFFFFFF);
        QCOMPARE(image.pixel(5, 5), 0xFFFFFFFF);
    }

    void thePreviewIsWhiteOnBlack()
    {
        GridCells cells;
        cells.DefineGrid(8, 5);
        GridText::SetIJData2Bool(cells, QStringLiteral("31,1,16"));
        const QImage preview = GridPicture::MakePreviewPic(cells);
        QCOMPARE(preview.size(), QSize(5, 8));
        QCOMPARE(preview.format(), QImage::Format_RGB32);
        for (int x = 0; x < 5; ++x)
            QCOMPARE(preview.pixel(x, 0), 0xFFFFFFFF);
        QCOMPARE(preview.pixel(4, 1), 0xFFFFFFFF);
        QCOMPARE(preview.pixel(3, 1), kBlack);
        QCOMPARE(preview.pixel(0, 2), 0xFFFFFFFF);
        QCOMPARE(preview.pixel(0, 7), kBlack);
    }
};

HALVICK_TEST_MAIN(TestGridPicture)
#include "tst_gridpicture.moc"

// The indexed-colour grid's cells: painting and erasing by press and drag,
// the drawing, the text form and the board pattern data.

#include "pancake/indexcolorgrid.h"
#include "pancake/pancakepalette.h"
#include "testmain.h"

#include <QtTest>

namespace {

// A grid drawn once at its own size, so clicks find their cells.
IndexColorGrid Drawn()
{
    // Drawing is what gives the grid its cell measures, and they travel with the returned copy. A
    // grid that skips this step finds no cell under a press.
    IndexColorGrid grid;
    grid.DrawGrid(grid.ControlSize());
    return grid;
}

// The control position of the middle of a cell.
QPoint Middle(int row, int column)
{
    // Cells count from 1 and repeat every 16 pixels. The arguments are row first but the point is
    // x first: Middle(2, 3) is x = 2 * 16 + 8 = 40, y = 1 * 16 + 8 = 24.
    return QPoint((column - 1) * 16 + 8, (row - 1) * 16 + 8);
}

} // namespace

// Each test builds its own grid, so nothing carries over between them and their order does not
// matter.
class TestIndexColorGrid : public QObject {
    Q_OBJECT

private slots:
    void aNewGridIsWhiteAndClearMakesItBlack()
    {
        // The size 129 is 8 cells of 16 pixels plus one pixel for the closing line.
        IndexColorGrid grid;
        QCOMPARE(grid.RowCount(), 8);
        QCOMPARE(grid.ColumnCount(), 8);
        QCOMPARE(grid.ControlSize(), QSize(129, 129));
        QCOMPARE(grid.GetIndex2TextData(), QString(64, QLatin1Char('1')));
        grid.Clear();
        QCOMPARE(grid.GetIndex2TextData(), QString(64, QLatin1Char('0')));
        // Puts a 5 in the first cell so that DefineGrid has something to wipe; on a grid already
        // at 0 the last check would prove nothing.
        grid.SetText2IndexData(QStringLiteral("5"));
        grid.DefineGrid(8, 8);
        QCOMPARE(grid.GetIndex2TextData(), QString(64, QLatin1Char('0')));
    }

    void theGridIsDrawnCellByCell()
    {
        // The text fills cells from the left: 2 in the first, A (colour 10) in the second, and 0
        // in those the text does not reach.
        IndexColorGrid grid;
        grid.SetText2IndexData(QStringLiteral("2A"));
        const QImage image = grid.DrawGrid(grid.ControlSize());
        QCOMPARE(image.size(), QSize(129, 129));
        // The outer left and top lines are black, while the lines at 16 and 128 are grey.
        QCOMPARE(image.pixel(0, 5), QRgb(0xFF000000));
        QCOMPARE(image.pixel(5, 0), QRgb(0xFF000000));
        QCOMPARE(image.pixel(16, 5), QRgb(0xFF808080));
        QCOMPARE(image.pixel(128, 5), QRgb(0xFF808080));
        QCOMPARE(image.pixel(5, 128), QRgb(0xFF808080));
        // Inside its lines the first cell spans pixels 1 to 15; pixel 16 is the line and 17 opens
        // the second cell.
        QCOMPARE(image.pixel(1, 1), PanCakePalette::kColour[2]);
        QCOMPARE(image.pixel(15, 15), PanCakePalette::kColour[2]);
        QCOMPARE(image.pixel(17, 1), PanCakePalette::kColour[10]);
        // Pixel 40 lies between the lines at 32 and 48, so this is row 3, column 3, which the text
        // left at 0.
        QCOMPARE(image.pixel(40, 40), PanCakePalette::kColour[0]);
    }

    void aClickFindsItsCell_data()
    {
        // One coordinate serves for both directions, since rows and columns are equally wide.
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("column");
        QTest::newRow("0") << 0 << 1;
        // A line belongs to the cell before it: 16 is still column 1 and 17 is column 2.
        QTest::newRow("16") << 16 << 1;
        QTest::newRow("17") << 17 << 2;
        QTest::newRow("127") << 127 << 8;
        // Positions left of or above the grid are held to the first cell here; Press turns such a
        // point away when the grid is undrawn.
        QTest::newRow("negative") << -5 << 1;
    }
    void aClickFindsItsCell()
    {
        QFETCH(int, x);
        QFETCH(int, column);
        const IndexColorGrid grid = Drawn();
        QCOMPARE(grid.GetColumnFromX(x), column);
        QCOMPARE(grid.GetRowFromY(x), column);
    }

    void aPressPaintsOrErases()
    {
        // The first press finds 0, which is not the target, and paints 5. The second finds the
        // target itself and puts ColorOff, 1, in its place. ColorOff differs from the cleared 0 so
        // that erasing can be told from restoring.
        IndexColorGrid grid = Drawn();
        grid.Clear();
        grid.targetColor = 5;
        grid.ColorOff = 1;
        QCOMPARE(grid.Press(Middle(2, 3).x(), Middle(2, 3).y()), std::optional(std::pair(2, 3)));
        QCOMPARE(grid.Cell(2, 3), 5);
        QCOMPARE(grid.Press(Middle(2, 3).x(), Middle(2, 3).y()), std::optional(std::pair(2, 3)));
        QCOMPARE(grid.Cell(2, 3), 1);
    }

    void aPressOnTheEraseColourWhenItIsTheTargetChangesNothing()
    {
        // A new grid holds 1 everywhere, so cell, target and erase colour all agree. Press then
        // returns nothing, which tells the caller that no cell changed.
        IndexColorGrid grid = Drawn();
        grid.targetColor = 1;
        grid.ColorOff = 1;
        QVERIFY(!grid.Press(8, 8));
        QCOMPARE(grid.Cell(1, 1), 1);
    }

    void aDragGoesOnAsThePressBegan()
    {
        // The press decides between painting and erasing, and the drags that follow keep to that
        // choice whatever the cells hold.
        IndexColorGrid grid = Drawn();
        grid.Clear();
        grid.targetColor = 7;
        grid.ColorOff = 0;
        grid.Press(Middle(1, 1).x(), Middle(1, 1).y());
        // Three pixels further is still the same cell, so the drag reports no change.
        QVERIFY(!grid.Drag(Middle(1, 1).x() + 3, Middle(1, 1).y()));
        QCOMPARE(grid.Drag(Middle(1, 2).x(), Middle(1, 2).y()), std::optional(std::pair(1, 2)));
        QCOMPARE(grid.Cell(1, 2), 7);
        QVERIFY(!grid.Drag(Middle(1, 2).x(), Middle(1, 2).y()));
        // Both cells now hold the target, so the next press erases, and the drag over the second
        // cell erases as well.
        grid.SetText2IndexData(QStringLiteral("77"));
        grid.Press(Middle(1, 1).x(), Middle(1, 1).y());
        QCOMPARE(grid.Cell(1, 1), 0);
        grid.Drag(Middle(1, 2).x(), Middle(1, 2).y());
        QCOMPARE(grid.Cell(1, 2), 0);
        // The third cell is already 0; a drag that had gone back to painting would leave 7 here.
        grid.Drag(Middle(1, 3).x(), Middle(1, 3).y());
        QCOMPARE(grid.Cell(1, 3), 0);
    }

    void nothingIsUnderAClickBeyondTheGridOrBeforeItIsDrawn()
    {
        // Without a drawing there are no cell measures, so even a point that would fall in the
        // first cell finds nothing, and the text stays as it was.
        IndexColorGrid undrawn;
        QVERIFY(!undrawn.Press(8, 8));
        QVERIFY(!undrawn.Press(-3, -3));
        QCOMPARE(undrawn.GetIndex2TextData(), QString(64, QLatin1Char('1')));
        IndexColorGrid grid = Drawn();
        // 128 is the closing line. The last cell ends at 127, so a press here is outside on either
        // axis.
        QVERIFY(!grid.Press(128, 8));
        QVERIFY(!grid.Press(8, 128));
        QCOMPARE(grid.GetIndex2TextData(), QString(64, QLatin1Char('1')));
    }

    void theTextFormIsOneHexDigitACell()
    {
        IndexColorGrid grid;
        grid.SetText2IndexData(QStringLiteral("1F"));
        QCOMPARE(grid.Cell(1, 1), 1);
        QCOMPARE(grid.Cell(1, 2), 15);
        QCOMPARE(grid.GetIndex2TextData(), QStringLiteral("1F") + QString(62, QLatin1Char('0')));
        // These are 70 digits: the first 64 fill the grid and the other 6 are dropped. A
        // lower-case a is read as 10 and written back as a capital.
        grid.SetText2IndexData(QStringLiteral("a") + QString(69, QLatin1Char('3')));
        QCOMPARE(grid.GetIndex2TextData(), QStringLiteral("A") + QString(63, QLatin1Char('3')));
        // A character that is no hex digit still takes up its cell, as 0, so the 2 lands in the
        // third cell.
        grid.SetText2IndexData(QStringLiteral("xZ2"));
        QCOMPARE(grid.GetIndex2TextData().left(3), QStringLiteral("002"));
    }

    void rowsBecomeBoardPatternData_data()
    {
        // The type picks how a row's number is written. The first row, 11110000, is 240 or #F0;
        // the last, 00001001, is 9.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("data");
        QTest::newRow("binary") << 0 << "`11110000,`0,`0,`0,`0,`0,`0,`1001";
        QTest::newRow("decimal") << 1 << "240,0,0,0,0,0,0,9";
        QTest::newRow("hex") << 2 << "#F0,#0,#0,#0,#0,#0,#0,#9";
        // The shorter form leaves the # off numbers below ten, which read the same in decimal and
        // hex.
        QTest::newRow("shorter") << 3 << "#F0,0,0,0,0,0,0,9";
        // An unknown type writes no numbers, but the seven commas between the eight rows remain.
        QTest::newRow("unknown") << 7 << ",,,,,,,";
    }
    void rowsBecomeBoardPatternData()
    {
        QFETCH(int, type);
        QFETCH(QString, data);
        IndexColorGrid grid;
        // 8 + 48 + 8 digits make the full 64, so rows 2 to 7 are empty.
        grid.SetText2IndexData(QStringLiteral("11110000") + QString(48, QLatin1Char('0')) + QStringLiteral("00001001"));
        QCOMPARE(grid.GetIndex2IjDataX(type), data);
    }

    void boardPatternDataBecomesRows()
    {
        IndexColorGrid grid;
        // The text up to the first comma is not a row: #F0 fills row 1. Values keep their low
        // eight bits, so 511 and -1 both give 11111111, and `101 is 5. Five values leave three
        // rows, 24 cells, at 0.
        grid.SetIJData2IndexX(QStringLiteral("POKE #700,#F0,511,3,`101,-1"));
        QCOMPARE(grid.GetIndex2TextData(), QStringLiteral("11110000"
                                                          "11111111"
                                                          "00000011"
                                                          "00000101"
                                                          "11111111")
                                               + QString(24, QLatin1Char('0')));
    }

    void thePreviewHasAPixelACell()
    {
        // Pixels count from 0 while cells count from 1, so the fourth digit is pixel (3, 0). Pixel
        // (0, 1) starts the second row, which the short text leaves at 0.
        IndexColorGrid grid;
        grid.SetText2IndexData(QStringLiteral("0123"));
        const QImage preview = grid.PreviewPic();
        QCOMPARE(preview.size(), QSize(8, 8));
        QCOMPARE(preview.pixel(3, 0), PanCakePalette::kColour[3]);
        QCOMPARE(preview.pixel(0, 1), PanCakePalette::kColour[0]);
    }
};

// The moc include has to follow the class, because Q_OBJECT is used in a .cpp file and its
// generated code needs the full definition.
HALVICK_TEST_MAIN(TestIndexColorGrid)
#include "tst_indexcolorgrid.moc"

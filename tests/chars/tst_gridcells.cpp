// The pixel grid's cells without a widget: the hit tests at the cell borders,
// a click flipping its cell, drags painting with the click's value, the
// owner refusing a step, and no hit (and no division) before the grid has a
// cell size.

#include "chars/gridcells.h"
#include "testmain.h"

#include <QtTest>

namespace {

using Step = GridCells::Step;

// An 8 x 8 grid of 16-pixel cells, as painted at its own size.
GridCells PaintedGrid(int rows = 8, int columns = 8)
{
    GridCells cells;
    cells.DefineGrid(rows, columns);
    // Left off, a drag switches cells off whatever the click did, so the painting tests need it
    // on.
    cells.SetAllowDragging(true);
    // ControlSize() follows from the rows and columns, so this comes after DefineGrid. Handing the
    // size back gives the cells a width and height; left out, CellWidth() stays 0 and clicks land
    // outside.
    cells.SetControlSize(cells.ControlSize());
    return cells;
}

// Records the owner's CellClicked calls and answers refuse.
struct Owner {
    bool refuse = false;
    QList<QPoint> clicked;  // (column, row)
    // The lambda holds a pointer to this Owner, which must outlive the handler. It records the
    // cell before it answers, so refused steps are in the list too; returning true vetoes the
    // step.
    GridCells::CellClickedHandler handler()
    {
        return [this](int row, int column) {
            clicked.append(QPoint(column, row));
            return refuse;
        };
    }
};

} // namespace

// The data tables use Step as a column type, which QTest handles by its Qt meta type. The macro
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(GridCells::Step)

class TestGridCells : public QObject {
    Q_OBJECT

private slots:
    void theControlFollowsTheGrid_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("cellWidth");
        QTest::newRow("8 x 8") << 8 << 8 << QSize(129, 129) << 16;
        QTest::newRow("8 rows of 5") << 8 << 5 << QSize(81, 129) << 16;
        // The expected widths equal the control's width divided by the columns and cut: 129 / 8
        // and 81 / 5 give 16, but 17 / 1 gives 17.
        QTest::newRow("one column is one pixel wider") << 8 << 1 << QSize(17, 129) << 17;
        // Zero columns leave a control one pixel wide; the cell width has to come out as 0 without
        // a division by zero.
        QTest::newRow("no columns: no cell size") << 8 << 0 << QSize(1, 129) << 0;
    }

    void theControlFollowsTheGrid()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QSize, size);
        QFETCH(int, cellWidth);
        const GridCells cells = PaintedGrid(rows, columns);
        QCOMPARE(cells.ControlSize(), size);
        QCOMPARE(cells.CellWidth(), cellWidth);
        QCOMPARE(cells.CellHeight(), 16);
    }

    void hitTestsAtTheCellBorders_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("column");
        QTest::newRow("far left") << -40 << 1;
        QTest::newRow("left edge") << 0 << 1;
        QTest::newRow("inside the first") << 1 << 1;
        QTest::newRow("first inner line belongs to column 1") << 16 << 1;
        QTest::newRow("just past it") << 17 << 2;
        QTest::newRow("line of column 7") << 112 << 7;
        QTest::newRow("right border line") << 128 << 8;
        // The hit test does not clamp to the grid: (200 - 1) / 16 is 12, plus 1 gives column 13 of
        // an 8-column grid. Check the result before using it as an index.
        QTest::newRow("no upper bound") << 200 << 13;
    }

    void hitTestsAtTheCellBorders()
    {
        QFETCH(int, x);
        QFETCH(int, column);
        const GridCells cells = PaintedGrid();
        QCOMPARE(cells.GetColumnFromX(x), column);
        QCOMPARE(cells.GetRowFromY(x), column);
    }

    void aClickFlipsItsCellAndIsTold()
    {
        GridCells cells = PaintedGrid();
        Owner owner;
        // x = 20 lies in 17..32, column 2, and y = 40 in 33..48, row 3. The handler gets (row,
        // column), while the record holds (column, row).
        const GridCells::TrackResult result = cells.MouseDown(20, 40, owner.handler());
        QCOMPARE(result.step, Step::Changed);
        QCOMPARE(result.row, 3);
        QCOMPARE(result.column, 2);
        QCOMPARE(owner.clicked, QList<QPoint>{QPoint(2, 3)});
        QVERIFY(cells.Cell(3, 2));
        QVERIFY(cells.LastClickedCellSetting());
        QCOMPARE(cells.MouseDown(20, 40, owner.handler()).step, Step::Changed);
        QVERIFY(!cells.Cell(3, 2));
        QVERIFY(!cells.LastClickedCellSetting());
    }

    void clicksOnTheBorderLinesAndOutside_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<Step>("step");
        QTest::addColumn<QPoint>("cell");  // (column, row)
        QTest::newRow("x = 16 is column 1") << QPoint(16, 5) << Step::Changed << QPoint(1, 1);
        QTest::newRow("x = 17 is column 2") << QPoint(17, 5) << Step::Changed << QPoint(2, 1);
        // GetColumnFromX still puts x = 128 in column 8, but a click there counts as outside, so
        // clicks are bounded more tightly than the hit test.
        QTest::newRow("right border line") << QPoint(128, 5) << Step::Outside << QPoint();
        QTest::newRow("bottom border line") << QPoint(5, 128) << Step::Outside << QPoint();
        QTest::newRow("beyond the right") << QPoint(300, 5) << Step::Outside << QPoint();
        QTest::newRow("left of the grid falls into column 1") << QPoint(-9, 40) << Step::Changed << QPoint(1, 3);
        QTest::newRow("above the grid falls into row 1") << QPoint(40, -9) << Step::Changed << QPoint(3, 1);
    }

    void clicksOnTheBorderLinesAndOutside()
    {
        QFETCH(QPoint, point);
        QFETCH(Step, step);
        QFETCH(QPoint, cell);
        GridCells cells = PaintedGrid();
        Owner owner;
        QCOMPARE(cells.MouseDown(point.x(), point.y(), owner.handler()).step, step);
        if (step == Step::Outside) {
            QVERIFY(owner.clicked.isEmpty());
            QCOMPARE(cells.LastClickedCellSetting(), false);
        } else {
            QVERIFY(cells.Cell(cell.y(), cell.x()));
        }
    }

    void aDragPaintsWithTheClicksValue()
    {
        GridCells cells = PaintedGrid();
        Owner owner;
        for (int column = 1; column <= 3; ++column)
            cells.SetCell(1, column, true);
        // Cell (1, 1) was on, so the click turns it off, and off becomes the value the drag paints
        // with. Cells 2 and 3 were set on so that the painting shows.
        QCOMPARE(cells.MouseDown(5, 5, owner.handler()).step, Step::Changed);  // switched off
        // Within the cell where the button went down nothing happens.
        QCOMPARE(cells.MouseDrag(10, 12, owner.handler()).step, Step::Outside);
        QCOMPARE(cells.MouseDrag(20, 5, owner.handler()).step, Step::Changed);
        QCOMPARE(cells.MouseDrag(40, 5, owner.handler()).step, Step::Changed);
        // Entering a cell that is already off: asked, but nothing changes.
        QCOMPARE(cells.MouseDrag(60, 5, owner.handler()).step, Step::Unchanged);
        QCOMPARE(owner.clicked.size(), 4);
        QVERIFY(!cells.Cell(1, 2) && !cells.Cell(1, 3) && !cells.Cell(1, 4));
        // A drag step does not change the painting value.
        QVERIFY(!cells.LastClickedCellSetting());
    }

    void dragsOutOfTheControl()
    {
        GridCells cells = PaintedGrid();
        Owner owner;
        cells.MouseDown(40, 40, owner.handler());
        QVERIFY(cells.Cell(3, 3));
        // To the left and above, a drag still paints: a negative x hits column 1 of row 3, a
        // negative y row 1 of column 3. Past the right and bottom it finds no cell.
        QCOMPARE(cells.MouseDrag(-20, 40, owner.handler()).step, Step::Changed);
        QVERIFY(cells.Cell(3, 1));
        QCOMPARE(cells.MouseDrag(40, -20, owner.handler()).step, Step::Changed);
        QVERIFY(cells.Cell(1, 3));
        QCOMPARE(cells.MouseDrag(140, 40, owner.handler()).step, Step::Outside);
        QCOMPARE(cells.MouseDrag(40, 140, owner.handler()).step, Step::Outside);
    }

    void withoutDraggingADragSwitchesOff()
    {
        GridCells cells = PaintedGrid();
        cells.SetAllowDragging(false);
        cells.SetCell(1, 2, true);
        // With an empty handler nobody objects, and the cell is still flipped. The click leaves
        // the remembered setting on, so painting with it would keep cell (1, 2) on.
        cells.MouseDown(5, 5, {});
        QVERIFY(cells.Cell(1, 1));
        QCOMPARE(cells.MouseDrag(20, 5, {}).step, Step::Changed);
        QVERIFY(!cells.Cell(1, 2));
    }

    void aRefusedStepChangesNothing()
    {
        GridCells cells = PaintedGrid();
        Owner owner;
        cells.MouseDown(5, 5, owner.handler());
        // The first click went through and left the setting on; from here the owner vetoes, and
        // the second click must leave cell (1, 2) off.
        owner.refuse = true;
        const GridCells::TrackResult result = cells.MouseDown(20, 5, owner.handler());
        QCOMPARE(result.step, Step::Refused);
        QVERIFY(!cells.Cell(1, 2));
        QVERIFY(cells.LastClickedCellSetting());
    }

    void aDragFromOutsidePaintsWithTheLastClick()
    {
        GridCells cells = PaintedGrid();
        cells.MouseDown(5, 5, {});
        // This press hits no cell and so keeps the setting from the click on cell (1, 1), which is
        // on. The drag to row 3, column 3 then paints with it.
        cells.MouseDown(300, 300, {});
        QCOMPARE(cells.MouseDrag(40, 40, {}).step, Step::Changed);
        QVERIFY(cells.Cell(3, 3));
    }

    void beforeTheFirstPaintNoPointIsOnACell()
    {
        GridCells cells;
        cells.DefineGrid(8, 8);
        QCOMPARE(cells.CellWidth(), 0);
        QCOMPARE(cells.GetColumnFromX(50), 0);
        // With a cell size, negative points fall into row 1 and column 1; without one, even these
        // must miss.
        QCOMPARE(cells.MouseDown(-5, -5, {}).step, Step::Outside);
        QCOMPARE(cells.MouseDrag(50, 50, {}).step, Step::Outside);
        QCOMPARE(cells.MouseDown(5, 5, {}).step, Step::Outside);
        QCOMPARE(GridCells().MouseDrag(5, 5, {}).step, Step::Outside);
    }

    void clearKeepsTheSize()
    {
        GridCells cells = PaintedGrid(8, 5);
        cells.SetCell(8, 5, true);
        cells.Clear();
        QCOMPARE(cells.RowCount(), 8);
        QCOMPARE(cells.ColumnCount(), 5);
        QVERIFY(!cells.Cell(8, 5));
    }
};

HALVICK_TEST_GUILESS_MAIN(TestGridCells)
#include "tst_gridcells.moc"

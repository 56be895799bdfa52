// The monitor's screen-editing operations on an 8 x 6 grid, as the board's
// firmware does them: what each does to the rows, the cursor and the spare
// cells, and what it marks for redraw; and the sizes a grid can take.
#include "monscreentext.h"
#include "monitor/monediting.h"
#include "monitor/monvram.h"
#include "testmain.h"

#include <QPoint>
#include <QtTest>

#include <functional>
#include <limits>

using MonScreenText::Fill;
using MonScreenText::Rows;

namespace {

using Operation = std::function<void(MonVram&)>;

// Lets a data row name its operation by a string, which QtTest can store and print. The names must
// match exactly: looking up an unknown one in this const map gives an empty std::function, and
// calling that throws. The direction codes for ScrollView are 28 left, 29 right, 30 up and 31
// down; 27 stands for a value outside them.
const QMap<QString, Operation>& Operations()
{
    static const QMap<QString, Operation> operations{
        {"backspace", MonEditing::BackspaceVram},
        {"delete", MonEditing::DeleteVram},
        {"delete line", MonEditing::DeleteLine},
        {"delete after", MonEditing::DeleteAfter},
        {"shift space", MonEditing::ShiftSpace},
        {"insert Q", [](MonVram& vram) { MonEditing::InsertChar(vram, 'Q'); }},
        {"shift enter", MonEditing::ShiftEnter},
        {"scroll", MonEditing::ScrollVram},
        {"view left", [](MonVram& vram) { MonEditing::ScrollView(vram, 28); }},
        {"view right", [](MonVram& vram) { MonEditing::ScrollView(vram, 29); }},
        {"view up", [](MonVram& vram) { MonEditing::ScrollView(vram, 30); }},
        {"view down", [](MonVram& vram) { MonEditing::ScrollView(vram, 31); }},
        {"view 27", [](MonVram& vram) { MonEditing::ScrollView(vram, 27); }},
    };
    return operations;
}

// Six rows of eight codes with no empty cell, so each row runs on into the next. All 48 codes
// differ, which makes a code that is lost, doubled or put in the wrong cell visible in a
// comparison.
const QStringList kFull{"ABCDEFGH", "IJKLMNOP", "QRSTUVWX", "YZabcdef", "ghijklmn", "opqrstuv"};

} // namespace

// Most tests follow one path: Fill() loads the grid and clears its change marks, the cursor is
// set, an operation runs by name, and the rows, cursor, spare cells or change marks are read back.
// Each test makes its own MonVram, so nothing carries over from one row of data to the next.
class TestMonEditing : public QObject {
    Q_OBJECT
private slots:
    void operationChangesRowsAndCursor_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QPoint>("cursorAfter");

        QTest::newRow("backspace in column 1") << "backspace" << QStringList{"AB"} << QPoint(1, 0)
                                               << QStringList{"B"} << QPoint(0, 0);
        QTest::newRow("backspace pulls the last column left")
            << "backspace" << QStringList{"ABCDEFGH"} << QPoint(3, 0) << QStringList{"ABDEFGH"} << QPoint(2, 0);
        QTest::newRow("backspace pulls up the row the line runs on in")
            << "backspace" << QStringList{"ABCDEFGH", "IJ"} << QPoint(2, 0) << QStringList{"ACDEFGHI", "J"}
            << QPoint(1, 0);
        QTest::newRow("backspace in column 0 does nothing")
            << "backspace" << QStringList{"AB"} << QPoint(0, 0) << QStringList{"AB"} << QPoint(0, 0);
        QTest::newRow("delete in the column before the last pulls up the next row")
            << "delete" << QStringList{"ABCDEFGH", "IJ"} << QPoint(6, 0) << QStringList{"ABCDEFHI", "J"}
            << QPoint(6, 0);
        QTest::newRow("delete in the middle") << "delete" << QStringList{"ABCD"} << QPoint(1, 0)
                                              << QStringList{"ACD"} << QPoint(1, 0);
        // The row is emptied and not closed up: "EF" stays on row 2.
        QTest::newRow("delete line keeps the rows in place and goes to the line's start")
            << "delete line" << QStringList{"AB", "CD", "EF"} << QPoint(1, 1) << QStringList{"AB", "", "EF"}
            << QPoint(0, 1);
        QTest::newRow("delete after from the middle")
            << "delete after" << QStringList{"ABCD", "EFGH", "IJ"} << QPoint(2, 1) << QStringList{"ABCD", "EF"}
            << QPoint(2, 1);
        QTest::newRow("delete after from home clears all")
            << "delete after" << kFull << QPoint(0, 0) << QStringList{} << QPoint(0, 0);
        QTest::newRow("delete after on the last row")
            << "delete after" << kFull << QPoint(3, 5) << kFull.mid(0, 5) + QStringList{"opq"} << QPoint(3, 5);
        QTest::newRow("shift space carries the row's last code down")
            << "shift space" << QStringList{"ABCDEFGH", "IJ"} << QPoint(2, 0) << QStringList{"AB CDEFG", "HIJ"}
            << QPoint(2, 0);
        // The code under the cursor is itself the last of the row, so H moves down and a blank
        // takes its cell. That blank is a code, not an empty cell, which is why the expected row
        // ends in a space.
        QTest::newRow("shift space in the last column")
            << "shift space" << QStringList{"ABCDEFGH"} << QPoint(7, 0) << QStringList{"ABCDEFG ", "H"}
            << QPoint(7, 0);
        QTest::newRow("insert into a short row") << "insert Q" << QStringList{"ABC", "IJ"} << QPoint(1, 0)
                                                 << QStringList{"AQBC", "IJ"} << QPoint(2, 0);
        // Each full row hands its last code to the next: H goes to row 1, P to row 2, where the
        // empty cells end the chain.
        QTest::newRow("insert into a full row carries the line on")
            << "insert Q" << QStringList{"ABCDEFGH", "IJKLMNOP", "QR"} << QPoint(0, 0)
            << QStringList{"QABCDEFG", "HIJKLMNO", "PQR"} << QPoint(1, 0);
        // Seven codes plus Q fill all eight columns. The line would now run on into "IJ", so an
        // empty row is put between them; the rows below move down by one and Z on the last row
        // drops off the screen.
        QTest::newRow("insert that fills the row opens a row below")
            << "insert Q" << QStringList{"ABCDEFG", "IJ", "KL", "", "", "Z"} << QPoint(2, 0)
            << QStringList{"ABQCDEFG", "", "IJ", "KL"} << QPoint(3, 0);
        // Column 7 is filled although columns 2 to 6 are empty. The cursor wraps to row 1, which
        // is opened so that "IJ" is not overwritten by what is typed next.
        QTest::newRow("insert in the last column with the one before empty opens a row")
            << "insert Q" << QStringList{"AB", "IJ"} << QPoint(7, 0) << QStringList{"AB.....Q", "", "IJ"}
            << QPoint(0, 1);
        QTest::newRow("insert in the last column after a code opens a row")
            << "insert Q" << QStringList{"ABCDEFG", "IJ"} << QPoint(7, 0) << QStringList{"ABCDEFGQ", "", "IJ"}
            << QPoint(0, 1);
        // Every cell from the cursor to the end is in use, so there is no room to push into. The
        // scroll takes "opqrstuv" and the cursor to row 4, then Q goes in and v runs over into the
        // freed row 5: the cursor ends at (1, 4).
        QTest::newRow("insert into a screen full to its end scrolls it up first")
            << "insert Q" << kFull << QPoint(0, 5)
            << kFull.mid(1, 4) + QStringList{"Qopqrstu", "v"} << QPoint(1, 4);
        // Row 0 runs on into "IJ", so the part cut off, "DEFGH", is joined with it to "DEFGHIJ"
        // and "KL" can stay in place.
        QTest::newRow("shift enter in the middle")
            << "shift enter" << QStringList{"ABCDEFGH", "IJ", "KL"} << QPoint(3, 0)
            << QStringList{"ABC", "DEFGHIJ", "KL"} << QPoint(0, 1);
        // The split needs one more row than there is. The top row is dropped, "gh" ends up on row
        // 3, and the rest of the line flows on from row 4: "ijklmnop", then "qrstuv".
        QTest::newRow("shift enter with the last row in use moves the rows above up")
            << "shift enter" << kFull << QPoint(2, 4) << kFull.mid(1, 3) + QStringList{"gh", "ijklmnop", "qrstuv"}
            << QPoint(0, 4);
        QTest::newRow("shift enter on the last row moves the rows above up")
            << "shift enter" << kFull << QPoint(2, 5) << kFull.mid(1, 4) + QStringList{"op", "qrstuv"}
            << QPoint(0, 5);
        // Row 6 is the first spare row below the six visible ones; the cursor moves up together
        // with the rows.
        QTest::newRow("scroll with the cursor below the last row")
            << "scroll" << kFull << QPoint(3, 6) << kFull.mid(1) << QPoint(3, 5);
        // The view operations move the cells and leave the cursor alone. What passes the edge is
        // gone: A here, H in the next case.
        QTest::newRow("view left") << "view left" << QStringList{"ABC", ".DE"} << QPoint(1, 1)
                                   << QStringList{"BC", "DE"} << QPoint(1, 1);
        QTest::newRow("view right") << "view right" << QStringList{"ABCDEFGH"} << QPoint(1, 0)
                                    << QStringList{".ABCDEFG"} << QPoint(1, 0);
        QTest::newRow("view up") << "view up" << QStringList{"AB", "CD"} << QPoint(1, 1) << QStringList{"CD"}
                                 << QPoint(1, 1);
        QTest::newRow("view down") << "view down" << kFull << QPoint(1, 1) << QStringList{""} + kFull.mid(0, 5)
                                   << QPoint(1, 1);
        QTest::newRow("view in another direction") << "view 27" << kFull << QPoint(1, 1) << kFull << QPoint(1, 1);
    }
    void operationChangesRowsAndCursor()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, before);
        QFETCH(QPoint, cursor);
        QFETCH(QStringList, after);
        QFETCH(QPoint, cursorAfter);
        MonVram vram(8, 6);
        Fill(vram, before);
        vram.SetXcp(cursor.x());
        vram.SetYcp(cursor.y());
        // The cursor must be set after the grid is filled and before this call, since the
        // operations work from it.
        Operations()[operation](vram);
        QCOMPARE(Rows(vram), after);
        QCOMPARE(QPoint(vram.Xcp(), vram.Ycp()), cursorAfter);
    }

    // The board keeps no cell beyond its last column or row: what an edit
    // pushes on goes into the next row, or off the screen.
    void editsWriteNoSpareCell_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QPoint>("cursor");
        QTest::newRow("shift space in the last column") << "shift space" << QPoint(7, 0);
        QTest::newRow("insert in the last column") << "insert Q" << QPoint(7, 0);
        QTest::newRow("shift enter on the last row") << "shift enter" << QPoint(5, 5);
        QTest::newRow("insert on the last row") << "insert Q" << QPoint(0, 5);
    }
    void editsWriteNoSpareCell()
    {
        QFETCH(QString, operation);
        QFETCH(QPoint, cursor);
        MonVram vram(8, 6);
        // With every visible cell in use, an edit that pushes codes on has no empty cell to absorb
        // them, so one written past the edge would show up.
        Fill(vram, kFull);
        vram.SetXcp(cursor.x());
        vram.SetYcp(cursor.y());
        Operations()[operation](vram);
        // GridColumns() and GridRows() count the spare cells too, Columns() and Rows() the visible
        // ones; the cells in the difference must still be empty.
        for (int y = 0; y < vram.GridRows(); ++y) {
            for (int x = 0; x < vram.GridColumns(); ++x) {
                if (x >= vram.Columns() || y >= vram.Rows())
                    QCOMPARE(vram.Cell(x, y), quint8(0));
            }
        }
    }

    // The cut comes at column 6, so the first row keeps "HELLO " with its blank. "WORLD" takes the
    // second row, and "OLD" is no longer among the visible ones.
    void shiftEnterOnATwoRowScreenSplitsIntoTheSecondRow()
    {
        MonVram vram(16, 2);
        vram.SetShift(false);
        Fill(vram, {"HELLO WORLD", "OLD"});
        vram.SetXcp(6);
        MonEditing::ShiftEnter(vram);
        QCOMPARE(Rows(vram), (QStringList{"HELLO ", "WORLD"}));
    }

    // A grid of 2 visible rows has row 3 as its last. There is no row below to take the part cut
    // off, so T is dropped while S stays, and the visible rows are untouched.
    void shiftEnterInTheLastSpareRowStaysInTheGrid()
    {
        MonVram vram(8, 2);
        vram.SetShift(false);
        Fill(vram, {"AB", "CD"});
        vram.SetYcp(3);
        // Makes sure that the cursor was accepted on row 3; on a visible row the test would check
        // something else.
        QCOMPARE(vram.Ycp(), 3);
        vram.SetCell(0, 3, 'S');
        vram.SetCell(1, 3, 'T');
        vram.SetXcp(1);
        MonEditing::ShiftEnter(vram);
        QCOMPARE(Rows(vram), (QStringList{"AB", "CD"}));
        QCOMPARE(vram.Cell(0, 3), quint8('S'));
        QCOMPARE(vram.Cell(1, 3), quint8(0));
    }

    void withoutScrollingNothingScrolls_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("scroll") << "scroll";
        QTest::newRow("view left") << "view left";
        QTest::newRow("view right") << "view right";
        QTest::newRow("view up") << "view up";
        QTest::newRow("view down") << "view down";
    }
    void withoutScrollingNothingScrolls()
    {
        QFETCH(QString, operation);
        MonVram vram(8, 6);
        vram.SetShift(false);
        Fill(vram, kFull);
        // Row 7 is a spare row below the screen. With scrolling on, a scroll would move the cursor
        // up; here it has to stay.
        vram.SetYcp(7);
        Operations()[operation](vram);
        QCOMPARE(Rows(vram), kFull);
        QCOMPARE(vram.Ycp(), 7);
        // Fill() has emptied the change marks, so any rectangle found here would come from the
        // operation itself.
        QVERIFY(vram.TakeChanged().isEmpty());
    }

    // The top row is lost when it leaves the grid. Moving back down brings in an empty row, not
    // "ABCDEFGH".
    void viewUpThenDownEmptiesTheTopRow()
    {
        MonVram vram(8, 6);
        Fill(vram, kFull);
        MonEditing::ScrollView(vram, 30);
        MonEditing::ScrollView(vram, 31);
        QCOMPARE(Rows(vram), QStringList{""} + kFull.mid(1));
    }

    void aGridTakesNoSizeBeyondTheScreens_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QSize>("size");
        // The extreme values would overflow if spare cells were added to the size before it is
        // limited.
        const int most = std::numeric_limits<int>::max();
        const int least = std::numeric_limits<int>::min();
        QTest::newRow("the largest screen") << 32 << 24 << QSize(32, 24);
        QTest::newRow("more columns than any screen") << 33 << 2 << QSize(32, 2);
        QTest::newRow("more rows than any screen") << 8 << 25 << QSize(8, 24);
        QTest::newRow("the most columns an int holds") << most << 24 << QSize(32, 24);
        QTest::newRow("the most rows an int holds") << 32 << most << QSize(32, 24);
        QTest::newRow("no cells") << 0 << 0 << QSize(1, 1);
        QTest::newRow("the least an int holds") << least << least << QSize(1, 1);
    }
    void aGridTakesNoSizeBeyondTheScreens()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QSize, size);
        MonVram vram(8, 6);
        // The grid begins as 8 x 6, so both growing and shrinking are covered: the limits are 32 x
        // 24 upwards and 1 x 1 downwards.
        vram.Redimension(columns, rows);
        QCOMPARE(QSize(vram.Columns(), vram.Rows()), size);
        // The far corner and the last spare cell hold what is written there.
        vram.SetCell(size.width() - 1, size.height() - 1, 'Z');
        // The last spare cell lies beyond the visible corner, so both writes must be kept side by
        // side, even in a grid of one visible cell.
        vram.SetCell(vram.GridColumns() - 1, vram.GridRows() - 1, 'S');
        QCOMPARE(vram.Cell(size.width() - 1, size.height() - 1), quint8('Z'));
        QCOMPARE(vram.Cell(vram.GridColumns() - 1, vram.GridRows() - 1), quint8('S'));
    }

    void operationsMarkWhatTheyWrite_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QRect>("changed");
        // The rectangle is x, y, width, height. Backspace at column 3 removes K; L, M and N move
        // to columns 2 to 4 and column 5 becomes empty, which makes four changed cells from column
        // 2.
        QTest::newRow("backspace") << "backspace" << QPoint(3, 1) << QRect(2, 1, 4, 1);
        QTest::newRow("delete line") << "delete line" << QPoint(3, 2) << QRect(0, 2, 6, 1);
        QTest::newRow("scroll") << "scroll" << QPoint(0, 5) << QRect(0, 0, 8, 6);
        // The blank goes to column 2 and C to F move to columns 3 to 6: five cells. The row's two
        // empty cells keep the edit from reaching the next row.
        QTest::newRow("shift space") << "shift space" << QPoint(2, 0) << QRect(2, 0, 5, 1);
    }
    void operationsMarkWhatTheyWrite()
    {
        QFETCH(QString, operation);
        QFETCH(QPoint, cursor);
        QFETCH(QRect, changed);
        MonVram vram(8, 6);
        Fill(vram, {"ABCDEF", "IJKLMN", "QRSTUV", "YZabcd", "ghijkl", "AB"});
        vram.SetXcp(cursor.x());
        vram.SetYcp(cursor.y());
        Operations()[operation](vram);
        // Reading the marks also clears them, as the next line checks, so one call has to give the
        // whole change.
        QCOMPARE(vram.TakeChanged(), changed);
        QVERIFY(vram.TakeChanged().isEmpty());
    }
};

// Q_OBJECT is used inside this .cpp, so the moc file follows the test's main.
HALVICK_TEST_GUILESS_MAIN(TestMonEditing)
#include "tst_monediting.moc"

// The pixel grid's text forms: the grid bit text and the board row list in
// the four notations, the worked example's round trips, and the reading
// rules of a row list as they stand (POKE prefix, grave accent, "#", the
// general number reading, nothing trimmed, the lowest bits of a row).

#include "boardtext/boardrowlist.h"
#include "chars/gridtext.h"
#include "testmain.h"

#include <QtTest>

namespace {

const QStringList kArrowRows{"00000000", "00011000", "00111100", "01111110",
                             "00011000", "00011000", "00011000", "00000000"};

// Bits run row by row, so the joined row strings of a picture rebuild it. SetText2BoolData
// rewrites the whole grid, so with no bits every cell is off.
GridCells Grid(int rows, int columns, const QString& bits = QString())
{
    GridCells cells;
    cells.DefineGrid(rows, columns);
    GridText::SetText2BoolData(cells, bits);
    return cells;
}

// The grid's rows as strings of "0" and "1".
QStringList Rows(const GridCells& cells)
{
    QStringList rows;
    const QString bits = GridText::GetBool2TextData(cells);
    // The row index counts from 0 here, and each row starts at that index times the column count:
    // in a 2 x 3 grid 110011 is cut into 110 and 011.
    for (int row = 0; row < cells.RowCount(); ++row)
        rows.append(bits.mid(row * cells.ColumnCount(), cells.ColumnCount()));
    return rows;
}

} // namespace

class TestGridText : public QObject {
    Q_OBJECT

private slots:
    void theWorkedExampleInEveryForm_data()
    {
        QTest::addColumn<int>("notation");
        QTest::addColumn<QString>("list");
        QTest::newRow("BIN") << int(BoardRowList::kBin) << "`0,`11000,`111100,`1111110,`11000,`11000,`11000,`0";
        QTest::newRow("DEC") << int(BoardRowList::kDec) << "0,24,60,126,24,24,24,0";
        QTest::newRow("HEX") << int(BoardRowList::kHex) << "#0,#18,#3C,#7E,#18,#18,#18,#0";
        // Each row takes the shorter of decimal and hex: 24 has two characters against three in
        // #18, while 126 and #7E both have three and the tie goes to hex.
        QTest::newRow("MIX") << int(BoardRowList::kMix) << "0,24,60,#7E,24,24,24,0";
    }

    void theWorkedExampleInEveryForm()
    {
        QFETCH(int, notation);
        QFETCH(QString, list);
        const GridCells arrow = Grid(8, 8, kArrowRows.join(QString()));
        QCOMPARE(GridText::GetBool2IjData(arrow, notation), list);
        // Starting with all 64 cells on proves that the zero rows of the list switch cells off and
        // are not just skipped.
        GridCells back = Grid(8, 8, QString(64, QLatin1Char('1')));
        GridText::SetIJData2Bool(back, list);
        QCOMPARE(Rows(back), kArrowRows);
    }

    void theWorkedExampleAsBitTextAndAsPoke()
    {
        const QString bits = QStringLiteral("0000000000011000001111000111111000011000000110000001100000000000");
        const GridCells arrow = Grid(8, 8, kArrowRows.join(QString()));
        QCOMPARE(GridText::GetBool2TextData(arrow), bits);
        QCOMPARE(Rows(Grid(8, 8, bits)), kArrowRows);
        GridCells poked = Grid(8, 8);
        // The part up to the first comma, POKE and its address, is no row: the #0 after it fills
        // row 1 and the eighth value fills row 8.
        GridText::SetIJData2Bool(poked, QStringLiteral("POKE #700,#0,#18,#3C,#7E,#18,#18,#18,#0"));
        QCOMPARE(Rows(poked), kArrowRows);
    }

    void anEmptyGridInEachNotation_data()
    {
        QTest::addColumn<int>("notation");
        QTest::addColumn<QString>("list");
        QTest::newRow("BIN") << 0 << "`0,`0,`0,`0,`0,`0,`0,`0";
        QTest::newRow("DEC") << 1 << "0,0,0,0,0,0,0,0";
        QTest::newRow("HEX") << 2 << "#0,#0,#0,#0,#0,#0,#0,#0";
        QTest::newRow("MIX") << 3 << "0,0,0,0,0,0,0,0";
        // An unknown notation writes each row as nothing, yet the separators stay: eight rows
        // leave seven commas.
        QTest::newRow("no such notation: the commas alone") << 4 << ",,,,,,,";
        QTest::newRow("negative notation") << -1 << ",,,,,,,";
    }

    void anEmptyGridInEachNotation()
    {
        QFETCH(int, notation);
        QFETCH(QString, list);
        QCOMPARE(GridText::GetBool2IjData(Grid(8, 8), notation), list);
    }

    // The rule is length, with the # counted: 9 beats #9 and 99 beats #63, but 10 and #A, or 100
    // and #64, are equally long and hex wins.
    void mixAtItsBoundaries_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("9") << 9 << "9";
        QTest::newRow("10 ties and goes to hex") << 10 << "#A";
        QTest::newRow("15") << 15 << "#F";
        QTest::newRow("16") << 16 << "16";
        QTest::newRow("99") << 99 << "99";
        QTest::newRow("100 ties and goes to hex") << 100 << "#64";
        QTest::newRow("255") << 255 << "#FF";
    }

    void mixAtItsBoundaries()
    {
        QFETCH(int, value);
        QFETCH(QString, written);
        QCOMPARE(BoardRowList::WriteRowValue(quint64(value), BoardRowList::kMix), written);
    }

    void readingARowOfTheList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("row1");
        QTest::newRow("decimal") << "24" << 8 << "00011000";
        QTest::newRow("hash") << "#18" << 8 << "00011000";
        QTest::newRow("&h") << "&h18" << 8 << "00011000";
        QTest::newRow("grave accent") << "`11000" << 8 << "00011000";
        QTest::newRow("&b") << "&b11000" << 8 << "00011000";
        QTest::newRow("fraction cut") << "24.9" << 8 << "00011000";
        // 300 is 256 + 44, and 44 is 00101100: the bits above the grid's width are dropped, and
        // the value is not limited to 255.
        QTest::newRow("300 keeps its lowest eight digits") << "300" << 8 << "00101100";
        QTest::newRow("#7E in five columns") << "#7E" << 5 << "11110";
        // Elements are not trimmed: the marker must be the first character, or the element reads
        // as 0 instead of 24.
        QTest::newRow("a blank before # reads as 0") << " #18" << 8 << "00000000";
        QTest::newRow("a blank before the accent reads as 0") << " `11000" << 8 << "00000000";
        QTest::newRow("no number reads as 0") << "abc" << 8 << "00000000";
        QTest::newRow("lower-case poke is dropped") << "poke #700,#18" << 8 << "00011000";
        // With a line number in front, the POKE part is not dropped: the first element reads as
        // 10, which is 00001010, and #18 moves on to row 2.
        QTest::newRow("a line number before POKE is a number") << "10 POKE #700,#18" << 8 << "00001010";
        // Read as decimal, 0101 is 101, or 01100101, not the four cells it would be as bit text.
        QTest::newRow("digits with a line end are a row list") << "0101\n" << 8 << "01100101";
        QTest::newRow("a negative value takes its lowest digits") << "-1" << 8 << "11111111";
        QTest::newRow("a wide grid keeps its rows in place") << "#18,1" << 12 << "000000011000";
    }

    void readingARowOfTheList()
    {
        QFETCH(QString, list);
        QFETCH(int, columns);
        QFETCH(QString, row1);
        // All cells start on, and no list in the table has more than two elements, so the last row
        // ends up off only if rows without an element are cleared.
        GridCells cells = Grid(8, columns, QString(8 * columns, QLatin1Char('1')));
        GridText::SetIJData2Bool(cells, list);
        const QStringList rows = Rows(cells);
        QCOMPARE(rows.front(), row1);
        // Rows without an element are switched off.
        QCOMPARE(rows.last(), QString(columns, QLatin1Char('0')));
    }

    void surplusElementsAreIgnored()
    {
        GridCells cells = Grid(2, 8);
        GridText::SetIJData2Bool(cells, QStringLiteral("1,2,3,4"));
        QCOMPARE(Rows(cells), (QStringList{"00000001", "00000010"}));
    }

    void aFiveColumnGridKeepsTheLowFiveBits()
    {
        const GridCells arrow = Grid(8, 8, kArrowRows.join(QString()));
        GridCells narrow = Grid(8, 5);
        // The list carries the full values and the narrow grid cuts them: 60 (111100) becomes 28
        // (11100), 126 becomes 30, and 24 (11000) just fits. The picture loses its left three
        // columns.
        GridText::SetIJData2Bool(narrow, GridText::GetBool2IjData(arrow, BoardRowList::kDec));
        QCOMPARE(GridText::GetBool2IjData(narrow, BoardRowList::kDec), QStringLiteral("0,24,28,30,24,24,24,0"));
    }

    void bitTextFillsInReadingOrder()
    {
        // Shorter than the grid: the first cells on, the rest off.
        GridCells cells = Grid(2, 3, QStringLiteral("111111"));
        GridText::SetText2BoolData(cells, QStringLiteral("11"));
        QCOMPARE(Rows(cells), (QStringList{"110", "000"}));
        // Text of another width shifts the rows; characters past the grid are ignored.
        GridText::SetText2BoolData(cells, QStringLiteral("1100110011"));
        QCOMPARE(Rows(cells), (QStringList{"110", "011"}));
        // Any other character is off.
        GridText::SetText2BoolData(cells, QStringLiteral("1x1 11"));
        // The x and the blank are not skipped, which would shift the later cells; they hold their
        // place as off, so the blank opens row 2 with a 0.
        QCOMPARE(Rows(cells), (QStringList{"101", "011"}));
    }

    // Bare digits fit both forms, 0101 being four cells or the number 101, so the check is strict:
    // a single line end is enough to make the text no bit text.
    void whatCountsAsGridBitText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bitText");
        QTest::newRow("zeros and ones") << "0101" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("with a line end") << "0101\n" << false;
        QTest::newRow("a row list") << "#18,24" << false;
        QTest::newRow("a lone 2") << "2" << false;
    }

    void whatCountsAsGridBitText()
    {
        QFETCH(QString, text);
        QFETCH(bool, bitText);
        QCOMPARE(GridText::IsGridBitText(text), bitText);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestGridText)
#include "tst_gridtext.moc"

// The pin-assignment files: cutting the three sections, filling the 14 × 11
// table, and the cells' highlight colours and look.

#include "viewers/pinfile.h"
#include "testmain.h"

#include <QtTest>

using namespace PinFile;

namespace {

// The section markers the input texts below are built from. A section opens where a line end
// directly follows its marker.
const QString V = QStringLiteral("＜バージョン＞");
const QString P = QStringLiteral("＜ピンアサイン表＞");
const QString D = QStringLiteral("＜説明＞");

// Numbers the fields from 1, so a value tells its place in the line: Fields(3) gives f1, f2 and f3
// with tabs between them.
QString Fields(int count)
{
    QStringList fields;
    for (int i = 1; i <= count; ++i)
        fields << QStringLiteral("f%1").arg(i);
    return fields.join(QLatin1Char('\t'));
}

} // namespace

// Qt Test runs a slot ending in _data first, then calls the slot of the same name once for each
// row it added.
class TestPinFile : public QObject {
    Q_OBJECT
private slots:
    void sectionsAreCut_data();
    void sectionsAreCut();
    void tableHasFourteenRowsOfElevenCells();
    void shortLinesMoveOneColumnRight_data();
    void shortLinesMoveOneColumnRight();
    void highlightTakesTheFirstKeywordInOrder_data();
    void highlightTakesTheFirstKeywordInOrder();
    void cellsLookByColumn();
    void highlightSitsAgainstTheTextSide();
};

void TestPinFile::sectionsAreCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("description");
    // The text before the first marker is dropped. Version and table lose the line end before the
    // next marker, while the description keeps its own.
    QTest::newRow("all three")
        << "head\n" + V + "\nver 1.2\n" + P + "\na\tb\n" + D + "\nabout\n"
        << "ver 1.2" << "a\tb" << "about\n";
    QTest::newRow("two version lines")
        << V + "\nline 1\nline 2\n" + P + "\nrow\n" + D + "\n" << "line 1\nline 2" << "row" << "";
    // The x before the version marker does no harm, but " tail" after the table marker keeps the
    // table from opening. That marker still ends the version, which stays "v".
    QTest::newRow("text before marker on its line")
        << "x" + V + "\nv\n" + P + " tail\n" << "v" << "" << "";
    // A marker can close the section before it without opening its own: the table stops at "row 1"
    // and the description stays empty.
    QTest::newRow("description marker with text ends the table only")
        << P + "\nrow 1\n" + D + " more\ntext\n" << "" << "row 1" << "";
    // The second marker ends the description, and what follows it is lost.
    QTest::newRow("two description markers")
        << D + "\nfirst\n" + D + "\nsecond\n" << "" << "" << "first\n";
    QTest::newRow("no markers") << QStringLiteral("plain text\n") << "" << "" << "";
    QTest::newRow("marker not followed by a line end")
        << V + " 1.0\n" + P + "\trow\n" << "" << "" << "";
}

void TestPinFile::sectionsAreCut()
{
    // QFETCH finds a column by the variable's name and type, so both must match the addColumn
    // calls.
    QFETCH(QString, text);
    QFETCH(QString, version);
    QFETCH(QString, table);
    QFETCH(QString, description);
    const Sections sections = Cut(text);
    QCOMPARE(sections.version, version);
    QCOMPARE(sections.table, table);
    QCOMPARE(sections.description, description);
}

void TestPinFile::tableHasFourteenRowsOfElevenCells()
{
    QStringList lines;
    for (int i = 0; i < 20; ++i)
        lines << QStringLiteral("r%1").arg(i);
    // Of the 20 lines, r0 to r13 fill the table and r14 to r19 are dropped. A line with one field
    // is short, so its text sits in column 1.
    const QList<QStringList> rows = TableRows(lines.join(QLatin1Char('\n')));
    QCOMPARE(rows.size(), kRows);
    QCOMPARE(rows.at(13).at(1), QStringLiteral("r13"));
    for (const QStringList& row : rows)
        QCOMPARE(row.size(), kColumns);

    const QList<QStringList> three = TableRows(QStringLiteral("a\nb\nc"));
    QCOMPARE(three.size(), kRows);
    QCOMPARE(three.at(2).at(1), QStringLiteral("c"));
    // Rows without a line are filled up with empty cells, so a caller can index the full table.
    QCOMPARE(three.at(3), QStringList(kColumns, QString()));
}

void TestPinFile::shortLinesMoveOneColumnRight_data()
{
    QTest::addColumn<int>("fields");
    QTest::addColumn<QString>("column0");
    QTest::addColumn<QString>("column10");
    // Ten fields leave column 0 empty and put f1 to f10 in columns 1 to 10.
    QTest::newRow("10 fields") << 10 << "" << "f10";
    QTest::newRow("11 fields") << 11 << "f1" << "f11";
    QTest::newRow("12 fields lose the last") << 12 << "f1" << "f11";
    // The shift is by one column however short the line is: f1 to f3 land in columns 1 to 3, and
    // column 10 stays empty.
    QTest::newRow("3 fields") << 3 << "" << "";
}

void TestPinFile::shortLinesMoveOneColumnRight()
{
    QFETCH(int, fields);
    QFETCH(QString, column0);
    QFETCH(QString, column10);
    const QStringList row = TableRows(Fields(fields)).first();
    QCOMPARE(row.at(0), column0);
    QCOMPARE(row.at(10), column10);
    QCOMPARE(row.at(fields <= 10 ? 1 : 0), QStringLiteral("f1"));
}

void TestPinFile::highlightTakesTheFirstKeywordInOrder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    // The order of the keywords decides, not their place in the text: GND comes first here, yet
    // VCC gives the colour.
    QTest::newRow("VCC before GND") << "GND/VCC" << QColor(0xFF0000);
    QTest::newRow("gnd lower") << "gnd" << QColor(0x999999);
    // Keywords match inside a word and in either case, so a new one can also catch longer names.
    QTest::newRow("pin holds in") << "pin" << QColor(0x2ABFF0);
    QTest::newRow("video") << "Video" << QColor(0xF6B300);
    QTest::newRow("xtal") << "XTAL1" << QColor(0x2084FF);
    QTest::newRow("out") << "OUT1" << QColor(0x3BD34D);
    QTest::newRow("pwm") << "PWM" << QColor(0xE879DC);
    QTest::newRow("ana") << "ANA(2)" << QColor(0xE8DD20);
    QTest::newRow("scl") << "SCL" << QColor(0xDCE879);
    QTest::newRow("sda") << "SDA" << QColor(0xDCE879);
    QTest::newRow("sound") << "SOUND" << QColor(0xE98F10);
    QTest::newRow("led") << "LED" << QColor(0xE910A9);
    // A text without a keyword gets this fallback colour.
    QTest::newRow("none") << "Reset" << QColor(0xCCCCCC);
}

void TestPinFile::highlightTakesTheFirstKeywordInOrder()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QCOMPARE(Highlight(text), colour);
}

void TestPinFile::cellsLookByColumn()
{
    QCOMPARE(LookOf(0), CellLook::Plain);
    for (int column : {1, 4, 7, 10})
        QCOMPARE(LookOf(column), CellLook::PinLine);
    for (int column : {5, 6}) {
        QCOMPARE(LookOf(column), CellLook::Grey);
        QVERIFY(IsBold(column));
    }
    QVERIFY(!IsBold(0) && !IsBold(7));
    // Testing with & checks the horizontal flag alone, so a vertical flag may be set beside it.
    QVERIFY(AlignmentOf(0) & Qt::AlignRight);
    QVERIFY(AlignmentOf(4) & Qt::AlignRight);
    QVERIFY(AlignmentOf(5) & Qt::AlignLeft);
    QVERIFY(AlignmentOf(6) & Qt::AlignRight);
    QVERIFY(AlignmentOf(8) & Qt::AlignLeft);
}

void TestPinFile::highlightSitsAgainstTheTextSide()
{
    // In a width of 60 the first box ends at 32 + 24 = 56, 4 short of the right edge, while column
    // 9 starts its box 3 from the left. Size and top are the same for both.
    QCOMPARE(HighlightRect(2, 60, 16, 20), QRect(32, 2, 24, 12));
    QCOMPARE(HighlightRect(9, 60, 16, 20), QRect(3, 2, 24, 12));
    QCOMPARE(PinLineRect(60), QRect(0, 6, 60, 3));
}

HALVICK_TEST_GUILESS_MAIN(TestPinFile)
#include "tst_pinfile.moc"

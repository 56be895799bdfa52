// The AQM0802 instruction composer: instruction bytes from field values, the
// number forms, the preset positions (the function set into the normal or
// the extended instruction set by bit 0, whatever the field holds) and the
// output lines, with every typed value held to what the LCD takes.

#include "aqm/aqminstructions.h"
#include "testmain.h"

#include <QtTest>

using namespace AqmInstructions;

namespace {
using Presets = std::array<qint64, kPresetCount>;
// The bytes of the initial preset rows 7, 10, 14, 12, 13, 6, 4, 1.
constexpr Presets kInitialBytes{57, 20, 112, 86, 108, 56, 12, 1};
}

// QTest::addColumn() and QFETCH carry a Row through Qt's meta-type system, which this declaration
// serves. The macro has to stand outside every namespace and ahead of the first column of that
// type.
Q_DECLARE_METATYPE(AqmInstructions::Row)
Q_DECLARE_METATYPE(AqmInstructions::NumberForm)

class TstAqmInstructions : public QObject {
    Q_OBJECT
private slots:
    // QtTest pairs a slot with the one of the same name ending in _data and runs it once for each
    // row made there, so the two names have to change together.
    void rowByte_data();
    void rowByte();
    void numberFields_data();
    void numberFields();
    void lineForms_data();
    void lineForms();
    void mixedFormTies();
    void initialLines_data();
    void initialLines();
    void emptyPositionsAddNothing();
    void functionSetPresetsSetAndClearBitZero_data();
    void functionSetPresetsSetAndClearBitZero();
    void presetRowsReadTheirRows();
    void typedBytesAreHeldToAByte_data();
    void typedBytesAreHeldToAByte();
    void cgramAddressesAreHeldToSixBits_data();
    void cgramAddressesAreHeldToSixBits();
};

// selected holds one popup index for each field of the row, in field order, and the indexes add
// their bits to the fixed bits of the instruction. For the function set the fixed 32 and the 16,
// 8, 0 and 1 from the indexes 1, 1, 0, 1 make 57.
void TstAqmInstructions::rowByte_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("byte");
    QTest::newRow("display on, cursor off, blink off") << kDisplay << QList<int>{1, 0, 0} << 12;
    QTest::newRow("entry mode, cursor right, no shift") << kEntryMode << QList<int>{1, 0} << 6;
    QTest::newRow("second line, first character") << kDdramAddress << QList<int>{1, 0} << 192;
    QTest::newRow("function set into the extended set") << kFunctionSet << QList<int>{1, 1, 0, 1} << 57;
    // The 1/5 bias is index 0 and adds nothing, so the byte is the fixed 16 plus the frequency 4.
    QTest::newRow("oscillator, 1/5 bias, frequency 4") << kOscillator << QList<int>{0, 4} << 20;
    // The fixed 80, 4 for the booster and 2 for the contrast make 86; the first field, at index 0,
    // adds nothing.
    QTest::newRow("power: booster on, contrast 2") << kPower << QList<int>{0, 1, 2} << 86;
    QTest::newRow("follower on, value 4") << kFollower << QList<int>{1, 4} << 108;
    QTest::newRow("contrast 15") << kContrast << QList<int>{15} << 127;
    // With no fields the selection is empty and the fixed bits alone are the byte.
    QTest::newRow("clear display has no fields") << kClearDisplay << QList<int>{} << 1;
}

void TstAqmInstructions::rowByte()
{
    QFETCH(Row, row);
    QFETCH(QList<int>, selected);
    QFETCH(int, byte);
    QCOMPARE(RowByte(row, selected), byte);
}

// The binary text has eight digits whatever the value: small values get leading zeros and higher
// bits drop out. 364 is 256 + 108, and 108 is 01101100, while the hex and decimal texts keep the
// whole 364.
void TstAqmInstructions::numberFields_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("binary");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("0") << qint64(0) << "`00000000" << "#0" << "0";
    QTest::newRow("6") << qint64(6) << "`00000110" << "#6" << "6";
    QTest::newRow("12") << qint64(12) << "`00001100" << "#C" << "12";
    QTest::newRow("57") << qint64(57) << "`00111001" << "#39" << "57";
    QTest::newRow("192") << qint64(192) << "`11000000" << "#C0" << "192";
    QTest::newRow("364 shows its low 8 bits") << qint64(364) << "`01101100" << "#16C" << "364";
}

void TstAqmInstructions::numberFields()
{
    QFETCH(qint64, value);
    QFETCH(QString, binary);
    QFETCH(QString, hex);
    QFETCH(QString, decimal);
    const NumberFields fields = SetBinHexDec(value);
    QCOMPARE(fields.binary, binary);
    QCOMPARE(fields.hex, hex);
    QCOMPARE(fields.decimal, decimal);
}

// The binary form in a line has no leading zeros, unlike the binary number field: 12 is `1100 here
// and `00001100 there. Zero still needs its one digit.
void TstAqmInstructions::lineForms_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("bin");
    QTest::newRow("0") << qint64(0) << "`0";
    QTest::newRow("1") << qint64(1) << "`1";
    QTest::newRow("2") << qint64(2) << "`10";
    QTest::newRow("12") << qint64(12) << "`1100";
    QTest::newRow("64") << qint64(64) << "`1000000";
    QTest::newRow("192") << qint64(192) << "`11000000";
}

void TstAqmInstructions::lineForms()
{
    QFETCH(qint64, value);
    QFETCH(QString, bin);
    QCOMPARE(GetBinDecHex(value, NumberForm::Bin), bin);
    QCOMPARE(GetBinDecHex(value, NumberForm::Dec), QString::number(value));
    // QString::number() writes hex digits in lower case, so the expected text is raised to match
    // the upper case of the line.
    QCOMPARE(GetBinDecHex(value, NumberForm::Hex), u'#' + QString::number(value, 16).toUpper());
}

// Mix takes the shorter of the two texts and prefers hex when they are equally long. 10 ties with
// #A and 255 with #FF, so hex wins; 16 is shorter than #10 and 256 shorter than #100, so decimal
// wins.
void TstAqmInstructions::mixedFormTies()
{
    const QList<std::pair<qint64, QString>> cases{{10, "#A"},  {100, "#64"}, {1000, "#3E8"}, {9, "9"},
                                                  {16, "16"},  {99, "99"},   {256, "256"},   {255, "#FF"}};
    for (const auto& [value, text] : cases)
        QCOMPARE(GetBinDecHex(value, NumberForm::Mix), text);
}

void TstAqmInstructions::initialLines_data()
{
    QTest::addColumn<NumberForm>("form");
    QTest::addColumn<QString>("line");
    QTest::newRow("HEX") << NumberForm::Hex << "POKE #700,#40,#0,#2,#C0,#39,#14,#70,#56,#6C,#38,#C,#1";
    QTest::newRow("DEC") << NumberForm::Dec << "POKE #700,64,0,2,192,57,20,112,86,108,56,12,1";
    QTest::newRow("MIX") << NumberForm::Mix << "POKE #700,64,0,2,#C0,57,20,#70,86,#6C,56,#C,1";
    QTest::newRow("BIN") << NumberForm::Bin
                         << "POKE #700,`1000000,`0,`10,`11000000,`111001,`10100,`1110000,`1010110,`1101100,"
                            "`111000,`1100,`1";
}

void TstAqmInstructions::initialLines()
{
    QFETCH(NumberForm, form);
    QFETCH(QString, line);
    QCOMPARE(MakeAqmInit(kInitialBytes, form), line);
}

// A preset of -1 is an empty position: it leaves out its number and its comma too, so no gap
// appears in the line. The fixed 64, 0, 2, 192 remain even when all positions are empty.
void TstAqmInstructions::emptyPositionsAddNothing()
{
    Presets presets;
    presets.fill(-1);
    QCOMPARE(MakeAqmInit(presets, NumberForm::Hex), QStringLiteral("POKE #700,#40,#0,#2,#C0"));
    presets[2] = 12;
    presets[5] = 1;
    QCOMPARE(MakeAqmInit(presets, NumberForm::Hex), QStringLiteral("POKE #700,#40,#0,#2,#C0,#C,#1"));
    // The filled positions 2, 5 and 7 keep their order, and a byte that occurs twice is written
    // twice.
    presets[7] = 12;
    QCOMPARE(MakeAqmInit(presets, NumberForm::Dec), QStringLiteral("POKE #700,64,0,2,192,12,1,12"));
}

// 56 is 111000 in binary and 57 is 111001, so only bit 0 separates the two presets. A typed 41
// gives 40 and 41: the other bits of the field are kept, not replaced by the popup defaults.
void TstAqmInstructions::functionSetPresetsSetAndClearBitZero_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<qint64>("normal");
    QTest::addColumn<qint64>("extended");
    QTest::newRow("normal set selected") << "56" << qint64(56) << qint64(57);
    QTest::newRow("extended set selected") << "57" << qint64(56) << qint64(57);
    QTest::newRow("a four-bit bus typed in") << "41" << qint64(40) << qint64(41);
}

void TstAqmInstructions::functionSetPresetsSetAndClearBitZero()
{
    QFETCH(QString, field);
    QFETCH(qint64, normal);
    QFETCH(qint64, extended);
    // Preset rows 6 and 7 read the same field; only PresetByte() tells them apart, row 6 clearing
    // bit 0 and row 7 setting it.
    QCOMPARE(PresetSource(6), std::optional<Row>(kFunctionSet));
    QCOMPARE(PresetSource(7), std::optional<Row>(kFunctionSet));
    QCOMPARE(PresetByte(6, field), normal);
    QCOMPARE(PresetByte(7, field), extended);
}

void TstAqmInstructions::presetRowsReadTheirRows()
{
    // Preset row n stands at index n - 1, because row 0 has no source. The list has to hold
    // kPresetRowCount - 1 entries, or the loop below reads past its end.
    const QList<Row> sources{kClearDisplay, kReturnHome, kEntryMode, kDisplay, kDdramAddress, kFunctionSet,
                             kFunctionSet, kShift, kCgramAddress, kOscillator, kIconAddress, kPower,
                             kFollower, kContrast};
    QCOMPARE(PresetSource(0), std::nullopt);
    // Row 0 is the unselected entry: it gives -1, the mark of an empty position, even when there
    // is a text to read.
    QCOMPARE(PresetByte(0, QStringLiteral("12")), qint64(-1));
    for (int row = 1; row < kPresetRowCount; ++row)
        QCOMPARE(PresetSource(row), std::optional<Row>(sources[row - 1]));
    QCOMPARE(PresetSource(kPresetRowCount), std::nullopt);
    QCOMPARE(PresetByte(4, QStringLiteral("12")), qint64(12));
}

// Values outside 0 to 255 go to the nearer end and do not wrap: 300 gives 255, not 44. Reading
// stops at the first character that does not belong to a whole number, so 12.9 gives 12 and #12
// gives 0.
void TstAqmInstructions::typedBytesAreHeldToAByte_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("byte");
    QTest::newRow("a byte") << "200" << 200;
    QTest::newRow("above 255") << "300" << 255;
    QTest::newRow("negative") << "-1" << 0;
    QTest::newRow("a fraction is cut") << "12.9" << 12;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("no leading number") << "#12" << 0;
}

void TstAqmInstructions::typedBytesAreHeldToAByte()
{
    QFETCH(QString, text);
    QFETCH(int, byte);
    QCOMPARE(ReadByte(text), byte);
    // Row 4, the display row, passes the byte through unchanged; rows 6 and 7 would alter bit 0
    // and hide what ReadByte() gave.
    QCOMPARE(PresetByte(4, text), qint64(byte));
}

// The address is held to 0 to 63 and then added to the fixed 64: 5 gives 69 and -1 gives 64. 300
// is held to 63 and gives 127; cutting it to its low six bits would give 108.
void TstAqmInstructions::cgramAddressesAreHeldToSixBits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("byte");
    QTest::newRow("empty") << "" << 64;
    QTest::newRow("5") << "5" << 69;
    QTest::newRow("the last address") << "63" << 127;
    QTest::newRow("64 is no address") << "64" << 127;
    QTest::newRow("300 is no address") << "300" << 127;
    QTest::newRow("negative") << "-1" << 64;
}

void TstAqmInstructions::cgramAddressesAreHeldToSixBits()
{
    QFETCH(QString, text);
    QFETCH(int, byte);
    QCOMPARE(CgramByte(text), byte);
}

HALVICK_TEST_GUILESS_MAIN(TstAqmInstructions)
#include "tst_aqminstructions.moc"

#pragma once
// The initialisation instructions of the AQM0802 character LCD (controller
// ST7032): each instruction's byte composed from its field values, the three
// number forms a byte is shown in, the preset positions that choose the
// bytes of the sequence, and the one line "POKE #700,..." that stores the
// sequence on the board. Every byte read from a field is held to 0..255 and
// a CGRAM address to 0..63, so no line carries a value the LCD cannot take.

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace AqmInstructions {

// The instruction rows, in the order of the row labels (FncLV).
enum Row : int {
    kClearDisplay,  // d1
    kReturnHome,    // d2
    kEntryMode,     // d4
    kDisplay,       // d8
    kDdramAddress,  // d128
    kFunctionSet,   // d32
    kShift,         // d16
    kCgramAddress,  // d64
    kOscillator,    // d16e (extended set)
    kIconAddress,   // d64e (extended set)
    kPower,         // d80e (extended set)
    kFollower,      // d96e (extended set)
    kContrast,      // d112e (extended set)
};
constexpr int kRowCount = 13;

// The function set's field whose row 1 selects the extended instruction set.
constexpr int kInstructionSetField = 3;

struct RowFormat {
    int base;             // the byte with every field 0
    QList<int> weights;   // one per field popup, left to right
};
const RowFormat& Format(Row row);

// base + Σ weight × selected row, over the row's field popups.
int RowByte(Row row, const QList<int>& selectedRows);

// The number a typed field starts with, cut toward zero (0 when none).
qint64 ReadNumber(const QString& text);
// A byte read from a decimal number field: ReadNumber held to 0..255.
int ReadByte(const QString& text);
// The CGRAM address typed into its field, held to 0..63.
int CgramAddress(const QString& text);
// The byte of the set-CGRAM-address instruction for the typed address.
int CgramByte(const QString& text);

// The three number fields of a row: "`" and the low 8 binary digits, "#"
// and the hexadecimal digits, the decimal digits.
struct NumberFields {
    QString binary;
    QString hex;
    QString decimal;
};
NumberFields SetBinHexDec(qint64 value);

// The number forms of the output line, in the order of its popup.
enum class NumberForm { Bin, Dec, Hex, Mix };
// value as the line writes it in `form`: "`" and binary digits, decimal,
// "#" and hexadecimal, or the shorter of decimal and "#" (the "#" form on a tie).
QString GetBinDecHex(qint64 value, NumberForm form);

// The preset positions' choices (rows of a preset popup).
constexpr int kPresetCount = 8;
constexpr int kPresetRowCount = 15;
// The instruction row a preset row takes its byte from; none for row 0
// (no instruction).
std::optional<Row> PresetSource(int presetRow);
// The byte a preset row stores, read from the decimal field of its source
// row; -1 for row 0. Row 6 (the function set into the normal instruction
// set) clears bit 0, row 7 (into the extended set) sets it.
qint64 PresetByte(int presetRow, const QString& sourceDecimalText);

// "POKE #700," with the four fixed values and every stored byte that is not
// negative, in position order, written in `form`.
QString MakeAqmInit(const std::array<qint64, kPresetCount>& presets, NumberForm form);

} // namespace AqmInstructions

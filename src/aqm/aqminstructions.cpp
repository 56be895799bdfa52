/*
 * Turns field values into LCD instruction bytes and joins the chosen bytes into one POKE line,
 * with no state beyond constant tables. RowByte and CgramByte compose a row's byte and
 * SetBinHexDec spells it for display; PresetByte reads the decimal spelling back, and MakeAqmInit
 * joins the stored bytes. The tables are indexed by Row or by preset row, so their order must
 * match the enum and the preset popup.
 */
#include "aqm/aqminstructions.h"

#include "boardtext/leadinginteger.h"

#include <algorithm>

namespace AqmInstructions {
namespace {

constexpr int kByteMax = 255;
constexpr int kCgramAddressMax = 63;
constexpr int kCgramBase = 0x40;
constexpr int kFunctionSetToNormal = 6;
constexpr int kFunctionSetToExtended = 7;
constexpr int kInstructionSetBit = 0x01;

// The four values every line begins with, before the chosen instructions.
constexpr int kFixedValues[] = {64, 0, 2, 192};

const std::array<RowFormat, kRowCount> kFormats{{
    {0x01, {}},              // clear display
    {0x02, {}},              // return home
    {0x04, {2, 1}},          // entry mode: I/D, S
    {0x08, {4, 2, 1}},       // display: D, C, B
    {0x80, {64, 1}},         // DDRAM address: line, position
    {0x20, {16, 8, 4, 1}},   // function set: DL, N, DH, IS
    {0x10, {8, 4}},          // shift: S/C, R/L
    {0x40, {}},              // CGRAM address: typed
    {0x10, {8, 1}},          // oscillator: BS, F2-F0
    {0x40, {1}},             // ICON address: AC3-AC0
    {0x50, {8, 4, 1}},       // power: Ion, Bon, C5-C4
    {0x60, {8, 1}},          // follower: Fon, Rab2-Rab0
    {0x70, {1}},             // contrast: C3-C0
}};

// Preset rows 1 to 14, by the instruction row they read.
constexpr Row kPresetSources[kPresetRowCount - 1] = {
    kClearDisplay, kReturnHome, kEntryMode, kDisplay, kDdramAddress, kFunctionSet, kFunctionSet,
    kShift, kCgramAddress, kOscillator, kIconAddress, kPower, kFollower, kContrast,
};

QString Digits(qint64 value, int base)
{
    return QString::number(value, base).toUpper();
}

} // namespace

const RowFormat& Format(Row row)
{
    return kFormats[size_t(row)];
}

int RowByte(Row row, const QList<int>& selectedRows)
{
    const RowFormat& format = Format(row);
    int byte = format.base;
    // The loop ends with the shorter list, so a missing selection counts as 0. The function set
    // with rows 1, 1, 0, 0 gives 32 + 16 + 8 = 56.
    for (qsizetype i = 0; i < format.weights.size() && i < selectedRows.size(); ++i)
        byte += format.weights[i] * selectedRows[i];
    return byte;
}

qint64 ReadNumber(const QString& text)
{
    return IJPKModule::StrToInteger(text);
}

int ReadByte(const QString& text)
{
    // The clamp comes before the narrowing to int, so a huge number gives 255 rather than a
    // wrapped value.
    return int(std::clamp<qint64>(ReadNumber(text), 0, kByteMax));
}

int CgramAddress(const QString& text)
{
    return int(std::clamp<qint64>(ReadNumber(text), 0, kCgramAddressMax));
}

int CgramByte(const QString& text)
{
    return kCgramBase + CgramAddress(text);
}

NumberFields SetBinHexDec(qint64 value)
{
    // The zeros in front let right(8) pad short values: 6 is "110" and comes out as "00000110".
    const QString binary = QStringLiteral("00000000") + Digits(value, 2);
    return {u'`' + binary.right(8), u'#' + Digits(value, 16), QString::number(value)};
}

QString GetBinDecHex(qint64 value, NumberForm form)
{
    const QString decimal = QString::number(value);
    const QString hex = u'#' + Digits(value, 16);
    switch (form) {
    case NumberForm::Bin:
        return u'`' + Digits(value, 2);
    case NumberForm::Dec:
        return decimal;
    case NumberForm::Hex:
        return hex;
    case NumberForm::Mix:
        // 64 gives "64" against "#40"; 192 gives "#C0", since both forms are three characters
        // long.
        return decimal.size() < hex.size() ? decimal : hex;
    }
    return hex;
}

std::optional<Row> PresetSource(int presetRow)
{
    if (presetRow < 1 || presetRow >= kPresetRowCount)
        return std::nullopt;
    // Row 0 has no entry in the table, hence the shift by one.
    return kPresetSources[presetRow - 1];
}

qint64 PresetByte(int presetRow, const QString& sourceDecimalText)
{
    if (!PresetSource(presetRow))
        return -1;
    const int byte = ReadByte(sourceDecimalText);
    // Rows 6 and 7 share the function set's byte: 56 stays 56 in row 6 and becomes 57 in row 7,
    // whatever its last popup says.
    if (presetRow == kFunctionSetToNormal)
        return byte & ~kInstructionSetBit;
    if (presetRow == kFunctionSetToExtended)
        return byte | kInstructionSetBit;
    return byte;
}

QString MakeAqmInit(const std::array<qint64, kPresetCount>& presets, NumberForm form)
{
    QStringList values;
    for (int fixed : kFixedValues)
        values << GetBinDecHex(fixed, form);
    for (qint64 preset : presets) {
        // -1 marks a position without an instruction; 0 is a real byte and is written.
        if (preset >= 0)
            values << GetBinDecHex(preset, form);
    }
    return QStringLiteral("POKE #700,") + values.join(u',');
}

} // namespace AqmInstructions

#pragma once
// The small rules of the machine-code window: reading its option texts, telling
// C source from hand assembly, and cleaning a source text.

#include <QString>

namespace B2PModule {

// Conversion targets: the upper and the lower Convert button.
inline constexpr int kIchigoJam = 0;
inline constexpr int kIchigoLatte = 1;

// Number forms of the output (rows of the form popup).
inline constexpr int kBin = 0;
inline constexpr int kDec = 1;
inline constexpr int kHex = 2;

// The number a text starts with, by the general number reading
// (IJPKModule::ReadNumber): hex digits after "&h", binary after "&b", else a
// decimal number with sign and fraction, cut toward zero; 0 when the text
// starts with no number. Letter case is ignored.
qint64 ReadNumber(const QString& text);

// A number in the board's notations: "0x" and "#" for hex, "0b" and the
// grave accent for binary, "&h", "&b", or decimal.
qint64 ConvIJStr(const QString& text);

// A line for the report when ConvIJStr does not read the whole address text
// (blanks at its end aside): what it read and where it stopped, and that an
// address read as 0 puts the code into the array as LET lines, with what the
// text reads as without its blanks and full-width characters, which the
// board and the terminal pass over. Empty when the text reads whole.
QString AddressNote(const QString& text);

// 1 when the source is C (it holds "include" in any letter case), else 2.
int CheckSourceType(const QString& source);

// The source with LF line ends and no left-to-right marks (U+200E).
QString CleanSource(const QString& text);

// The options as the window shows them.
struct OptionTexts {
    QString lineNumber;  // sOpt
    QString step;        // dOpt
    QString address;     // aOpt
    int form = kHex;     // oOpt's row
    QString perLine;     // cOpt
};

// The options a conversion uses. Line number, step and items per line are at
// least 1 (a line number or step of 0 repeats lines; no items per line would
// never end). The address picks the form: above 0 POKE, 0 LET, below 0 none.
struct Options {
    qint64 lineNumber = 10;
    qint64 step = 10;
    qint64 address = 0x700;
    int form = kHex;
    qint64 perLine = 16;
};

// The options read from the texts for the target; IchigoLatte always takes
// address #700, line 1, step 1, decimal, and 16 per line when fewer than 4
// are asked for.
Options ReadOptions(const OptionTexts& texts, int target);

} // namespace B2PModule

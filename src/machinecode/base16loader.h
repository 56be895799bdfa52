#pragma once
// The BASE16 loader: a short IchigoJam program that carries machine code as
// text, two characters (codes 64 to 79) per byte, and pokes it into memory
// with one loop. The text stands in a REM line, in one string, or in several
// strings held in array elements from [101] down.

#include <QString>

namespace Base16Loader {

inline constexpr int kRemLimit = 197;     // characters in the REM form
inline constexpr int kStringLimit = 172;  // characters in one string
inline constexpr int kPieceLength = 166;  // characters per piece of the multi-string form
inline constexpr qint64 kArrayAddress = 0x800;
inline constexpr int kArrayElements = 102;

struct Input {
    QString program;        // the POKE or LET program (bEF)
    int form = 2;           // the values' notation: 0 bin, 1 dec, 2 hex
    qint64 address = 0x700; // the start address as the program lines read it; 0 for LET
    bool useRem = false;    // "Use REM by force"
};

struct Loader {
    QString text;
    bool refused = false;  // text is why there is no loader, not a program
};

// The loader, each line followed by lineEnd. A LET program (address 0) is
// loaded as its 16-bit words, low byte first, at the array's address. No
// data, an address outside the board's memory or data that runs past its
// end, data that the loader would poke over its own strings, lines, end mark
// or variables, and data that needs more pieces than the array has elements
// give a one-line refusal; so does the REM form asked for data too long for
// its line, after "Over 197..." with the data.
Loader Build(const Input& input, const QString& lineEnd);

// The text of Build.
QString ConvBASE16(const Input& input, const QString& lineEnd);

} // namespace Base16Loader

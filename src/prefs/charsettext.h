#pragma once
// Whether a text is a character set: the form every stored, loaded and
// built-in character set has (builtincharsets.h), so a file that is
// something else is refused before it replaces the set in use.

#include <QByteArray>

namespace CharSetText {

// The number of pixel rows of a set: eight for each of the 256 codes.
inline constexpr int kRowCount = 2048;

// True when text holds exactly 2048 lines (LF, CR or CR LF between them, one
// line end after the last allowed), each a decimal number 0 to 255 with
// nothing but blanks around it.
bool IsCharacterSet(const QByteArray& text);

} // namespace CharSetText

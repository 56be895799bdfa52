#pragma once
// The number a line of settings or character-set text starts with, read as
// forgivingly as those texts are written by hand.

#include <QStringView>

namespace IJPKModule {

// The number at the start of text (blanks and tabs skipped, then a sign and
// digits; a fraction is dropped toward zero); 0 when there is none. A value
// beyond 64 bits is held at the limit on its side.
qint64 StrToInteger(QStringView text);

// The general number reading: the hexadecimal digits after a leading "&h",
// the binary digits after a leading "&b" (either in any letter case, read up
// to the first character that is no digit of the base), else StrToInteger.
// Digits beyond 64 bits keep the value at its limit.
qint64 ReadNumber(QStringView text);

} // namespace IJPKModule

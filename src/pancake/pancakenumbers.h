#pragma once
// How PanCake command lines and the assistant's fields spell numbers. Every
// reader takes the longest leading part that forms a number, ignores what
// follows (a closing parenthesis, a colon) and reads a text without digits
// as 0; none fails.

#include <QByteArrayView>
#include <QStringView>

namespace PanCakeNumbers {

// An argument of the text form: hex digits, no prefix ("3c", "C200").
qint64 HexWord(QByteArrayView word);
// An item of the CHR$ form: "#" then hex digits, "`" then binary digits,
// else a decimal number with sign and fraction.
double Field(QByteArrayView field);
// A number as a field's text spells it: "&h" then hex digits, "&b" then
// binary digits, else a decimal number with sign and fraction; blanks in
// front are skipped.
double Val(QStringView text);
// value cut toward zero, held within 64 bits.
qint64 Whole(double value);

} // namespace PanCakeNumbers

#pragma once
// The terminal's hex field: what it accepts and the bytes it stands for.
// Accepted: hex digits in either case, spaces, and the prefixes "0x" and "&h"
// in either case, anywhere. Every other character is refused.

#include <QByteArray>
#include <QString>

namespace HexField {

// The refused characters of text, each once, in the order they first appear;
// empty when the text is accepted. The check removes "0x", then "&h", then
// spaces, then hex digits, each in one pass ignoring letter case; what is
// left is refused.
QString Refused(const QString& text);

// The text with every refused character taken out (ignoring letter case),
// again until what is left is accepted: "0xx41" gives "041".
QString Cleaned(const QString& text);

// The bytes an accepted text stands for: prefixes and spaces removed, the
// digits read two at a time from the start, an odd last digit as a byte of
// its own ("414" gives 41 04).
QByteArray Bytes(const QString& text);

} // namespace HexField

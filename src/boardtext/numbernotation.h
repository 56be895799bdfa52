#pragma once
// Rewriting the numbers of a program in one notation: decimal, hexadecimal
// after "#", binary after a grave accent.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace IJPKModule {

enum NumberNotation {
    kToBinary = 0,        // `101
    kToDecimal = 1,       // 5
    kToHex = 2,           // #5
    kToShorterDecimal = 3, // decimal unless the # form is shorter
    kToShorterHex = 4,     // the # form unless decimal is shorter
};

// The serial bytes of the text (U8toASCII) with every number rewritten in the
// notation of mode; any other mode leaves the numbers as they are. A number is
// any run of "#", "`" and digits (and of A-F, a-f after a "#"), wherever it
// stands. A run kept as it was: one that does not read whole as one number
// (a second prefix, a binary digit 2..9, a value beyond 64 bits), and one
// whose "#" form would run into a following letter A-F and read back as a
// different number.
QByteArray ConvertNumType(const QString& text, int mode);
// The same on serial bytes.
QByteArray ConvertNumType(QByteArrayView bytes, int mode);

} // namespace IJPKModule

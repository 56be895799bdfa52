#pragma once
// Rewriting numbers in one notation: decimal, hexadecimal after "#", binary
// after a grave accent.

#include "boardtext/boardnumber.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace IJPKModule {

enum NumberNotation {
    kToBinary = 0,        // `101
    kToDecimal = 1,       // 5
    kToHex = 2,           // #5
    kToShorterDecimal = 3, // decimal unless the # form is shorter
    kToShorterHex = 4,     // the # form unless decimal is shorter
};

bool IsNumberNotation(int mode);

// A number written out: a prefix and at most 64 binary digits.
class WrittenNumber {
public:
    WrittenNumber(quint64 value, NumberNotation notation);

    QByteArrayView view() const { return QByteArrayView(mText, mSize); }
    QString toString() const { return QString::fromLatin1(view()); }

private:
    template <int kBase>
    void write(quint64 value, char prefix);

    char mText[65];
    int mSize = 0;
};

// The number, as the board reads it (ReadBoardNumber), written in the
// notation of mode, with its value as written: not cut to the board's 16
// bits, so #FFFF is 65535. None for a mode that is no notation and for a
// value past 64 bits.
std::optional<WrittenNumber> NumberIn(const BoardNumber& number, int mode);

} // namespace IJPKModule

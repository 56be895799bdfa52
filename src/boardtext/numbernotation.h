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

// The serial bytes of the text (U8toASCII) with every number rewritten in
// the notation of mode; any other mode leaves the numbers as they are. The
// numbers are those the board reads in each line (ReadLineTokens): "1 0" is
// one number, 10, and "#14ELSE" is #14 and ELSE; strings, comments and
// labels stay as they are. A number stays as written where its new form
// would change how the board reads the line ("12AB" to hexadecimal would
// read as #CAB), where a label line's label could take it in (the 1 of
// "?@A+1" with the label line "@A+1", which a reference matches by its
// characters as written), or its value passes 64 bits. After a reference
// that may land on a label line's label running on past its name ("?@A\"q"
// with the label line "@A\"q"), the board reads on after that label, so the
// rest of the line stays as written.
QByteArray ConvertNumType(const QString& text, int mode);
// The same on serial bytes.
QByteArray ConvertNumType(QByteArrayView bytes, int mode);

} // namespace IJPKModule

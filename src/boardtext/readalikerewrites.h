#pragma once
// Numbers of a line written anew, each only where the line still reads as it
// did. A number's new form can change how the board reads what stands beside
// it: "10 BEEP" in hexadecimal is "#A BEEP", which the board reads as #ABEE
// and P, and "`1 #2" with both numbers in decimal is "1 2", the one number 12.

#include "boardtext/boardnumber.h"
#include "boardtext/linetokens.h"
#include "boardtext/numbernotation.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace IJPKModule {

struct NumberRewrite {
    qsizetype start = 0; // where the number is written in the line
    BoardNumber number;  // as the board reads it there
    WrittenNumber text;  // its new form
    // Whether what stands before the number may read on into a digit: a
    // number or a lone prefix takes it in, a label's name runs on over it,
    // and an I before a 2 begins the keyword I2CR( or I2CW(.
    bool mayTakeInADigit = false;
};

// Whether the token may read on into a digit after it: a number or a lone
// prefix takes it in, a label's name runs on over it, and I and 2 begin the
// keywords I2CR( and I2CW(.
bool MayTakeInADigit(QStringView line, const LineToken& token);

// Appends the line, read as `tokens` (ReadLineTokens), to `out` with the
// rewrites (in line order, none overlapping another) made in turn, each where
// the line, with it and those kept before it, still reads as it did; returns
// the indexes of the rewrites left out. Where the board reads the new form as
// the same number and reads on at the same place, only what stands before it
// can read differently, and only when the new form begins with a digit that
// it may take in: there the whole line is read again, token by token, and
// must give the same tokens, numbers by their value. A rewrite left out for
// what stood after it is tried again once that is rewritten, so that the
// result, given again, stays as it is.
QList<qsizetype> RewriteReadingAlike(QStringView line, const QList<LineToken>& tokens,
                                     const QList<NumberRewrite>& rewrites, QString& out);

} // namespace IJPKModule

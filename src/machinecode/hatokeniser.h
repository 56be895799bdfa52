#pragma once
// Splitting one line of the hand-assembly notation into tokens, and reading
// its number tokens: decimal digits, "#" and hex digits, or a backquote and
// binary digits.

#include <QString>
#include <QStringList>

#include <optional>

namespace HATokeniser {

// The tokens of a code text: letters upper case, operators and keywords
// apart, register-list braces and commas dropped, a size letter after "]"
// turned into "2" (W) or "4" (L).
QStringList Tokenise(const QString& code);

// The value of a number token that is a number as a whole ("-" allowed in
// front of decimal digits); nothing for any other text.
std::optional<qint64> NumberValue(const QString& token);

// The register number of a token "R" + decimal digits; nothing for any other
// text (LR, R, RX, a number).
std::optional<int> RegisterNumber(const QString& token);

} // namespace HATokeniser

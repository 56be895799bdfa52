/*
 * Normalises a line by a chain of text replacements and splits it at the blanks that these leave.
 * The source's own blanks go first, so spacing carries no meaning, and then blanks are put around
 * operators and keywords. The order of the replacements matters, because later ones look for text
 * that earlier ones made. The two readers take one token each and return nothing unless the whole
 * token fits.
 */
#include "machinecode/hatokeniser.h"

namespace HATokeniser {
namespace {

// Puts one blank on either side of every letter letter in text, except where
// it belongs to one of the words kept whole (LR, WFI).
QString SetApartLetter(const QString& text, QChar letter, const QString& keepWhole)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != letter) {
            result += text[i];
            continue;
        }
        const qsizetype offset = keepWhole.indexOf(letter);
        // Where the kept word would begin if this letter were part of it; the letter stays
        // attached only if the whole word really stands there.
        const qsizetype start = i - offset;
        const bool inWord = start >= 0 && text.mid(start, keepWhole.size()) == keepWhole;
        result += inWord ? QString(letter) : QStringLiteral(" ") + letter + QStringLiteral(" ");
    }
    return result;
}

std::optional<qint64> DigitsValue(QStringView digits, int base)
{
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        // A character that is no digit gets the value base and so fails the test below. The
        // comparison with '9' is needed because isDigit also accepts decimal digits of other
        // scripts.
        const int digit = c.isDigit() && c.unicode() <= '9' ? c.unicode() - '0'
                          : c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F')
                              ? c.toUpper().unicode() - 'A' + 10
                              : base;
        if (digit >= base)
            return std::nullopt;
    }
    bool ok = false;
    // Signs and blanks were refused above, so what can still fail here is a value too large for 64
    // bits.
    const qint64 value = digits.toLongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

QStringList Tokenise(const QString& code)
{
    // For example, [R1+4]W=R2 ends as the tokens [ R1 + 4 ] 2 = R2.
    QString text = code.trimmed().toUpper();
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\t'));
    for (const char* symbol : {"=", "+", "-", "[", "]"})
        text.replace(QLatin1String(symbol), QLatin1Char(' ') + QLatin1String(symbol) + QLatin1Char(' '));
    text = SetApartLetter(text, QLatin1Char('W'), QStringLiteral("WFI"));
    text = SetApartLetter(text, QLatin1Char('L'), QStringLiteral("LR"));
    for (const char* symbol : {"<<", ">>", "&", "^", "|", "*", "~"})
        text.replace(QLatin1String(symbol), QLatin1Char(' ') + QLatin1String(symbol) + QLatin1Char(' '));
    // The blank goes only behind the word, so IF0GOTO and IF!0GOTO stay single tokens.
    text.replace(QLatin1String("GOTO"), QLatin1String("GOTO "));
    text.replace(QLatin1String("GOSUB"), QLatin1String("CALL "));
    text.replace(QLatin1String("CALL"), QLatin1String("CALL "));
    text.replace(QLatin1String("("), QLatin1String(" ( "));
    text.replace(QLatin1String(")"), QLatin1String(" ) "));
    // REV is set apart first, which leaves REV16 as "rev 16" and REVSH as "rev SH"; the next two
    // lines join them again.
    text.replace(QLatin1String("REV"), QLatin1String(" rev "));
    text.replace(QLatin1String("rev 16"), QLatin1String(" rev16 "));
    text.replace(QLatin1String("rev SH"), QLatin1String(" revSH "));
    text.replace(QLatin1String("PUSH"), QLatin1String(" PUSH "));
    text.replace(QLatin1String("POP"), QLatin1String(" POP "));
    text.replace(QLatin1String("DATA"), QLatin1String("DATA "));
    text.remove(QLatin1Char('{'));
    text.remove(QLatin1Char('}'));
    text.replace(QLatin1Char(','), QLatin1Char(' '));
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
    // Works only after runs of blanks have shrunk to one, since it looks for exactly one blank
    // between bracket and letter.
    text.replace(QLatin1String("] W"), QLatin1String("] 2"));
    text.replace(QLatin1String("] L"), QLatin1String("] 4"));
    text = text.trimmed();
    // Splitting an empty string would give one empty token instead of none.
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char(' '));
}

std::optional<qint64> NumberValue(const QString& token)
{
    // The prefix selects the base: #1F is 31 and `101 is 5. A minus sign counts only before
    // decimal digits, and alone it gives nothing.
    if (token.startsWith(QLatin1Char('#')))
        return DigitsValue(QStringView(token).mid(1), 16);
    if (token.startsWith(QLatin1Char('`')))
        return DigitsValue(QStringView(token).mid(1), 2);
    const bool negative = token.startsWith(QLatin1Char('-'));
    const QStringView digits = QStringView(token).mid(negative ? 1 : 0);
    const std::optional<qint64> value = DigitsValue(digits, 10);
    if (!value)
        return std::nullopt;
    return negative ? -*value : *value;
}

std::optional<int> RegisterNumber(const QString& token)
{
    if (!token.startsWith(QLatin1Char('R'), Qt::CaseInsensitive) || token.size() < 2)
        return std::nullopt;
    const QStringView digits = QStringView(token).mid(1);
    // Checked by hand because toInt would also accept a sign, as in R+1.
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const int number = digits.toInt(&ok);
    // There is no upper limit on the number here, so R99 gives 99; only a value too large for int
    // gives nothing.
    return ok ? std::optional<int>(number) : std::nullopt;
}

} // namespace HATokeniser

#include "boardtext/numbernotation.h"

#include "boardtext/ijpkmodule.h"
#include "boardtext/readalikerewrites.h"

#include <QList>

namespace IJPKModule {
namespace {

constexpr char kHexPrefix = '#';
constexpr char kBinaryPrefix = '`';
constexpr char kDigits[] = "0123456789ABCDEF";

// What the board reads in a text taken as numbers and signs: each number
// with its value, every other unit as itself.
struct NumberReading {
    struct Piece {
        char16_t unit = 0; // 0 for a number
        std::optional<quint64> written;
        qint64 line = 0;
        bool operator==(const Piece&) const = default;
    };
    QList<Piece> pieces;
    bool operator==(const NumberReading&) const = default;
};

template <typename Visit>
void ForEachNumber(QStringView units, Visit visit)
{
    qsizetype at = 0;
    while (at < units.size()) {
        if (const std::optional<BoardNumber> number =
                MayStartNumber(units[at].unicode()) ? ReadBoardNumber(units, at) : std::nullopt) {
            visit(at, *number);
            at = number->textEnd;
        } else {
            visit(at, std::optional<BoardNumber>());
            ++at;
        }
    }
}

NumberReading ReadNumbers(QStringView units)
{
    NumberReading reading;
    ForEachNumber(units, [&](qsizetype at, const std::optional<BoardNumber>& number) {
        if (number)
            reading.pieces.append({0, number->written, number->line});
        else
            reading.pieces.append({units[at].unicode(), {}, 0});
    });
    return reading;
}

// Appends the line to `out` with its numbers in the notation of mode;
// `rewrites` is room for the line's rewrites.
void ConvertLine(QStringView line, int mode, QList<NumberRewrite>& rewrites, QString& out)
{
    rewrites.clear();
    // After a number, or a lone prefix, a digit may be taken in.
    bool mayTakeIn = false;
    ForEachNumber(line, [&](qsizetype at, const std::optional<BoardNumber>& number) {
        if (!number) {
            if (line[at] != kBlank)
                mayTakeIn = MayStartNumber(line[at].unicode()); // a lone prefix
            return;
        }
        const std::optional<WrittenNumber> written = NumberIn(*number, mode);
        if (written && QLatin1StringView(written->view()) != line.sliced(at, number->textEnd - at))
            rewrites.append({at, *number, *written, mayTakeIn});
        mayTakeIn = true;
    });
    std::optional<NumberReading> before;
    const auto readsAsLine = [&](QStringView text) {
        if (!before)
            before = ReadNumbers(line);
        return ReadNumbers(text) == *before;
    };
    RewriteReadingAlike(line, rewrites, readsAsLine, out);
}

} // namespace

bool IsNumberNotation(int mode)
{
    return mode >= kToBinary && mode <= kToShorterHex;
}

template <int kBase>
void WrittenNumber::write(quint64 value, char prefix)
{
    char digits[64];
    int count = 0;
    do {
        digits[count++] = kDigits[value % kBase];
        value /= kBase;
    } while (value != 0);
    mSize = 0;
    if (prefix)
        mText[mSize++] = prefix;
    while (count > 0)
        mText[mSize++] = digits[--count];
}

WrittenNumber::WrittenNumber(quint64 value, NumberNotation notation)
{
    switch (notation) {
    case kToBinary:
        write<2>(value, kBinaryPrefix);
        return;
    case kToDecimal:
        write<10>(value, 0);
        return;
    case kToHex:
        write<16>(value, kHexPrefix);
        return;
    case kToShorterDecimal:
    case kToShorterHex: {
        const WrittenNumber decimal(value, kToDecimal);
        const WrittenNumber hex(value, kToHex);
        const bool hexWins = hex.mSize < decimal.mSize || (hex.mSize == decimal.mSize && notation == kToShorterHex);
        *this = hexWins ? hex : decimal;
        return;
    }
    }
}

std::optional<WrittenNumber> NumberIn(const BoardNumber& number, int mode)
{
    if (!IsNumberNotation(mode) || !number.written)
        return std::nullopt;
    return WrittenNumber(*number.written, NumberNotation(mode));
}

QByteArray ConvertNumType(const QString& text, int mode)
{
    return ConvertNumType(QByteArrayView(U8toASCII(text)), mode);
}

QByteArray ConvertNumType(QByteArrayView bytes, int mode)
{
    if (!IsNumberNotation(mode))
        return bytes.toByteArray();
    const QString units = QString::fromLatin1(bytes);
    QString result;
    result.reserve(units.size() + units.size() / 2);
    // Numbers end at a line end, so each line reads on its own.
    QList<NumberRewrite> rewrites;
    qsizetype start = 0;
    while (start <= units.size()) {
        qsizetype end = units.indexOf(u'\n', start);
        if (end < 0)
            end = units.size();
        ConvertLine(QStringView(units).sliced(start, end - start), mode, rewrites, result);
        if (end < units.size())
            result += u'\n';
        start = end + 1;
    }
    return result.toLatin1();
}

} // namespace IJPKModule

#include "boardtext/rbtmodule.h"

#include "boardtext/ijpkmodule.h"
#include "boardtext/ijpktables.h"
#include "boardtext/typedcodes.h"
#include "boardtext/zentohan.h"
#include "services/localize.h"

#include <algorithm>
#include <array>

namespace RbtModule {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
// What MakeSendData types for a character the board has no code for.
constexpr char kNoCode = '?';

// The two hex digits of every byte, high digit first.
constexpr std::array<std::array<char16_t, 2>, 256> kByteHex = [] {
    std::array<std::array<char16_t, 2>, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = {char16_t(kHexDigits[b >> 4]), char16_t(kHexDigits[b & 15])};
    return table;
}();

// The echo of every code that is one character: itself for 32..127 and LF,
// its display glyph otherwise.
constexpr std::array<char16_t, 256> kOneCharacterEcho = [] {
    std::array<char16_t, 256> table{};
    for (int code = 0; code < 256; ++code) {
        const bool plain = (code >= 32 && code < 128) || code == '\n';
        table[code] = plain ? char16_t(code) : char16_t(IJPKModule::kDisplayGlyphBase + code);
    }
    return table;
}();

// The echo of one board code: full-width yen, punctuation and kana for
// 160..223 (gIJZen), the one character of kOneCharacterEcho otherwise.
QStringView EchoOf(uchar code)
{
    if (code >= 160 && code <= 223)
        return IJPKModule::gIJZen[code];
    return QStringView(&kOneCharacterEcho[code], 1);
}

// The place (1 for the first) of the first line of text, whose line ends
// are CR LF, CR or LF, for which holds is true; -1 when there is none.
template <typename Holds>
qsizetype FirstLineWhere(const QString& text, Holds holds)
{
    qsizetype place = 0;
    qsizetype start = 0;
    while (start <= text.size()) {
        ++place;
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        if (holds(QStringView(text).sliced(start, end - start)))
            return place;
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return -1;
}

// The first line of text whose serial bytes hold a code firstCode finds
// (firstCode gives 0 or above for the code, below 0 for none).
template <typename FirstCode>
CodeInLine FirstLineHolding(const QString& text, FirstCode firstCode)
{
    int code = -1;
    const qsizetype line = FirstLineWhere(text, [&](QStringView one) {
        code = firstCode(MakeSendData(one.toString()));
        return code >= 0;
    });
    return line < 0 ? CodeInLine{} : CodeInLine{line, code};
}

// The same for serial bytes, whose lines end in LF.
template <typename FirstCode>
CodeInLine FirstLineHoldingInBytes(QByteArrayView bytes, FirstCode firstCode)
{
    const QList<QByteArray> lines = bytes.toByteArray().split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const int code = firstCode(lines[i]); code >= 0)
            return {i + 1, code};
    }
    return {};
}

// Code 9 of a line's serial bytes when a tab stands in a string or a
// comment of it, as the board reads the line (there a control code is a
// character of the text); -1 otherwise.
int TabInStringCode(QByteArrayView line)
{
    if (!line.contains('\t'))
        return -1;
    const BoardText board = IJPKModule::ASCIItoIJPK(line.toByteArray(), false);
    return board.units().contains(QChar(IJPKModule::kDisplayGlyphBase + '\t')) ? '\t' : -1;
}

// The characters of a line that the board does not get as they stand
// (ChangedInLine, the line left to the caller), each once, in the order of
// the line.
QList<ChangedInLine> ChangedCharactersOf(QStringView line)
{
    QList<ChangedInLine> changed;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char16_t ch = line[i].unicode();
        const IJPKModule::FoldedChar folded = IJPKModule::ZenToHanChar(ch);
        const int first = folded.count > 0 ? IJPKModule::BoardCode(folded.first) : IJPKModule::kNoBoardCode;
        // A Latin-1 character the fold keeps has no board character of its
        // own: its code, where the board has one, is a graphic character.
        const bool latin1 = folded.count > 0 && folded.first == ch && ch >= 0x80 && ch <= 0xFF;
        if (folded.count > 0 && first != IJPKModule::kNoBoardCode && !latin1)
            continue;
        const bool pair = QChar::isHighSurrogate(ch) && i + 1 < line.size() && line[i + 1].isLowSurrogate();
        const QString character = line.sliced(i, pair ? 2 : 1).toString();
        const int code = folded.count == 0 ? -1 : first == IJPKModule::kNoBoardCode ? kNoCode : first;
        if (pair)
            ++i;
        const bool named = std::any_of(changed.cbegin(), changed.cend(),
                                       [&character](const ChangedInLine& one) { return one.character == character; });
        if (!named)
            changed.append({-1, character, code});
    }
    return changed;
}

} // namespace

int gSSize = kDefaultSendChunkLength;

QString StrToHex(const QByteArray& bytes)
{
    QString hex(2 * bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(hex.data());
    for (char b : bytes) {
        const auto& digits = kByteHex[uchar(b)];
        *out++ = digits[0];
        *out++ = digits[1];
    }
    return hex;
}

QString ValToHex(qint64 value, int count, bool reverse)
{
    QString digits = QString::number(quint64(value), 16).toUpper();
    if (digits.size() < 2 * count)
        digits.prepend(QString(2 * count - digits.size(), u'0'));
    if (!reverse)
        return digits;
    QString reversed;
    reversed.reserve(digits.size());
    for (qsizetype pairStart = 0; pairStart < digits.size(); pairStart += 2)
        reversed.prepend(digits.mid(pairStart, 2));
    return reversed;
}

QByteArray MakeTypedData(const QString& text)
{
    QByteArray typed = MakeSendData(text);
    // Most programs hold no tab: a look for one spares the copy a replace makes.
    if (typed.contains('\t'))
        typed.replace('\t', "  ");
    return typed;
}

QByteArray MakeSendData(const QString& text)
{
    // A character gives at most two codes (a voiced kana).
    QByteArray bytes(2 * text.size(), Qt::Uninitialized);
    char* const begin = bytes.data();
    char* out = begin;
    const auto append = [&out](char16_t ch) {
        const int code = IJPKModule::BoardCode(ch);
        *out++ = char(code == IJPKModule::kNoBoardCode ? kNoCode : code);
    };
    for (QChar ch : text) {
        const IJPKModule::FoldedChar folded = IJPKModule::ZenToHanChar(ch.unicode());
        if (folded.count > 0)
            append(folded.first);
        if (folded.count > 1)
            append(folded.second);
    }
    bytes.truncate(out - begin);
    return bytes;
}

CodeInLine FirstUntypableLine(const QString& text)
{
    return FirstLineHolding(text, &TypedCodes::FirstUntypable);
}

CodeInLine FirstUntypableLineInBytes(QByteArrayView bytes)
{
    return FirstLineHoldingInBytes(bytes, &TypedCodes::FirstUntypable);
}

CodeInLine FirstLineEndInLine(const QString& text)
{
    return FirstLineHolding(text, [](QByteArrayView bytes) {
        const int code = LineEndCodeIn(bytes);
        return code == 0 ? -1 : code;
    });
}

CodeInLine FirstLineCutInUpload(const QString& text)
{
    return FirstLineHolding(text, [](QByteArrayView bytes) {
        for (const char b : bytes) {
            if (b == kLatteEndOfFile || TypedCodes::EffectOf(uchar(b)) == TypedCodes::Effect::EndsLine)
                return int(uchar(b));
        }
        return -1;
    });
}

int LineEndCodeIn(QByteArrayView bytes)
{
    for (const char b : bytes) {
        if (TypedCodes::EffectOf(uchar(b)) == TypedCodes::Effect::EndsLine)
            return b;
    }
    return 0;
}

QString UntypableLineRefusal(const CodeInLine& found)
{
    const bool endsLine = TypedCodes::EffectOf(uchar(found.code)) == TypedCodes::Effect::EndsLine;
    return (endsLine ? Localize::kLineEndInLine() : Localize::kUntypableInLine()).arg(found.line).arg(found.code);
}

QString UploadLineRefusal(const CodeInLine& found)
{
    if (found.code == kLatteEndOfFile)
        return Localize::kUploadEndInLine().arg(found.line).arg(found.code);
    return UntypableLineRefusal(found);
}

QString UntypableCommandRefusal(const QString& command, int code)
{
    return Localize::kUntypableInCommand().arg(command, QString::number(code));
}

qsizetype FirstLineWithTabInString(const QString& text)
{
    return FirstLineHolding(text, &TabInStringCode).line;
}

qsizetype FirstLineWithTabInStringInBytes(QByteArrayView bytes)
{
    return FirstLineHoldingInBytes(bytes, &TabInStringCode).line;
}

QString TabAsBlanksWarning(qsizetype line)
{
    return Localize::kTabAsBlanks().arg(line);
}

QList<ChangedInLine> CharactersChangedWhenTyped(const QString& text)
{
    QList<ChangedInLine> changed;
    qsizetype place = 0;
    // Every line is looked at: none is the one sought.
    FirstLineWhere(text, [&changed, &place](QStringView line) {
        ++place;
        for (ChangedInLine& one : ChangedCharactersOf(line)) {
            one.line = place;
            changed.append(std::move(one));
        }
        return false;
    });
    return changed;
}

QString ChangedCharactersWarning(const QString& text)
{
    return ChangedCharactersWarning(CharactersChangedWhenTyped(text));
}

QString ChangedCharactersWarning(const QList<ChangedInLine>& changed)
{
    if (changed.isEmpty())
        return QString();
    QStringList told{Localize::kNoBoardCharacter()};
    for (const ChangedInLine& one : changed) {
        told << (one.code < 0 ? Localize::kLeftOutInLine().arg(one.line).arg(one.character)
                              : Localize::kReplacedInLine().arg(one.line).arg(one.character).arg(one.code));
    }
    return told.join(u'\n');
}

QString ChangedCharacterInCommandWarning(const QString& command, const QString& typed)
{
    QStringList told;
    for (const ChangedInLine& one : ChangedCharactersOf(typed)) {
        told << (one.code < 0 ? Localize::kLeftOutInCommand().arg(command, one.character)
                              : Localize::kReplacedInCommand().arg(command, one.character).arg(one.code));
    }
    return told.join(u'\n');
}

QString LineEndKeyRefusal(int code)
{
    return Localize::kLineEndKey().arg(code);
}

QString HexToZenKana(int code)
{
    if (code < 0 || code > 255)
        return {};
    return EchoOf(uchar(code)).toString();
}

QString HexToZenKana(const QString& text)
{
    const QByteArray codes = MakeSendData(text);
    // An echo is at most two characters (the voiced mark after a backspace).
    QString echo(2 * codes.size(), Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(echo.data());
    char16_t* out = begin;
    for (char b : codes) {
        const QStringView one = EchoOf(uchar(b));
        out = std::copy(one.utf16(), one.utf16() + one.size(), out);
    }
    echo.truncate(out - begin);
    return echo;
}

QByteArray NextSendChunk(const QByteArray& pending, int chunkLength)
{
    const qsizetype length = qMax(1, chunkLength);
    const qsizetype lineEnd = pending.indexOf('\n');
    if (lineEnd >= 0 && lineEnd < length)
        return pending.first(lineEnd + 1);
    return pending.first(qMin(length, pending.size()));
}

} // namespace RbtModule

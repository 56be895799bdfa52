#include "boardtext/unmarkedtext.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace UnmarkedText {
namespace {

// The most of the sample line that is shown; a program's line is far shorter.
constexpr qsizetype kSampleLength = 80;

bool IsBeyondAscii(char byte) { return quint8(byte) >= 0x80; }

bool DecodesWithoutError(const QByteArray& bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);  // decoding happens as the result is taken
    return !decoder.hasError();
}

// The UTF-16 form the 0 bytes tell, if they tell one.
std::optional<Form> Utf16Form(const QByteArray& bytes)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    bool zeroFirst = false;
    bool zeroSecond = false;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        if (bytes[at] == 0)
            (at % 2 == 0 ? zeroFirst : zeroSecond) = true;
    }
    if (zeroSecond && !zeroFirst && DecodesWithoutError(bytes, QStringConverter::Utf16LE))
        return Form::Utf16LittleEndian;
    if (zeroFirst && !zeroSecond && DecodesWithoutError(bytes, QStringConverter::Utf16BE))
        return Form::Utf16BigEndian;
    return std::nullopt;
}

} // namespace

Form Guess(const QByteArray& bytes)
{
    if (const std::optional<Form> utf16 = Utf16Form(bytes))
        return *utf16;
    if (std::none_of(bytes.begin(), bytes.end(), IsBeyondAscii))
        return Form::Ascii;
    return DecodesWithoutError(bytes, QStringConverter::Utf8) ? Form::Utf8OrBoardCodes : Form::BoardCodes;
}

Utf8Sample SampleOf(const QByteArray& bytes)
{
    auto beyondAscii = [](QChar c) { return c.unicode() >= 0x80; };
    Utf8Sample sample;
    sample.bytes = std::count_if(bytes.begin(), bytes.end(), IsBeyondAscii);
    const QString text = QString::fromUtf8(bytes);
    // A character outside the 16-bit plane takes two units: its low surrogate is not counted.
    sample.characters = std::count_if(text.begin(), text.end(),
                                      [&](QChar c) { return beyondAscii(c) && !c.isLowSurrogate(); });
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (std::any_of(lines[index].begin(), lines[index].end(), beyondAscii)) {
            sample.lineNumber = int(index + 1);
            sample.line = lines[index].left(kSampleLength);
            break;
        }
    }
    return sample;
}

} // namespace UnmarkedText

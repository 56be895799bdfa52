/*
 * Turns one command line into a command and its list of numbers, whichever form the line is
 * written in. DecodePanCmd picks the form from the start of the line, cuts it into bytes, words or
 * comma fields, and hands these to Take with the index of the first value and a reader for a
 * single item. Nothing is kept between calls, and a line that does not fit comes back as nullopt.
 */
#include "pancake/pancakedecoder.h"

#include "pancake/pancakenumbers.h"

namespace PanCakeDecoder {
namespace {

constexpr uchar kLead = 0x80;

bool Same(QByteArrayView word, QByteArrayView expected)
{
    return word.compare(expected, Qt::CaseInsensitive) == 0;
}

// The command of a code and how many values follow it.
std::optional<std::pair<PanCakeDecoded::Command, qsizetype>> CommandOfCode(qint64 code)
{
    // The counts cover the values alone, without lead, length and code: a CIRCLE packet needs 3 +
    // 4 = 7 bytes.
    switch (code) {
    case 0:
        return std::pair{PanCakeDecoded::Command::Clear, qsizetype(1)};
    case 1:
        return std::pair{PanCakeDecoded::Command::Line, qsizetype(5)};
    case 14:
        return std::pair{PanCakeDecoded::Command::Circle, qsizetype(4)};
    default:
        return std::nullopt;
    }
}

std::optional<std::pair<PanCakeDecoded::Command, qsizetype>> CommandOfWord(QByteArrayView word)
{
    if (Same(word, "CLEAR"))
        return CommandOfCode(0);
    if (Same(word, "LINE"))
        return CommandOfCode(1);
    if (Same(word, "CIRCLE"))
        return CommandOfCode(14);
    return std::nullopt;
}

// The command with values[first] .. of the given reader, when all are there.
template <class Items, class Reader>
std::optional<PanCakeDecoded> Take(const std::optional<std::pair<PanCakeDecoded::Command, qsizetype>>& command,
                                   const Items& items, qsizetype first, Reader read)
{
    // Items beyond the last needed one are ignored. A text LINE has its values from index 2, so it
    // needs 2 + 5 = 7 words.
    if (!command || first + command->second > items.size())
        return std::nullopt;
    PanCakeDecoded decoded;
    decoded.command = command->first;
    for (qsizetype k = first; k < first + command->second; ++k)
        decoded.values.append(read(items[k]));
    return decoded;
}

// An item of the CHR$ form: "#" and "`" become the "&h" and "&b" prefixes.
qint64 ItemValue(const QByteArray& item)
{
    QString text = QString::fromLatin1(item);
    // "#1F" becomes "&h1F" and "`101" becomes "&b101" before Val reads it.
    if (text.startsWith(QLatin1Char('#')))
        text.replace(0, 1, QStringLiteral("&h"));
    else if (text.startsWith(QLatin1Char('`')))
        text.replace(0, 1, QStringLiteral("&b"));
    return PanCakeNumbers::Whole(PanCakeNumbers::Val(text));
}

} // namespace

std::optional<PanCakeDecoded> DecodePanCmd(const QByteArray& line)
{
    if (line.isEmpty())
        return std::nullopt;
    if (uchar(line[0]) == kLead) {
        // The size test comes first because bytes 1 and 2 are read next.
        if (line.size() < 3 || uchar(line[1]) != line.size())
            return std::nullopt;
        return Take(CommandOfCode(uchar(line[2])), line, 3, [](char byte) { return qint64(uchar(byte)); });
    }
    const QList<QByteArray> words = line.split(' ');
    if (Same(words[0], "PC") || Same(words[0], "PANCAKE")) {
        if (words.size() < 2)
            return std::nullopt;
        return Take(CommandOfWord(words[1]), words, 2,
                    [](const QByteArray& word) { return PanCakeNumbers::HexWord(word); });
    }
    const QList<QByteArray> items = line.split(',');
    if (!Same(items[0].left(5), "CHR$(") || items.size() < 3)
        return std::nullopt;
    return Take(CommandOfCode(ItemValue(items[2])), items, 3, &ItemValue);
}

} // namespace PanCakeDecoder

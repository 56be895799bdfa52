/*
 * Turns the text of a pin-assignment file into sections, cells and drawing rules. Cut separates
 * the sections, and TableRows makes a grid of fixed size from the table section. The other
 * functions answer by column number or label text, and PinWin and PinCellDelegate must use the
 * same numbering.
 */
#include "viewers/pinfile.h"

#include "viewers/folderentries.h"

#include <array>

namespace PinFile {
namespace {

const QString kLf = QStringLiteral("\n");
const QString kVersion = QStringLiteral("＜バージョン＞");
const QString kTable = QStringLiteral("＜ピンアサイン表＞");
const QString kDescription = QStringLiteral("＜説明＞");

// The text after the first occurrence of marker, up to its second occurrence
// or the end; empty when marker does not occur.
QString After(const QString& text, const QString& marker)
{
    const qsizetype first = text.indexOf(marker);
    if (first < 0)
        return QString();
    const qsizetype start = first + marker.size();
    const qsizetype second = text.indexOf(marker, start);
    return second < 0 ? text.mid(start) : text.mid(start, second - start);
}

QString CutAt(const QString& text, const QString& end)
{
    const qsizetype at = text.indexOf(end);
    return at < 0 ? text : text.left(at);
}

struct Keyword {
    const char* text;
    QRgb colour;
};

// The order decides when a label holds several keywords: "ANALOG IN" takes the colour of IN, which
// stands before ANA.
constexpr std::array<Keyword, 12> kKeywords{{
    {"VCC", 0xFF0000},
    {"GND", 0x999999},
    {"VIDEO", 0xF6B300},
    {"XTAL", 0x2084FF},
    {"IN", 0x2ABFF0},
    {"OUT", 0x3BD34D},
    {"PWM", 0xE879DC},
    {"ANA", 0xE8DD20},
    {"SCL", 0xDCE879},
    {"SDA", 0xDCE879},
    {"SOUND", 0xE98F10},
    {"LED", 0xE910A9},
}};

constexpr QRgb kNoKeyword = 0xCCCCCC;

} // namespace

Sections Cut(const QString& text)
{
    Sections sections;
    // The line end in front of the closing marker belongs to the cut, so the section ends without
    // it and a marker in mid-line does not count.
    sections.version = CutAt(After(text, kVersion + kLf), kLf + kTable);
    sections.table = CutAt(After(text, kTable + kLf), kLf + kDescription);
    sections.description = After(text, kDescription + kLf);
    return sections;
}

QList<QStringList> TableRows(const QString& table)
{
    const QStringList lines = table.split(QLatin1Char('\n'));
    QList<QStringList> rows;
    for (int i = 0; i < kRows; ++i) {
        // A missing line reads as empty and splits into one empty field, which the steps below pad
        // to a full row.
        QStringList fields = lines.value(i).split(QLatin1Char('\t'));
        // Ten fields land in columns 1 to 10. Nine land in 1 to 9, with column 10 padded below.
        // Eleven fields stay where they are.
        if (fields.size() <= kColumns - 1)
            fields.prepend(QString());
        while (fields.size() < kColumns)
            fields.append(QString());
        rows.append(fields.mid(0, kColumns));
    }
    return rows;
}

QColor Highlight(const QString& cellText)
{
    for (const Keyword& keyword : kKeywords) {
        if (FolderEntries::IndexOfNoCase(cellText, QString::fromLatin1(keyword.text)) >= 0)
            return QColor::fromRgb(keyword.colour);
    }
    return QColor::fromRgb(kNoKeyword);
}

CellLook LookOf(int column)
{
    if (column == 5 || column == 6)
        return CellLook::Grey;
    return column == 0 ? CellLook::Plain : CellLook::PinLine;
}

Qt::Alignment AlignmentOf(int column)
{
    // Columns 5 and 6 differ here although they look alike: 5 is set to the left, 6 to the right.
    return (column <= 4 || column == 6) ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
}

bool IsBold(int column)
{
    return column == 5 || column == 6;
}

QRect PinLineRect(int cellWidth)
{
    return QRect(0, 6, cellWidth, 3);
}

QRect HighlightRect(int column, int cellWidth, int cellHeight, int textWidth)
{
    // In an 80-pixel cell a 20-pixel label on the left side gives x = 52 and a box 24 wide, ending
    // 4 pixels before the edge. On the right side the box runs from 3 to 27.
    const int x = column <= 4 ? cellWidth - textWidth - 8 : 3;
    return QRect(x, 2, textWidth + 4, cellHeight - 4);
}

} // namespace PinFile

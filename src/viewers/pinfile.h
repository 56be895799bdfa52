#pragma once
// The pin-assignment files: UTF-8 text cut by three full-width markers into a
// version text, a pin table of up to 14 TAB-separated lines and a
// description; and how the pin table's cells look: alignment, bold, the grey
// middle columns, the pin line and the label highlight chosen by keyword.

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <Qt>

namespace PinFile {

inline constexpr int kRows = 14;
inline constexpr int kColumns = 11;

struct Sections {
    QString version;
    QString table;
    QString description;
};

// The three sections of a file's text (line ends already made LF). A section
// starts after its marker and a line end, and the version and table are cut
// where a line begins with the next section's marker.
Sections Cut(const QString& text);

// The table's 14 rows of 11 cells: a line of 10 fields or fewer moves one
// column right; lines past the 14th and fields past the 11th are dropped;
// missing ones stay empty.
QList<QStringList> TableRows(const QString& table);

// The label highlight of a cell's text: the colour of the first keyword it
// holds (VCC, GND, VIDEO, XTAL, IN, OUT, PWM, ANA, SCL, SDA, SOUND, LED, in
// that order, any letter case, anywhere in the text); grey &hCCCCCC for none.
QColor Highlight(const QString& cellText);

enum class CellLook {
    Plain,    // column 0: nothing behind the text
    PinLine,  // columns 1 to 4 and 7 to 10: the pin line and the label highlight
    Grey,     // columns 5 and 6: a solid grey fill
};
CellLook LookOf(int column);
Qt::Alignment AlignmentOf(int column);
bool IsBold(int column);

inline constexpr QRgb kGrey = 0xAAAAAA;
inline constexpr QRgb kPinLine = 0xDDDDDD;
// The pin line: across the cell, 3 pixels high, 6 below the cell's top.
QRect PinLineRect(int cellWidth);
// Where the highlight of a label textWidth pixels wide lies in a cell of that
// size: against the right edge in columns 1 to 4, the left in 7 to 10.
QRect HighlightRect(int column, int cellWidth, int cellHeight, int textWidth);

} // namespace PinFile

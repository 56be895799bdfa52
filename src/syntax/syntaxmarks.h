#pragma once
// Which colouring rule marks each character of one program line. Colouring
// and token analysis both start here, so they always agree on what a
// character is. A line is marked on its own: the same line marks the same
// wherever it stands, which lets an editor recolour only the lines that
// changed.

#include <QList>
#include <QString>
#include <QStringView>

namespace RegModule {

// The mark of one character: the rule statement (counted from 0 in its
// set's order) whose match painted it last, or kUnmarked; and the
// alternation bit of that match. The bit flips from one match to the next,
// so two neighbouring matches of one type stay two tokens.
struct SyntaxMark {
    static constexpr qint16 kUnmarked = -1;
    qint16 statement = kUnmarked;
    quint8 alternate = 0;

    friend bool operator==(const SyntaxMark&, const SyntaxMark&) = default;
};

// What the rules read for a line of display text: one character per display
// character, holding its board code (0..255) as a Latin-1 character, so match
// offsets are character positions. A character without a board code reads as
// "?". A glyph of a control code (shown inside strings and comments) reads as
// code 127, so it is neither white space nor a line end to the rules.
QString LineSubject(QStringView line);

// The marks of the characters of one line of display text (no line end in
// it) under the rules of board type `boardType`. Only matches whose marked
// group starts at a position from `first` to `last` (both counted from 0 in
// the line, `last` below 0 for the line's end) paint. Rules of the token
// type `ignoredType` are left out. A board type without rules leaves every
// character unmarked.
QList<SyntaxMark> MarkLine(int boardType, QStringView line, qsizetype first = 0, qsizetype last = -1,
                           int ignoredType = -1);

} // namespace RegModule

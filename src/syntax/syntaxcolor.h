#pragma once
// Syntax colours of program text: the runs of colour that the rules of a
// board type give to the characters of display text. Characters that no rule
// marks get no run and keep the colour the text already has.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringView>

namespace RegModule {

struct ColorRun {
    qsizetype start = 0;   // character position, counted from 0
    qsizetype length = 0;
    QColor color;

    friend bool operator==(const ColorRun&, const ColorRun&) = default;
};

// Whether the colours for a dark background apply: exactly when the text
// colour is white, the editor's text colour on its black background.
bool IsDarkBackground(const QColor& baseColour);

// The colour runs of one line of display text (no line end in it), with
// positions counted in the line.
QList<ColorRun> SyntaxColorLine(int type, QStringView line, const QColor& baseColour);

// The colour runs of display text under the rules of board type `type`,
// with positions counted in the text. A piece that a rule marks is coloured
// when its first character lies from `start` to `end` (both included; `end`
// below 0 stands for the end of the text). Each line is coloured on its own,
// so the runs never cross a line end. A board type without rules gives none.
QList<ColorRun> SyntaxColor(int type, QStringView text, const QColor& baseColour, qsizetype start = 0,
                            qsizetype end = -1);

} // namespace RegModule

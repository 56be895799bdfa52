#pragma once
// One syntax-colour rule: a regular expression, the colour that display
// colouring paints its matches with, the capture group that is meant (0 the
// whole match) and the token type that a match stands for. Token analysis
// ignores mColor and paints with FindColor(), the type's default colour, so
// that the type can be read back from the colour.
//
// The expression compiles, with the JIT, the first time colouring matches
// it, not when the rules are built at start-up; the two rules of one
// statement share the compiled form. It is matched against program text in
// its one-byte-per-board-code form read as Latin-1, so character positions
// are byte positions.

#include <QColor>
#include <QRegularExpression>

class MyRegStyle {
public:
    MyRegStyle(const QRegularExpression& pattern, const QColor& color, int type, int match);

    QColor FindColor() const;

    QColor mColor;
    QRegularExpression mPattern;
    int mMatch = 0;
    int mType = 0;
};

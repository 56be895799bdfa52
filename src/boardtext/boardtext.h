#pragma once
// Board text: a program as the board's characters, one 16-bit unit each.
//
// The low byte of a unit is the board code (0..255). The high byte says how the
// code is shown: 0 when it stands as itself, 1 when it stands as its display
// glyph (unit = code + 256, drawn by the board font at U+0100 + code):
//   - codes 32..127 always stand as themselves,
//   - codes 128..255 always as glyphs,
//   - codes 0..31 as themselves in code and as glyphs inside string literals
//     and comments,
//   - the line end is the single unit 10.
// Both forms of a code give the same byte on the board.
//
// Board text is kept apart from display text (QString, what editors show) and
// serial bytes (QByteArray, what travels to the board): the conversions in
// ijpkmodule.h move between the three.
//
// Board text read from a foreign UTF-16 file may hold any 16-bit unit; the
// conversions take the low byte of such a unit as its board code.

#include <QByteArray>
#include <QString>

class BoardText {
public:
    static constexpr char16_t kLineEnd = 10;
    static constexpr char16_t kGlyphOffset = 256;
    static constexpr char16_t kGlyphSpace = 32 + kGlyphOffset;

    BoardText() = default;
    explicit BoardText(QString units) : mUnits(std::move(units)) {}

    // The units, one QChar each (QChar::unicode() is the unit).
    const QString& units() const { return mUnits; }
    qsizetype size() const { return mUnits.size(); }
    bool isEmpty() const { return mUnits.isEmpty(); }
    char16_t unit(qsizetype index) const { return mUnits.at(index).unicode(); }

    // The file form the system saves: the mark FF FE, then every unit low byte first.
    QByteArray toFileBytes() const;
    // Reads the file form: a leading FF FE mark is skipped when present; an odd
    // last byte, which is no whole unit, is left out.
    static BoardText fromFileBytes(const QByteArray& bytes);

    friend bool operator==(const BoardText&, const BoardText&) = default;

private:
    QString mUnits;
};

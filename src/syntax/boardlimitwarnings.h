#pragma once
// What a conversion of the program (a renumbering, a number notation) tells
// of the board's limits it made the program pass: a line grown too long to
// be typed, or a program grown past the board's program memory. The board
// answers such a line "Too long", and past its memory "Out of memory",
// keeping the program cut short there.

#include <QString>
#include <QStringList>

namespace RegModule {

// The warnings about the program `after`, a conversion of the program
// `before` (both display text), on a board of `programArea` bytes of program
// memory; empty when the conversion made no line too long to be typed and
// the program no larger than the board holds. A line or a program that was
// past the limit already is not named again.
QStringList BoardLimitWarnings(const QString& before, const QString& after, int programArea);

} // namespace RegModule

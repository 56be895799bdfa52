#pragma once
// The board's memory as BASIC reaches it with POKE, #700 to #FFF, and its
// areas: the characters #E0 to #FF, the array, the variables, the screen and
// the program. Below #700 lie the built-in characters, which cannot be
// written; past #FFF the end mark of a full program, the keys, the line
// buffer and the I2C buffer, which the board keeps for itself. Machine code
// put into the board must lie wholly in this memory, and code that runs from
// its area into the next overwrites what that holds, as code put where the
// generated program keeps its own lines or variables changes that program
// while it runs. On the screen the board puts what it prints and echoes.

#include <QList>
#include <QString>

namespace BoardMemory {

inline constexpr qint64 kFirstAddress = 0x700;
inline constexpr qint64 kLastAddress = 0xFFF;
inline constexpr qint64 kProgramAddress = 0xC00;

// Memory a generated program uses itself while it runs, named as a message
// names it ("the loader's variable A"): code poked there changes the program
// under its own feet.
struct Use {
    qint64 first = 0;
    qint64 last = 0;
    QString what;
};

// The lines of a program that take storedBytes of the program area (none
// when it takes none), named lines, and the zero line number after them that
// ends the program, named endMark: the board stops reading the program there.
QList<Use> ProgramLines(qint64 storedBytes, const QString& lines, const QString& endMark);
// The variable letter, A to Z.
Use Variable(char letter, const QString& what);

// An address as the messages write it, in the board's hexadecimal: "#700".
QString AddressText(qint64 address);

// Why count bytes cannot be put from start: start outside the memory, or the
// last byte beyond its end. Empty when they can.
QString Refusal(qint64 start, qint64 count);

// A warning when count bytes from start run from the area start lies in into
// the next one, with the sizes; empty when they stay in their area.
QString Overrun(qint64 start, qint64 count);

// A warning when count bytes from start lie where the board writes by itself
// whatever a program or the user does (the screen), naming the area; empty
// when they do not.
QString BoardWrites(qint64 start, qint64 count);

// Why count bytes from start cannot be put there without overwriting one of
// uses, naming it and the area it lies in; empty when they miss every one.
QString Overwrites(qint64 start, qint64 count, const QList<Use>& uses);

} // namespace BoardMemory

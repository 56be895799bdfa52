#pragma once
// Where machine code can start. The board's processor runs Thumb code, whose
// instructions are halfwords: it runs nothing from an odd address. Code that
// reads where it lies is laid out for a start on a multiple of its
// alignment: a constant loaded relative to the program counter is read from
// the word boundary at or below it, and a word read through a copy of the
// program counter lies on a word boundary only where the code starts as it
// was laid out, so code started anywhere else reads the wrong words or
// faults. Both roads to the board ask here, and a refusal names what relies
// on the alignment and offers only starts from which the same code is put in.

#include <QList>
#include <QString>

namespace CodeStart {

// What any code needs: an even start.
inline constexpr qint64 kInstructionAlignment = 2;
// What a word needs: a multiple of 4.
inline constexpr qint64 kWordAlignment = 4;

// The starts nearest to start, the one below it and the one above it, from
// which count bytes lie wholly in the board's memory and the first byte lies
// remainder bytes past a multiple of alignment; fewer where the memory has
// no such start.
QList<qint64> NearestStarts(qint64 start, qint64 count, qint64 alignment, qint64 remainder = 0);

// Starts as a message offers them: "#700 or #704".
QString Choices(const QList<qint64>& starts);

// Why count bytes of code laid out for a start on a multiple of alignment
// bytes cannot run from start, a place in the board's memory where they
// fit, with the nearest starts where they can; empty when they can.
// reliance says what in the code relies on an alignment above 2 ("usr loads
// relative to the program counter (ldr r0, [pc, #0])").
QString Refusal(qint64 start, qint64 count, qint64 alignment, const QString& reliance = QString());

// Why count bytes of code laid out for alignment cannot be put from start:
// outside the board's memory (BoardMemory::Refusal) or, when they fit, not
// runnable from there (Refusal). Empty when they can.
QString PlacementRefusal(qint64 start, qint64 count, qint64 alignment, const QString& reliance = QString());

} // namespace CodeStart

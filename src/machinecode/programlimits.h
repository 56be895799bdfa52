#pragma once
// What of a generated BASIC program the board cannot take when its lines are
// typed into it: lines longer than the board takes (200 characters), line
// numbers outside 1 to 32767 (read as the board reads them, a number written
// larger counted outside even where its low 16 bits name a line), and a
// program larger than the board's 1024 bytes of program memory.

#include <QString>
#include <QStringList>

namespace ProgramLimits {

// One message for each limit the program (lines "number text", separated
// by CR LF, CR or LF) goes beyond, naming the first line it concerns and the
// sizes; empty when the board takes the whole program.
QStringList Check(const QString& program);

// The bytes the program's lines take in the board's program memory once
// they are typed into it, each tab the two blanks the board types for it.
qint64 StoredBytes(const QString& program);

// The messages of Check, each after what (the program's name) and ": ", and
// followed by lineEnd, as a conversion's report shows them.
QString Report(const QString& what, const QString& program, const QString& lineEnd);

} // namespace ProgramLimits

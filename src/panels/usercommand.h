#pragma once
// The user commands behind the command panels' USER buttons, one line each,
// written in parts joined by "+":
//   "text"   the text between the double quotes
//   &hXX     one byte of that hexadecimal value ("&h" in either case; the
//            digits up to the first other character; no digit gives 0, and
//            of a value above FF only the lowest byte counts)
//   other    the part as it stands, blanks included
// A "+" is never sent, not even between double quotes. Text becomes the
// board's codes as typed text does; a value is the board byte itself, so
// &hA1 sends the board's code 161, not a character standing for it.

#include <QByteArray>
#include <QString>

namespace UserCommand {

// The board bytes the user command stands for; empty for an empty command.
QByteArray Bytes(const QString& command);

// The first code of the command's text (not of its &h values, which are
// keys the user chose) that the board's line editor acts on instead of
// keeping it in the line typed (TypedCodes); -1 when there is none.
int FirstUntypableCode(const QString& command);

// The command's text without its values: what it types as characters.
QString Text(const QString& command);

// Whether the command types a command line: text of its own and a line end
// (code 10 or 13), which enters the whole line under the board's cursor, so
// the line must be empty first. A command of values alone is keys (an
// arrow, a key macro entering the line the cursor is on) and goes where the
// cursor stands.
bool TypesCommandLine(const QString& command);

} // namespace UserCommand

#pragma once
// What the line edit menu and a click below the listing do to a program's
// hex pane: modify, insert, delete, delete the empty (zero) records, delete
// all, or append a record before the end record. Jumps (GOTO, GOIF) keep
// going to the same commands when commands are inserted or deleted before
// them. A program never grows beyond 63 commands.

#include <QString>
#include <QStringList>

#include <optional>

namespace QuestLineEdit {

// The line edit menu's rows (QModifyWin), by index.
enum Command { kModify = 0, kInsert = 1, kDelete = 2, kDeleteEmptyLines = 3, kDeleteAll = 4, kCopy = 5 };

// Whether a picker's result is a whole record: exactly 16 hex digits.
bool IsRecord(const QString& text);
// The commands of a hex pane's text (an empty pane is an empty program):
// its records up to the first end record.
QStringList Commands(const QString& hexPane);
// The hex pane's text of commands: the records, then end records up to 1024 digits.
QString PaneText(const QStringList& commands);

// The hex pane after command on listing line (0-based, the command's index)
// with record for modify and insert. Nothing (the user told why) when the
// program would grow beyond 63 commands; copy changes nothing.
std::optional<QString> Apply(const QString& hexPane, int line, int command, const QString& record = QString());
// The hex pane with record added after the last command.
std::optional<QString> Append(const QString& hexPane, const QString& record);

// The number of command lines of a readable listing: its lines, a last
// empty one dropped, less the empty line after the commands. A click on a
// line from 0 to this count less one is a click on a command.
int CommandLines(const QString& listing);

} // namespace QuestLineEdit

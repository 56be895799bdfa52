#pragma once
// What brings the board's BASIC console to an empty line at its prompt
// before the program types a command or a program of its own there. The
// board enters the whole line under its cursor at a line end, and types at
// its cursor in insert mode: keys the user left on the line (or a line a
// lost connection cut) would otherwise be entered ahead of what is typed, or
// joined to it ("5" left, then "10 PRINT 1" typed, stores line 510; "20"
// left, then the break's line end, deletes line 20).
//
// The line delete (code 24) takes the whole line under the cursor off the
// screen, its wrapped rows included, and leaves the cursor at its start; on
// an empty line it changes nothing. ESC stops a running program and is
// ignored at the prompt. Code 20 (page down) only moves the cursor to the
// start of the last row, which may hold a program's output or the rest of a
// line: that row's line is deleted too before anything is typed there.

#include <QByteArray>

namespace BoardBreak {

inline constexpr char kLineDelete = 24;
// Stops a running program (and INPUT); ignored at the prompt.
inline const QByteArray kEscape(1, '\x1b');

// Deletes the line at the cursor, stops what runs, and leaves the cursor on
// the empty start of the last row.
inline const QByteArray kBreak("\x18\x1b\x14\x18", 4);

// The same, entering an empty line after the stop and after the move, so
// that the board answers on a row of its own: its parts, sent apart where a
// pause or a step of the screen monitor comes between them.
inline const QByteArray kBreakStop("\x18\x1b\n", 3);
inline const QByteArray kBreakToLastRow("\x14\x18\n", 3);
inline const QByteArray kBreakLines = kBreakStop + kBreakToLastRow;

// Whether the console of a board type (1 IchigoJam BASIC, 2 IchigoLatte,
// 3 IchigonQuest, 0 not chosen) is the board's screen editor, with its
// cursor keys and the line delete: the BASIC consoles are; IchigoLatte's
// shell is not known to have either, so only Backspaces clear its line.
constexpr bool HasScreenEditor(int boardType)
{
    return boardType != 2;
}

} // namespace BoardBreak

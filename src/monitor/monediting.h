#pragma once
// The board's screen-editing operations on the monitor's grid: delete,
// backspace, clear, open a space, insert, split a line and the scrolls.
// Each works on the cursor row or the visible grid, writes vacated cells as
// empty (0) and moves the cursor column never; only ScrollVram moves the
// cursor row. The grid marks what they write for redraw.

#include <QtGlobal>

class MonVram;

namespace MonEditing {

// Removes the cell left of the cursor; the rest of the row closes up and the
// last column empties. Nothing happens in column 0.
void BackspaceVram(MonVram& vram);

// Removes the cell under the cursor; the rest of the row closes up.
void DeleteVram(MonVram& vram);

// Empties the cursor row.
void DeleteLine(MonVram& vram);

// Empties from the cursor to the end of the screen.
void DeleteAfter(MonVram& vram);

// Opens a space at the cursor; the code pushed out of the last column moves
// to the first spare column, out of sight.
void ShiftSpace(MonVram& vram);

// Inserts code at the cursor. A full row carries its last code to the front
// of the next row; a row that has just become full opens an empty row below.
void InsertChar(MonVram& vram, quint8 code);

// Splits the cursor row at the cursor: the rows below move down one, and the
// part from the cursor on starts the row below.
void ShiftEnter(MonVram& vram);

// Scrolls the visible grid up one row and brings a cursor that ran past the
// last row back onto it. Nothing changes on a screen that does not scroll,
// where the cursor may so stay in a spare row.
void ScrollVram(MonVram& vram);

// Slides the whole visible grid one cell left (n = 28), right (29), up (30)
// or down (31); any other n does nothing. Nothing on a screen that does not
// scroll.
void ScrollView(MonVram& vram, int n);

} // namespace MonEditing

#pragma once
// The board's screen operations on the monitor's grid, done as the board
// does them. The board keeps a line of text that runs past the last column
// on in the next row, so what works on text (backspace, delete, the start
// and the end of the text, erasing, inserting, splitting) walks the cells in
// reading order, row after row, to the first empty cell; clearing and
// scrolling work on whole rows. The cursor keys keep to the text only for a
// key the board takes in its insert mode. The grid marks what they write for
// redraw.

#include <QtGlobal>

class MonVram;

namespace MonEditing {

// The cursor to the start of the next row; past the last row the screen
// scrolls up and the cursor stays on the last row, or, on a screen that
// does not scroll, runs on into the spare rows.
void NewLine(MonVram& vram);

// Code 10: the cursor to the start of the row after the text it is in, which
// may run on over the rows below; on the last row, with the text running on
// past it, the screen scrolls up twice.
void LineEnd(MonVram& vram);

// Code 8: the cursor one cell back (from column 0 to the last column of the
// row above only where the text runs on from there; else nothing), then the
// text closes up over the cell under it.
void BackspaceVram(MonVram& vram);

// Code 127: the text closes up over the cell under the cursor.
void DeleteVram(MonVram& vram);

// Code 24: erases the text the cursor stands in or right after, over all the
// rows it runs over, and puts the cursor where the text began.
void DeleteLine(MonVram& vram);

// Code 12: empties from the cursor to the end of the screen.
void DeleteAfter(MonVram& vram);

// Code 18: the cursor to the start of the text it stands in or right after.
void TextStart(MonVram& vram);

// Code 23: the cursor to the first empty cell from it on, or to the screen's
// last cell.
void TextEnd(MonVram& vram);

// A character the board takes in its insert mode: the text from the cursor
// moves on by one cell, over the rows it runs over, and the code goes in at
// the cursor, which moves on. Text that fills the screen to its end scrolls
// it up first; text that grows into the row below opens an empty row there,
// so that it does not run into that row's text.
void InsertChar(MonVram& vram, quint8 code);

// Code 14: a space inserted at the cursor, which stays on it.
void ShiftSpace(MonVram& vram);

// Code 16: splits the text at the cursor: the part from the cursor on starts
// the next row, the rows below moving down to make room, and the cursor
// goes to its start. When the last row is in use, the rows up to the cursor
// move up instead and the part from the cursor starts the cursor's row.
void ShiftEnter(MonVram& vram);

// Codes 28 to 31. Left from column 0 goes to the last column of the row
// above; right from the last column to the next row, never past the
// screen's last cell; up and down keep the column, not past the first or the
// last row. Kept to the text (a key taken in insert mode), left goes up only
// where the text runs on from the row above, right stops on an empty cell,
// and up or down landing on an empty cell go back to the end of the row's
// text.
void CursorLeft(MonVram& vram, bool keepToText);
void CursorRight(MonVram& vram, bool keepToText);
void CursorUp(MonVram& vram, bool keepToText);
void CursorDown(MonVram& vram, bool keepToText);

// Scrolls the visible grid up one row and brings a cursor that ran past the
// last row back onto it. Nothing changes on a screen that does not scroll,
// where the cursor may so stay in a spare row.
void ScrollVram(MonVram& vram);

// Slides the whole visible grid one cell left (n = 28 or 3), right (29 or
// 1), up (30 or 0) or down (31 or 2); any other n does nothing. Nothing on
// a screen that does not scroll.
void ScrollView(MonVram& vram, int n);

} // namespace MonEditing

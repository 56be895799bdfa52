#pragma once
// The screen monitor's character interpreter: applies the bytes the board
// shows (sent with local echo, or received) to the grid, one board code per
// byte: characters at the cursor, the board's control codes as cursor moves,
// deletions, insertions, clears and scrolls, as the board's own screen takes
// them. It also keeps what decides how a character lands and how the cursor
// keys move: insert mode and whether the chunk is the echo of a key typed at
// the board. The board inserts and keeps the cursor to its text only for a
// key typed in insert mode; its own output, a typed command's or a
// program's alike, writes over the cells and moves the cursor freely.

#include <QByteArray>

class MonVram;

class MonInterpreter {
public:
    // Interprets one chunk of serial bytes, any values, in one pass. A cursor
    // position sequence cut off at the chunk's end is held back and completed
    // by the next chunk. Ends by forgetting the typed-key mark.
    void MakeVramPic(MonVram& vram, const QByteArray& chunk);

    // Insert mode: a typed character goes in at the cursor instead of over it.
    bool Insert() const { return mInsert; }
    void SetInsert(bool on) { mInsert = on; }
    void DoINS() { mInsert = !mInsert; }

    // The next chunk is the echo of a key typed at the board (in the monitor
    // window or the terminal).
    bool KeyDw() const { return mKeyDw; }
    void SetKeyDw(bool on) { mKeyDw = on; }

private:
    // Whether the codes come as a key typed in insert mode: a character goes
    // in at the cursor and the cursor keys keep to the text.
    bool KeepsToText() const { return mInsert && mKeyDw; }
    void Character(MonVram& vram, quint8 code);
    // Codes 28 to 31.
    void Left(MonVram& vram) const;
    void Right(MonVram& vram) const;
    void UpOrDown(MonVram& vram, int row) const;
    // A code while the cursor is above the screen, where the board shows
    // nothing; the "OK" line the board answers with when the command has
    // ended brings the cursor back.
    void Hidden(MonVram& vram, quint8 code);
    // Moves the cursor on past written cells of its row, wrapping after the
    // last column.
    static void AdvanceCursor(MonVram& vram, int written);
    // Code 10: the cursor to the start of the row after the line it is on.
    static void LineEnd(MonVram& vram);
    // Code 16: the cursor row split at the cursor, the cursor at the start of
    // the row that takes the part from the cursor on.
    static void SplitLine(MonVram& vram);
    static void NextRow(MonVram& vram);

    QByteArray mRemain;
    // The line printed so far while the cursor is above the screen, its
    // first bytes only: enough to tell the board's "OK" line.
    QByteArray mHiddenLine;
    bool mInsert = false;
    bool mKeyDw = false;
};

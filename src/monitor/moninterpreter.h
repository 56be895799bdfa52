#pragma once
// The screen monitor's character interpreter: applies the bytes the board
// shows (sent with local echo, or received) to the grid, one board code per
// byte: characters at the cursor, the board's control codes as cursor moves,
// deletions, insertions, clears and scrolls, as the board's own screen takes
// them. It also keeps the modes that decide how a typed character lands and
// how the cursor keys move: insert mode, direct mode (the board at its
// prompt) and whether the chunk is the echo of a key typed at the board.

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

    // Direct mode: the board waits at its prompt (false while a program runs).
    bool Cursor() const { return mCursor; }
    void SetCursor(bool on) { mCursor = on; }

    // The next chunk is the echo of a key typed at the board (in the monitor
    // window or the terminal).
    bool KeyDw() const { return mKeyDw; }
    void SetKeyDw(bool on) { mKeyDw = on; }

private:
    void Character(MonVram& vram, quint8 code);
    // Moves the cursor on past written cells of its row, wrapping after the
    // last column.
    static void AdvanceCursor(MonVram& vram, int written);
    // Code 10: the cursor to the start of the row after the line it is on.
    static void LineEnd(MonVram& vram);
    // Code 16: the cursor row split at the cursor, the cursor at the start of
    // the row that takes the part from the cursor on.
    static void SplitLine(MonVram& vram);
    static void NextRow(MonVram& vram);
    static void WalkLeftOverEmpty(MonVram& vram);

    QByteArray mRemain;
    bool mInsert = false;
    bool mCursor = true;
    bool mKeyDw = false;
};

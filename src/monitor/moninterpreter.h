#pragma once
// The screen monitor's character interpreter: applies the bytes the board
// shows to the grid, one board code per byte, as the board's own screen
// takes them: characters at the cursor, the board's control codes as cursor
// moves, deletions, insertions, clears and scrolls. The board draws its echo
// of what it is typed as typed keys, in its insert mode and with the cursor
// keys kept to the text, and its own output, a command's or a program's, over
// the cells with the cursor moving freely; the interpreter tells the two
// apart by what was sent to the board (MonEcho). It also follows the board
// while a program has put the cursor above the screen, where the board shows
// nothing until the command ends and its last message (BoardMessages) shows on
// row 0, unless what follows shows the message was a program's (MonEnding).

#include "monitor/monecho.h"
#include "monitor/monending.h"
#include "monitor/monvram.h"

#include <QByteArray>
#include <QList>

class MonInterpreter {
public:
    // Interprets one chunk of the board's output, any byte values, in one
    // pass; the board's echo of what it was sent is drawn as typed keys. A
    // cursor-position sequence cut off at the chunk's end is held back and
    // completed by the next chunk.
    void MakeVramPic(MonVram& vram, const QByteArray& chunk);
    // The terminal's local echo of what it sends: drawn as typed keys.
    void DrawEcho(MonVram& vram, const QByteArray& chunk);
    // Bytes that went to the board, whose echo its output may bring.
    void Sent(const QByteArray& bytes) { mEcho.Sent(bytes); }
    // The screen was emptied or resized: a message shown as the board's end
    // of a command is no longer taken back.
    void ScreenReset() { mEnding.Settle(); }

    // Insert mode, as the board's insert key switches it: a typed character
    // goes in at the cursor instead of over it.
    bool Insert() const { return mInsert; }
    void SetInsert(bool on) { mInsert = on; }
    void DoINS() { mInsert = !mInsert; }

private:
    // What a byte is: the board's own output, its echo of what it was sent,
    // or the terminal's local echo.
    enum class Source : quint8 { Output, BoardEcho, LocalEcho };

    void Interpret(MonVram& vram, const QByteArray& chunk, bool localEcho);
    // One code, the echo of a typed key or not; false when it is a
    // cursor-position sequence cut off at the text's end.
    bool Code(MonVram& vram, const QByteArray& text, bool echo, qsizetype& i);
    void Character(MonVram& vram, quint8 code, bool echo);
    // Whether a key taken as typed keeps to the text: in insert mode.
    bool KeepsToText(bool echo) const { return echo && mInsert; }
    // Moves the cursor on past written cells of its row, wrapping after the
    // last column.
    static void AdvanceCursor(MonVram& vram, int written);

    // A code while the cursor is above the screen, where the board shows
    // nothing; a line that ends the command shows on row 0.
    void Hidden(MonVram& vram, quint8 code);
    // A code printed above the screen, in the line kept to tell a message.
    void KeepHidden(char code);
    // The message shown on row 0 was a program's: the grid as it was, what
    // came after the message kept as printed above the screen.
    void TakeBackEnding(MonVram& vram);

    MonEcho mEcho;
    QByteArray mRemain;
    QList<Source> mRemainSources;
    // The end of the line printed so far while the cursor is above the
    // screen, as much as tells a message that ends the command.
    QByteArray mHiddenLine;
    MonEnding mEnding;
    bool mInsert = false;
};

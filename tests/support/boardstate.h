#pragma once
// What the simulated board holds besides its place in a program: the program
// and slots, the memory PEEK reads, its screen and what it has printed; and
// the statements that change only these. The memory is laid out as the board's:
// the characters from 0, the array and the variables from #800, the program's
// lines from #C00 (as they stand when a statement starts: POKE does not
// change them) and the typed command in the line buffer at #1082.

#include "boardlinereader.h"
#include "terminal/boardscreen.h"
#include "boardstorage.h"

#include <QByteArray>
#include <QMap>

#include <functional>
#include <optional>
#include <utility>

class BoardState {
public:
    enum class Outcome {
        Done,
        ProgramReplaced,  // NEW or LOAD: a program that was running is gone
    };

    static constexpr int kScreenAddress = 0x900;
    static constexpr int kProgramAddress = 0xC00;
    static constexpr int kLineBufferAddress = 0x1082;

    BoardState(int boardSlots, bool eepromSlots);

    // Runs the statement at the reader: PRINT, LET, POKE, CLV, REM, NEW,
    // LIST, FILES, SAVE, LOAD, CLS, LC and LOCATE (which move the screen's
    // cursor and print nothing: the board's console sends no screen codes),
    // and the other screen and port statements, which are checked and change
    // nothing here. Errors, an unknown statement's "Syntax error" among
    // them, go to the reader.
    Outcome execute(BoardLineReader& reader);
    // What an expression reads in a line that stands at textAddress; valid
    // while this state lives and the program does not change.
    BoardLineReader::Machine machine(int textAddress);
    // A typed command, into the line buffer.
    void setCommand(const QByteArray& line);
    // Where INKEY() takes the keys typed while a program runs: the next one,
    // 256 for a key of code 0, or 0 when none waits.
    void setKeySource(std::function<int()> inkey) { mInkey = std::move(inkey); }

    BoardStorage& storage() { return mStorage; }
    const BoardStorage& storage() const { return mStorage; }
    BoardScreen& screen() { return mScreen; }
    const BoardScreen& screen() const { return mScreen; }
    // A variable by its place (BoardLineReader::variable).
    qint16 variable(int place) const;
    void setVariable(int place, qint16 value);
    // The character patterns, 8 bytes per code, that PEEK reads from address 0.
    QByteArray characterPatterns() const;

    // What the board prints goes to the PC and onto its screen.
    void print(const QByteArray& text);
    QByteArray takeOutput() { return std::exchange(mOutput, {}); }

private:
    std::optional<Outcome> executeStorage(BoardLineReader& reader);
    void printItems(BoardLineReader& reader);
    void locate(BoardLineReader& reader);
    bool quietStatement(BoardLineReader& reader);

    BoardStorage mStorage;
    QByteArray mMemory;
    QMap<int, QByteArray> mLinesInMemory;  // the program as the memory holds it
    BoardScreen mScreen;
    QByteArray mOutput;
    std::function<int()> mInkey;
};

#pragma once
// What the simulated board holds besides its place in a program: the program
// and slots, the variables A to Z, the memory PEEK reads and what it has
// printed; and the statements that change only these.

#include "boardlinereader.h"
#include "boardstorage.h"

#include <QByteArray>

#include <optional>
#include <utility>

class BoardState {
public:
    enum class Outcome {
        Done,
        ProgramReplaced,  // NEW or LOAD: a program that was running is gone
    };

    BoardState(int boardSlots, bool eepromSlots);

    // Runs the statement at the reader: PRINT, LET, POKE, CLV, REM, NEW,
    // LIST, FILES, SAVE, LOAD and the screen and port statements, which are
    // checked and change nothing here. Errors, an unknown statement's
    // "Syntax error" among them, go to the reader.
    Outcome execute(BoardLineReader& reader);
    // What an expression reads; valid while this state lives and the program
    // does not change.
    BoardLineReader::Machine machine() const;

    BoardStorage& storage() { return mStorage; }
    const BoardStorage& storage() const { return mStorage; }
    BoardLineReader::Variables& variables() { return mVariables; }
    // The character patterns, 8 bytes per code, that PEEK reads from address 0.
    QByteArray characterPatterns() const;

    void print(const QByteArray& text) { mOutput += text; }
    QByteArray takeOutput() { return std::exchange(mOutput, {}); }

private:
    std::optional<Outcome> executeStorage(BoardLineReader& reader);
    void printItems(BoardLineReader& reader);
    bool quietStatement(BoardLineReader& reader);

    BoardStorage mStorage;
    BoardLineReader::Variables mVariables{};
    QByteArray mMemory;
    QByteArray mOutput;
};

#pragma once
// Named programs as the board's own firmware keeps them, with what its own
// LOAD and FREE() said of each (tests/fixtures/boardcases, made from the
// board's firmware by tools/make_board_cases.py): machine code POKEd into a
// line and the program then edited on the board, a slot the board's LOAD
// refuses (a line number POKEd twice or out of order among them), tabs typed
// into strings and comments, line numbers typed alone, a line typed without
// a number.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct BoardCase {
    QString name;
    QByteArray typed;  // the lines typed into the board, each ending in LF (empty for a given file)
    QByteArray file;   // the file the board's SAVE wrote, or the file given to its LOAD
    bool loaded = false;  // the board's LOAD took the program
    int loadedBytes = 0;  // the bytes LOAD said it loaded
    int free = 0;         // FREE() after that LOAD
};

// Every case's name, in the order the board made them.
QStringList BoardCaseNames();
// The case of that name; a case without a name when there is none.
BoardCase BoardCaseNamed(const QString& name);

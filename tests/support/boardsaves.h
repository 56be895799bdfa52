#pragma once
// Program files the board's own SAVE wrote, with what its own LOAD said of
// each: random programs of every length the board saves, machine code and
// code 0 in REMs and strings among them, and some whose line numbers were
// put out of order (tests/fixtures/boardsaves, made from the board's
// firmware by tools/make_board_saves.py).

#include <QByteArray>
#include <QList>

struct BoardSave {
    QByteArray file;        // as the board's SAVE wrote it
    bool loaded = false;    // the board's LOAD took the program
    qsizetype loadedBytes = 0;  // the bytes LOAD said it loaded
};

// Every save, in the order the board made them; empty when the fixture
// cannot be read.
QList<BoardSave> BoardSaves();

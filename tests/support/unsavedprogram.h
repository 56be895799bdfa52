#pragma once
// A board as the user may leave it before a fetch: a slot holds a saved
// program, and the board's memory another one, typed on the board's own
// keyboard and never saved.

#include "boardsim.h"

#include <QByteArray>
#include <QtTest>

namespace UnsavedProgram {

// The two programs as the board lists them.
inline const QByteArray kSaved = QByteArrayLiteral("10 PRINT \"SAVED\"\n");
inline const QByteArray kTyped = QByteArrayLiteral("10 PRINT \"TYPED\"\n");

// Types kSaved, SAVE into slot and kTyped on the board's keyboard; true once
// the board holds kTyped.
inline bool Leave(BoardSim& board, int slot, int timeoutMs)
{
    board.typeOnBoardKeyboard("NEW\n" + kSaved + "SAVE" + QByteArray::number(slot) + "\nNEW\n" + kTyped);
    return QTest::qWaitFor([&board] { return board.programText() == kTyped; }, timeoutMs);
}

} // namespace UnsavedProgram

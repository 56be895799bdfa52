#pragma once
// A board as the user may leave it before a fetch: a slot holds a saved
// program, and the board's memory another one, typed on the board's own
// keyboard and never saved.

#include "boardsim.h"
#include "services/messageservice.h"

#include <QByteArray>
#include <QString>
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

// The rows of a test of the question before a fetch: Return and Esc answer
// Cancel, which keeps the board's program; OK fetches the slot.
inline void AddFetchRows()
{
    QTest::addColumn<bool>("fetch");
    QTest::newRow("Return or Esc keeps the board's program") << false;
    QTest::newRow("OK fetches the slot") << true;
}

// Checks the question asked before a fetch of slot: it names the slot, says
// that the board's program is replaced and lost unless saved, and keeps it
// by default. The caller returns when it failed (QTest::currentTestFailed).
inline void VerifyFetchQuestion(const MessageRequest& question, int slot)
{
    QCOMPARE(question.message, QStringLiteral("Do you want to import the list number %1 from IchigoJam ?").arg(slot));
    QCOMPARE(question.explanation, QStringLiteral("The program in the board's memory is replaced by the program of "
                                                  "list number %1. A program typed on the board and not saved is lost.")
                                       .arg(slot));
    QCOMPARE(question.cancelCaption, QStringLiteral("Cancel"));
    QVERIFY(question.destructive);  // Cancel is the default: Return, like Esc, answers it
}

} // namespace UnsavedProgram

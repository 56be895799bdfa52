#pragma once
// The pieces of the terminal's per-character sends, built without sending:
// text typed as the board's console takes it, board bytes typed one by one,
// bytes sent hidden, and the steps a command takes between its sends. A list
// of them queued at once (the terminal's SendPieces) is one command, which no
// other queued send can split.

#include "app/sendpiece.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace CommandPieces {

// Text character by character: each character's board codes with its echo,
// pauseMs after each; a character with no board code is left out. Every line
// end (CR LF, CR or LF) is one LF, which the send path makes the send line end.
// A line holding a character of code 10 or 13 (RbtModule::FirstLineEndInLine)
// is left out whole with its line end, never cut where that code stands;
// senders that can tell the user refuse such text before.
QList<SendPiece> Typed(const QString& text, int pauseMs);

// Board bytes one by one, each with its echo, pauseMs after each; line ends
// as for Typed, so CR LF goes as one line end. The bytes no longer tell a
// code 10 or 13 inside a line from a line end: a sender of a program refuses
// such a line before (RbtModule::FirstUntypableLine on its display text).
QList<SendPiece> TypedBytes(const QByteArray& bytes, int pauseMs);

// Bytes one by one without echo, pauseMs after each; line ends as for Typed.
QList<SendPiece> Hidden(const QByteArray& bytes, int pauseMs);

// The board's line made empty for what is typed next, line (counted from 1)
// of a text (BoardStep::EmptyLine).
SendPiece EmptyLine(int boardType, qsizetype line = 1);
// After a break that stops what the board runs (BoardStep::Stopped).
SendPiece Stopped();
// The break (BoardBreak::kBreak) hidden, pauseMs after each byte, and the
// wait until the board has stopped what it ran: a board that stops a
// program drops the keys it was sent meanwhile.
QList<SendPiece> BreakIn(int pauseMs);

// Told of each line's wait for the board (BoardStep::waits).
using WaitNotice = std::function<void(bool waiting, qsizetype line)>;

// The lines (board bytes, without their line ends) typed by typeLine (given
// a line's index, it types the line and its line end, which the last line of
// a text may lack) each on an empty line of the board of boardType,
// worked out when its turn comes (BoardStep::EmptyLine): after a program
// line the board stored nothing needs emptying, after a command the board
// has first to finish it. lineNumbers, when given, are the lines' numbers in
// the text they come from (blank lines left out of it); else 1, 2, ...
QList<SendPiece> OnEmptyLines(const QList<QByteArray>& lines, int boardType,
                              const std::function<QList<SendPiece>(qsizetype index)>& typeLine,
                              const QList<qsizetype>& lineNumbers = {}, const WaitNotice& waits = {});
// Typed, TypedBytes and Hidden so, line by line.
QList<SendPiece> TypedOnEmptyLines(const QString& text, int pauseMs, int boardType);
QList<SendPiece> TypedBytesOnEmptyLines(const QByteArray& bytes, int pauseMs, int boardType);
QList<SendPiece> HiddenOnEmptyLines(const QByteArray& bytes, int pauseMs, int boardType);

// A step with no bytes: the action (none for a pause alone), then pauseMs.
SendPiece Step(std::function<void()> action, int pauseMs);

// Runs the steps' actions alone, in order, when nothing can be sent: what a
// command changes besides the board (the monitor's mode) still changes.
void RunActions(const QList<SendPiece>& pieces);

} // namespace CommandPieces

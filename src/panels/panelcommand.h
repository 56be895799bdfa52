#pragma once
// What one press of a command panel's caption button sends, as the pieces of
// one command (CommandPieces): on IchigoJam BASIC first the break sequence
// (BoardBreak::kBreak, each byte alone and followed by its pause) and the
// wait until the board has stopped; the step that empties the board's line;
// then, while the screen monitor is open, the monitor told that the board
// stops and, for a run button, that it runs, each followed by its pause; one
// more pause; then the caption typed with a line end. A turn of the board,
// a second press waits for the first (and for the board to finish what the
// first typed), and the monitor is told at its turn, never ahead of a
// command still being typed.

#include "app/sendpiece.h"
#include "boardtext/boardbreak.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace PanelCommand {

inline constexpr int kBreakPauseMs = 20;    // after each byte of the break
inline constexpr int kMonitorPauseMs = 20;  // after the monitor is told the board stops
inline constexpr int kCommandPauseMs = 20;  // before the caption is typed
inline constexpr int kTypePauseMs = 10;     // after each typed character

// The monitor's side of a command: stop and run are called at their turn;
// stop not set means the monitor is closed (and so no pause for it), run not
// set that the command starts no program.
struct MonitorSteps {
    std::function<void()> stop;
    std::function<void()> run;
};

// The caption typed as a command line on an empty line of the board of
// boardType, after the break when breakFirst.
QList<SendPiece> Caption(const QString& caption, bool breakFirst, int boardType, const MonitorSteps& monitor);

} // namespace PanelCommand

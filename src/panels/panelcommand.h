#pragma once
// What one press of a command panel's caption button sends, as the pieces of
// one command (CommandPieces): on IchigoJam BASIC first the break sequence
// (BoardBreak::kBreak, each byte alone and followed by its pause), on the
// other boards the step that empties the board's line, then, while the screen
// monitor is open, the monitor told that the board stops and, for a run
// button, that it runs, each followed by its pause; one more pause; then the
// caption typed with a line end. Queued at once, a second press waits for the
// first, and the monitor is told at its turn, never ahead of a command still
// being typed.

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

// emptyLine: the terminal's step that empties the board's line
// (TerminalLink::EmptyLineStep), taken where no break goes first.
QList<SendPiece> Caption(const QString& caption, bool breakFirst, const SendPiece& emptyLine,
                         const MonitorSteps& monitor);

} // namespace PanelCommand

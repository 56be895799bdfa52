/*
 * Builds the pieces of one button press by appending them in sending order; the monitor's
 * callbacks are not called here, only packed into steps.
 */
#include "panels/panelcommand.h"

#include "app/commandpieces.h"

namespace PanelCommand {

QList<SendPiece> Caption(const QString& caption, bool breakFirst, int boardType, const MonitorSteps& monitor)
{
    QList<SendPiece> pieces;
    if (breakFirst)
        pieces += CommandPieces::BreakIn(kBreakPauseMs);
    pieces += CommandPieces::EmptyLine(boardType);
    if (monitor.stop) {
        pieces += CommandPieces::Step(monitor.stop, kMonitorPauseMs);
        pieces += CommandPieces::Step(monitor.run, kCommandPauseMs);
    } else {
        // With no callback the step still carries the pause before the caption.
        pieces += CommandPieces::Step({}, kCommandPauseMs);
    }
    pieces += CommandPieces::Typed(caption + u'\n', kTypePauseMs);
    return pieces;
}

} // namespace PanelCommand

/*
 * Decides which outputs get a piece and rewrites its line ends; both functions depend on their
 * arguments alone and change no state.
 */
#include "terminal/sendrules.h"

namespace SendRules {

SendTargets TargetsFor(SendRoute route, const SendConditions& conditions)
{
    SendTargets targets;
    targets.monitor = conditions.monitorOpen && conditions.localEcho;
    targets.datagram = conditions.datagramConnected;
    switch (route) {
    case SendRoute::SerialOnly:
        targets.serial = conditions.serialOpen;
        break;
    case SendRoute::EmulatorOnly:
        targets.emulator = conditions.emulatorMode;
        break;
    // In emulator mode the port gets nothing even when it is open, so these routes never send a
    // piece to both.
    case SendRoute::Default:
    case SendRoute::Raw:
        targets.emulator = conditions.emulatorMode;
        targets.serial = !conditions.emulatorMode && conditions.serialOpen;
        break;
    }
    return targets;
}

QByteArray ReplaceLineEnds(const QByteArray& bytes, const QByteArray& lineEnd)
{
    QByteArray result;
    result.reserve(bytes.size() + bytes.size() / 8 * lineEnd.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char b = bytes[i];
        if (b == '\r' || b == '\n') {
            result.append(lineEnd);
            // Skipping the LF makes CR LF one end: with LF as lineEnd, "A\r\nB" gives "A\nB",
            // while LF CR still counts as two.
            if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            result.append(b);
        }
    }
    return result;
}

} // namespace SendRules

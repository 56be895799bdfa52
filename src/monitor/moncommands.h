#pragma once
// What the screen monitor's own buttons send to the board, and which keys
// typed in the monitor window go twice.

#include <QByteArray>

namespace MonCommands {

// The refresh: ESC, then, once the board has stopped what it ran (it drops
// the keys it holds when a program stops), home, four cursor-lefts and clear
// to the end of the screen; the board's screen empties as the monitor's does.
inline const QByteArray kRefreshStop("\x1b", 1);
inline const QByteArray kRefreshClear("\x13\x1c\x1c\x1c\x1c\x0c", 6);
inline const QByteArray kEscape("\x1b", 1);
// The board's insert key: switches its insert mode.
inline const QByteArray kInsert("\x11", 1);

// The pause between the two sends of a key that goes twice.
inline constexpr int kRepeatPauseMs = 50;

// Whether a typed key, as the board codes it is sent as, goes twice: in
// button mode while a program runs, the arrow keys (28 to 31) and the space
// bar (32), which games read as held buttons.
bool SentTwice(bool buttonMode, bool directMode, const QByteArray& boardKey);

} // namespace MonCommands

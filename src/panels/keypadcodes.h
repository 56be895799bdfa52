#pragma once
// What each key of the special-key pad sends for each board type: one board
// code, or for IchigoLatte a shell command typed with its line end; and
// whether the screen monitor must follow (the insert key toggles its insert
// mode, ESC marks the board as stopped). IchigonQuest has no special keys.

#include <QByteArray>
#include <QString>

namespace KeyPadCodes {

// The board's codes of its special keys.
inline constexpr char kInsert = 17;
inline constexpr char kHome = 18;
inline constexpr char kPageUp = 19;
inline constexpr char kPageDown = 20;
inline constexpr char kEnd = 23;
inline constexpr char kEscape = 27;

enum class Key { IndBB, EcsBB, PupBB, PdwnBB, EndBB, HomeBB };
enum class MonitorStep { None, Insert, Escape };

struct Action {
    QByteArray code;  // sent as it is, echoed as hex
    QString text;     // typed with echo, its LF as the send line end
    MonitorStep monitor = MonitorStep::None;
    bool isNothing() const { return code.isEmpty() && text.isEmpty(); }
    friend bool operator==(const Action&, const Action&) = default;
};

// What a click on key does on a board of that type; nothing for IchigonQuest,
// for no board, and for End on IchigoLatte.
Action For(Key key, int boardType);

} // namespace KeyPadCodes

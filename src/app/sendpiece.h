#pragma once
// One piece of what a command types to the board: its bytes, its echo, the
// pause after it and a step run when its turn comes; or a step of the
// board's turn that waits on the board rather than sends (BoardStep). A list
// of pieces given to the terminal at once is one turn, which goes when the
// turns before it have ended and which no other send can split.

#include "app/sendroute.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// A step of a turn that depends on the board: what it sends, or whether it
// goes on, is worked out when its turn comes from what the board was sent
// and answered before.
struct BoardStep {
    enum class Kind {
        // Leaves the board's line empty for the line typed next (line,
        // counted from 1 in the text it is typed from), on a board of
        // boardType; to a program's prompt, the line goes as the answer;
        // while the board runs what it was typed before, waits until it has
        // finished or shows a prompt (waits hears of it).
        EmptyLine,
        // After a break: waits until the board has stopped what it ran.
        Stopped,
    };
    Kind kind = Kind::EmptyLine;
    int boardType = 1;
    qsizetype line = 0;
    // Told when the step starts waiting for the board (true) and when that
    // wait is over (false).
    std::function<void(bool waiting, qsizetype line)> waits;
};

struct SendPiece {
    QByteArray bytes;
    std::optional<QString> echo;  // shown in the views when set; nothing shown when not
    int pauseMs = 0;              // the pause after the piece
    // Run when the piece's turn comes, before its bytes go: a step of a
    // command that must happen between its sends (the screen monitor told
    // that the board stops). A piece may be a step alone, with no bytes.
    std::function<void()> action;
    // Raw bytes go as they are, line ends and all (an IchigonQuest image).
    SendRoute route = SendRoute::Default;
    // When set, the piece is only this step of the board's turn.
    std::optional<BoardStep> boardStep;
};

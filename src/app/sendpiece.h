#pragma once
// One piece of a per-character or per-byte send: its bytes, its echo, the
// pause after it and a step run when its turn comes, or the pieces it comes
// to, worked out then. A list of pieces queued at once is one command, which
// no other queued send can split.

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

struct SendPiece {
    QByteArray bytes;
    std::optional<QString> echo;  // shown in the views when set; nothing shown when not
    int pauseMs = 0;              // the pause after the piece
    // Run when the piece's turn comes, before its bytes go: a step of a
    // command that must happen between its sends (the screen monitor told
    // that the board stops). A piece may be a step alone, with no bytes.
    std::function<void()> action;
    // When set, the piece is only this: when its turn comes, the pieces it
    // gives take its place. What they are depends on everything sent before
    // them (the bytes that empty the board's line follow what was typed on it).
    std::function<QList<SendPiece>()> expand;
};

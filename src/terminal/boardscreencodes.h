#pragma once
// The codes the board's screen takes as keys and output, as its firmware
// edits the screen with them (BoardScreen).

#include <QtGlobal>

namespace BoardScreenCodes {

enum Code : quint8 {
    kEmpty = 0,
    kBackspace = 8,
    kTab = 9,
    kLineFeed = 10,
    kClearToEnd = 12,
    kReturn = 13,
    kBlankIn = 14,
    kKana = 15,
    kSplitLine = 16,
    kInsertToggle = 17,
    kHome = 18,
    kPageUp = 19,
    kPageDown = 20,
    kLocate = 21,
    kEnd = 23,
    kLineDelete = 24,
    kEscape = 27,
    kLeft = 28,
    kRight = 29,
    kUp = 30,
    kDown = 31,
    kBlank = ' ',
    kDelete = 127,
};

// LOCATE's arguments are codes plus 32.
constexpr int kArgumentOffset = 32;

} // namespace BoardScreenCodes

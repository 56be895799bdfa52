#pragma once
// What receives the board's list of stored programs (its answer to "FILES0"):
// the slot-list window.

#include <QByteArray>

class SlotListReceiver {
public:
    virtual ~SlotListReceiver() = default;
    // The board's lines, "slot" or "slot first-line", as serial bytes with LF
    // line ends, each line ended by LF; the board's closing "OK" is not in it.
    virtual void FinishSearchROM(const QByteArray& lines) = 0;
    // The search ended without a list; the user has already been told why.
    virtual void SearchROMFailed() = 0;
};

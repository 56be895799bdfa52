#pragma once
// What receives a listing fetched from the board: an editor, the web emulator
// bridge, or the palette's import choice (a file, a picture or a new editor).

#include <QString>

struct AcquiredListing {
    // Display text (board codes as their glyphs), LF line ends, no line end
    // after the last line; empty for an empty program.
    QString text;
    QString slot;       // the slot asked for, as typed ("3", "." ...)
    int boardType = 1;  // 1 IchigoJam BASIC, 2 IchigoLatte, 3 IchigonQuest
};

class ListingReceiver {
public:
    virtual ~ListingReceiver() = default;
    virtual void ReceiveListing(const AcquiredListing& listing) = 0;
    // The fetch ended without a listing (the board refused the slot, fell
    // silent, or nothing was connected); the user has already been told why.
    virtual void ListingNotReceived() = 0;
};

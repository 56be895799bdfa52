#pragma once
// Program-wide values and the one way of waiting for the board.

#include <QByteArray>

namespace AppModule {

// Line ends. gLF is the line end used inside the system; gRTR is the line end
// sent to the board (the terminal's line-end menu changes it).
extern QByteArray gEOM;  // CR
extern QByteArray gEOW;  // CR LF
extern QByteArray gLF;   // LF
extern QByteArray gCR;   // CR
extern QByteArray gRTR;  // LF until the terminal changes it

// The board type the navigation panels show: 1 IchigoJam BASIC, 2 IchigoLatte,
// 3 IchigonQuest, 0 before one is chosen.
extern int gTargetOS;

// Sets the line-end globals to their start-up values.
void InitLineEnds();

// Pauses the caller for ms milliseconds while the event loop keeps running
// (timers, serial reads, repaints). ms <= 0 processes pending events once.
void DoEvents(int ms);

// Marks a long operation busy for its lifetime, so a second click while the
// first is still waiting in DoEvents does not start a second one:
//   ReentryGuard guard(mSending); if (!guard.entered()) return;
class ReentryGuard {
public:
    explicit ReentryGuard(bool& busy) : mBusy(busy), mEntered(!busy) { if (mEntered) mBusy = true; }
    ~ReentryGuard() { if (mEntered) mBusy = false; }
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;
    bool entered() const { return mEntered; }

private:
    bool& mBusy;
    bool mEntered;
};

} // namespace AppModule

#pragma once
// Ends the test process when the guarded code does not come back in time, so
// a read that waits on a pipe fails the test at once instead of hanging it
// until CTest gives up.

class HangGuard {
public:
    explicit HangGuard(unsigned seconds = 30);
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

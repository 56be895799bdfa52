#pragma once
// What the application and the other windows ask of the terminal, reached
// through WindowDirectory::Get<Terminal>() (which creates the terminal when
// none is open).

#include "app/windowname.h"

class Terminal {
public:
    static constexpr WindowName kWindow = WindowName::TermWin;

    virtual ~Terminal() = default;

    // The terminal's mTermMonitor: true while it feeds the screen monitor.
    virtual bool TermMonitor() const = 0;
};

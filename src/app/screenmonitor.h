#pragma once
// What the application asks of the terminal's screen monitor window (MonWin),
// reached through WindowDirectory::Get<ScreenMonitor>().

#include "app/windowname.h"

class ScreenMonitor {
public:
    static constexpr WindowName kWindow = WindowName::MonWin;

    virtual ~ScreenMonitor() = default;

    // Its panel's monitorRefresh: asks the board to redraw its screen (when
    // the panel monitors) and clears the panel.
    virtual void monitorRefresh() = 0;
};

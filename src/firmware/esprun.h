#pragma once
// A run of the ESP writer, before and after: the command field is read back
// into esptool calls and refused when it cannot be read, holds no call or
// has a call without a program (no esptool). The serial monitor is closed
// for the run; when the run is over it opens again if it was open before or
// auto connection is on, but not while the window closes.

#include "firmware/toolrun.h"

#include <QList>
#include <QString>

class EspRun {
public:
    struct Plan {
        QList<ToolCall> calls;
        QString refusal;  // why nothing runs, for the user
        bool ok() const { return refusal.isEmpty(); }
    };

    // The calls of the command field's text.
    static Plan Check(const QString& commandText);

    // A run begins; monitorOpen: whether the monitor was open.
    void begin(bool monitorOpen) { mMonitorWasOpen = monitorOpen; }
    // The window closes: a run it stops opens no monitor.
    void close() { mClosing = true; }
    bool monitorWasOpen() const { return mMonitorWasOpen; }

    // Whether the monitor opens now that the run is over.
    bool reopensMonitor(bool autoConnect, bool monitorOpen) const
    {
        return (mMonitorWasOpen || autoConnect) && !monitorOpen && !mClosing;
    }

private:
    bool mMonitorWasOpen = false;
    bool mClosing = false;
};

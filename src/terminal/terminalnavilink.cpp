/*
 * Turns the navigation panel's presses into calls on the terminal core, checking first that
 * something is connected where the core's key path is used directly.
 */
#include "terminal/terminalnavilink.h"

#include "terminal/terminalcore.h"

TerminalNaviLink::TerminalNaviLink(TerminalCore& core) : mCore(core) {}

void TerminalNaviLink::DoSendHexAsc(const QByteArray& raw, const QString& display)
{
    if (mCore.CheckCanSend())
        mCore.TypeKeys(raw, display);
}

void TerminalNaviLink::DoSendHex(const QByteArray& raw)
{
    // An empty echo: the hex view alone shows the bytes.
    if (mCore.CheckCanSend())
        mCore.TypeKeys(raw, QString());
}

// No check here: the core's turns make their own, and a second would repeat the notice.
bool TerminalNaviLink::DoSendPlain(const QString& text)
{
    return mCore.DoSendPlain(text);
}

void TerminalNaviLink::MonitorDoINS()
{
    mCore.MonitorDoINS();
}

void TerminalNaviLink::MonitorDoESC()
{
    mCore.MonitorDoESC();
}

#include "terminal/terminalnavilink.h"

#include "terminal/terminalcore.h"

TerminalNaviLink::TerminalNaviLink(TerminalCore& core) : mCore(core) {}

void TerminalNaviLink::DoSendHexAsc(const QByteArray& raw, const QString& display)
{
    if (mCore.CheckCanSend())
        mCore.InTurn([this, raw, display] { mCore.DoSendHexAsc(raw, display); });
}

void TerminalNaviLink::DoSendHex(const QByteArray& raw)
{
    if (mCore.CheckCanSend())
        mCore.InTurn([this, raw] { mCore.DoSendHex(raw); });
}

bool TerminalNaviLink::DoSendPlain(const QString& text)
{
    if (!mCore.CheckCanSend())
        return false;
    mCore.InTurn([this, text] { mCore.DoSendPlain(text); });
    return true;
}

void TerminalNaviLink::MonitorDoINS()
{
    mCore.MonitorDoINS();
}

void TerminalNaviLink::MonitorDoESC()
{
    mCore.MonitorDoESC();
}

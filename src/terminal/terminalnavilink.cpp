#include "terminal/terminalnavilink.h"

#include "terminal/terminalcore.h"

TerminalNaviLink::TerminalNaviLink(TerminalCore& core) : mCore(core) {}

void TerminalNaviLink::DoSendHexAsc(const QByteArray& raw, const QString& display)
{
    if (mCore.CheckCanSend())
        mCore.DoSendHexAsc(raw, display);
}

void TerminalNaviLink::DoSendHex(const QByteArray& raw)
{
    if (mCore.CheckCanSend())
        mCore.DoSendHex(raw);
}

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

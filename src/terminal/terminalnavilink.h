#pragma once
// The terminal as the navigation panel sees it: the character buttons and
// the special keys are keys the user pressed, so a press with nothing at
// the other end says "Not connected..." once and sends nothing; each goes as
// the user's keys (TerminalCore::TypeKeys: ESC at once, the others once
// nothing is being typed); the keys that change the board's mode keep an
// open screen monitor in step.

#include "app/naviterminal.h"

class TerminalCore;

class TerminalNaviLink : public NaviTerminal {
    Q_OBJECT
public:
    explicit TerminalNaviLink(TerminalCore& core);

    void DoSendHexAsc(const QByteArray& raw, const QString& display) override;
    void DoSendHex(const QByteArray& raw) override;
    bool DoSendPlain(const QString& text) override;
    void MonitorDoINS() override;
    void MonitorDoESC() override;

private:
    TerminalCore& mCore;
};

#pragma once
// The terminal as an editor's navigation panel sends through it: the key pad's
// keys go to the shared terminal (opened when none is), and the keys that
// change the screen monitor's mode keep an open monitor in step.

#include "app/naviterminal.h"

class EditorKeys : public NaviTerminal {
    Q_OBJECT
public:
    using NaviTerminal::NaviTerminal;

    void DoSendHexAsc(const QByteArray& raw, const QString& display) override;
    void DoSendHex(const QByteArray& raw) override;
    bool DoSendPlain(const QString& text) override;
    void MonitorDoINS() override;
    void MonitorDoESC() override;
};

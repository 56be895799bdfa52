#pragma once
// A terminal for the navigation panel's tests: records every call, in order,
// as one readable line ("hexasc 0A U+010A", "hex 11", "plain vi\n", "ins", "esc").

#include "app/naviterminal.h"

#include <QStringList>

class RecordingNaviTerminal : public NaviTerminal {
public:
    QStringList calls;

    void DoSendHexAsc(const QByteArray& raw, const QString& display) override
    {
        QStringList units;
        for (QChar ch : display)
            units.append(QStringLiteral("U+") + QStringLiteral("%1").arg(ch.unicode(), 4, 16, QLatin1Char('0')).toUpper());
        calls.append(QStringLiteral("hexasc %1 %2").arg(QString::fromLatin1(raw.toHex().toUpper()), units.join(' ')));
    }
    void DoSendHex(const QByteArray& raw) override
    {
        calls.append(QStringLiteral("hex ") + QString::fromLatin1(raw.toHex().toUpper()));
    }
    bool DoSendPlain(const QString& text) override
    {
        calls.append(QStringLiteral("plain ") + text);
        return true;
    }
    void MonitorDoINS() override { calls.append(QStringLiteral("ins")); }
    void MonitorDoESC() override { calls.append(QStringLiteral("esc")); }
};

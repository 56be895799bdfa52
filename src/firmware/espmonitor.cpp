/*
 * Runs a serial connection to a board through one SerialLink, whose received data and lost
 * connection are passed on as this object's own signals.
 */
#include "firmware/espmonitor.h"

#include "firmware/esptool.h"
#include "terminal/serialsettings.h"

EspMonitor::EspMonitor(QObject* parent) : QObject(parent)
{
    connect(&mLink, &SerialLink::received, this, &EspMonitor::received);
    connect(&mLink, &SerialLink::connectionLost, this, &EspMonitor::lost);
}

QStringList EspMonitor::Rates()
{
    QStringList rates = EspTool::Rates();
    rates.removeAll(QStringLiteral("750000"));
    rates.removeAll(QStringLiteral("1500000"));
    return rates;
}

bool EspMonitor::open(const QString& name, const QString& baudText, const FlowControl& flow)
{
    // An open link is kept as it is, so a new name, rate or flow setting takes effect only after
    // close().
    if (connected())
        return true;
    const QString location = PortLister::LocationOf(name);
    if (location.isEmpty())
        return false;
    SerialSettings settings;
    settings.location = location;
    settings.baudRate = SerialSettings::BaudFromText(baudText);
    settings.xonFlow = flow.xon;
    settings.ctsFlow = flow.cts;
    settings.dtrFlow = flow.dtr;
    // On common ESP boards these two lines drive reset and boot mode, so both start inactive.
    settings.rts = false;
    settings.dtr = false;
    if (!mLink.open(settings))
        return false;
    // Only a port that really opened is remembered.
    PortLister::Remember(mPortName, name);
    return true;
}

void EspMonitor::close() { mLink.close(); }

bool EspMonitor::toggle(const QString& name, const QString& baudText, const FlowControl& flow)
{
    // True also means closed successfully, so callers should ask connected() for the state.
    if (!connected())
        return open(name, baudText, flow);
    close();
    return true;
}

void EspMonitor::write(const QByteArray& bytes)
{
    // Bytes written while closed are dropped without an error.
    if (connected())
        mLink.write(bytes);
}

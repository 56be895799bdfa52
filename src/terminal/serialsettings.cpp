/*
 * Builds the settings a connection opens with from a baud text and the stored preferences, copied
 * unchecked; SerialLink::open() tests their ranges.
 */
#include "terminal/serialsettings.h"

#include "prefs/preferclass.h"

qint32 SerialSettings::BaudFromText(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // "9600.7" gives 9600; a negative number, NaN or 2147483648 gives 0, which open() refuses. The
    // upper bound keeps the cast in range.
    return ok && value >= 0 && value < 2147483648.0 ? qint32(value) : 0;
}

SerialSettings SerialSettings::FromPreferences(const PreferClass& pref, const QString& location,
                                               const QString& baudText)
{
    SerialSettings settings;
    settings.location = location;
    settings.baudRate = BaudFromText(baudText);
    settings.bits = pref.mSerialBits;
    settings.parity = pref.mSerialParity;
    settings.stop = pref.mSerialStop;
    settings.rts = pref.mSerialRTS;
    settings.dtr = pref.mSerialDTR;
    return settings;
}

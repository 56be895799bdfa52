#pragma once
// The line settings a connection opens with, in the codes the preferences keep.

#include <QString>
#include <QtGlobal>

class PreferClass;

struct SerialSettings {
    QString location;        // the port's full path ("/dev/ttyUSB0")
    qint32 baudRate = 115200;
    qint64 bits = 3;         // data bits: 0 = 5, 1 = 6, 2 = 7, 3 = 8
    qint64 parity = 0;       // 0 none, 1 odd, 2 even
    qint64 stop = 0;         // stop bits: 0 = 1, 1 = 1.5, 2 = 2
    bool xonFlow = false;    // XON/XOFF flow control
    bool ctsFlow = false;    // RTS/CTS flow control
    bool dtrFlow = false;    // DTR/DSR flow control
    bool rts = true;         // the RTS level while open
    bool dtr = true;         // the DTR level while open

    // The baud rate a popup row shows ("115200"): its whole part, 0 when the
    // text is no number.
    static qint32 BaudFromText(const QString& text);
    // The port at location, at the baud rate a popup row shows, with the data
    // bits, parity, stop bits and RTS and DTR levels of the preferences and
    // no flow control.
    static SerialSettings FromPreferences(const PreferClass& pref, const QString& location,
                                          const QString& baudText);
};

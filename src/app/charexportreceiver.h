#pragma once
// What receives the board's character patterns read by the character export:
// the preferences window, which saves them as "CharData.TXT".

#include <QByteArray>

class CharExportReceiver {
public:
    virtual ~CharExportReceiver() = default;
    // The 2048 bytes at addresses 0 to #7FF (8 rows for each of the 256
    // codes) as the board printed them: one decimal value a line, each line
    // ended by LF.
    virtual void ReceiveCharData(const QByteArray& lines) = 0;
    // The export ended without the patterns; the user has already been told why.
    virtual void CharDataNotReceived() = 0;
};

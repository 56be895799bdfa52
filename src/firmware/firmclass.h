#pragma once
// One firmware preset of the ESP writer, as its description file gives it.
// A record named "-" is a separator between the presets of two files.

#include <QString>
#include <QStringList>

struct FirmClass {
    QString mName;
    QString mVersion;
    QString mPath;          // the images' folder, relative to mFirmFolder
    QStringList mCommand;   // esptool's arguments, one text a call, with placeholders
    QString mFirmFolder;    // the folder that holds the description file
    qint64 mType = 0;       // 0 a list or separator, 1 a catalogue preset
    QString mBaud;          // the preset's esptool rate, a whole number or empty
    QString mDevice;
    QString mFramework;
    QString mDescription;
    QString mKeywords;
    QString mAuthor;
    QString mRepository;

    bool isSeparator() const { return mName == QLatin1String("-"); }
    bool operator==(const FirmClass& other) const = default;
};

#pragma once
// Which esptool the ESP writer runs: the one stored in the preferences, else
// one found beside the program or on PATH, else the one the user picks,
// which the preferences then keep. A stored tool that is gone is said as
// such, not silently replaced by another that happens to be found.

#include "services/messageservice.h"

#include <QString>

class PreferClass;

class EspToolChoice {
public:
    // The window opens; preferences may be null (none loaded). appFolder is
    // where the program lies.
    void open(const PreferClass* preferences, const QString& appFolder);
    // The dialog of Select, opening beside the program.
    static FileDialogRequest Dialog(const QString& appFolder);
    // The tool the user picked, kept in the preferences and their file.
    void choose(const QString& path, PreferClass* preferences);

    // The tool in use; empty for none.
    QString app() const { return mApp; }
    // The tool stored when the window opened, shown for the esptool-ck type.
    QString stored() const { return mStored; }
    // Why there is no tool, for the user; empty when there is one.
    QString note() const { return mNote; }

private:
    QString mApp;
    QString mStored;
    QString mNote;
};

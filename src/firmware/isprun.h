#pragma once
// A run of the board writer, before and after: the command field, edited or
// not, is split into words and refused when it cannot be or holds none; the
// output area begins with the line that runs and the time-out; a firmware
// written successfully makes the folder above its own the one the firmware
// dialog opens in next (firmware files sit in version folders of their
// board's folder).

#include <QString>
#include <QStringList>

class IspSelection;
class PreferClass;

namespace IspRun {

struct Plan {
    QStringList words;  // the program, then its arguments
    QString refusal;    // why nothing runs, for the user
    bool ok() const { return refusal.isEmpty(); }
};

Plan Check(const QString& commandText);

// What the output area shows when the words start, with the inactivity limit.
QString Header(const QStringList& words, int inactivityLimitMs);

// After a run: the firmware folder the preferences keep, saved when it exists.
void RememberFirmFolder(bool succeeded, const IspSelection& selection, PreferClass& preferences);

} // namespace IspRun

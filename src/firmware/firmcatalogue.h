#pragma once
// The ESP writer's firmware catalogue: the presets read from description
// files (".json" and ".m5bj", read line by line, not as JSON) in the
// firmware folder, in folders the user chooses and in what is dropped on
// the window. Two kinds of description: a list (type 0), whose presets carry
// their esptool arguments, and a catalogue (type 1), whose presets take them
// from the flash script in their image folder. Before the presets of a file
// a separator record comes once the list holds two or more records. What
// cannot be read is passed over; what looks like a broken description is
// said in warnings().

#include "firmware/firmclass.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class FirmCatalogue {
public:
    // The presets one file can add; far more than any real description
    // holds. A file that would add more adds these, with a warning.
    static constexpr int kMaxPresetsPerFile = 1000;

    // The firmware folder in use (mFirmFolderX), where a dropped bare image
    // gets its own folder and description, and the folder of the esp32
    // support images such an image needs.
    void setFirmFolder(const QString& folder) { mFirmFolderX = folder; }
    QString firmFolder() const { return mFirmFolderX; }
    void setSupportFolder(const QString& folder) { mSupportFolder = folder; }

    const QList<FirmClass>& records() const { return mFirm; }
    void clear() { mFirm.clear(); }
    // What went wrong since the last call, for the user; emptied by reading.
    QStringList takeWarnings();

    // 0 for a list (it holds "commands": ), 1 for a catalogue (it holds
    // "description": , "repository": and "firmware_category": ), -1 for neither.
    static int CheckJsonType(const QString& text);

    // Every visible description in folder and its subfolders, depth first in
    // the order the file system lists them; a folder reached again (a
    // symbolic link loop) is not walked twice. allowBare lets the folder's
    // own ".bin" files become presets (subfolders never do).
    void LoadFirmJsonFolder(const QString& folder, bool allowBare);
    // One description file; with allowBare a bare image (".bin") becomes a
    // description of its own in the firmware folder, which is then read.
    void LoadFirmJsonFile(const QString& path, bool allowBare);

    // The preset list's rows: "-" for a separator, else "name (vVersion)".
    QStringList PresetRows() const;
    static QString PresetRow(const FirmClass& record);
    // The row to select after a load: the first preset of a drop when
    // dropBin (the last index before the drop) is 1 or more, else row 0;
    // -1 with no rows.
    int RowToSelect(int dropBin) const;

private:
    void walk(const QString& folder, bool allowBare, QSet<QString>& visited, int depth);
    void applySeparatorRule();
    void readType0(const QString& text, const QString& path);
    void readType1(const QString& text, const QString& path);
    void warn(const QString& path, const QString& what);
    void warnCapped(const QString& path);

    QList<FirmClass> mFirm;
    QString mFirmFolderX;
    QString mSupportFolder;
    QStringList mWarnings;
};

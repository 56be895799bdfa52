#pragma once
// The ESP writer's presets: the catalogue read from the firmware folder,
// from a folder the user chooses and from what is dropped, the row to
// select after each load (a drop's first preset), the esptool rate a preset
// asks for, and what the command field shows for the chosen row.

#include "firmware/espcommand.h"
#include "firmware/firmcatalogue.h"

#include <QString>
#include <QStringList>

// What the command field shows for a preset row.
struct EspPresetCommand {
    enum class Kind {
        NoPreset,   // no row is chosen: the field keeps what it has
        Separator,  // the field is emptied
        Refused,    // the field is emptied; text says why, for the user
        Composed,   // text is the calls, one a line
    };
    Kind kind = Kind::NoPreset;
    QString text;
};

class EspPresets {
public:
    const FirmCatalogue& catalogue() const { return mCatalogue; }

    // Reads the firmware folder afresh, with support the folder of the esp32
    // support images. False (nothing read) when there is no firmware folder.
    bool loadFirmwareFolder(const QString& folder, const QString& support);
    // A folder the user chose becomes the firmware folder; its presets are
    // added to those read before.
    void addFolder(const QString& folder);
    // Dropped files and folders: folders are read as folders, files as
    // descriptions or bare images; paths that do not exist are passed over.
    void drop(const QStringList& paths);

    QStringList rows() const { return mCatalogue.PresetRows(); }
    // The row to select after the last load: the first preset a drop added,
    // else the first row; -1 with no rows. A drop is answered once.
    int takeRowToSelect();
    // What went wrong while reading, for the user; emptied by reading.
    QStringList takeWarnings() { return mCatalogue.takeWarnings(); }

    // The esptool rate the preset of row asks for; empty when it names none.
    QString rateOf(int row) const;
    // The command for row; the input's record is taken from the row.
    EspPresetCommand commandOf(int row, EspCommandInput input) const;

private:
    bool isPreset(int row) const { return row >= 0 && row < mCatalogue.records().size(); }

    FirmCatalogue mCatalogue;
    int mDropBin = 0;  // the last row before a drop, while the drop is unanswered
};

/*
 * Keeps the firmware presets in one catalogue, filled by folder loads and by drops, and answers
 * for its rows by number. A drop marks where the catalogue ended before it; the next request for
 * the row to select uses that mark and clears it.
 */
#include "firmware/esppresets.h"

#include <QFileInfo>

bool EspPresets::loadFirmwareFolder(const QString& folder, const QString& support)
{
    mCatalogue.clear();
    mCatalogue.setFirmFolder(folder);
    mCatalogue.setSupportFolder(support);
    if (folder.isEmpty())
        return false;
    mCatalogue.LoadFirmJsonFolder(folder, false);
    return true;
}

void EspPresets::addFolder(const QString& folder)
{
    mCatalogue.setFirmFolder(folder);
    mCatalogue.LoadFirmJsonFolder(folder, false);
}

void EspPresets::drop(const QStringList& paths)
{
    // Taken before anything is added: with five records the mark is 4, the last old row, and with
    // none it is -1.
    mDropBin = int(mCatalogue.records().size()) - 1;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.exists())
            continue;
        if (info.isDir())
            mCatalogue.LoadFirmJsonFolder(path, false);
        else
            mCatalogue.LoadFirmJsonFile(path, true);
    }
}

int EspPresets::takeRowToSelect()
{
    const int row = mCatalogue.RowToSelect(mDropBin);
    mDropBin = 0;
    return row;
}

QString EspPresets::rateOf(int row) const
{
    return isPreset(row) ? mCatalogue.records().at(row).mBaud : QString();
}

EspPresetCommand EspPresets::commandOf(int row, EspCommandInput input) const
{
    using Kind = EspPresetCommand::Kind;
    if (!isPreset(row))
        return {};
    // Overwrites whatever record the caller put in the input, so callers may leave it empty.
    input.record = mCatalogue.records().at(row);
    if (input.record.isSeparator())
        return {Kind::Separator, QString()};
    const EspCommandResult composed = EspCommand::Compose(input);
    if (!composed.ok())
        return {Kind::Refused, composed.error};
    return {Kind::Composed, EspCommand::Render(composed.calls)};
}

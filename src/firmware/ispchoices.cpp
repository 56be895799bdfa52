/*
 * Applies the board writer's choices to one IspSelection and reports what has to change in the
 * option field and list. dialog describes the file dialog for the current mode, and choose takes
 * the path it returned and goes by the mode again, so the mode must stay the same between the two
 * calls. In the results an unset optional leaves a control as it is, while a set one holding an
 * empty string clears it.
 */
#include "firmware/ispchoices.h"

#include "firmware/ispoptions.h"
#include "prefs/preferclass.h"
#include "services/filetypes.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("IspChoices", text); }

// A folder the preferences name that is gone would leave the dialog nowhere:
// the documents folder (empty) stands in.
QString ExistingFolder(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

} // namespace

IspChoices::Reset IspChoices::setChip(IspSelection::Chip chip)
{
    // Read before the switch, because IspSelection::setChip puts the mode back on the firmware
    // row.
    const bool wasFirm = mSelection.modeRow() == IspSelection::kFirmRow;
    mSelection.setChip(chip);
    if (chip == IspSelection::Chip::LPC)
        return {QString(), std::nullopt};
    // A block mode's rows give way to the firmware rows; from firmware mode the list stays as it is.
    if (wasFirm)
        return {IspOptions::RiscVFirmOptions(), std::nullopt};
    return {IspOptions::RiscVFirmOptions(), IspOptions::Stm32flashFirmRows()};
}

IspChoices::Reset IspChoices::setModeRow(int row)
{
    // A separator, the row already set, or a block row on an LPC chip is turned down; the empty
    // Reset then leaves both controls alone.
    if (!mSelection.setModeRow(row))
        return {};
    if (mSelection.mode() == IspSelection::Mode::Firm)
        return {IspOptions::RiscVFirmOptions(), IspOptions::Stm32flashFirmRows()};
    return {QString(), IspOptions::Stm32flashBlockRows()};
}

std::optional<FileDialogRequest> IspChoices::dialog(const PreferClass& preferences) const
{
    FileDialogRequest request;
    switch (mSelection.mode()) {
    case IspSelection::Mode::Firm:
        request.title = QStringLiteral("Select IchigoJam BASIC firm Bin or Hex");
        request.prompt = QStringLiteral("IchigoJam BASIC のファーム(BinまたはHex)ファイルを選択して下さい....");
        request.folder = ExistingFolder(preferences.mFirmFolder);
        request.filters = FileTypes1::NameFilters(FileTypes1::BinHex());
        return request;
    case IspSelection::Mode::Read:
        request.title = QStringLiteral("Set read bin file");
        request.prompt = QStringLiteral("読み込んだファイルを保存先を選択して下さい....");
        // Proposes a name with the start block in it: row Read3 gives "file3.bin".
        request.suggestedName = QStringLiteral("file%1.bin").arg(IspSelection::StartBlock(mSelection.modeRow()));
        break;
    case IspSelection::Mode::Write:
        request.title = QStringLiteral("Select write file");
        request.prompt = QStringLiteral("IchigoJamに書き込むbinファイルをファイルを選択して下さい....");
        break;
    case IspSelection::Mode::Separator:
        return std::nullopt;
    }
    // Reached by the read and write modes, which share the folder and the filter for bin files.
    request.folder = ExistingFolder(preferences.mBinFileFolder);
    request.filters = FileTypes1::NameFilters(FileTypes1::BinFile());
    return request;
}

IspChoices::Verdict IspChoices::choose(const QString& path, const QString& options)
{
    // A cancelled dialog gives a verdict that is not taken but has no message, which tells it
    // apart from a refusal.
    if (path.isEmpty()) {
        mSelection.cancelChoice();
        return {};
    }
    switch (mSelection.mode()) {
    case IspSelection::Mode::Firm:
        return chooseFirmware(path, options);
    case IspSelection::Mode::Read:
        mSelection.chooseReadFile(path);
        return {true, std::nullopt, QString(), QString()};
    case IspSelection::Mode::Write:
        return chooseWriteFile(path);
    case IspSelection::Mode::Separator:
        break;
    }
    return {};
}

IspChoices::Verdict IspChoices::chooseFirmware(const QString& path, const QString& options)
{
    QString shown = IspOptions::Tidy(options);
    if (mSelection.chip() == IspSelection::Chip::LPC) {
        // Gets the options as typed, since ForLpcFirmware tidies its own result.
        const std::optional<QString> adjusted = IspOptions::ForLpcFirmware(options, QFileInfo(path).fileName());
        if (!adjusted) {
            // Called although the file is refused: the selection applies the same test on the
            // ending and drops the firmware it held, so an earlier file does not stay chosen.
            mSelection.chooseFirmware(path);
            return {false, std::nullopt, QStringLiteral("ファイル選択エラー"),
                    Tr("lpc21isp writes a firmware file ending in .bin or .hex.")};
        }
        shown = *adjusted;
    }
    mSelection.chooseFirmware(path);
    return {true, shown, QString(), QString()};
}

IspChoices::Verdict IspChoices::chooseWriteFile(const QString& path)
{
    // QFileInfo gives size 0 for a file that does not exist, so such a path is refused like an
    // empty file.
    const qint64 bytes = QFileInfo(path).size();
    // Taking the file also sets the count and may move the start row to make the blocks fit.
    if (mSelection.chooseWriteFile(path, bytes) == IspSelection::Choice::Taken)
        return {true, std::nullopt, QString(), QString()};
    return {false, std::nullopt, Tr("The file cannot be written to the board's blocks."),
            Tr("It has %1 bytes; a write covers 1 to %2 blocks of %3 bytes (at most %4 bytes).")
                .arg(bytes)
                .arg(IspSelection::kBlocks)
                .arg(IspSelection::kBlockBytes)
                .arg(IspSelection::kBlocks * IspSelection::kBlockBytes)};
}

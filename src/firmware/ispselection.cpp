/*
 * Holds the chip, the mode row, the block count and the chosen files, and keeps them consistent. A
 * mode row stands for both a direction and a start block, which ModeOf and StartBlock take apart.
 * In the block modes start plus count must not exceed kBlocks: picking a read row shortens the
 * count, while a new count or a write file moves the start row. The firmware is kept apart from
 * the block file, which counts only in the mode it was chosen for.
 */
#include "firmware/ispselection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("IspSelection", text); }

bool IsLpcFirmwareName(const QString& path)
{
    const QString ending = QFileInfo(path).fileName().right(4);
    return ending.compare(QLatin1String(".bin"), Qt::CaseInsensitive) == 0
        || ending.compare(QLatin1String(".hex"), Qt::CaseInsensitive) == 0;
}

} // namespace

// The order must agree with the row constants ModeOf uses: Read0 comes out at index 2 and Write0
// at kBlocks + 3. StartBlock reads the block number from these texts.
QStringList IspSelection::ModeRows()
{
    QStringList rows{QStringLiteral("Firm"), QStringLiteral("-")};
    for (int n = 0; n < kBlocks; ++n)
        rows.append(QStringLiteral("Read%1").arg(n));
    rows.append(QStringLiteral("-"));
    for (int n = 0; n < kBlocks; ++n)
        rows.append(QStringLiteral("Write%1").arg(n));
    return rows;
}

QString IspSelection::ModeTag(int row)
{
    switch (ModeOf(row)) {
    case Mode::Read:
        return QStringLiteral("-r <<file>> -s ");
    case Mode::Write:
        return QStringLiteral("-w <<file>> -s ");
    default:
        return QString();
    }
}

IspSelection::Mode IspSelection::ModeOf(int row)
{
    if (row >= kFirstReadRow && row < kFirstReadRow + kBlocks)
        return Mode::Read;
    if (row >= kFirstWriteRow && row < kFirstWriteRow + kBlocks)
        return Mode::Write;
    // Rows outside the list, negative ones included, also count as separators.
    return row == kFirmRow ? Mode::Firm : Mode::Separator;
}

// "Read7" loses its word and gives 7. The firmware row, separators and rows outside the list give
// 0, so 0 alone does not prove a block row.
int IspSelection::StartBlock(int row)
{
    QString text = ModeRows().value(row);
    for (const QLatin1String word : {QLatin1String("Read"), QLatin1String("Write")}) {
        const qsizetype at = text.indexOf(word);
        if (at >= 0)
            text.remove(at, word.size());
    }
    return text.toInt();
}

// Rounds up: kBlockBytes bytes are one block, one byte more makes two.
qint64 IspSelection::BlockCount(qint64 bytes)
{
    return bytes <= 0 ? 0 : (bytes + kBlockBytes - 1) / kBlockBytes;
}

// The chosen files stay. A firmware picked for the other chip may thus have an ending lpc21isp
// does not take, which fileProblem checks again.
void IspSelection::setChip(Chip chip)
{
    mChip = chip;
    mModeRow = kFirmRow;
    mCountShown = false;
}

bool IspSelection::setModeRow(int row)
{
    const Mode mode = ModeOf(row);
    if (mode == Mode::Separator || row == mModeRow || (mChip == Chip::LPC && row != kFirmRow))
        return false;
    mModeRow = row;
    // Compares with the mode the file was chosen in, not the previous row, so going from read to
    // firmware and back keeps the file.
    if (mode != Mode::Firm && mode != mFileMode)
        mFile.clear();
    mCountShown = mode != Mode::Firm;
    mCountEnabled = mode == Mode::Read;
    if (mode == Mode::Read) {
        fitCountToStart();
    } else if (mode == Mode::Write) {
        // A write's count comes from the size of the file last taken, so here the start gives way
        // and the row set may be lower than the one asked for.
        mCountRow = mBinCnt - 1;
        fitStartToCount();
    }
    return true;
}

void IspSelection::setCountRow(int row)
{
    if (row < 0 || row >= kBlocks)
        return;
    mCountRow = row;
    // In firmware mode the count is just stored; there is no start block to fit.
    if (mode() == Mode::Read || mode() == Mode::Write)
        fitStartToCount();
}

void IspSelection::fitCountToStart()
{
    const int start = StartBlock(mModeRow);
    // With 15 blocks, start 12 and count 5 overrun, so the count row becomes 2, which stands for 3
    // blocks.
    if (start + count() > kBlocks)
        mCountRow = kBlocks - start - 1;
}

void IspSelection::fitStartToCount()
{
    if (StartBlock(mModeRow) + count() <= kBlocks)
        return;
    const int first = mode() == Mode::Read ? kFirstReadRow : kFirstWriteRow;
    // With 15 blocks, Write12 and a count of 5 end up on Write10, the last row from which five
    // blocks fit.
    mModeRow = first + kBlocks - count();
}

QString IspSelection::file() const
{
    switch (mode()) {
    case Mode::Firm:
        return mFirm;
    case Mode::Read:
    case Mode::Write:
        return mFileMode == mode() ? mFile : QString();
    case Mode::Separator:
        break;
    }
    return QString();
}

QString IspSelection::fileProblem() const
{
    const QString path = file();
    if (path.isEmpty())
        return mode() == Mode::Firm ? Tr("Choose the firmware file first.") : Tr("Choose the file first.");
    const QFileInfo info(path);
    // A read creates its file, so the folder has to exist but the file need not.
    if (mode() == Mode::Read) {
        return info.absoluteDir().exists() ? QString()
                                           : Tr("The folder of %1 is gone.").arg(QDir::toNativeSeparators(path));
    }
    if (!info.isFile())
        return Tr("%1 is gone.").arg(QDir::toNativeSeparators(path));
    if (info.size() == 0)
        return Tr("%1 is empty.").arg(QDir::toNativeSeparators(path));
    if (mode() == Mode::Firm && mChip == Chip::LPC && !IsLpcFirmwareName(path))
        return Tr("lpc21isp writes a firmware file ending in .bin or .hex.");
    // The size is taken afresh here, because the file may have grown since it was chosen.
    if (mode() == Mode::Write && BlockCount(info.size()) > kBlocks)
        return Tr("%1 has more than the board's %2 blocks.").arg(QDir::toNativeSeparators(path)).arg(kBlocks);
    return QString();
}

// A refusal also drops the firmware chosen before.
IspSelection::Choice IspSelection::chooseFirmware(const QString& path)
{
    if (mChip == Chip::LPC && !IsLpcFirmwareName(path)) {
        mFirm.clear();
        return Choice::Refused;
    }
    mFirm = path;
    return Choice::Taken;
}

void IspSelection::chooseReadFile(const QString& path)
{
    mFile = path;
    mFileMode = Mode::Read;
}

IspSelection::Choice IspSelection::chooseWriteFile(const QString& path, qint64 bytes)
{
    const qint64 blocks = BlockCount(bytes);
    // Refusing clears the file but leaves the rows and the last block count; past this test the
    // count fits an int.
    if (blocks < 1 || blocks > kBlocks) {
        mFile.clear();
        return Choice::Refused;
    }
    mFile = path;
    mFileMode = Mode::Write;
    mBinCnt = int(blocks);
    mCountRow = mBinCnt - 1;
    fitStartToCount();
    return Choice::Taken;
}

// Drops the current mode's file; a firmware survives a cancelled block dialog, and the other way
// round.
void IspSelection::cancelChoice()
{
    if (mode() == Mode::Firm)
        mFirm.clear();
    else
        mFile.clear();
}

#pragma once
// What the board firmware writer is set to write or read: the chip type, the
// file mode (a firmware file, or blocks of the board's flash read into or
// written from a file), the start block and count, and the chosen files.
// The blocks are 1,024 bytes; fifteen can be addressed, and a read or write
// never reaches past them. The command line names exactly the file shown
// for the mode: changing between reading and writing drops the block file,
// so a read can never overwrite a file chosen to be written.

#include <QString>
#include <QStringList>

class IspSelection {
public:
    enum class Chip { LPC, RiscV };
    enum class Mode { Firm, Separator, Read, Write };
    enum class Choice { Taken, Refused };

    static constexpr int kBlocks = 15;
    static constexpr qint64 kBlockBytes = 1024;
    static constexpr int kFirmRow = 0;
    static constexpr int kFirstReadRow = 2;
    static constexpr int kFirstWriteRow = 18;
    static constexpr int kModeRowCount = 33;

    // The rows of the file-mode list: "Firm", "-", "Read0".."Read14", "-",
    // "Write0".."Write14"; and the tag kept with a row (the tool's read or
    // write option around the file), empty for "Firm" and the separators.
    static QStringList ModeRows();
    static QString ModeTag(int row);
    static Mode ModeOf(int row);
    // The start block a row names: its text without its first "Read" and its
    // first "Write", as a number; 0 for the rows that name none.
    static int StartBlock(int row);
    // The blocks a file of bytes covers: every started block counts.
    static qint64 BlockCount(qint64 bytes);

    Chip chip() const { return mChip; }
    int modeRow() const { return mModeRow; }
    Mode mode() const { return ModeOf(mModeRow); }
    // The count list's row (count - 1); whether it is shown and may be changed.
    int countRow() const { return mCountRow; }
    int count() const { return mCountRow + 1; }
    bool countShown() const { return mCountShown; }
    bool countEnabled() const { return mCountEnabled; }
    // The blocks of the write file chosen last (1 before any).
    int binCount() const { return mBinCnt; }

    // The chip type, with the file mode back to "Firm".
    void setChip(Chip chip);
    // A file-mode row (separators are not taken): the count follows so that
    // start and count stay within the blocks; false when nothing changed.
    bool setModeRow(int row);
    // A count row chosen in read mode: the start block moves back when the
    // blocks would reach past the last.
    void setCountRow(int row);

    // The file the mode works on (the firmware file, or the block file), the
    // one the command line names; empty when none is chosen.
    QString file() const;
    QString firmwareFile() const { return mFirm; }
    // Why the mode's file cannot be worked on now, for the user: none chosen,
    // gone, empty, a firmware file lpc21isp cannot take, more than the
    // blocks hold, or a read into a folder that is gone. Empty when it can.
    QString fileProblem() const;
    // Files returned by the dialogs. A firmware file for an LPC board must end
    // in ".bin" or ".hex"; a write file must cover 1 to 15 blocks; a refused
    // file is not kept.
    Choice chooseFirmware(const QString& path);
    void chooseReadFile(const QString& path);
    Choice chooseWriteFile(const QString& path, qint64 bytes);
    // A cancelled dialog: the mode's file is dropped from the command line.
    void cancelChoice();

private:
    void fitCountToStart();
    void fitStartToCount();

    Chip mChip = Chip::LPC;
    int mModeRow = kFirmRow;
    int mCountRow = 0;
    bool mCountShown = false;
    bool mCountEnabled = false;
    int mBinCnt = 1;
    QString mFirm;
    QString mFile;
    Mode mFileMode = Mode::Firm;  // the mode mFile was chosen for
};

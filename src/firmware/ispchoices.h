#pragma once
// What the board writer's choices do besides setting its selection
// (IspSelection): switching the chip or the file mode resets the option
// field and the rows of the stm32flash option list; Select opens the file
// dialog of the mode (a read's dialog saves), where the preferences say
// while that folder exists; a firmware file adjusts lpc21isp's options, and
// a file the tool cannot take is refused in words.

#include "firmware/ispselection.h"
#include "services/messageservice.h"

#include <QString>
#include <QStringList>

#include <optional>

class PreferClass;

class IspChoices {
public:
    // What a switch leaves in the option field and in the stm32flash option
    // list; nothing where they stay as they are.
    struct Reset {
        std::optional<QString> options;
        std::optional<QStringList> stm32flashRows;
    };

    // What the file a dialog returned did: taken (the command can run) or
    // not; a refusal says why; a firmware file sets the option field.
    struct Verdict {
        bool taken = false;
        std::optional<QString> options;
        QString message;
        QString explanation;
    };

    const IspSelection& selection() const { return mSelection; }

    Reset setChip(IspSelection::Chip chip);
    Reset setModeRow(int row);
    void setCountRow(int row) { mSelection.setCountRow(row); }

    // The file dialog of the mode; nothing for a separator row.
    std::optional<FileDialogRequest> dialog(const PreferClass& preferences) const;
    bool dialogSaves() const { return mSelection.mode() == IspSelection::Mode::Read; }
    // The dialog returned path (empty: cancelled); options is the option
    // field as it is. A cancelled dialog drops the mode's file.
    Verdict choose(const QString& path, const QString& options);

private:
    Verdict chooseFirmware(const QString& path, const QString& options);
    Verdict chooseWriteFile(const QString& path);

    IspSelection mSelection;
};

/*
 * Handles what surrounds a run of the tool. Check turns the command text into words or a refusal,
 * Header shows those words as a line above the output, and RememberFirmFolder updates the
 * preferences once the outcome is known.
 */
#include "firmware/isprun.h"

#include "firmware/commandwords.h"
#include "firmware/ispselection.h"
#include "prefs/preferclass.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace IspRun {

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("IspRun", text); }
} // namespace

Plan Check(const QString& commandText)
{
    const CommandWords::SplitResult split = CommandWords::Split(commandText);
    if (!split.ok())
        return {{}, split.error};
    // An empty field splits without an error, so it needs a refusal of its own.
    if (split.words.isEmpty())
        return {{}, Tr("There is no command line to run.")};
    return {split.words, QString()};
}

QString Header(const QStringList& words, int inactivityLimitMs)
{
    // Dividing by 1000.0 keeps fractions: 1500 ms is shown as 1.5 s.
    return CommandWords::Render(words) + u'\n'
        + Tr("(A tool that prints nothing for %1 s is stopped.)").arg(inactivityLimitMs / 1000.0)
        + QStringLiteral("\n\n");
}

void RememberFirmFolder(bool succeeded, const IspSelection& selection, PreferClass& preferences)
{
    const QString firmware = selection.firmwareFile();
    if (!succeeded || selection.mode() != IspSelection::Mode::Firm || firmware.isEmpty())
        return;
    // For boards/v1/fw.bin the folder is boards/v1 and cdUp makes it boards. When there is no
    // parent to go to, the preference is emptied in memory but not saved.
    QDir folder = QFileInfo(firmware).absoluteDir();
    const bool hasParent = folder.cdUp();
    preferences.mFirmFolder = hasParent ? folder.absolutePath() : QString();
    if (hasParent && folder.exists())
        preferences.WriteData();
}

} // namespace IspRun

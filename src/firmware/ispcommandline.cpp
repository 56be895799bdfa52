/*
 * Produces the text of the command field, or the reason there is none. make checks the tool's
 * path, gathers controls and selection into one IspCommandInput, lets IspCommand::Build check and
 * order it, and renders the words as one line. IspRun::Check splits command text back into words,
 * so Render's quoting has to be what Split understands.
 */
#include "firmware/ispcommandline.h"

#include "firmware/commandwords.h"
#include "firmware/ispcommand.h"
#include "prefs/preferclass.h"
#include "terminal/portlister.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// A row that names no port present now (the terminal's list may be older)
// is taken as the device path itself.
QString Device(const QString& portRow)
{
    // A row passed on unchanged still has to start with "/" to get through Build.
    const QString location = PortLister::LocationOf(portRow);
    return location.isEmpty() ? portRow : location;
}

} // namespace

IspCommandLine::Line IspCommandLine::make(const IspControls& controls, const IspSelection& selection,
                                          const PreferClass& preferences)
{
    const QString tool = controls.riscV ? preferences.mStm32FlashFile : preferences.mlpc21ispFile;
    if (tool.isEmpty() || !QFileInfo(tool).isFile()) {
        // The offer is read from the flag before the flag is set, so it is true the first time;
        // one flag serves both tools.
        Line missing{Line::Kind::ToolMissing,
                     QCoreApplication::translate("IspCommandLine",
                                                 "%1 is not found. Install it (Debian package \"%1\") or choose "
                                                 "it in Preferences, page \"Utilities\".")
                         .arg(controls.riscV ? QStringLiteral("stm32flash") : QStringLiteral("lpc21isp")),
                     !mPreferencesOffered};
        mPreferencesOffered = true;
        return missing;
    }
    IspCommandInput input;
    input.riscV = controls.riscV;
    input.tool = tool;
    input.options = controls.options;
    // Empty when the current mode has no file of its own; Build then decides what the line looks
    // like.
    input.file = selection.file();
    input.device = Device(controls.portRow);
    input.baud = controls.baud;
    input.osc = controls.osc;
    input.modeRow = selection.modeRow();
    input.count = selection.count();
    const IspCommandResult built = IspCommand::Build(input);
    if (!built.ok())
        return {Line::Kind::Refused, built.error};
    return {Line::Kind::Built, CommandWords::Render(QStringList{built.call.program} + built.call.arguments)};
}

/*
 * Turns the command field's text into the calls to run, or into the first reason why nothing runs.
 */
#include "firmware/esprun.h"

#include "firmware/espcommand.h"
#include "firmware/esptool.h"

#include <QCoreApplication>

EspRun::Plan EspRun::Check(const QString& commandText)
{
    const EspCommandResult parsed = EspCommand::Parse(commandText);
    if (!parsed.ok())
        return {{}, parsed.error};
    if (parsed.calls.isEmpty())
        return {{}, QCoreApplication::translate("EspRun", "There is no command to run: choose a preset.")};
    // One call without a program refuses the whole run, so that no earlier call starts.
    for (const ToolCall& call : parsed.calls)
        if (call.program.isEmpty())
            return {{}, EspTool::MissingMessage()};
    return {parsed.calls, QString()};
}

#pragma once
// Where the ESP writer finds esptool, and how it is started. Debian has no
// esptool; users install it themselves (pip's "esptool", or "esptool.py"),
// so it is looked for on PATH as well as in the "esptool" folder beside the
// program.

#include "firmware/toolrun.h"

#include <QString>
#include <QStringList>

namespace EspTool {

// The esptool to use when none is stored: "esptool" or "esptool.py" in the
// "esptool" folder beside the program, else on PATH; empty when none is.
QString Find(const QString& appFolder);

// The program and the arguments before esptool's own that run tool: an
// "esptool.py" that is not executable runs through python3. Empty for none.
ToolCall Invocation(const QString& tool);

// The firmware folder: "firmwares" in Halvick's data folder, made (for its
// owner only) when missing; empty when it cannot be made.
QString FirmwareFolder();
// Where the esp32 support images of a bare image are looked for: "tools/bin"
// in Halvick's data folder.
QString SupportFolder();

// The rates esptool is offered, slowest first.
QStringList Rates();

// What the user is told when there is no esptool.
QString MissingMessage();

} // namespace EspTool

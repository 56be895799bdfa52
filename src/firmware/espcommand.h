#pragma once
// The esptool calls of an ESP firmware preset, as argument lists. A preset's
// argument texts come from downloaded descriptions and flash scripts, so
// each is checked before it can run: split into literal words, refused when
// it holds a shell character, placeholders filled word by word (%port with
// the port's device path, %baud with the rate, %chip with the chip), image
// files confined to the preset's folder, offsets within the flash. Every
// call is one line of the command field, rendered from its argument list;
// the field's lines are read back the same way, edited or not.

#include "firmware/firmclass.h"
#include "firmware/toolrun.h"

#include <QList>
#include <QString>

struct EspCommandInput {
    FirmClass record;
    QString tool;    // the esptool in use; empty for none
    QString device;  // the chosen port's device path
    QString baud;    // the chosen esptool rate
    QString chip;    // "esp32" or "esp8266"
};

struct EspCommandResult {
    QList<ToolCall> calls;
    QString error;  // why the preset cannot run, for the user
    bool ok() const { return error.isEmpty(); }
};

namespace EspCommand {

EspCommandResult Compose(const EspCommandInput& input);

// The command field's text for calls: one rendered call a line.
QString Render(const QList<ToolCall>& calls);
// The calls of the command field's text: each line that is not blank, split
// into words; the first is the program.
EspCommandResult Parse(const QString& text);

} // namespace EspCommand

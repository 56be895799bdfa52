#pragma once
// The command lines of the board firmware writer's two tools, as argument
// lists: lpc21isp for LPC boards, stm32flash for RISC-V boards. The options
// the user typed are split into literal words (quotes group, nothing is
// expanded); the serial port goes on the line as its device path.

#include "firmware/toolrun.h"

#include <QString>

struct IspCommandInput {
    bool riscV = false;
    QString tool;      // the tool's path
    QString options;   // the option field, as typed
    QString file;      // the file the tool writes or reads; empty for none
    QString device;    // the serial port's device path ("/dev/ttyUSB0")
    QString baud;      // the baud rate box, as typed
    QString osc;       // the oscillator box in kHz (lpc21isp)
    int modeRow = 0;   // the file-mode row (IspSelection)
    int count = 1;     // the blocks to read or write
};

struct IspCommandResult {
    ToolCall call;
    QString error;  // why no command can be built, for the user; empty when built
    bool ok() const { return error.isEmpty(); }
};

namespace IspCommand {

// lpc21isp: the options, the file, the port, the baud rate and the
// oscillator; stm32flash: the options, the file part (-w with the firmware
// file, or -r/-w with the block file, -s with the start page counted down
// from 126 and -e with the count), -b with the baud rate unless it is 57600
// or 0, and the port. Refused: an open quote in the options, a baud rate or
// oscillator that is not a whole number, a port that is not a device path,
// a read or write outside the fifteen blocks.
IspCommandResult Build(const IspCommandInput& input);

} // namespace IspCommand

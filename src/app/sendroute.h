#pragma once
// Where the terminal's single send path sends a piece of serial bytes.

enum class SendRoute {
    Default,       // the emulator application while it stands in for the board, else the port
    SerialOnly,    // the port alone (the emulator application's output relayed to the board)
    EmulatorOnly,  // the emulator application alone (the board's output relayed to it)
    Raw,           // as Default, but the bytes go unchanged: no line-end replacement
};

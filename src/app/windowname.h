#pragma once
// The names of the program's shared windows, one per window getter, so a
// window is registered and reached by a name the compiler checks.

enum class WindowName {
    toolwin,      // the tool palette, the first window
    TermWin,      // the terminal
    MonWin,       // the terminal's screen monitor
    AppWin,       // the terminal of the emulator application
    PrefWin,      // the preferences, shown modally
    RomWin,       // the board's program-slot list
    AutoSendWin,  // the automatic sender
    DataWin,      // the program list viewer
    RefWin,       // the BASIC command reference
    HtmlWin,      // the HTML reference
    PinWin,       // the pin assignment viewer
    ChrWin,       // the character chart
    PCGWin,       // the character pattern editor
    FontCharWin,  // the font character table
    EspWin,       // the ESP firmware writer
    IspWin,       // the lpc21isp firmware writer
    PanMonWin,    // the PanCake monitor
    PanEditWin,   // the PanCake assistant
    AqmWin,       // the LCD initialisation builder
    DwnWin,       // the online download window
    UpWin,        // the online upload window
};

#pragma once
// The names of the program's shared windows, one per window getter, so a
// window is registered and reached by a name the compiler checks.

enum class WindowName {
    toolwin,      // the tool palette, the first window
    TermWin,      // the terminal
    MonWin,       // the terminal's screen monitor
    PrefWin,      // the preferences, shown modally
    EspWin,       // the ESP firmware writer
    PCGWin,       // the character pattern editor
    AqmWin,       // the speech-chip phrase editor
    PanEditWin,   // the PanCake assistant
    IspWin,       // the lpc21isp firmware writer
    AutoSendWin,  // the automatic sender
    FontCharWin,  // the font character table
};

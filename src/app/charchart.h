#pragma once
// What the windows that open the character chart (ChrWin) ask of it. The
// terminal's character button and a mouse press on the screen monitor share
// one chart, reached through WindowDirectory::Get<CharChart>(); each names
// itself, and the chart then types the codes chosen on it into that window:
// into the terminal as characters sent to the board, into the monitor as
// keys typed on it. A chart serves the terminal first once it has been named.
// The shared chart can also be shown for a program editor, which then takes
// the characters at the end of its program. A web emulator window opens
// charts of its own through WebEmulatorFactory::OpenChart.

#include "app/windowname.h"

class ProgramEditor;

class CharChart {
public:
    static constexpr WindowName kWindow = WindowName::ChrWin;

    virtual ~CharChart() = default;

    // Serves the window named opener (WindowName::TermWin or
    // WindowName::MonWin) from now on, the windows named before staying
    // served, and shows the chart in front, 10 pixels right of opener.
    virtual void ChrWinShow(WindowName opener) = 0;
    // The same for a program editor: the characters chosen are appended to
    // its program (after the terminal, before the monitor).
    virtual void ChrWinShow(ProgramEditor* editor) = 0;
};

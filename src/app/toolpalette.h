#pragma once
// What the application and the other windows ask of the tool palette (the
// first window), reached through WindowDirectory::Get<ToolPalette>().

#include "app/windowname.h"

#include <QString>

class ProgramEditor;

class ToolPalette {
public:
    static constexpr WindowName kWindow = WindowName::toolwin;

    virtual ~ToolPalette() = default;

    // A new, empty editor for the board type (1 IchigoJam BASIC, 2
    // IchigoLatte, 3 IchigonQuest), shown and in the Window menu.
    virtual ProgramEditor* DoFileNew(int boardType) = 0;
    // Opens the program file at path in the window that suits it; an empty
    // path asks for one. The new editor, or nullptr when none was made (no
    // file chosen, or the file went to another kind of window).
    virtual ProgramEditor* DoFileOpen(const QString& path) = 0;
    // Shows the BASIC command reference.
    virtual void DoBasicCmd() = 0;
    // Shows the board's pin assignment.
    virtual void DoPinAssign() = 0;
    // Opens the program list viewer.
    virtual void DoData() = 0;
    // Opens the HTML reference.
    virtual void DoHTML() = 0;
    // mRAVarBool: while set, the next file DoFileOpen is given opens in a new
    // web emulator window.
    virtual void SetRAVarBool(bool on) = 0;
    // The terminal button's picture: "USBgreen" while the terminal is
    // connected, "USB" otherwise.
    virtual void SetTermBtnIcon(bool connected) = 0;
    // Rebuilds the link buttons' captions and the "Other Links" menu from the
    // preferences.
    virtual void MakeLinkMenu() = 0;
};

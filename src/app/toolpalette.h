#pragma once
// What the application and the other windows ask of the tool palette (the
// first window), reached through WindowDirectory::Get<ToolPalette>().

#include "app/windowname.h"

#include <QString>

class ToolPalette {
public:
    static constexpr WindowName kWindow = WindowName::toolwin;

    virtual ~ToolPalette() = default;

    // A new, empty editor for the board type (1-based, as the main board
    // preference plus one).
    virtual void DoFileNew(int boardType) = 0;
    // Opens the program file at path in an editor; an empty path asks for one.
    virtual void DoFileOpen(const QString& path) = 0;
    // Shows the BASIC command reference.
    virtual void DoBasicCmd() = 0;
    // Shows the board's pin assignment.
    virtual void DoPinAssign() = 0;
    // Opens the data viewer.
    virtual void DoData() = 0;
    // Opens the HTML reference.
    virtual void DoHTML() = 0;
};

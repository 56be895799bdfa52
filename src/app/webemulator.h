#pragma once
// What other windows ask of a web emulator window (RAVarWin): the editor's
// web-emulator button shows its program there and takes the page's program
// back, the palette opens files there, the character chart types into it.
// Windows are made by WebEmulatorFactory; hold one by QPointer on
// emulatorWindow(), since the user may close it at any time.

#include <QByteArray>
#include <QString>

class ProgramEditor;
class QWidget;

class WebEmulator {
public:
    virtual ~WebEmulator() = default;

    // The window, to show it or to hold it by QPointer.
    virtual QWidget* emulatorWindow() = 0;
    // Shows displayText (LF line ends) as the page's program on emulator 0
    // (the maker's site) or 1 (the public one), makes editor (nullptr: none)
    // the target of "to Editor", and brings the window to the front.
    virtual void ShowProgram(const QString& displayText, int emulator, ProgramEditor* editor) = 0;
    // "to Editor": takes the page's current program into the linked editor,
    // or into a new one when none is linked; a failed export changes nothing.
    virtual void ToEditor() = 0;
    // Opens a program, memory-image, shortcut or address file into the page
    // (the palette's Open).
    virtual void DoOpenRAVar(const QString& path) = 0;
    // Types board codes into the page (a character picked on a chart).
    virtual void DoImport(const QByteArray& codes) = 0;
};

#pragma once
// What the palette asks of the viewers that list a folder of the user's
// choice (the command, pin-assignment and HTML references, the program list,
// the board's stored program slots): to list their folder, once the palette
// has made sure one is chosen. Each reads its folder from the preferences.
// Several windows share this interface, so each registers under its own name:
// WindowDirectory::RegisterAs<FolderViewer>(WindowName::PinWin, &PinWin::instance).

class FolderViewer {
public:
    virtual ~FolderViewer() = default;
    // Lists the documents of the viewer's folder (LoadRefer, LoadPin,
    // LoadHTML, LoadDATA with no folder given, LoadROM).
    virtual void LoadFolder() = 0;
};

#pragma once
// What a program editor's save asks of the upload window: when its OnlineCB
// is ticked and the file was written, the editor hands the file over and its
// save goes on once the upload window has closed. The window registers under
// WindowName::UpWin; the editor reaches it through HandOff.

#include "app/windowname.h"

#include <QString>

class ProgramEditor;

class OnlineUpload {
public:
    static constexpr WindowName kWindow = WindowName::UpWin;

    virtual ~OnlineUpload() = default;
    // A new upload window for the file the editor has just saved, filled in
    // from the editor (site, name, user, password); returns when it has
    // closed. Nothing is sent until the user starts the upload.
    virtual void SaveToOnline(ProgramEditor* editor, const QString& file) = 0;

    // The end of an editor's save: when the editor is online and the save
    // wrote file (written), the upload window is shown for it. False when
    // nothing was offered: the editor is not online, the write failed, or no
    // upload window is registered.
    static bool HandOff(ProgramEditor& editor, const QString& file, bool written);
};

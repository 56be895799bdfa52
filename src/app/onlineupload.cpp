/*
 * Offers a saved file to the registered upload window; true means that the window was shown, not
 * that anything was uploaded.
 */
#include "app/onlineupload.h"

#include "app/programeditor.h"
#include "app/windowdirectory.h"

bool OnlineUpload::HandOff(ProgramEditor& editor, const QString& file, bool written)
{
    if (!written || file.isEmpty() || !editor.onlineAccess().online)
        return false;
    const WindowLink<OnlineUpload> upload = WindowDirectory::Get<OnlineUpload>();
    if (!upload)
        return false;
    upload->SaveToOnline(&editor, file);
    return true;
}

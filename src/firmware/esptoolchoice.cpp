/*
 * Settles which esptool is in use and what the user is told when there is none. Opening sets
 * either the tool or the note; a stored path is tried alone, and a search is made only when
 * nothing is stored.
 */
#include "firmware/esptoolchoice.h"

#include "firmware/esptool.h"
#include "prefs/preferclass.h"
#include "services/filetypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

void EspToolChoice::open(const PreferClass* preferences, const QString& appFolder)
{
    mStored = preferences ? preferences->mEspToolCk : QString();
    const QString candidate = mStored.isEmpty() ? EspTool::Find(appFolder) : mStored;
    mNote.clear();
    // A path that now names a folder is refused like one that is gone.
    if (!candidate.isEmpty() && QFileInfo(candidate).isFile()) {
        mApp = candidate;
        return;
    }
    mApp.clear();
    mNote = mStored.isEmpty() ? EspTool::MissingMessage()
                              : QCoreApplication::translate("EspToolChoice", "The esptool chosen before (%1) is gone. ")
                                        .arg(QDir::toNativeSeparators(mStored))
            + EspTool::MissingMessage();
}

FileDialogRequest EspToolChoice::Dialog(const QString& appFolder)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Select ESPTool");
    request.prompt = QStringLiteral("ESPToolを選択して下さい....");
    request.folder = appFolder;
    request.filters = FileTypes1::NameFilters(FileTypes1::AnyType());
    return request;
}

void EspToolChoice::choose(const QString& path, PreferClass* preferences)
{
    mApp = path;
    // Without preferences the choice lasts only as long as this object.
    if (!preferences)
        return;
    preferences->mEspToolCk = path;
    // Written at once, not left for the program's end.
    preferences->WriteData();
}

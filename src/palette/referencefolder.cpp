/*
 * Maps each kind to its viewer window, its dialog texts and the preference string that stores its
 * path, then resolves a folder on demand. Folder works through the reference FolderOf hands out
 * and turns to DialogOf only when that string is empty. The three switches stand apart, so a new
 * kind needs a case in each.
 */
#include "palette/referencefolder.h"

#include "prefs/preferclass.h"
#include "services/localize.h"

#include <QFileInfo>

namespace ReferenceFolder {

WindowName ViewerOf(Kind kind)
{
    switch (kind) {
    case Kind::BasicCommands: return WindowName::RefWin;
    case Kind::PinAssign: return WindowName::PinWin;
    case Kind::Html: return WindowName::HtmlWin;
    case Kind::ProgramList: return WindowName::DataWin;
    case Kind::SlotList: break;
    }
    // SlotList breaks out of the switch to land here, which also gives a value outside the enum a
    // defined result.
    return WindowName::RomWin;
}

FileDialogRequest DialogOf(Kind kind)
{
    FileDialogRequest request;
    switch (kind) {
    case Kind::BasicCommands:
        request.title = QStringLiteral("Select BASIC references folder");
        request.prompt = QStringLiteral("BASICコマンドファイルが入ったフォルダを選択して下さい...");
        break;
    case Kind::PinAssign:
        request.title = QStringLiteral("Select PIN Assign folder");
        request.prompt = QStringLiteral("PINアサイン用ファイルが入ったフォルダを選択して下さい...");
        break;
    case Kind::Html:
        request.title = QStringLiteral("Select Reference folder");
        request.prompt = QStringLiteral("リファレンス用ファイルが入ったフォルダを選択して下さい...");
        break;
    case Kind::ProgramList:
        request.title = QStringLiteral("Select Program List folder");
        request.prompt = QStringLiteral("プログラムリストファイルが入ったフォルダを選択して下さい...");
        break;
    case Kind::SlotList:
        request.title = QStringLiteral("Select ROM List folder");
        request.prompt = Localize::kEEPROM() + QStringLiteral("ファイルを入れるフォルダを選択して下さい...");
        break;
    }
    return request;
}

QString& FolderOf(Kind kind, PreferClass& pref)
{
    switch (kind) {
    case Kind::BasicCommands: return pref.mCmdFolder[0];
    case Kind::PinAssign: return pref.mPINFolder;
    case Kind::Html: return pref.mHTMLFolder;
    case Kind::ProgramList: return pref.mDATAFolder;
    case Kind::SlotList: break;
    }
    return pref.mROMFolder;
}

QString Folder(Kind kind, PreferClass& pref)
{
    // Held by reference, so the assignment below changes the preference itself; a copy would leave
    // WriteData saving the old empty path.
    QString& stored = FolderOf(kind, pref);
    if (!stored.isEmpty())
        return stored;
    const QString chosen = AppModule::Messages().chooseFolder(DialogOf(kind));
    // Returning before the assignment leaves the preference empty, so the next call asks again.
    if (chosen.isEmpty() || !QFileInfo(chosen).isDir())
        return QString();
    stored = chosen;
    pref.WriteData();
    return stored;
}

} // namespace ReferenceFolder

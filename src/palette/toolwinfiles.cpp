// The palette's opening of programs: new editors, files opened into the
// window that suits them, files dropped on the palette, and Edit > Paste.

#include "palette/toolwin.h"

#include "app/b2popener.h"
#include "app/editorfactory.h"
#include "app/programeditor.h"
#include "app/terminal.h"
#include "app/webemulatoropener.h"
#include "app/windowdirectory.h"
#include "boardtext/ijpkmodule.h"
#include "boardtext/programfile.h"
#include "palette/fileroute.h"
#include "prefs/preferclass.h"
#include "services/filetypes.h"
#include "services/messageservice.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

namespace {

FileRoute::EditorLook editorLook()
{
    const PreferClass* pref = AppModule::gPref;
    if (!pref)
        return {};
    return {pref->mEditorBlackBack == 1, pref->mEditorSyntaxColor == 1};
}

} // namespace

ProgramEditor* toolwin::DoFileNew(int boardType)
{
    // No number is taken while no editor can be made.
    if (!EditorFactory::IsSet())
        return nullptr;
    ++mNewCount;
    return EditorFactory::Make(FileRoute::NewEditor(boardType, mNewCount, editorLook()));
}

ProgramEditor* toolwin::DoFileOpen(const QString& path)
{
    const QList<const FileType*> offered = FileTypes1::TypesOfFilter(FileRoute::OpenFilter());
    QString file = path;
    QString typeName;
    if (file.isEmpty()) {
        FileDialogRequest request;
        request.filters = FileTypes1::NameFilters(FileRoute::OpenFilter());
        const FileChoice choice = AppModule::Messages().openFile(request);
        if (choice.isCancelled())
            return nullptr;
        file = choice.path;
        // A file the user opened as one of the offered types is of that type
        // (a ".txt" as web-emulator text), when its name fits the type.
        const FileType* chosen = FileTypes1::TypeOfNameFilter(choice.filter);
        if (chosen && chosen->matches(file))
            typeName = chosen->Name;
    }
    if (typeName.isEmpty())
        typeName = FileTypes1::TypeOfFile(file, offered);

    switch (FileRoute::DestinationOf(typeName, mRAVarBool)) {
    case FileRoute::Destination::MachineCode: {
        QString error;
        if (!AppModule::OpenB2P(file, &error) && !error.isEmpty())
            AppModule::Message(error);
        return nullptr;
    }
    case FileRoute::Destination::WebEmulator:
        if (AppModule::OpenRAVar(0, file))
            mRAVarBool = false;
        return nullptr;
    case FileRoute::Destination::Editor:
        break;
    }

    const bool basIsText = AppModule::gPref && AppModule::gPref->mBASisText;
    const IJPKModule::ProgramLoad load = IJPKModule::LoadIJPK(file, 0, basIsText);
    // An editor bound to a file it could not read would save an empty
    // program over it: the user is told why instead.
    if (!load.isRead()) {
        if (!load.error.isEmpty())
            AppModule::Message(load.error);
        return nullptr;
    }
    FileRoute::EditorRoute route = FileRoute::EditorFor(typeName, IJPKModule::U16toU8(load.text, true));
    route.memoryImage = load.form == IJPKModule::ProgramForm::MemoryImage;
    if (!EditorFactory::IsSet())
        return nullptr;
    ++mNewCount;
    return EditorFactory::Make(FileRoute::OpenedEditor(route, file, mNewCount, editorLook()));
}

void toolwin::ToolDropObject(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (!QFileInfo(path).isDir())
            DoFileOpen(path);
    }
}

void toolwin::dragEnterEvent(QDragEnterEvent* event)
{
    if (!FileRoute::DroppedPrograms(event->mimeData()->urls()).isEmpty())
        event->acceptProposedAction();
}

void toolwin::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    ToolDropObject(FileRoute::DroppedPrograms(event->mimeData()->urls()));
}

bool toolwin::EditPaste_Action()
{
    const QString text = QApplication::clipboard()->text();
    if (!text.isEmpty()) {
        if (const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>())
            terminal->DoSend(text);
    }
    return true;
}

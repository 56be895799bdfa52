// The web emulator window's files and sites: new pages and windows, a typed
// address, the site menu, opening files into the page and saving the page's
// program.
#include "webemu/ravarwin.h"

#include "services/atomicfile.h"
#include "services/filetypes.h"
#include "services/messageservice.h"
#include "services/savedialog.h"
#include "webemu/ravarfiles.h"
#include "webemu/ravarsites.h"

#include <QLineEdit>

namespace {
const QString kSuggestedName = QStringLiteral("Untitles");
} // namespace

// The page is emptied in this window, on the site it uses now; DoNewRAVar opens a second window
// instead.
void RAVarWin::NewBB_Action() { ShowAddress(RAVarSites::EmptyPage(mRAVarURL)); }

void RAVarWin::DoNewRAVar()
{
    // The new window starts on this window's current site, which the site menu or an opened file
    // may have changed since this one was built.
    auto* window = new RAVarWin(mRAVarURL);
    window->mRAVarPrg = RAVarSites::ProgramPage(QString(), mRAVarURL);
    window->ShowAddress(window->mRAVarPrg);
    window->raise();
}

void RAVarWin::LoadBB_Action() { ShowAddress(mUrlEF->text().trimmed()); }

void RAVarWin::RAvarBB_MenuSelected(const QString& chosen)
{
    // The site changes only inside the callback: if the export fails, times out or finds another
    // page step running, mRAVarURL stays as it was. The address passed in still lies on the old
    // site and carries the program across.
    ExportThen([this, chosen](const QString& address) {
        mRAVarURL = chosen;
        ShowAddress(RAVarSites::SwitchTarget(address, chosen));
    });
}

void RAVarWin::OpenBB_Action()
{
    FileDialogRequest request;
    request.filters = FileTypes1::NameFilters(RAVarFiles::OpenFilter());
    const FileChoice choice = AppModule::Messages().openFile(request);
    if (!choice.isCancelled())
        OpenChosen(choice.path, choice.filter);
}

void RAVarWin::DoOpenRAVar(const QString& path)
{
    if (!path.isEmpty())
        OpenChosen(path, QString());
}

void RAVarWin::OpenChosen(const QString& path, const QString& chosenNameFilter)
{
    const QString typeName = RAVarFiles::TypeOfChoice(path, chosenNameFilter);
    const RAVarFiles::Opened opened = RAVarFiles::Open(path, RAVarFiles::KindOf(typeName), mRAVarURL);
    // A cancelled open ends silently, so it is tested before the failure that brings a message.
    if (opened.cancelled)
        return;
    if (!opened.isOpened()) {
        AppModule::Message(tr("The file could not be opened in the web emulator."), opened.error);
        return;
    }
    mRAVarURL = opened.base;
    // A refused address leaves mFileType and the title alone, so a plain save still goes to the
    // earlier file.
    if (!ShowAddress(opened.address))
        return;
    // Saved again in the form it was read in, not the one its name suggested.
    mFileType = RAVarFiles::TypeNameFor(opened.kind, typeName);
    SetFileTitle(path);
}

void RAVarWin::SaveBB_Action() { SaveLater(false); }

void RAVarWin::SaveLater(bool saveAs)
{
    if (saveAs)
        mSaveAs = true;
    // The page's address holds the current program only after the export and reload, so mSaveAs
    // carries the choice until then. The failure callback clears it, or a later plain save would
    // open the dialog.
    ExportThen([this](const QString& address) { DoSaveRAVar(mSaveAs, address); }, [this] { mSaveAs = false; });
}

void RAVarWin::DoSaveRAVar(bool saveAs, const QString& address)
{
    mSaveAs = false;
    QString path = mFile;
    QString typeName = mFileType;
    // A plain save in a window without a file also asks, as does a type that maps to Kind::Other.
    // With a path, a known type and saveAs false, the dialog is skipped and mFile is written
    // again.
    if (path.isEmpty() || saveAs || RAVarFiles::KindOf(typeName) == RAVarFiles::Kind::Other) {
        const FileChoice choice =
            AppModule::MySaveAsDialog(QString(), QString(), kSuggestedName, QString(), RAVarFiles::SaveFilter());
        if (choice.isCancelled())
            return;
        typeName = choice.filter;
        path = choice.path;
    }
    const RAVarFiles::Content content = RAVarFiles::SaveContent(RAVarFiles::KindOf(typeName), address, mRAVarURL);
    if (!content.isWritable()) {
        AppModule::Message(tr("The web emulator's program was not saved."), content.error);
        return;
    }
    QString error;
    if (!AtomicFile::Write(path, content.bytes, {}, &error)) {
        AppModule::Message(tr("The web emulator's program was not saved."), error);
        return;
    }
    // Reached only after the write succeeded; until then the new type and path stay in locals.
    mFileType = typeName;
    SetFileTitle(path);
}

// The Program List's tool strip (Open, Stack, the folder button and Launch
// FlashAir) and its copy of the text preview as board bytes.

#include "viewers/datawin.h"

#include "app/b2popener.h"
#include "app/editorfactory.h"
#include "app/toolpalette.h"
#include "app/windowdirectory.h"
#include "boardtext/ijpkmodule.h"
#include "boardtext/programfile.h"
#include "boardtext/rbtmodule.h"
#include "controls/readableclipboard.h"
#include "prefs/preferclass.h"
#include "services/appmodule.h"
#include "services/atomicfile.h"
#include "services/filetypes.h"
#include "services/localize.h"
#include "services/messageservice.h"
#include "services/savedialog.h"
#include "services/urlopener.h"
#include "viewers/programlisting.h"
#include "viewers/programpreview.h"
#include "viewers/programstack.h"
#include "viewers/viewerlinks.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

bool BasIsText()
{
    return AppModule::gPref && AppModule::gPref->mBASisText;
}

bool IsMachineCodeSource(const QString& path)
{
    using ProgramListing::FileKind;
    const FileKind kind = ProgramListing::KindOf(QFileInfo(path).fileName());
    return kind == FileKind::C || kind == FileKind::Ias;
}

void SayNotOpened(const QString& what)
{
    AppModule::Message(QCoreApplication::translate("DataWin", "\"%1\" could not be opened.").arg(what));
}

} // namespace

void DataWin::OpenBB_Action()
{
    const QStringList chosen = ChosenItems();
    for (const QString& path : chosen) {
        const QFileInfo info(path);
        // A folder stays selected in the main list while its files are chosen
        // in the sub-list; it is no file to open.
        if (!info.exists() || info.isDir())
            continue;
        if (IsMachineCodeSource(path)) {
            QString error;
            if (!AppModule::OpenB2P(path, &error) && !error.isEmpty())
                AppModule::Message(error);
            continue;
        }
        if (const WindowLink<ToolPalette> palette = WindowDirectory::Get<ToolPalette>())
            palette->DoFileOpen(path);
    }
    if (const WindowLink<ToolPalette> palette = WindowDirectory::Get<ToolPalette>())
        palette->SetRAVarBool(false);
}

void DataWin::StackBB_Action()
{
    const QPointer<DataWin> self(this);
    const QString dataFolder = AppModule::gPref ? AppModule::gPref->mDATAFolder : QString();
    const FileChoice choice = AppModule::MySaveAsDialog(dataFolder, Localize::kSelectAndSave(),
                                                        QStringLiteral("Untitled.bin"), Localize::kSave(),
                                                        FileTypes1::MEMTYPE());
    if (choice.isCancelled() || !self)
        return;
    const ProgramStack::Stack stack = ProgramStack::Build(ChosenItems(), BasIsText());
    if (stack.isRefused()) {
        AppModule::Message(stack.refusal);
        return;
    }
    if (stack.content.isEmpty())
        return;
    QString error;
    if (!AtomicFile::Write(choice.path, stack.content, {}, &error)) {
        AppModule::Message(QCoreApplication::translate("DataWin", "The stack file could not be written."), error);
        return;
    }
    if (QFileInfo::exists(choice.path))
        OpenStack(choice.path);
}

// Opens the new stack file as the memory image it is. The palette reads it
// so, without a word, when its name says so; under any other name (".bas"
// while BAS is text, one of the user's own) its first program goes to a new
// editor that saves it as a memory image again.
void DataWin::OpenStack(const QString& path)
{
    if (ProgramStack::OpensAsImage(path, BasIsText())) {
        if (const WindowLink<ToolPalette> palette = WindowDirectory::Get<ToolPalette>())
            palette->DoFileOpen(path);
        return;
    }
    const IJPKModule::ProgramLoad load = IJPKModule::LoadIJPK(path, 0, false);
    if (!load.isRead()) {
        if (!load.error.isEmpty())
            AppModule::Message(load.error);
        return;
    }
    QString text = IJPKModule::U16toU8(load.text, true);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    EditorRequest request;
    request.title = QFileInfo(path).fileName();
    request.filePath = path;
    request.hasText = true;
    request.text = text;
    request.memorySaveType = true;
    EditorFactory::Make(request);
}

void DataWin::DirectoryBB_Action()
{
    if (mTrgFldr.isEmpty() || !QFileInfo(mTrgFldr).isDir())
        return;
    if (!UrlOpener::OpenFolder(mTrgFldr))
        SayNotOpened(mTrgFldr);
}

void DataWin::LaunchAirPB_Action()
{
    if (!UrlOpener::Open(ViewerLinks::FlashAir()))
        SayNotOpened(ViewerLinks::FlashAir().toDisplayString());
}

void DataWin::AddMenuHandlers()
{
    mMenuHandlers.add(QStringLiteral("EditCopyAsASCII"), [this](int) { return _EditCopyAsASCII_Action(); });
}

bool DataWin::_EditCopyAsASCII_Action()
{
    const QString selected = ReadableClipboard::SelectedText(mListEF->textCursor());
    // The bytes hold the codes 10 and 13 as they are: pasted or sent, a line
    // holding one would end there. The user hears of it first.
    if (const RbtModule::CodeInLine found = RbtModule::FirstLineEndInLine(selected);
        found.line >= 0 && !AppModule::AskYesNo(Localize::kLineEndInLineCopy().arg(found.line).arg(found.code)))
        return true;
    QGuiApplication::clipboard()->setText(ProgramPreview::BoardBytesText(selected));
    return true;
}

// The menu bar has no "Copy as ASCII" item: the text preview offers it under
// its own editing commands.
void DataWin::ListEF_ContextMenu(const QPoint& position)
{
    QMenu* menu = mListEF->createStandardContextMenu(position);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    QAction* copyAsAscii = menu->addAction(QCoreApplication::translate("DataWin", "Copy as ASCII"));
    copyAsAscii->setObjectName(QStringLiteral("EditCopyAsASCII"));
    copyAsAscii->setEnabled(mListEF->textCursor().hasSelection());
    connect(copyAsAscii, &QAction::triggered, this,
            [this] { mMenuHandlers.run(QStringLiteral("EditCopyAsASCII"), 0); });
    menu->popup(mListEF->viewport()->mapToGlobal(position));
}

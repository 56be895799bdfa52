// The palette's buttons and menus: the terminal, the utilities, the viewers
// with their folders, the listing import and its delivery, the web links,
// the UDP mirror and the web-emulator menu.

#include "palette/toolwin.h"

#include "app/b2popener.h"
#include "app/fetchquestion.h"
#include "app/folderviewer.h"
#include "app/programeditor.h"
#include "app/terminal.h"
#include "app/webemulatoropener.h"
#include "app/windowdirectory.h"
#include "boardtext/webemulator.h"
#include "menus/windowfront.h"
#include "palette/linklist.h"
#include "palette/listingimport.h"
#include "prefs/preferclass.h"
#include "services/appmodule.h"
#include "services/filetypes.h"
#include "services/imageset.h"
#include "services/localize.h"
#include "services/messageservice.h"
#include "services/urlopener.h"

#include <QComboBox>
#include <QEvent>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>

#include <limits>

namespace {

QIcon iconNamed(const QString& name) { return QIcon(QPixmap::fromImage(ImageSet::Image(name))); }

// A menu row shows its text as it is: an "&" is no mnemonic.
QString plainMenuText(QString text) { return text.replace(QLatin1Char('&'), QLatin1String("&&")); }

bool isPort(qint64 value) { return value >= 0 && value <= std::numeric_limits<quint16>::max(); }

constexpr quint16 kBuiltInLocalPort = 20000;
constexpr quint16 kBuiltInRemotePort = 20001;

} // namespace

void toolwin::TermBtn_Action() { WindowDirectory::Show(WindowName::TermWin); }

void toolwin::SetTermBtnIcon(bool connected)
{
    mTermBtn->setIcon(iconNamed(connected ? QStringLiteral("USBgreen") : QStringLiteral("USB")));
}

void toolwin::DownloadBB_Action() { WindowDirectory::ShowModal(WindowName::DwnWin); }

void toolwin::BevelButton10_Action() { WindowDirectory::Show(WindowName::IspWin); }

void toolwin::BevelButton11_Action() { AppModule::NewB2P(); }

void toolwin::BevelButton6_Action() { WindowDirectory::ShowModal(WindowName::PrefWin); }

// --- Viewers and their folders

bool toolwin::ViewerOpen(WindowName viewer) const
{
    const auto found = mViewers.find(viewer);
    return found != mViewers.end() && found->second && found->second->isVisible();
}

void toolwin::openViewer(ReferenceFolder::Kind kind)
{
    const WindowName name = ReferenceFolder::ViewerOf(kind);
    if (ViewerOpen(name)) {
        WindowFront::Show(mViewers[name]);
        return;
    }
    if (!WindowDirectory::Has(name) || !AppModule::gPref)
        return;
    if (ReferenceFolder::Folder(kind, *AppModule::gPref).isEmpty()) {
        // A program list that will not open takes no file to the web emulator.
        if (kind == ReferenceFolder::Kind::ProgramList)
            mRAVarBool = false;
        return;
    }
    const WindowLink<FolderViewer> viewer = WindowDirectory::GetAs<FolderViewer>(name);
    if (!viewer)
        return;
    mViewers[name] = viewer.window();
    if (kind == ReferenceFolder::Kind::ProgramList)
        viewer.window()->installEventFilter(this);
    WindowFront::Show(viewer.window());
    viewer->LoadFolder();
}

bool toolwin::eventFilter(QObject* watched, QEvent* event)
{
    // The program list closing (not merely minimised) takes an unused
    // web-emulator request with it, so a later Open goes where the file's
    // type says; a file opened from the list has used the request already.
    if (event->type() == QEvent::Hide && !event->spontaneous()) {
        const auto list = mViewers.find(ReferenceFolder::ViewerOf(ReferenceFolder::Kind::ProgramList));
        if (list != mViewers.end() && watched == list->second)
            mRAVarBool = false;
    }
    return QWidget::eventFilter(watched, event);
}

void toolwin::DoBasicCmd() { openViewer(ReferenceFolder::Kind::BasicCommands); }

void toolwin::DoPinAssign() { openViewer(ReferenceFolder::Kind::PinAssign); }

void toolwin::DoHTML() { openViewer(ReferenceFolder::Kind::Html); }

void toolwin::DoData() { openViewer(ReferenceFolder::Kind::ProgramList); }

void toolwin::DoROM() { openViewer(ReferenceFolder::Kind::SlotList); }

// --- The listing import

void toolwin::ImportBB_Action()
{
    const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
    if (!terminal || !terminal->Connected()) {
        AppModule::Beep();
        AppModule::Message(Localize::kNotConnectedP());
        return;
    }
    const QString slot = mAcquirePU->currentText();
    if (terminal->FetchReplacesProgram() && (!FetchQuestion::Ask(slot, true) || !terminal))
        return;
    terminal->DoAcquireList(slot, ReceiverRef<ListingReceiver>(this));
}

void toolwin::ReceiveListing(const AcquiredListing& listing)
{
    // An IchigoLatte listing always goes into an editor.
    const int choice = listing.boardType == 2 ? ListingImport::kEditor : mImportTypePM->currentIndex();
    const PreferClass* pref = AppModule::gPref;
    switch (choice) {
    case ListingImport::kSaveText:
        ListingImport::SaveText(listing, pref ? pref->mDATAFolder : QString());
        break;
    case ListingImport::kSavePicture:
        ListingImport::SavePicture(listing, pref ? int(pref->mChrBW) : 0);
        break;
    case ListingImport::kEditor:
        if (ProgramEditor* editor = DoFileNew(listing.boardType))
            editor->ReplaceProgram(listing.text);
        break;
    default:
        break;
    }
}

// The terminal has told the user why; the palette has nothing to undo.
void toolwin::ListingNotReceived() {}

// --- Links

void toolwin::openLink(const QString& address)
{
    // The link list names web pages: an entry that reads as a local path is
    // not opened as a file or folder.
    if (!address.trimmed().isEmpty())
        UrlOpener::OpenPageOrTell(QUrl::fromUserInput(address.trimmed()));
}

void toolwin::LinkFanBB_Action(int index)
{
    if (AppModule::gPref)
        openLink(AppModule::gPref->mLinkURL[size_t(index)]);
}

void toolwin::MakeLinkMenu()
{
    LinkFanBB_Open();
    mLinkMenu->clear();
    if (!AppModule::gPref)
        return;
    for (const QString& row : LinkList::MenuRows(AppModule::gPref->mLinkSite, AppModule::gPref->mLinkURL)) {
        QAction* action = mLinkMenu->addAction(plainMenuText(row));
        connect(action, &QAction::triggered, this, [this, row] { LinkBB_Action(row); });
    }
}

void toolwin::LinkBB_Action(const QString& row)
{
    if (AppModule::gPref)
        openLink(LinkList::AddressOfRow(row, AppModule::gPref->mLinkSite, AppModule::gPref->mLinkURL));
}

// --- The UDP mirror

void toolwin::switchUdpMirror(QToolButton* button, qint64 localPort, const QString& remoteAddress,
                              qint64 remotePort)
{
    const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
    if (!terminal)
        return;
    if (terminal->UdpMirrorOn()) {
        terminal->StopUdpMirror();
        button->setIcon(iconNamed(QStringLiteral("BottomBarMessagesNormal32")));
        return;
    }
    if (!isPort(localPort) || !isPort(remotePort)) {
        AppModule::Beep();
        return;
    }
    // The terminal beeps when the mirror cannot start; the icon stays then.
    if (terminal->StartUdpMirror(quint16(localPort), remoteAddress, quint16(remotePort)))
        button->setIcon(iconNamed(QStringLiteral("BottomBarMessagesSelected32")));
}

void toolwin::UdpBtn_Action()
{
    if (const PreferClass* pref = AppModule::gPref)
        switchUdpMirror(mUdpBtn, pref->mMjUdpLocalPort, pref->mMjUdpRemoteIP, pref->mMjUdpRemotePort);
}

void toolwin::UdpBtn1_Action()
{
    switchUdpMirror(mUdpBtn1, kBuiltInLocalPort, QString::fromLatin1(PreferClass::kDefaultMjUdpRemoteIP),
                    kBuiltInRemotePort);
}

// --- The web-emulator menu

void toolwin::RAVarBB_Open()
{
    mRAVarMenu->clear();
    const QString rows[] = {
        Localize::kNew() + QStringLiteral(" @") + IJPKModule::RAVarBaseURL(0),
        Localize::kNew() + QStringLiteral(" @") + IJPKModule::RAVarBaseURL(1),
        Localize::kOpenP(),
        Localize::kViewer(),
    };
    const QString icons[] = {QStringLiteral("LocationIcon"), QStringLiteral("LocationIcon"),
                             QStringLiteral("OpenFilesmall"), QStringLiteral("DatabaseQuery16")};
    for (int row = 0; row < 4; ++row) {
        QAction* action = mRAVarMenu->addAction(iconNamed(icons[row]), plainMenuText(rows[row]));
        connect(action, &QAction::triggered, this, [this, row] { RAVarBB_MenuSelected(row); });
    }
    updateButtons();
}

void toolwin::RAVarBB_MenuSelected(int row)
{
    switch (row) {
    case 0:
    case 1:
        AppModule::OpenRAVar(row);
        break;
    case 2: {
        using namespace FileTypes1;
        FileDialogRequest request;
        request.filters = NameFilters(BinHex() + MEMTYPE() + TXTBASIC() + IJWEBTXTTYPE() + URLTYPE() + WEBLOCTYPE());
        const FileChoice choice = AppModule::Messages().openFile(request);
        if (!choice.isCancelled())
            AppModule::OpenRAVar(0, choice.path);
        break;
    }
    case 3:
        mRAVarBool = true;
        DoData();
        break;
    default:
        break;
    }
}

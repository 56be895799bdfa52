/*
 * Takes a site and a file name through a curl download to an open editor, one download at a time.
 * StartPB_Action builds the address and DownData starts curl; the runner's finished signal then
 * leads to UpdwnSH_Completed, which checks and records the file before OpenDownload passes it on.
 * mSite and mName are set at the start and still serve the messages and the editor's access at the
 * end. mFolder is the hold on the folder meanwhile: success moves it out, while failure or closing
 * the window drops it.
 */
#include "online/dwnwin.h"

#include "app/programeditor.h"
#include "app/toolpalette.h"
#include "app/windowdirectory.h"
#include "online/downloadfile.h"
#include "online/onlinesites.h"
#include "online/onlineurl.h"
#include "prefs/preferclass.h"
#include "services/filereader.h"
#include "services/localize.h"
#include "services/messageservice.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPointer>
#include <QProgressBar>

namespace {

QPointer<DwnWin> sDwnWin;

constexpr int kHtmlHeadBytes = 1024;

// Keeps a downloaded program's folder in use for as long as the window that
// shows it; an editor holds it besides while it has a file in it open.
class FolderKeeper : public QObject {
public:
    FolderKeeper(std::unique_ptr<DownloadFolder> folder, QObject* user) : QObject(user), mFolder(std::move(folder)) {}

private:
    std::unique_ptr<DownloadFolder> mFolder;
};

} // namespace

DwnWin* DwnWin::instance()
{
    // The QPointer turns null when the window is destroyed, so the next call makes a new one
    // instead of returning a dangling pointer.
    if (!sDwnWin)
        sDwnWin = new DwnWin();
    return sDwnWin;
}

void DwnWin::Register()
{
    WindowDirectory::Register(WindowName::DwnWin, [] { return static_cast<QWidget*>(instance()); });
}

DwnWin::DwnWin(QWidget* parent)
    : OnlineWin(Localize::kDownload(), Localize::kDownload(), {kSize, kErrLVRect, kProgressRect, 120}, parent)
{
    TxtBinPM()->setObjectName(QStringLiteral("TxtBinPM"));
    Progress()->setObjectName(QStringLiteral("DownloadProgress"));
    FillSites();
    MakeFilenameData(QStringLiteral(".bin"), true);
    connect(&Curl(), &CurlRun::finished, this, &DwnWin::UpdwnSH_Completed);
    ContEnable();
}

DwnWin::~DwnWin() { DropUnfinished(); }

void DwnWin::done(int result)
{
    DropUnfinished();
    OnlineWin::done(result);
}

void DwnWin::DropUnfinished()
{
    if (!Curl().isRunning())
        return;
    // Stop comes first, so that curl is no longer writing when the folder is let go. It also
    // suppresses the finished signal, so UpdwnSH_Completed never sees a dropped download.
    Curl().Stop();
    RemoveDownload();
}

void DwnWin::RemoveDownload()
{
    // Let go unfinished, the folder goes with whatever curl wrote in it.
    mFolder.reset();
    mDownloadFile.clear();
}

void DwnWin::FillSites()
{
    const PreferClass& pref = *AppModule::gPref;
    const OnlineSites::SiteList sites = OnlineSites::DownloadSites(pref.mDwnURL, pref.mLastDwnURL);
    SiteCB()->clear();
    for (const OnlineSites::SiteRow& row : sites.rows)
        SiteCB()->addItem(row.text, row.index);
    SiteCB()->setCurrentIndex(sites.selected);
}

void DwnWin::StartPB_Action()
{
    // A second start would replace mFolder while curl still writes in the old folder, because
    // DownData makes the new folder before Start stops the running curl.
    if (isRunning())
        return;
    mSite = SiteCB()->currentText();
    mName = NameCB()->currentText();
    const OnlineUrl::Built url = OnlineUrl::DownloadUrl(mSite, mName);
    if (!url.ok()) {
        AppModule::Message(tr("The file cannot be downloaded."), url.error);
        return;
    }
    const bool started = DownData(url.url, mName);
    // The site is remembered even when the download could not be started, but not when its address
    // was refused above.
    AppModule::gPref->mLastDwnURL = mSite;
    AppModule::gPref->WriteData();
    if (started)
        SetRunning(true);
}

bool DwnWin::DownData(const QUrl& url, const QString& name)
{
    const QString base = DownloadFile::BaseName(name);
    if (base.isEmpty()) {
        AppModule::Message(tr("The file cannot be downloaded."), tr("\"%1\" is not a file name.").arg(name));
        return false;
    }
    mFolder = DownloadFile::NewFolder(base);
    if (!mFolder) {
        AppModule::Message(tr("The file cannot be downloaded."),
                           tr("No folder could be made for it in %1.").arg(DownloadFile::TempFolder()));
        return false;
    }
    mDownloadFile = QDir(mFolder->path()).filePath(base);
    const QString proxy = CurlCommand::Proxy(AppModule::gPref->mProxyAddress, AppModule::gPref->mProxyPort);
    // Start returns false only when curl is missing, and no finished signal follows then, so the
    // folder must be dropped here.
    if (Curl().Start(CurlCommand::Download(url, mDownloadFile, proxy)))
        return true;
    RemoveDownload();
    AppModule::Message(tr("The file cannot be downloaded."), Curl().errorText());
    return false;
}

void DwnWin::UpdwnSH_Completed(int exitCode, const QString& errorText)
{
    if (exitCode != 0) {
        Failed(exitCode, tr("The download of %1 failed.").arg(mName), errorText);
        return;
    }
    const FileReader::WholeFile head = FileReader::ReadWhole(mDownloadFile);
    if (!head.isRead()) {
        Failed(CurlRun::kNotRun, tr("The download of %1 failed.").arg(mName), head.error);
        return;
    }
    // A site may send an error page with a success status, which curl ends with 0. Such a failure
    // is reported as kNotRun, since curl has no code for it.
    const QByteArray contentType = CurlCommand::ReadDownloadAnswer(Curl().output()).contentType;
    if (CurlCommand::LooksLikeHtml(contentType, head.bytes.left(kHtmlHeadBytes))) {
        Failed(CurlRun::kNotRun, tr("The site answered with a web page, not a program file."),
               OnlineUrl::JoinText(mSite, mName));
        return;
    }
    // This must precede opening: the identity recorded here is what a later save is told apart by.
    // Recorded after a save, the user's file would pass for the download and go with the folder.
    if (!mFolder->MarkDownloaded(mDownloadFile)) {
        Failed(CurlRun::kNotRun, tr("The download of %1 failed.").arg(mName),
               tr("It could not be recorded in %1.").arg(DownloadFile::TempFolder()));
        return;
    }
    ShowResult(0);
    OpenDownload();
}

void DwnWin::Failed(int code, const QString& message, const QString& explanation)
{
    RemoveDownload();
    SetRunning(false);
    ShowResult(code);
    AppModule::Message(message, explanation);
}

void DwnWin::OpenDownload()
{
    QPointer<DwnWin> self(this);
    // The folder is the editor's from now on; a file that went to another
    // kind of window keeps its folder while the program runs.
    std::unique_ptr<DownloadFolder> folder = std::move(mFolder);
    const QString file = mDownloadFile;
    const WindowLink<ToolPalette> palette = WindowDirectory::Get<ToolPalette>();
    // The local hold spans this call; without it the folder could be settled, and the file
    // deleted, before the editor has a hold of its own.
    ProgramEditor* editor = palette ? palette->DoFileOpen(file) : nullptr;
    new FolderKeeper(std::move(folder), editor ? static_cast<QObject*>(editor->editorWindow()) : qApp);
    if (editor) {
        const PreferClass& pref = *AppModule::gPref;
        OnlineAccess access = editor->onlineAccess();
        access.mDwnURL = mSite;
        access.mUpName = mName;
        // A site that is not in mDwnURL gives a negative index, and the editor keeps the FTP
        // access it had. Otherwise the same index picks from the three FTP settings, so their
        // order must match that of mDwnURL.
        const int index = OnlineSites::IndexOfSite(pref.mDwnURL, mSite);
        if (index >= 0) {
            const OnlineSites::FtpAccess ftp = OnlineSites::AccessAt(index, pref.mFtpURL, pref.mFtpUsr, pref.mFtpPwd);
            access.mFtpURL = ftp.url;
            access.mFtpUsr = ftp.user;
            access.mFtpPwd = ftp.password;
        }
        access.online = true;
        editor->SetOnlineAccess(access);
    }
    if (self)
        accept();
}

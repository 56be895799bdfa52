/*
 * Runs an upload from filled-in window to finished transfer. Prepare builds a window from the
 * preferences, then lays the editor's own site, name and account over them. Start sends the file
 * by curl or to the FlashAir card, as the box says, and both ways report back to CompUpload, which
 * shows the result and then closes the window or opens it for another try. The running state kept
 * by the base class decides which fields can be edited, so it has to be set before the fields are
 * refreshed.
 */
#include "online/upwin.h"

#include "app/modalrun.h"
#include "app/programeditor.h"
#include "app/windowdirectory.h"
#include "online/downloadfile.h"
#include "online/onlinesites.h"
#include "online/onlineurl.h"
#include "prefs/preferclass.h"
#include "services/localize.h"
#include "services/messageservice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

namespace {

// A QPointer turns null when the window is destroyed, so instance() then makes a new one instead
// of returning a dangling pointer.
QPointer<UpWin> sUpWin;

constexpr int kFieldHeight = 22;

// The editor's own password (from a download or an upload of its own);
// for the last-used account, which editors start with but hold no password
// of, the password stored for it, read now.
QString PasswordFor(const OnlineAccess& access)
{
    const PreferClass& pref = *AppModule::gPref;
    // All three conditions must hold: with the same site but another user name, the empty password
    // stays empty rather than borrowing one from a different account.
    if (access.mFtpPwd.isEmpty() && access.mFtpURL == pref.mLastFtpURL && access.mFtpUsr == pref.mLastFtpUsr)
        return pref.mLastFtpPwd;
    return access.mFtpPwd;
}

} // namespace

UpWin* UpWin::instance()
{
    if (!sUpWin)
        sUpWin = new UpWin();
    return sUpWin;
}

// Hands over the function, not a window, so registering makes no window by itself.
void UpWin::Register() { WindowDirectory::Register<OnlineUpload>(&UpWin::instance); }

UpWin::UpWin(QWidget* parent)
    : OnlineWin(Localize::kUpload(), Localize::kUpload(),
                {kSize, QRect(20, 175, 111, 20), QRect(143, 175, 237, 20), 213}, parent)
{
    mSelectsName = false;
    PopupMenu1()->setObjectName(QStringLiteral("PopupMenu1"));
    Progress()->setObjectName(QStringLiteral("UploadProgress"));

    mFlashAirCB = new QCheckBox(Localize::kUploadtoFlashAir(), this);
    Place(mFlashAirCB, QStringLiteral("FlashAirCB"), QRect(86, 87, 141, 20));
    auto* label4 = new QLabel(Localize::kUserNameC(), this);
    label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Place(label4, QStringLiteral("Label4"), QRect(0, 110, 80, 20));
    mUserNameEF = new QLineEdit(this);
    Place(mUserNameEF, QStringLiteral("UserNameEF"), QRect(85, 110, 300, kFieldHeight));
    auto* label5 = new QLabel(Localize::kPasswordC(), this);
    label5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Place(label5, QStringLiteral("Label5"), QRect(0, 142, 80, 20));
    mPassowrdEF = new QLineEdit(this);
    mPassowrdEF->setEchoMode(QLineEdit::Password);
    Place(mPassowrdEF, QStringLiteral("PassowrdEF"), QRect(85, 142, 300, kFieldHeight));
    mCloseTimer = new QTimer(this);
    mCloseTimer->setSingleShot(true);
    mCloseTimer->setInterval(kCloseDelayMs);

    // toggled also fires when ContEnable sets the box from code, so the account fields follow a
    // change of site as well as a click.
    connect(mFlashAirCB, &QCheckBox::toggled, this, &UpWin::FlashAirCB_Action);
    connect(SiteCB(), &QComboBox::activated, this, &UpWin::SiteCB_Change);
    connect(mCloseTimer, &QTimer::timeout, this, &QDialog::accept);
    // Both kinds of transfer end in the same slot, with 0 as the code for success.
    connect(&Curl(), &CurlRun::finished, this, &UpWin::CompUpload);
    connect(&mFlashAir, &FlashAirUpload::finished, this, &UpWin::CompUpload);

    // FillSites reaches ContEnable only when a site is selected; the call at the end covers an
    // empty selection too.
    FillSites();
    MakeFilenameData(QStringLiteral(".bin"), true);
    ContEnable();
}

// The constructor has already put in the site and account from the preferences, so the editor's
// values must be set afterwards to win. Without an editor, an empty access clears them. The last
// ContEnable brings the buttons and the box into line with the texts just set.
UpWin* UpWin::Prepare(ProgramEditor* editor, const QString& file)
{
    auto* window = new UpWin();
    window->mEw = editor;
    window->mEwWindow = editor ? editor->editorWindow() : nullptr;
    const OnlineAccess access = editor ? editor->onlineAccess() : OnlineAccess();
    // An editor without an upload site starts from the site it was downloaded from.
    window->SiteCB()->setEditText(access.mFtpURL.isEmpty() ? access.mDwnURL : access.mFtpURL);
    window->NameCB()->setEditText(access.mUpName);
    window->mUserNameEF->setText(access.mFtpUsr);
    window->mPassowrdEF->setText(PasswordFor(access));
    window->mUploadFile = file;
    window->ContEnable();
    return window;
}

void UpWin::SaveToOnline(ProgramEditor* editor, const QString& file) { ModalRun::Exec(Prepare(editor, file)); }

void UpWin::FillSites()
{
    const PreferClass& pref = *AppModule::gPref;
    const OnlineSites::SiteList sites =
        OnlineSites::UploadSites(pref.mFtpURL, pref.mDwnURL, pref.mLastFtpURL, pref.mLastDwnURL);
    SiteCB()->clear();
    for (const OnlineSites::SiteRow& row : sites.rows)
        SiteCB()->addItem(row.text, row.index);
    SiteCB()->setCurrentIndex(sites.selected);
    // Setting the index from code does not emit activated, so the account for the selected site is
    // filled in by hand.
    if (sites.selected >= 0)
        SiteCB_Change(sites.selected);
}

void UpWin::SiteCB_Change(int row)
{
    if (row < 0 || row >= SiteCB()->count())
        return;
    const PreferClass& pref = *AppModule::gPref;
    // The account is looked up by the index stored with the row, not by the row's position in the
    // box.
    const int index = SiteCB()->itemData(row).toInt();
    const OnlineSites::FtpAccess access = OnlineSites::AccessAt(index, pref.mFtpURL, pref.mFtpUsr, pref.mFtpPwd);
    mUserNameEF->setText(access.user);
    mPassowrdEF->setText(access.password);
    ContEnable();
}

void UpWin::ContEnable()
{
    OnlineWin::ContEnable();
    // During a transfer the box keeps its state, since it tells which way the running upload went.
    // It is null until the constructor has made it.
    if (mFlashAirCB && !isRunning())
        mFlashAirCB->setChecked(OnlineUrl::IsFlashAirSite(SiteCB()->currentText()));
}

void UpWin::FlashAirCB_Action(bool on)
{
    // The card upload is given no account, so both fields are shut while the box is on, and during
    // any transfer.
    mUserNameEF->setEnabled(!on && !isRunning());
    mPassowrdEF->setEnabled(!on && !isRunning());
}

void UpWin::StartPB_Action()
{
    // A second start would overlap the running transfer, so it is ignored.
    if (isRunning())
        return;
    // True means only that the transfer has begun; its outcome arrives later in CompUpload. On
    // false the user has already been told why.
    const bool started = mFlashAirCB->isChecked() ? UpFlashAir() : UpData();
    if (started) {
        SetRunning(true);
        mFlashAirCB->setEnabled(false);
        // The box has not changed, so toggled does not fire; this call shuts the account fields
        // now that the window counts as running.
        FlashAirCB_Action(mFlashAirCB->isChecked());
    }
    // Done even when nothing started, so the entries typed are kept for the next try.
    WriteBack();
}

bool UpWin::UpData()
{
    const OnlineUrl::Built target = OnlineUrl::UploadUrl(SiteCB()->currentText(), NameCB()->currentText());
    if (!target.ok()) {
        AppModule::Message(tr("The file cannot be uploaded."), target.error);
        return false;
    }
    const QString proxy = CurlCommand::Proxy(AppModule::gPref->mProxyAddress, AppModule::gPref->mProxyPort);
    if (Curl().Start(CurlCommand::FtpUpload(target.url, target.tlsRequired, mUploadFile, mUserNameEF->text(),
                                            mPassowrdEF->text(), proxy)))
        return true;
    AppModule::Message(tr("The file cannot be uploaded."), Curl().errorText());
    return false;
}

bool UpWin::UpFlashAir()
{
    const QString name = NameCB()->currentText();
    // A name that BaseName would alter, or an empty one, is refused before anything is sent.
    if (DownloadFile::BaseName(name) != name || name.isEmpty()) {
        AppModule::Message(tr("The file cannot be uploaded."),
                           tr("\"%1\" is not a file name the card can store.").arg(name));
        return false;
    }
    if (mFlashAir.Start(SiteCB()->currentText(), mUploadFile, name))
        return true;
    AppModule::Message(tr("The file cannot be uploaded."), mFlashAir.errorText());
    return false;
}

void UpWin::CompUpload(int code, const QString& errorText)
{
    ShowResult(code);
    WriteBack();
    if (code == 0) {
        // The window stays in its running state until the timer closes it, so Start cannot send
        // the file again during that second.
        mCloseTimer->start();
        return;
    }
    // Must come before FlashAirCB_Action, which reads the running state and would otherwise leave
    // the account fields shut.
    SetRunning(false);
    mFlashAirCB->setEnabled(true);
    FlashAirCB_Action(mFlashAirCB->isChecked());
    AppModule::Message(tr("The upload failed."), errorText);
}

void UpWin::WriteBack()
{
    if (mEw && mEwWindow) {
        // The access is read, changed in four fields and set again, so its other fields, such as
        // the download site, keep their values.
        OnlineAccess access = mEw->onlineAccess();
        access.mFtpURL = SiteCB()->currentText();
        access.mUpName = NameCB()->currentText();
        access.mFtpUsr = mUserNameEF->text();
        access.mFtpPwd = mPassowrdEF->text();
        mEw->SetOnlineAccess(access);
    }
    PreferClass& pref = *AppModule::gPref;
    // Written with or without an editor. PasswordFor compares the site and user name saved here
    // before it lends out the password.
    pref.mLastFtpURL = SiteCB()->currentText();
    pref.mLastFtpUsr = mUserNameEF->text();
    pref.mLastFtpPwd = mPassowrdEF->text();
    pref.WriteData();
}

/*
 * Lays out the controls of a transfer window at fixed positions and keeps their enabled state in
 * step with the text boxes and the running transfer. Each edit leads to ContEnable, which combines
 * the box contents with mRunning; SetRunning switches that flag at either end of a transfer. The
 * transfer itself is left to the derived window's StartPB_Action, while progress from the shared
 * curl run goes straight to the bar.
 */
#include "online/onlinewin.h"

#include "online/onlinesites.h"
#include "online/onlineurl.h"
#include "services/localize.h"
#include "services/messageservice.h"
#include "services/urlopener.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

const QString kNoCode = QStringLiteral("ーーー");
constexpr int kRowHeight = 20;

} // namespace

OnlineWin::OnlineWin(const QString& title, const QString& startCaption, const Geometry& geometry, QWidget* parent)
    : QDialog(parent)
{
    // The window deletes itself once closed, so it must be made with new, and a plain pointer to
    // it must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setFixedSize(geometry.size);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);

    auto* label1 = new QLabel(tr("Host name + directry"), this);
    Place(label1, QStringLiteral("Label1"), QRect(92, 0, 295, kRowHeight));
    auto* label3 = new QLabel(Localize::kSiteC(), this);
    label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Place(label3, QStringLiteral("Label3"), QRect(0, 20, 80, kRowHeight));
    mSiteCB = new QComboBox(this);
    mSiteCB->setEditable(true);
    // Otherwise pressing Enter in the box would add the typed text to the list as a new row.
    mSiteCB->setInsertPolicy(QComboBox::NoInsert);
    Place(mSiteCB, QStringLiteral("SiteCB"), QRect(86, 20, 300, kRowHeight));
    auto* label2 = new QLabel(Localize::kFileNameC(), this);
    label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Place(label2, QStringLiteral("Label2"), QRect(0, 55, 80, kRowHeight));
    mNameCB = new QComboBox(this);
    mNameCB->setEditable(true);
    mNameCB->setInsertPolicy(QComboBox::NoInsert);
    Place(mNameCB, QStringLiteral("NameCB"), QRect(86, 54, 269, kRowHeight));
    mExtensionPM = new QComboBox(this);
    mExtensionPM->addItems({QStringLiteral(".txt"), QStringLiteral(".bin")});
    // No row stays current: this narrow box serves as a menu beside the name box, not as a display
    // of the chosen extension.
    mExtensionPM->setCurrentIndex(-1);
    Place(mExtensionPM, QString(), QRect(367, 54, 16, kRowHeight));

    mErrLV = new QLabel(kNoCode, this);
    Place(mErrLV, QStringLiteral("ErrLV"), geometry.errLV);
    mProgress = new QProgressBar(this);
    mProgress->setRange(0, 100);
    mProgress->setValue(0);
    Place(mProgress, QString(), geometry.progress);

    mShowURLPB = new QPushButton(Localize::kShowSITE(), this);
    Place(mShowURLPB, QStringLiteral("ShowURLPB"), QRect(20, geometry.buttonTop, 86, kRowHeight));
    mCancelPB = new QPushButton(Localize::kCancel(), this);
    Place(mCancelPB, QStringLiteral("CancelPB"), QRect(206, geometry.buttonTop, 80, kRowHeight));
    mStartPB = new QPushButton(startCaption, this);
    Place(mStartPB, QStringLiteral("StartPB"), QRect(298, geometry.buttonTop, 88, kRowHeight));
    // Buttons in a QDialog are auto-default by default, so Enter in a text box could otherwise
    // press one of them.
    for (QPushButton* button : {mShowURLPB, mCancelPB, mStartPB})
        button->setAutoDefault(false);
    mShowURLPB->setEnabled(false);
    mStartPB->setEnabled(false);

    connect(mSiteCB, &QComboBox::editTextChanged, this, &OnlineWin::ContEnable);
    connect(mNameCB, &QComboBox::editTextChanged, this, &OnlineWin::ContEnable);
    connect(mExtensionPM, &QComboBox::activated, this, &OnlineWin::ExtensionPM_Change);
    connect(mShowURLPB, &QPushButton::clicked, this, &OnlineWin::ShowURLPB_Action);
    connect(mCancelPB, &QPushButton::clicked, this, &QDialog::reject);
    // The call is resolved at click time and reaches the derived window's override. StartPB_Action
    // is pure virtual here, so it must not be called while this constructor runs.
    connect(mStartPB, &QPushButton::clicked, this, [this] { StartPB_Action(); });
    connect(&mCurl, &CurlRun::progressed, mProgress, &QProgressBar::setValue);
}

void OnlineWin::Place(QWidget* control, const QString& name, const QRect& rect)
{
    if (!name.isEmpty())
        control->setObjectName(name);
    control->setGeometry(rect);
}

QString OnlineWin::GetURL() const { return OnlineUrl::JoinText(mSiteCB->currentText(), mNameCB->currentText()); }

void OnlineWin::MakeFilenameData(const QString& ext, bool select)
{
    // Saved first because clear() also empties the edit text. Filling an empty combo box can put
    // its first row in the box, so the typed text has to be set again after addItems.
    const QString typed = mNameCB->currentText();
    mNameCB->clear();
    mNameCB->addItems(OnlineSites::FileNames(ext));
    if (select)
        mNameCB->setCurrentIndex(0);
    else
        mNameCB->setEditText(typed);
}

void OnlineWin::ContEnable()
{
    const bool empty = mSiteCB->currentText().isEmpty() || mNameCB->currentText().isEmpty();
    // mRunning is tested as well, so that a text change made by code during a transfer does not
    // enable the buttons again.
    mShowURLPB->setEnabled(!empty && !mRunning);
    mStartPB->setEnabled(!empty && !mRunning);
}

void OnlineWin::done(int result)
{
    // Cancel and the window's close button both arrive here through reject. Curl is stopped first,
    // while the window is still fully there, since QDialog::done closes it and so sets off its
    // deletion.
    mCurl.Stop();
    QDialog::done(result);
}

void OnlineWin::SetRunning(bool running)
{
    // Set before ContEnable runs below, as that reads the flag.
    mRunning = running;
    for (QWidget* control : {static_cast<QWidget*>(mSiteCB), static_cast<QWidget*>(mNameCB),
                             static_cast<QWidget*>(mExtensionPM)})
        control->setEnabled(!running);
    if (running) {
        mStartPB->setEnabled(false);
        mShowURLPB->setEnabled(false);
        mErrLV->setText(kNoCode);
        mErrLV->setStyleSheet(QString());
        mProgress->setValue(0);
    } else {
        // The buttons are not simply enabled: they stay off if a box is empty.
        ContEnable();
    }
}

void OnlineWin::ShowResult(int code)
{
    // The bar is filled after a failure too; the label tells the outcome, for example
    // "Error!!!...#-2" in red for code -2.
    mProgress->setValue(100);
    if (code == 0) {
        mErrLV->setText(tr("Success!!!"));
        mErrLV->setStyleSheet(QString());
    } else {
        mErrLV->setText(tr("Error!!!...#%1").arg(code));
        mErrLV->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    }
}

QUrl OnlineWin::BrowserUrl() const
{
    // Built like a download address, so a site typed without a scheme opens as http. A site or
    // name that gives no address yields an empty QUrl.
    const OnlineUrl::Built built = OnlineUrl::DownloadUrl(mSiteCB->currentText(), mNameCB->currentText());
    return built.ok() ? built.url : QUrl();
}

void OnlineWin::ShowURLPB_Action()
{
    if (GetURL().isEmpty())
        return;
    const QUrl url = BrowserUrl();
    // Open is reached only for an address that IsAllowed accepts. The message shows the joined
    // text from the boxes, because url may be empty here.
    if (!UrlOpener::IsAllowed(url) || !UrlOpener::Open(url))
        AppModule::Message(tr("This address cannot be opened in the web browser."), GetURL());
}

void OnlineWin::ExtensionPM_Change(int row)
{
    MakeFilenameData(row == 0 ? QStringLiteral(".txt") : QStringLiteral(".bin"), mSelectsName);
    // Clears the choice again. Setting the index from code does not emit activated, so this slot
    // is not called a second time.
    mExtensionPM->setCurrentIndex(-1);
}

/*
 * Runs the preferences window from its creation to its closing. The constructor builds the
 * controls, connects them and fills the pages; NeedSetting then picks a page and shows the window
 * modally. OK_Action collects the controls and the working copies through Panes, has PrefOk::Store
 * put them into the shared preferences, and only then updates the other windows and writes the
 * file. Both OK and Cancel end in done, which clears gPrefWin so that instance makes a fresh
 * window next time.
 */
#include "prefwin/prefwin.h"

#include "app/modalrun.h"
#include "app/terminal.h"
#include "app/toolpalette.h"
#include "app/windowdirectory.h"
#include "controls/canvas.h"
#include "prefs/preferclass.h"
#include "prefwin/prefok.h"
#include "prefwin/prefrows.h"
#include "services/localize.h"
#include "services/messageservice.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

#include <algorithm>

namespace {

// A QPointer turns null by itself when the window is deleted, so it cannot dangle even if done was
// not the way out.
QPointer<PrefWin> gPrefWin;

// A table cell that was never given an item yields a null pointer, which reads as empty text here.
QString cellText(const QTableWidget* list, int row, int column)
{
    const QTableWidgetItem* item = list->item(row, column);
    return item ? item->text() : QString();
}

void setUnderline(QLabel* label, bool on)
{
    QFont font = label->font();
    font.setUnderline(on);
    label->setFont(font);
    label->repaint();
}

} // namespace

PrefWin* PrefWin::instance()
{
    if (!gPrefWin)
        gPrefWin = new PrefWin();
    return gPrefWin.data();
}

void PrefWin::Register()
{
    // What is registered is the function, not a window, so a later call still reaches the window
    // open at that time.
    WindowDirectory::Register<PreferenceWindow>(&PrefWin::instance);
}

// The order matters: the connections need the controls createFrame makes, and Event_Open fills
// them last, with the connections already in place. A background row set during the fill therefore
// reaches BackColorPM_Change.
PrefWin::PrefWin() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("PrefWin"));
    setWindowTitle(Localize::kPreferences());
    setFixedSize(kContentSize);
    createFrame();
    createConnections();
    Event_Open();
}

PrefWin::~PrefWin() = default;

void PrefWin::createConnections()
{
    connect(mCharCV, &Canvas::Paint, this, [this](QPainter* painter) { painter->drawImage(0, 0, mCharBackdrop); });
    connect(mOK, &QPushButton::clicked, this, &PrefWin::OK_Action);
    connect(mPushButton2, &QPushButton::clicked, this, &PrefWin::PushButton2_Action);
    connect(mPushButton3, &QPushButton::clicked, this, &PrefWin::PushButton3_Action);
    for (int i = 0; i < int(mBasicBtn.size()); ++i)
        connect(mBasicBtn[size_t(i)], &QPushButton::clicked, this, [this, i] { BasicBtn_Action(i); });
    connect(mPinBtn, &QPushButton::clicked, this, &PrefWin::PinBtn_Action);
    connect(mHtmlBtn, &QPushButton::clicked, this, &PrefWin::HtmlBtn_Action);
    connect(mDataBtn, &QPushButton::clicked, this, &PrefWin::DataBtn_Action);
    connect(mRomBtn, &QPushButton::clicked, this, &PrefWin::RomBtn_Action);
    connect(mlpc21ispBtn, &QPushButton::clicked, this, &PrefWin::lpc21ispBtn_Action);
    connect(mStm32FlashBtn, &QPushButton::clicked, this, &PrefWin::Stm32FlashBtn_Action);
    connect(mesptoolBtn, &QPushButton::clicked, this, &PrefWin::esptoolBtn_Action);
    connect(mbin2pokeBtn, &QPushButton::clicked, this, &PrefWin::bin2pokeBtn_Action);
    connect(marmbinBtn, &QPushButton::clicked, this, &PrefWin::armbinBtn_Action);
    connect(mijapBtn, &QPushButton::clicked, this, &PrefWin::ijapBtn_Action);
    connect(mpythonBtn, &QPushButton::clicked, this, &PrefWin::pythonBtn_Action);
    connect(mPCGExportPB, &QPushButton::clicked, this, &PrefWin::PCGExportPB_Action);
    connect(mInportPCGPB, &QPushButton::clicked, this, &PrefWin::InportPCGPB_Action);
    connect(mAsInitChrPB, &QPushButton::clicked, this, &PrefWin::AsInitChrPB_Action);
    connect(mDefaultPCGApplyPB, &QPushButton::clicked, this, &PrefWin::DefaultPCGApplyPB_Action);
    connect(mBackColorPM, &QComboBox::currentIndexChanged, this, &PrefWin::BackColorPM_Change);
    connect(mPushButton7, &QPushButton::clicked, this, &PrefWin::PushButton7_Action);
    // activated comes only from the user, unlike currentIndexChanged, so rows set by the program
    // do not count as chosen. It also comes when the user picks the row already shown, which then
    // counts.
    for (int i = 0; i < 3; ++i) {
        connect(mFontPM[size_t(i)], &QComboBox::activated, this, [this, i] { mFontChosen[size_t(i)] = true; });
        connect(mFontSizePU[size_t(i)], &QComboBox::activated, this, [this, i] { mFontSizeChosen[size_t(i)] = true; });
    }
}

// A page out of range shows the nearest one: -1 gives page 0 and 9 gives page 5. The window
// deletes itself on closing, so nothing here may touch it after Exec.
void PrefWin::NeedSetting(int page)
{
    mppp->setCurrentIndex(std::clamp(page, 0, PrefPages::kCount - 1));
    ModalRun::Exec(this);
}

void PrefWin::SelectTab(int n)
{
    for (int i = 0; i < PrefPages::kCount; ++i) {
        QPalette palette = mFncLV[size_t(i)]->palette();
        palette.setColor(QPalette::WindowText, QColor(i == n ? kChosenTabColour : kTabColour));
        mFncLV[size_t(i)]->setPalette(palette);
    }
}

void PrefWin::FncLV_MouseDown(int index)
{
    // The page is remembered in the preferences at once, not on OK, so Cancel does not take it
    // back.
    AppModule::gPref->mLastPrefPannel = index;
    mppp->setCurrentIndex(index);
    SelectTab(index);
}

// Labels have no clicked signal, so their presses and the hover underline are handled here, as are
// presses on the colour samples. Returning false for a tab label lets the label still get its
// event.
bool PrefWin::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    for (int i = 0; i < PrefPages::kCount; ++i) {
        if (watched != mFncLV[size_t(i)])
            continue;
        if (type == QEvent::MouseButtonPress)
            FncLV_MouseDown(i);
        else if (type == QEvent::Enter || type == QEvent::Leave)
            setUnderline(mFncLV[size_t(i)], type == QEvent::Enter);
        return false;
    }
    if (type == QEvent::MouseButtonPress) {
        if (watched == mLabel38)
            Label38_MouseDown();
        for (int i = 0; i < kSyntaxSampleCount; ++i) {
            if (watched == mSyntaxEF[size_t(i)])
                SyntaxEF_MouseDown(i);
        }
    }
    return QDialog::eventFilter(watched, event);
}

PrefPanes PrefWin::Panes() const
{
    // Starting from mWork brings in the folders and tool files the pickers changed; their fields
    // are not read back. Whatever is not assigned below keeps its working copy.
    PrefPanes panes = mWork;
    for (int i = 0; i < int(mUserEF.size()); ++i)
        panes.userCmd[size_t(i)] = mUserEF[size_t(i)]->text();
    panes.serialBits = mBitsPM->currentIndex();
    panes.serialParity = mParityPM->currentIndex();
    panes.serialStop = mStopPM->currentIndex();
    panes.serialDTR = mDtrCB->isChecked();
    panes.serialRTS = mRtsCB->isChecked();
    panes.udpRemoteIP = mMjUdpRemoteIPEF->text();
    panes.udpRemotePort = mMjUdpRemotePortEF->text();

    panes.keyBuffer = mKeyBufferCB->currentText();
    panes.useLabel = mUseLabelCB->isChecked();
    panes.basIsText = mBASisTextCB->isChecked();

    for (int i = 0; i < 3; ++i) {
        const QString size = mFontSizePU[size_t(i)]->currentText();
        // An untouched popup gives no value, whatever size it shows, so the stored one stays. The
        // row "0" is a real choice and is passed on.
        panes.fontSize[size_t(i)] = mFontSizeChosen[size_t(i)] && !size.isEmpty() ? std::optional(size) : std::nullopt;
        // The name comes from mFontRows instead of the popup's text, so the separator, row 0,
        // gives an empty text and counts as no choice.
        const QString font = PrefRows::ChosenRowText(mFontRows, mFontPM[size_t(i)]->currentIndex());
        panes.font[size_t(i)] = mFontChosen[size_t(i)] && !font.isEmpty() ? std::optional(font) : std::nullopt;
    }
    panes.mainOS = mMainOSPM->currentIndex();
    panes.backRow = mBackColorPM->currentIndex();
    panes.syntaxColourOn = mUseSyntaxColorCB->isChecked();
    panes.syntaxColor = mSyntaxColor;

    panes.proxyAddress = mProxyAddressEF->text();
    panes.proxyPort = mProxyPortEF->text();
    // The link table is read from column 1 on, the site table below from column 0.
    for (int row = 0; row < PreferClass::kLinkCount; ++row) {
        panes.linkSite[size_t(row)] = cellText(molb, row, 1);
        panes.linkURL[size_t(row)] = cellText(molb, row, 2);
    }
    for (int row = 0; row < PreferClass::kSiteCount; ++row) {
        panes.dwnURL[size_t(row)] = cellText(mdlb, row, 0);
        panes.ftpURL[size_t(row)] = cellText(mdlb, row, 1);
        panes.ftpUsr[size_t(row)] = cellText(mdlb, row, 2);
        panes.ftpPwd[size_t(row)] = cellText(mdlb, row, 3);
    }
    panes.ijApKeyMap = mijapkeymapPM->currentIndex();
    panes.ijApCharMap = mijapcharmapPM->currentIndex();
    panes.espToolPy = mesptoolpyEF->text();
    return panes;
}

void PrefWin::OK_Action()
{
    PreferClass& pref = *AppModule::gPref;
    // Store comes first because the steps below use the new values: the terminal's size is read
    // from pref, not from the popup.
    const PrefOk::Outcome outcome = PrefOk::Store(Panes(), pref);
    // Without a terminal window this step is skipped. A stored "14" sets 14 points, while "0"
    // falls back to the application font's size. QFontInfo gives that in points even when the font
    // was set in pixels.
    if (WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>())
        terminal->SetTextFontSize(
            PrefRows::PointSize(pref.mFontSize[0], qRound(QFontInfo(QApplication::font()).pointSizeF())));
    if (WindowLink<ToolPalette> palette = WindowDirectory::Get<ToolPalette>())
        palette->MakeLinkMenu();
    if (outcome.glyphsRebuilt)
        CharSetChanged();
    pref.WriteData();
    // A keyring that refuses does not hold up OK: the other values are stored by now, and the
    // window closes after the message.
    if (!PrefOk::PasswordsKept(pref))
        AppModule::Message(
            QCoreApplication::translate("PrefWin", "The upload passwords could not be put in the keyring."),
            QCoreApplication::translate("PrefWin", "They are kept until Halvick quits and are in no file. Open the "
                                                   "desktop keyring, then press OK in the preferences again."));
    accept();
}

void PrefWin::PushButton2_Action() { reject(); }

// accept and reject, and so Escape too, all pass through here. The pointer is cleared before the
// base class closes the window, because the deletion that follows is deferred and instance could
// otherwise hand out a closed window. The comparison keeps an old window from clearing the pointer
// to a newer one.
void PrefWin::done(int result)
{
    if (gPrefWin == this)
        gPrefWin = nullptr;
    QDialog::done(result);
}

void PrefWin::PushButton3_Action()
{
    AppModule::Message(QDir::toNativeSeparators(PreferClass::PreferFolder()));
}

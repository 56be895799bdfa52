/*
 * Runs the assistant window from opening to closing and moves commands between its parts. Picking
 * a command turns the page stack, the page's builder writes the command into the two CmdEF fields,
 * and the copy and execute actions read it back from there. The quick buttons bypass those fields:
 * they keep their chosen code in their own caption and draw on the simulated screen directly. A
 * guarded pointer holds the open window and is emptied on close, so the next request builds a new
 * one.
 */
#include "pancake/paneditwin.h"

#include "app/windowdirectory.h"
#include "controls/txbbb.h"
#include "pancake/pancakecan.h"
#include "pancake/pancakecopycheck.h"
#include "pancake/pancakemodule.h"
#include "pancake/paneditrules.h"
#include "services/messageservice.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>

namespace {

constexpr QSize kMinimumSize(64, 64);
constexpr QSize kMaximumSize(32000, 32000);
// The layout's text size, in pixels like its coordinates.
constexpr int kTextPixels = 11;
constexpr int kFirstSoundPage = 14;
constexpr int kLastMusicPage = 18;
// The pages of the sprite strips sprcan(0) to sprcan(3).
constexpr int kFirstSpriteStripPage = 9;

QPointer<PanEditWin> sPanEditWin;

} // namespace

PanEditWin* PanEditWin::instance()
{
    if (!sPanEditWin) {
        auto* window = new PanEditWin();
        sPanEditWin = window;
        window->show();
    }
    return sPanEditWin;
}

PanEditWin* PanEditWin::existing()
{
    return sPanEditWin;
}

void PanEditWin::Register()
{
    WindowDirectory::Register(WindowName::PanEditWin, [] { return static_cast<QWidget*>(instance()); });
}

PanEditWin::PanEditWin() : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("PanCake Command Assistant"));
    setMinimumSize(kMinimumSize);
    setMaximumSize(kMaximumSize);
    QFont font = this->font();
    font.setPixelSize(kTextPixels);
    setFont(font);
    resize(kDesignSize);
    createControls();
    mMenuHandlers.add(QStringLiteral("FileClose"), [this](int) {
        close();
        return true;
    });
    auto* closeKey = new QShortcut(QKeySequence::Close, this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    Open();
}

PanEditWin::~PanEditWin() = default;

void PanEditWin::closeEvent(QCloseEvent* event)
{
    // Deletion on close is carried out later by the event loop, so the pointer is emptied now;
    // otherwise instance() could hand out a window that is about to go.
    if (sPanEditWin == this)
        sPanEditWin.clear();
    QWidget::closeEvent(event);
}

void PanEditWin::Open()
{
    // The store first: the pages' first builds draw their previews from it.
    if (!pancakemodule::gPcInited)
        pancakemodule::pcinit();
    for (int i = 0; i < 15; ++i)
        xyEF_Open(i);
    for (int i = 0; i < 3; ++i)
        StampPM_Open(i);
    mOpenDelayTimer->start();
}

void PanEditWin::CommandPM_Change(int index)
{
    if (index < 0)
        return;
    // The stack signals a change only when its index differs, so picking the page already in view
    // has to call the builder directly.
    if (mCmdPP->currentIndex() == index)
        CmdPP_Change();
    else
        mCmdPP->setCurrentIndex(index);
    // Pages 14 to 18, SOUND to MUSIC LOAD, switch the button off; pages 13 and 19 on either side
    // keep it on.
    mExeBtn->setEnabled(index < kFirstSoundPage || index > kLastMusicPage);
}

void PanEditWin::CmdPP_Change()
{
    // Indexed by page, so the order must match PanEditRows::Commands: page 9 is SPRITE CREATE and
    // its entry is PCSpriteCreate.
    void (PanEditWin::*const builders[kPages])() = {
        &PanEditWin::PCClear,        &PanEditWin::PCLine,         &PanEditWin::PCCircle,
        &PanEditWin::PCStamp,        &PanEditWin::PCStamp1,       &PanEditWin::PCStamps,
        &PanEditWin::PCImage,        &PanEditWin::PCVideo,        &PanEditWin::PCSpriteStart,
        &PanEditWin::PCSpriteCreate, &PanEditWin::PCSpriteMove,   &PanEditWin::PCSpriteFlip,
        &PanEditWin::PCSpriteRotate, &PanEditWin::PCSpriteUser,   &PanEditWin::PCSound,
        &PanEditWin::PCSound1,       &PanEditWin::PCMusicScore,   &PanEditWin::PCMusicPlay,
        &PanEditWin::PCMusicLoad,    &PanEditWin::PCReset,        &PanEditWin::PCOut,
        &PanEditWin::PCBps,
    };
    const int page = mCmdPP->currentIndex();
    // A stack without a current page reports -1, which must not index the table.
    if (page >= 0 && page < kPages)
        (this->*builders[page])();
}

void PanEditWin::OpenDelayTimer_Action()
{
    mCommandPM->setCurrentIndex(0);
}

void PanEditWin::SetCommand(const PanCakeCommandLine& line)
{
    CmdEF(0)->setText(line.text);
    CmdEF(1)->setText(line.packet);
}

void PanEditWin::CopyBtn_Action(int index)
{
    const PanCakeCopyCheck::Copy copy = PanCakeCopyCheck::ForClipboard(CmdEF(index)->text(), index == 1);
    // On a refusal the clipboard keeps what it held.
    if (!copy.refusal.isEmpty()) {
        AppModule::Message(copy.refusal);
        return;
    }
    QGuiApplication::clipboard()->setText(copy.statement);
}

void PanEditWin::ExeBtn_Action()
{
    // What runs is the text in the field, not the state of the controls. The strip is redrawn
    // afterwards because the command may have changed the sprites.
    mPanCan->Execute(CmdEF(0)->text().toUtf8());
    DrawSpriteStripInView();
}

void PanEditWin::ExeBtn1_Action()
{
    // Running comes first: the builder writes CmdEF 0 anew and would otherwise replace the text
    // before it was run.
    ExeBtn_Action();
    PCSpriteUser();
}

void PanEditWin::ExeBtn2_Action()
{
    ExeBtn_Action();
    PCSpriteCreate();
}

void PanEditWin::ResetBB_Action()
{
    mPanCan->Screen().Reset();
    DrawSpriteStripInView();
}

void PanEditWin::DrawSpriteStripInView()
{
    // Page 9 gives strip 0 and page 12 strip 3. Page 8 gives -1 and page 13 gives 4, for which
    // sprcan returns nullptr, so nothing is drawn.
    const int strip = mCmdPP->currentIndex() - kFirstSpriteStripPage;
    if (sprcan(strip))
        DrawSpritePreview(strip);
}

void PanEditWin::ClearBB_Action()
{
    mPanCan->Screen().mNowSpritting = false;
    // The caption itself stores the code, so its form matters: "Clear a" passes 10.
    mPanCan->Screen().DoClear(PanEditRules::CaptionCode(mClearBB->text()));
}

void PanEditWin::ImageBB_Action()
{
    mPanCan->Screen().mNowSpritting = false;
    mPanCan->Screen().DrawImage(PanEditRules::CaptionCode(mImageBB->text()));
}

void PanEditWin::SpriteStartBB_Action()
{
    mPanCan->Screen().mNowSpritting = false;
    // Stopping takes the same path as starting: "SpriteStop FF" passes 255.
    mPanCan->Screen().SpriteStart(PanEditRules::CaptionCode(mSpriteStartBB->text()));
}

void PanEditWin::PopupMenu1_Change(int row)
{
    if (row < 0)
        return;
    mClearBB->setText(PanEditRules::ClearCaption(PanEditRules::RowCode(mPopupMenu1->itemText(row))));
    // The row's text has to be read before this, as index -1 has none. Should the reset call this
    // slot again, the guard at the top ends it.
    mPopupMenu1->setCurrentIndex(-1);
}

void PanEditWin::PopupMenu2_Change(int row)
{
    if (row < 0)
        return;
    mImageBB->setText(PanEditRules::ImageCaption(PanEditRules::RowCode(mPopupMenu2->itemText(row))));
    mPopupMenu2->setCurrentIndex(-1);
}

void PanEditWin::PopupMenu3_Change(int row)
{
    if (row < 0)
        return;
    mSpriteStartBB->setText(PanEditRules::SpriteStartCaption(PanEditRules::RowCode(mPopupMenu3->itemText(row))));
    mPopupMenu3->setCurrentIndex(-1);
}

/*
 * Draws the board's screen in a panel and sends the panel's buttons to the board. Attach hooks a
 * terminal's byte stream to mScreen; its pictureChanged signal collects dirty areas in mDirty,
 * which a timer hands to the canvas as one repaint. The mode, direct or running, is held by
 * mScreen.Cursor(), and ShowMode must follow each change of it to bring the buttons and the
 * blinking bar into line. Sending depends on mTermMonitor, while the screen's own state changes
 * even when nothing is sent.
 */
#include "monitor/moncc.h"

#include "app/commandpieces.h"
#include "app/terminallink.h"
#include "controls/canvas.h"
#include "controls/txbbb.h"
#include "monitor/moncommands.h"
#include "monitor/mongeometry.h"
#include "monitor/monscreensize.h"
#include "monitor/monwin.h"
#include "panels/commandcaptions.h"
#include "panels/naviboard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPainter>

namespace {
// The canvas of 512 by 384 at (1, 31) leaves one pixel on each side for the frame: 1 + 512 + 1 =
// 514 across and 31 + 384 + 1 = 416 down.
constexpr QSize kDesignSize(514, 416);
constexpr QRect kIjcRect(1, 31, 512, 384);
constexpr QRect kResetBBRect(1, 4, 45, 22);
constexpr QRect kCursorBBRect(45, 4, 50, 22);
constexpr QRect kBccRect(496, 8, 6, 16);
constexpr QRect kRunBBRect(151, 4, 65, 22);
constexpr QRect kEscBBRect(3, -30, 30, 22);
constexpr QRect kRunPURect(218, 5, 21, 20);
constexpr QRect kInsBBRect(94, 4, 30, 22);
constexpr QRect kMSizePMRect(262, 5, 224, 20);
constexpr QRect kBtnModeCBRect(129, 5, 20, 20);
constexpr int kCaptionPixels = 11;
constexpr int kPopupPixels = 10;

void SetPixelSize(QWidget* widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}
} // namespace

MonCC::MonCC(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mcc"));
    resize(kDesignSize);
    // Neither the panel nor its controls take the focus, so a click on a button leaves the
    // keyboard where the user was typing.
    setFocusPolicy(Qt::NoFocus);
    createControls();
    // Connected only after the controls are filled: adding the first row to a combo box changes
    // its index, which would otherwise run RunPU_Change and MSizePM_Change during construction.
    createConnections();
    ShowMode();
    // The screen is blank until the board writes; the canvas paints it whole.
    mIjc->update();
}

MonCC::~MonCC()
{
    Close();
}

TxBBB* MonCC::AddButton(const char* name, const QString& caption, const QRect& rect)
{
    auto* button = new TxBBB(this);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setGeometry(rect);
    button->setFocusPolicy(Qt::NoFocus);
    SetPixelSize(button, kCaptionPixels);
    return button;
}

void MonCC::createControls()
{
    mIjc = new Canvas(this);
    mIjc->setObjectName(QStringLiteral("ijc"));
    mIjc->setGeometry(kIjcRect);
    mIjc->setFocusPolicy(Qt::NoFocus);
    // The canvas paints every pixel of what it repaints.
    mIjc->setAttribute(Qt::WA_OpaquePaintEvent);

    mResetBB = AddButton("ResetBB", QStringLiteral("Reset"), kResetBBRect);

    mBlinkingTimer.setInterval(kBlinkMs);

    mCursorBB = AddButton("CursorBB", QStringLiteral("Direct"), kCursorBBRect);
    mCursorBB->setCheckable(true);

    mBcc = new Canvas(this);
    mBcc->setObjectName(QStringLiteral("bcc"));
    mBcc->setGeometry(kBccRect);
    mBcc->setFocusPolicy(Qt::NoFocus);
    mBcc->hide();

    mRunBB = AddButton("RunBB", QLatin1String(CommandCaptions::kRun), kRunBBRect);

    // Out of view above the panel's top, and so out of reach of the keyboard too.
    mEscBB = AddButton("EscBB", QStringLiteral("ESC"), kEscBBRect);
    mEscBB->hide();

    mRunPU = new QComboBox(this);
    mRunPU->setObjectName(QStringLiteral("RunPU"));
    mRunPU->setGeometry(kRunPURect);
    mRunPU->setFocusPolicy(Qt::NoFocus);
    mRunPU->setToolTip(QStringLiteral("プログラム番号"));
    mRunPU->addItems(CommandCaptions::MonitorRunRows());
    // No row stays selected, so picking any row, even the same one twice, counts as a change of
    // index.
    mRunPU->setCurrentIndex(-1);
    SetPixelSize(mRunPU, kPopupPixels);

    mInsBB = AddButton("InsBB", QStringLiteral("INS"), kInsBBRect);

    mMSizePM = new QComboBox(this);
    mMSizePM->setObjectName(QStringLiteral("MSizePM"));
    mMSizePM->setGeometry(kMSizePMRect);
    mMSizePM->setFocusPolicy(Qt::NoFocus);
    // A row's position is the index that MSizePM_Change passes to SetScreenSize, so the rows must
    // keep the order of All().
    for (const MonScreenSize& size : MonScreenSize::All())
        mMSizePM->addItem(size.caption);
    mMSizePM->setCurrentIndex(0);
    SetPixelSize(mMSizePM, kCaptionPixels);

    mBtnModeCB = new QCheckBox(this);
    mBtnModeCB->setObjectName(QStringLiteral("BtnModeCB"));
    mBtnModeCB->setGeometry(kBtnModeCBRect);
    mBtnModeCB->setFocusPolicy(Qt::NoFocus);

    mRepaintTimer.setSingleShot(true);
    mRepaintTimer.setInterval(kFrameMs);
}

void MonCC::createConnections()
{
    connect(mIjc, &Canvas::Paint, this, &MonCC::ijc_Paint);
    connect(mBcc, &Canvas::Paint, this, &MonCC::bcc_Paint);
    connect(mResetBB, &TxBBB::clicked, this, &MonCC::ResetBB_Action);
    connect(mCursorBB, &TxBBB::clicked, this, &MonCC::CursorBB_Action);
    connect(mRunBB, &TxBBB::clicked, this, &MonCC::RunBB_Action);
    connect(mEscBB, &TxBBB::clicked, this, &MonCC::EscBB_Action);
    connect(mInsBB, &TxBBB::clicked, this, &MonCC::InsBB_Action);
    connect(mRunPU, &QComboBox::currentIndexChanged, this, &MonCC::RunPU_Change);
    connect(mMSizePM, &QComboBox::currentIndexChanged, this, &MonCC::MSizePM_Change);
    connect(&mBlinkingTimer, &QTimer::timeout, this, &MonCC::BlinkingTimer_Action);
    connect(&mScreen, &MonScreen::pictureChanged, this, &MonCC::PictureChanged);
    connect(&mRepaintTimer, &QTimer::timeout, this, &MonCC::Repaint);
}

void MonCC::Attach(TerminalLink& terminal)
{
    if (mTerminal == &terminal)
        return;
    // The former terminal is let go first; otherwise its bytes would go on being drawn here along
    // with the new one's.
    Close();
    mTerminal = &terminal;
    // The callback is held by the terminal, so it checks a guarded pointer rather than relying on
    // the panel still being there.
    const QPointer<MonCC> self(this);
    terminal.setMonitor([self](MonitorBytes kind, const QByteArray& bytes) {
        if (!self)
            return;
        switch (kind) {
        case MonitorBytes::Received:
            self->DrawString(bytes);
            break;
        case MonitorBytes::LocalEcho:
            self->mScreen.DrawEcho(bytes);
            break;
        case MonitorBytes::Sent:
            self->mScreen.Sent(bytes);
            break;
        }
    });
    // These slots only change the panel's state and send nothing, unlike the button actions, which
    // send the key as well.
    connect(&terminal, &TerminalLink::escapeTyped, this, &MonCC::DoESC);
    connect(&terminal, &TerminalLink::insertTyped, this, &MonCC::DoINS);
}

TerminalLink* MonCC::Terminal()
{
    // The getter is asked only while no terminal is attached, and it may give none, so callers
    // must expect null.
    if (!mTerminal && mTerminalGetter) {
        if (TerminalLink* terminal = mTerminalGetter())
            Attach(*terminal);
    }
    return mTerminal;
}

void MonCC::Close()
{
    if (!mTerminal)
        return;
    // Undoes both halves of Attach, the callback and the signal connections. Clearing the pointer
    // lets Terminal() ask the getter again.
    mTerminal->setMonitor({});
    disconnect(mTerminal, nullptr, this, nullptr);
    mTerminal = nullptr;
}

void MonCC::DrawString(const QByteArray& bytes)
{
    mScreen.DrawString(bytes);
}

void MonCC::SetPCG()
{
    mScreen.SetPCG();
}

void MonCC::ResizeMonitor(double w, double h)
{
    const MonVram& vram = mScreen.Vram();
    // The panel, the canvas and the cursor bar are all sized from one calculation, so they fit the
    // same grid. Only sizes change here; the bar gets its new place the next time it blinks on.
    const MonGeometry::MonitorSizes sizes = MonGeometry::ForCanvas(w, h, vram.Columns(), vram.Rows());
    resize(sizes.panel);
    mIjc->resize(sizes.screen);
    mBcc->resize(sizes.cursor);
    update();
}

bool MonCC::ButtonMode() const
{
    return mBtnModeCB->isChecked();
}

void MonCC::monitorRefresh()
{
    // A turn of the board like any other send: what is typed before it ends
    // first, and the monitor empties its screen when the board does.
    const QPointer<MonCC> self(this);
    // The order matters: the stop goes out first, the local screen is emptied at its turn in the
    // queue, and the clear command follows. The step may run after the panel has gone, hence the
    // guarded pointer.
    const QList<SendPiece> pieces{{MonCommands::kRefreshStop, std::nullopt, 0},
                                  CommandPieces::Stopped(),
                                  CommandPieces::Step(
                                      [self] {
                                          if (self)
                                              self->mScreen.ResetDisplay();
                                      },
                                      0),
                                  {MonCommands::kRefreshClear, std::nullopt, 0}};
    // Opening the monitor with nothing at the other end says nothing.
    TerminalLink* terminal = mTermMonitor ? Terminal() : nullptr;
    // If the pieces cannot be sent, they go to RunActions, so that the local reset is not lost
    // with them.
    if (!terminal || !terminal->CanDeliver() || !terminal->SendPieces(pieces))
        CommandPieces::RunActions(pieces);
}

void MonCC::DoESC()
{
    // ShowMode reads the cursor state back from mScreen, so the state has to be set before it.
    mScreen.SetCursor(true);
    ShowMode();
}

void MonCC::DoRUN()
{
    mScreen.SetCursor(false);
    ShowMode();
}

void MonCC::DoINS()
{
    mScreen.DoINS();
}

void MonCC::paintEvent(QPaintEvent*)
{
    // A frame right around the screen canvas.
    QPainter painter(this);
    painter.setPen(Qt::black);
    const QRect screen = mIjc->geometry();
    // An outline drawn with a pen reaches one pixel past the rectangle's width and height, so both
    // are cut by one. For the canvas at (1, 31) of 512 by 384 the lines fall on columns 0 and 513
    // and on rows 30 and 415.
    painter.drawRect(QRect(0, screen.top() - 1, screen.width() + 2, screen.height() + 2).adjusted(0, 0, -1, -1));
}

void MonCC::ResetBB_Action()
{
    monitorRefresh();
}

void MonCC::CursorBB_Action()
{
    // The test comes before the toggle: ESC is sent only on the way from running to direct mode,
    // and the way back sends nothing. The click has already flipped the checkable button, and
    // ShowMode then sets it from mScreen.
    if (!mScreen.Cursor())
        Send(MonCommands::kEscape);
    mScreen.SetCursor(!mScreen.Cursor());
    ShowMode();
}

void MonCC::RunBB_Action()
{
    // The run mode is entered at the command's turn, so a command typed
    // before it cannot undo it afterwards; the command is typed on an empty
    // line of the board's screen.
    const QPointer<MonCC> self(this);
    TerminalLink* terminal = mTermMonitor ? Terminal() : nullptr;
    QList<SendPiece> pieces{CommandPieces::Step(
        [self] {
            if (self)
                self->DoRUN();
        },
        0)};
    // The monitor shows an IchigoJam BASIC board's screen.
    const QString command = mRunBB->text() + u'\n';
    pieces += CommandPieces::TypedOnEmptyLines(command, TerminalLink::kPlainPauseMs, NaviBoard::kIchigoJam);
    // When nothing takes the pieces, the step is still run and the panel enters run mode without
    // the command.
    if (!terminal || !terminal->SendPieces(pieces))
        CommandPieces::RunActions(pieces);
}

void MonCC::EscBB_Action()
{
    // In direct mode no ESC is sent, but DoESC still runs and leaves the mode as it is.
    if (!mScreen.Cursor())
        Send(MonCommands::kEscape);
    DoESC();
}

void MonCC::InsBB_Action()
{
    Send(MonCommands::kInsert);
    DoINS();
}

void MonCC::RunPU_Change(int index)
{
    // Setting the index to -1 below calls this slot again; the test ends that second call.
    if (index < 0)
        return;
    // The row's text is read before the selection is cleared.
    mRunBB->setText(CommandCaptions::RunCaption(index, mRunPU->itemText(index)));
    mRunPU->setCurrentIndex(-1);
}

void MonCC::MSizePM_Change(int index)
{
    // The bar still has the size and place of the old grid, so it is hidden until the next blink
    // places it anew.
    mBcc->hide();
    // Must come before the sizes are worked out, since both branches depend on the new columns and
    // rows.
    mScreen.SetScreenSize(index);
    if (mPw) {
        mPw->ResizedWindow();
    } else {
        const MonVram& vram = mScreen.Vram();
        // Without a window to do the layout, the panel's present width is the starting point and
        // the canvas size follows from it.
        const MonGeometry::MonitorSizes sizes = MonGeometry::ForPanelWidth(width(), vram.Columns(), vram.Rows());
        ResizeMonitor(sizes.screen.width(), sizes.screen.height());
    }
}

void MonCC::BlinkingTimer_Action()
{
    const MonVram& vram = mScreen.Vram();
    // No bar over the canvas's edge while the cursor is off the screen.
    if (mBcc->isVisible() || !vram.CursorVisible()) {
        mBcc->hide();
        return;
    }
    mBcc->move(MonGeometry::CursorPlace(mIjc->geometry(), vram.Xcp(), vram.Ycp(), vram.Columns(), vram.Rows()));
    mBcc->show();
    mBcc->update();
}

void MonCC::ijc_Paint(QPainter* painter)
{
    // Stretched whole, clipped to what is repainted: each cell lands where
    // it always does, whatever part of the screen is repainted.
    painter->drawImage(mIjc->rect(), mScreen.Pic());
}

void MonCC::bcc_Paint(QPainter* painter)
{
    painter->drawImage(mBcc->rect(), mScreen.CursorPicture());
}

void MonCC::ShowMode()
{
    // Everything below is derived from this one value, so calling the method again without a
    // change does no harm.
    const bool direct = mScreen.Cursor();
    mCursorBB->setText(direct ? QStringLiteral("Direct") : QStringLiteral("ESC"));
    mCursorBB->setChecked(direct);
    if (direct) {
        // Starting a running timer would begin its interval again, so repeated calls could hold
        // back the blink.
        if (!mBlinkingTimer.isActive())
            mBlinkingTimer.start();
    } else {
        // The timer stops along with the hiding, or its next tick would bring the bar back in run
        // mode.
        mBlinkingTimer.stop();
        mBcc->hide();
    }
    mInsBB->setEnabled(direct);
}

void MonCC::Send(const QByteArray& bytes)
{
    // Tested before Terminal(), so a panel that does not send does not attach a terminal here
    // either.
    if (!mTermMonitor)
        return;
    if (TerminalLink* terminal = Terminal())
        terminal->TypeKeys(bytes, std::nullopt);
}

void MonCC::PictureChanged(const QRect& pixels)
{
    const QSize picture = mScreen.Pic().size();
    // An empty picture has no scale; the divisions below would divide by zero.
    if (picture.isEmpty())
        return;
    const double sx = double(mIjc->width()) / picture.width();
    const double sy = double(mIjc->height()) / picture.height();
    // Picture pixels are scaled to canvas pixels and rounded outwards, so that no partly covered
    // pixel is missed. With a picture 256 wide on a canvas of 640 the factor is 2.5, and pixel 3
    // covers 7.5 to 10, which marks 7 to 10.
    mDirty += QRectF(pixels.x() * sx, pixels.y() * sy, pixels.width() * sx, pixels.height() * sy).toAlignedRect();
    // A running timer is left alone: restarting it at each change would put off the repaint for as
    // long as the board keeps writing.
    if (!mRepaintTimer.isActive())
        mRepaintTimer.start();
}

void MonCC::Repaint()
{
    mIjc->update(mDirty);
    // Emptied once handed over, so the next frame starts with only the changes that come after
    // this one.
    mDirty = QRegion();
}

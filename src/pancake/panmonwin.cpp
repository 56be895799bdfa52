/*
 * Shows the board's PanCake output on an emulated screen and sends keys and run commands back
 * through the terminal. Raw bytes pass from the terminal's watch into mFeed, whose callback
 * executes lines on mPcn; the screen's Out signal then colours the lamps. The terminal is looked
 * up anew for each action, and without one nothing is sent. The watch has its own owner object, so
 * closing can end it before the window itself is deleted.
 */
#include "pancake/panmonwin.h"

#include "app/commandpieces.h"
#include "app/terminal.h"
#include "app/terminallink.h"
#include "app/windowdirectory.h"
#include "controls/txbbb.h"
#include "pancake/outoval.h"
#include "pancake/pancakecan.h"
#include "pancake/pancakemodule.h"
#include "panels/naviboard.h"
#include "services/appmodule.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

constexpr QSize kMinimumSize(64, 64);
constexpr QRect kPcnRect(11, 35, 480, 270);
constexpr QRect kEscBBRect(14, 6, 60, 22);
constexpr QRect kRunBBRect(78, 6, 60, 22);
constexpr QRect kRunPURect(142, 6, 21, 20);
constexpr QRect kResetBBRect(429, 6, 60, 22);
constexpr int kLampSide = 14;
constexpr int kLampTop = 10;
constexpr int kLampRight = 316;  // lamp 0; each higher bit 20 pixels to the left
constexpr int kLampPitch = 20;
constexpr int kFirstProgram = 100;
constexpr int kLastProgram = 227;
constexpr int kRunPUListWidth = 60;
constexpr char kEscape = 27;

QPointer<PanMonWin> sPanMonWin;

TxBBB* Button(const QString& caption, const QRect& rect, QWidget* parent)
{
    auto* button = new TxBBB(parent);
    button->setText(caption);
    button->setGeometry(rect);
    // A click leaves the keyboard focus on the window, so typed keys go on reaching keyPressEvent
    // and from there the terminal.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

PanMonWin* PanMonWin::instance()
{
    if (!sPanMonWin) {
        auto* window = new PanMonWin();
        sPanMonWin = window;
        window->show();
    }
    return sPanMonWin;
}

PanMonWin* PanMonWin::existing()
{
    return sPanMonWin;
}

void PanMonWin::Register()
{
    WindowDirectory::Register(WindowName::PanMonWin, [] { return static_cast<QWidget*>(instance()); });
}

PanMonWin::PanMonWin()
    : QWidget(nullptr, Qt::Window), mFeed([this](const QByteArray& line) { mPcn->Execute(line); })
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("PanCake"));
    setMinimumSize(kMinimumSize);
    setFocusPolicy(Qt::StrongFocus);
    resize(kDesignSize);
    // The feed's callback uses mPcn, which is null until this call. Open starts the watch that
    // supplies the feed, so it has to come second.
    createControls();
    Open();
}

PanMonWin::~PanMonWin() = default;

void PanMonWin::createControls()
{
    mPcn = new PanCakeCan(this);
    mPcn->setGeometry(kPcnRect);
    connect(&mPcn->Screen(), &PanCakeScreen::Out, this, &PanMonWin::pcn_Out);

    mEscBB = Button(QStringLiteral("ESC"), kEscBBRect, this);
    connect(mEscBB, &TxBBB::clicked, this, &PanMonWin::EscBB_Action);
    mRunBB = Button(QStringLiteral("RUN"), kRunBBRect, this);
    connect(mRunBB, &TxBBB::clicked, this, &PanMonWin::RunBB_Action);

    mRunPU = new QComboBox(this);
    mRunPU->setGeometry(kRunPURect);
    mRunPU->setFocusPolicy(Qt::NoFocus);
    mRunPU->setToolTip(QStringLiteral("プログラム番号"));
    mRunPU->addItems({QStringLiteral("RUN"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                      QStringLiteral("3")});
    // Adds 100 to 227 behind the five rows above, so program 100 stands in row 5 and program 227
    // in row 132.
    RunPU_Open();
    // The closed box is just 21 pixels wide, too narrow for the numbers, so the list gets a width
    // of its own.
    mRunPU->view()->setMinimumWidth(kRunPUListWidth);
    mRunPU->setCurrentIndex(-1);
    connect(mRunPU, &QComboBox::activated, this, &PanMonWin::RunPU_Change);

    for (int i = 0; i < kLamps; ++i) {
        auto* lamp = new ::OutOval(this);
        // Lamp 0 stands rightmost at x = 316 and lamp 7 at 316 - 20 * 7 = 176, the order in which
        // binary digits are written.
        lamp->setGeometry(kLampRight - kLampPitch * i, kLampTop, kLampSide, kLampSide);
        mOutOval[size_t(i)] = lamp;
    }

    mResetBB = Button(QStringLiteral("Reset"), kResetBBRect, this);
    connect(mResetBB, &TxBBB::clicked, this, &PanMonWin::ResetBB_Action);
}

void PanMonWin::RunPU_Open()
{
    for (int program = kFirstProgram; program <= kLastProgram; ++program)
        mRunPU->addItem(QString::number(program));
}

void PanMonWin::Open()
{
    if (!pancakemodule::gPcInited)
        pancakemodule::pcinit();
    mBoardWatch = new QObject(this);
    if (const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>())
        terminal->WatchBoardOutput(mBoardWatch, [this](const QByteArray& raw) { mFeed.SetPanCakeData(raw); });
}

QColor PanMonWin::LampColour(int index)
{
    // The cast keeps the fraction: lamp 2 gets 0.25, where whole-number division would give hue 0
    // for all eight lamps.
    return QColor::fromHsvF(float(index) / kLamps, 1.0f, 1.0f);
}

void PanMonWin::pcn_Out(const QList<bool>& states)
{
    // A list shorter than eight leaves the remaining lamps as they were, and states beyond the
    // eighth are ignored.
    for (int i = 0; i < kLamps && i < states.size(); ++i)
        OutOval(i)->SetFillColor(states[i] ? LampColour(i) : QColor(Qt::white));
}

void PanMonWin::EscBB_Action()
{
    // Lines still waiting are dropped even when no terminal is there to take the ESC byte.
    mFeed.Clear();
    if (const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>())
        terminal->SendData(QByteArray(1, kEscape), SendRoute::Default);
}

void PanMonWin::RunBB_Action()
{
    // PanCake hangs on an IchigoJam BASIC board: RUN is typed on an empty line there.
    if (const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>()) {
        // The caption doubles as the command: after program 100 was chosen it reads LRUN100, and
        // the added line feed enters it.
        terminal->SendPieces(CommandPieces::TypedOnEmptyLines(mRunBB->text() + u'\n', TerminalLink::kPlainPauseMs,
                                                              NaviBoard::kIchigoJam));
    }
}

void PanMonWin::ResetBB_Action()
{
    // Emptied before the reset, so that lines received earlier do not draw on the fresh screen.
    mFeed.Clear();
    mPcn->Screen().Reset();
}

void PanMonWin::RunPU_Change(int index)
{
    if (index < 0)
        return;
    // Row 0 is plain RUN, while the others append their text: row 1 gives LRUN0 and row 5 gives
    // LRUN100.
    mRunBB->setText(index == 0 ? QStringLiteral("RUN") : QStringLiteral("LRUN") + mRunPU->itemText(index));
    // The activated signal comes from a user's choice alone, so this reset does not call the slot
    // again, and the same row can be picked next time.
    mRunPU->setCurrentIndex(-1);
}

void PanMonWin::keyPressEvent(QKeyEvent* event)
{
    const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
    // A key the terminal does not take, or one pressed while there is no terminal, goes on to the
    // default handling.
    if (terminal && terminal->TermKeyDown(event->key(), event->modifiers(), event->text())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PanMonWin::closeEvent(QCloseEvent* event)
{
    // The watch ends before the feed is cleared, so no further board data can refill it while the
    // window waits for its deletion.
    delete mBoardWatch;
    mBoardWatch = nullptr;
    mFeed.Clear();
    // The window object outlives this event for a moment, so the pointer is emptied here to let
    // instance() build a new monitor.
    if (sPanMonWin == this)
        sPanMonWin.clear();
    QWidget::closeEvent(event);
}

/*
 * Keeps a single monitor window and joins its panel to the shared terminal, the command panels and
 * the character sets. Outside code enters through static functions, which reach the window through
 * one guarded pointer; except for those that open the monitor, they do nothing while it is null.
 * Resizes, whether from the user or a zoom button, end in ResizedWindow, which fits the panel and
 * may correct the window's height. Keys run the other way, from the window through PassKey to the
 * terminal, which sends them.
 */
#include "monitor/monwin.h"

#include "app/charchart.h"
#include "app/commandpieces.h"
#include "app/terminallink.h"
#include "app/windowdirectory.h"
#include "controls/locklayout.h"
#include "monitor/moncc.h"
#include "monitor/moncommands.h"
#include "monitor/mongeometry.h"
#include "panels/commandpanel.h"
#include "prefs/charsetfile.h"
#include "services/appmodule.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {
constexpr QSize kMinimumSize(128, 100);
constexpr QSize kMaximumSize(32000, 32000);
constexpr QRect kLabel1Rect(2, 416, 29, 20);
constexpr int kSizeBBLefts[MonWin::kZoomCount] = {28, 53, 78, 103, 128};
constexpr int kSizeBBTop = 418;
constexpr QSize kSizeBBSize(25, 16);
constexpr int kTextPixels = 11;
// Only the title uses this; the opening size comes from kDesignSize, whose 514 pixels hold two
// zoom steps of 256.
constexpr int kStartZoom = 2;
// The bars beside a centred monitor: dark grey, from just above the screen
// canvas to just below it.
constexpr QRgb kSideBarColour = 0x202020;
constexpr int kSideBarTop = 30;
// With the bar's top at 30 and its height 50 less than the panel's, a bar ends 20 pixels above the
// panel's bottom edge.
constexpr int kSideBarShorter = 50;
constexpr int kSideBarRightWidthAdded = 10;

QPointer<MonWin> sMonWin;
std::function<TerminalLink*()> sTerminalGetter;

QString Title(int zoom)
{
    return QStringLiteral("Monitor (x%1)").arg(zoom);
}

void SetPixelSize(QWidget* widget)
{
    QFont font = widget->font();
    font.setPixelSize(kTextPixels);
    widget->setFont(font);
}

// Calls the getter afresh on each use, so a getter set after the window opened still takes effect;
// null until one is set.
TerminalLink* SharedTerminal()
{
    return sTerminalGetter ? sTerminalGetter() : nullptr;
}
} // namespace

MonWin* MonWin::instance()
{
    if (!sMonWin) {
        auto* window = new MonWin();
        // Set only after the constructor has returned, so existing() is still null while the
        // window builds itself.
        sMonWin = window;
        window->show();
    }
    return sMonWin;
}

MonWin* MonWin::existing()
{
    return sMonWin;
}

MonWin* MonWin::ShowMonitor()
{
    // Must be read before instance(), which would make the answer true in every case.
    const bool wasOpen = existing() != nullptr;
    MonWin* window = instance();
    window->show();
    window->raise();
    window->activateWindow();
    if (!wasOpen)
        window->mcc()->monitorRefresh();
    return window;
}

void MonWin::SetTerminalGetter(std::function<TerminalLink*()> getter)
{
    sTerminalGetter = std::move(getter);
}

void MonWin::TerminalOpened(TerminalLink& terminal)
{
    if (sMonWin)
        sMonWin->mcc()->Attach(terminal);
}

void MonWin::Register()
{
    WindowDirectory::Register<ScreenMonitor>(&MonWin::instance);
}

void MonWin::CharSetChanged()
{
    if (sMonWin)
        sMonWin->mcc()->SetPCG();
}

void MonWin::monitorRefresh()
{
    mMcc->monitorRefresh();
}

// The steps may run after the window has closed, so each one tests sMonWin again instead of
// keeping the pointer found here.
PanelCommand::MonitorSteps MonWin::CommandSteps(bool runs)
{
    if (!sMonWin)
        return {};
    PanelCommand::MonitorSteps steps;
    steps.stop = [] {
        if (sMonWin)
            sMonWin->mcc()->DoESC();
    };
    if (runs) {
        steps.run = [] {
            if (sMonWin)
                sMonWin->mcc()->DoRUN();
        };
    }
    return steps;
}

MonWin::MonWin(QWidget* parent) : QWidget(parent)
{
    // The command panels tell the monitor, while it is open, of each
    // command they send.
    CommandPanel::SetMonitorSteps(&MonWin::CommandSteps);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Title(kStartZoom));
    setMinimumSize(kMinimumSize);
    setMaximumSize(kMaximumSize);
    setFocusPolicy(Qt::StrongFocus);
    // The window is still hidden, so Qt holds back the resize event until it shows; by then
    // createControls has made the panel that ResizedWindow needs.
    resize(kDesignSize);
    createControls();
    Open();
}

MonWin::~MonWin() = default;

void MonWin::createControls()
{
    auto* layout = new LockLayout(kDesignSize, this);
    const LockEdges leftBottom = LockEdge::Left | LockEdge::Bottom;

    // The panel stays out of the lock layout because ResizedWindow sets its place and size itself.
    mMcc = new MonCC(this);
    mMcc->move(0, 0);

    mLabel1 = new QLabel(QStringLiteral("Size:"), this);
    mLabel1->setObjectName(QStringLiteral("Label1"));
    SetPixelSize(mLabel1);
    layout->Place(mLabel1, kLabel1Rect, leftBottom);

    for (int i = 0; i < kZoomCount; ++i) {
        auto* button = new QPushButton(QStringLiteral("x%1").arg(i + 1), this);
        button->setObjectName(QStringLiteral("SizeBB%1").arg(i));
        // A click leaves the focus where it was, so typing still reaches the board after a zoom
        // change.
        button->setFocusPolicy(Qt::NoFocus);
        SetPixelSize(button);
        layout->Place(button, QRect(QPoint(kSizeBBLefts[i], kSizeBBTop), kSizeBBSize), leftBottom);
        connect(button, &QPushButton::clicked, this, [this, i] { SizeBB_Action(i); });
        mSizeBB[size_t(i)] = button;
    }
}

void MonWin::Open()
{
    mMcc->mPw = this;
    mMcc->SetInsert(true);
    // The getter has to be in place before the Terminal() call that follows.
    mMcc->SetTerminalGetter(&SharedTerminal);
    mMcc->Terminal();
    mMcc->mTermMonitor = true;
    // Every character set that loads from now on reaches an open monitor;
    // with none open the refresh finds nothing to do.
    CharModule::SetGlyphRefresh(&MonWin::CharSetChanged);
}

int MonWin::MainScreenHeight() const
{
    if (mMainScreenHeight > 0)
        return mMainScreenHeight;
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screens.isEmpty() ? kMaximumSize.height() : screens.first()->geometry().height();
}

void MonWin::ResizedWindow()
{
    const MonVram& vram = mMcc->Screen().Vram();
    const MonGeometry::WindowFit fit = MonGeometry::FitWindow(size(), MainScreenHeight(), vram.Columns(), vram.Rows());
    mMcc->move(fit.panelLeft, 0);
    mMcc->ResizeMonitor(fit.canvasWidth, fit.canvasHeight);
    // On a shown window this resize leads back here through resizeEvent; the comparison ends the
    // recursion once the height matches the fit.
    if (height() != fit.windowHeight)
        resize(width(), fit.windowHeight);
    update();
}

void MonWin::SizeBB_Action(int index)
{
    // Index 2, the x3 button, asks for 3 * 256 = 768 pixels plus the frame width. The height is
    // left for ResizedWindow to settle.
    resize((index + 1) * kZoomStepWidth + MonGeometry::kFrameWidth, height());
    setWindowTitle(Title(index + 1));
    // A window not yet shown hears of its new size only when it shows.
    ResizedWindow();
}

void MonWin::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizedWindow();
}

void MonWin::paintEvent(QPaintEvent*)
{
    const int left = mMcc->x();
    // A panel at the left edge leaves no side areas to fill.
    if (left <= 0)
        return;
    QPainter painter(this);
    const int barHeight = mMcc->height() - kSideBarShorter;
    painter.fillRect(QRect(0, kSideBarTop, left - 1, barHeight), QColor(kSideBarColour));
    // With left = 100 and a panel 500 wide, this bar starts at 601 and is 110 wide; whatever runs
    // past the window's edge is clipped.
    painter.fillRect(QRect(left + mMcc->width() + 1, kSideBarTop, left + kSideBarRightWidthAdded, barHeight),
                     QColor(kSideBarColour));
}

void MonWin::keyPressEvent(QKeyEvent* event)
{
    if (!mMcc->mTermMonitor) {
        QWidget::keyPressEvent(event);
        return;
    }
    PassKey(event->key(), event->modifiers(), event->text());
    event->accept();
}

void MonWin::mousePressEvent(QMouseEvent* event)
{
    if (const WindowLink<CharChart> chart = WindowDirectory::Get<CharChart>())
        chart->ChrWinShow(WindowName::MonWin);
    event->accept();
}

void MonWin::PassKey(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    TerminalLink* terminal = mMcc->Terminal();
    const QByteArray keyBytes = terminal ? terminal->KeyBytes(key, modifiers, text) : QByteArray();
    // Without a terminal keyBytes is empty and twice is false, which is what lets the next test
    // use the pointer unchecked.
    const bool twice = !keyBytes.isEmpty() && MonCommands::SentTwice(mMcc->ButtonMode(), mMcc->Cursor(), keyBytes);
    if (twice && terminal->CanDeliver()) {
        // Both copies queued as one command: no other send comes between them.
        // The terminal tells the monitor of each key as it sends it.
        const QPointer<TerminalLink> target(terminal);
        const auto pass = [target, key, modifiers, text] {
            if (target)
                target->TermKeyDown(key, modifiers, text);
        };
        // The pause belongs to the first copy, to separate it from the second. When the terminal
        // cannot deliver, this branch is skipped and the key goes once through the plain call
        // below.
        terminal->SendPieces({CommandPieces::Step(pass, MonCommands::kRepeatPauseMs), CommandPieces::Step(pass, 0)});
        return;
    }
    if (terminal)
        terminal->TermKeyDown(key, modifiers, text);
}

void MonWin::closeEvent(QCloseEvent* event)
{
    mMcc->Close();
    // Deletion on close is deferred, so the pointer is cleared now; otherwise instance() could
    // hand out the closing window in the meantime.
    if (sMonWin == this)
        sMonWin.clear();
    QWidget::closeEvent(event);
}

bool MonWin::focusNextPrevChild(bool)
{
    // Returning false makes Qt hand Tab and Shift+Tab on to keyPressEvent like other keys.
    return false;
}

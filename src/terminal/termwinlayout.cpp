// The terminal window's controls, in their creation order, at their places
// in the 470 x 500 content area with the edges they keep when the window is
// resized; their connections and the window's menu items. The controls the
// window keeps out of sight (the line settings, the paced-send speed) are
// fixed settings here, not controls.

#include "terminal/termwin.h"

#include "controls/locklayout.h"
#include "controls/textareaex.h"
#include "controls/txbbb.h"
#include "menus/windowmenubar.h"
#include "panels/navicc.h"
#include "services/imageset.h"
#include "services/localize.h"
#include "terminal/boardwaitbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The edges a control keeps its distance to when the content area is resized. Naming two opposite
// edges makes the control stretch between them.
constexpr LockEdges kLeftTop = LockEdge::Left | LockEdge::Top;
constexpr LockEdges kLeftBottom = LockEdge::Left | LockEdge::Bottom;
constexpr LockEdges kRightBottom = LockEdge::Right | LockEdge::Bottom;
constexpr LockEdges kAll = LockEdge::Left | LockEdge::Top | LockEdge::Right | LockEdge::Bottom;
constexpr int kSmallPixels = 10;
constexpr int kHexFieldPixels = 12;
constexpr QColor kHexBackground(227, 255, 235);
constexpr QColor kAppCaption(255, 0, 128);
// The UART buttons are 22 wide but 21 apart, so neighbours share one pixel of border: the first
// covers 121 to 142 and the second starts at 142. The line spacing buttons are 32 wide and 32
// apart, so they just touch.
constexpr int kUARTLefts[] = {121, 142, 163};
constexpr int kTLSLefts[] = {197, 229, 261};
const char* const kUARTCaptions[] = {"1", "2", "3"};
const char* const kBaudRows[] = {"2400",  "4800",  "7200",  "9600",   "14400",  "19200",  "28800",
                                 "38400", "57600", "76800", "115200", "230400", "460800", "921600"};
// An index into kBaudRows counted from 0, so a rate inserted before 115200 has to move it too.
constexpr int kLayoutBaudRow = 10;  // "115200"
// An index into the rows added to mEOLCodePM, where row 0 is CR LF, row 1 is CR and row 2 is LF.
constexpr int kLayoutLineEndRow = 2;  // LF

// Sizes are in pixels because the controls have fixed pixel rectangles; a size in points would
// vary with the screen's resolution and could outgrow them.
void SetPixelSize(QWidget* widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

// The parent owns the button and deletes it, so the pointers kept in the window are never deleted
// by hand.
TxBBB* ToolButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new TxBBB(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    return button;
}

// A button showing only its picture (the monitor and MixJuice switches).
TxBBB* IconButton(QWidget* parent, const char* name, const QImage& icon, const QString& toolTip)
{
    TxBBB* button = ToolButton(parent, name, QString());
    button->setIcon(QIcon(QPixmap::fromImage(icon)));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setToolTip(toolTip);
    return button;
}

} // namespace

// Fills the control pointers, which are null before, so it has to run ahead of createConnections
// and SetUpExtras. Creation order matters beyond tidiness: among overlapping siblings the later
// one lies on top, which the wait bar at the end relies on.
void TermWin::createControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    WindowMenuBar::InstallOn(this);
    mContent = new QWidget(this);
    mContent->setMinimumSize(kMinimumSize);
    outer->addWidget(mContent);
    // The rectangles passed to Place are in the coordinates of the 470 x 500 design area, which
    // begins below the menu bar.
    auto* layout = new LockLayout(kDesignSize, mContent);
    QWidget* c = mContent;

    mPortPM = new QComboBox(c);
    mPortPM->setObjectName(QStringLiteral("PortPM"));
    // A port the system does not list is typed as its device path.
    mPortPM->setEditable(true);
    // Without this, pressing Return on a typed path would add it to the list as a row, mixing it
    // with the ports found by the scan.
    mPortPM->setInsertPolicy(QComboBox::NoInsert);
    layout->Place(mPortPM, QRect(60, 5, 250, 20), LockEdge::Left | LockEdge::Right);

    mConnectPB = new QPushButton(Localize::kConnect(), c);
    mConnectPB->setObjectName(QStringLiteral("ConnectPB"));
    mConnectPB->setAutoDefault(false);
    layout->Place(mConnectPB, QRect(386, 5, 80, 20), LockEdge::Right);

    mScanBtn = new QPushButton(Localize::kScan(), c);
    mScanBtn->setObjectName(QStringLiteral("ScanBtn"));
    mScanBtn->setAutoDefault(false);
    SetPixelSize(mScanBtn, kSmallPixels);
    layout->Place(mScanBtn, QRect(3, 5, 55, 20), kLeftTop);

    mBaudPM = new QComboBox(c);
    mBaudPM->setObjectName(QStringLiteral("BaudPM"));
    for (const char* rate : kBaudRows)
        mBaudPM->addItem(QLatin1String(rate));
    // Chosen before createConnections runs. The same holds for the line end below: its change
    // handler is not yet connected, so it is not called for this starting row.
    mBaudPM->setCurrentIndex(kLayoutBaudRow);
    SetPixelSize(mBaudPM, kSmallPixels);
    layout->Place(mBaudPM, QRect(313, 5, 70, 20), LockEdge::Top | LockEdge::Right);

    // The send line end: CR LF, CR, LF.
    mEOLCodePM = new QComboBox(c);
    mEOLCodePM->setObjectName(QStringLiteral("EOLCodePM"));
    mEOLCodePM->addItems({QStringLiteral("&hD+&hA"), QStringLiteral("&hD"), QStringLiteral("&hA")});
    mEOLCodePM->setCurrentIndex(kLayoutLineEndRow);
    layout->Place(mEOLCodePM, QRect(382, 476, 85, 18), kRightBottom);

    mClearBB = ToolButton(c, "ClearBB", Localize::kClear());
    layout->Place(mClearBB, QRect(23, 478, 54, 18), kLeftBottom);

    mTabPanel1 = new QTabWidget(c);
    mTabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    // Deliberately wider than the content area: from -1 to 481 against a width of 470, so the
    // panel's side borders fall outside and are clipped. It ends at 475, just above the bottom row
    // of controls at 476.
    layout->Place(mTabPanel1, QRect(-1, 173, 482, 302), kAll);

    mResEF = new TextAreaEx(mTabPanel1);
    mResEF->setObjectName(QStringLiteral("ResEF"));
    // Long lines wrap at the view's width, so the missing horizontal scroll bar hides no text.
    mResEF->setLineWrapMode(QTextEdit::WidgetWidth);
    mResEF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mTabPanel1->addTab(mResEF, QStringLiteral("ASCII"));

    mHexEF = new QPlainTextEdit(mTabPanel1);
    mHexEF->setObjectName(QStringLiteral("HexEF"));
    mHexEF->setReadOnly(true);
    mHexEF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hex output may offer no convenient word break, so a line may be broken at any character.
    mHexEF->setWordWrapMode(QTextOption::WrapAnywhere);
    QPalette hexPalette = mHexEF->palette();
    hexPalette.setColor(QPalette::Base, kHexBackground);
    // The text colour is fixed together with the background; with a dark system theme the text
    // could otherwise be light on light green.
    hexPalette.setColor(QPalette::Text, Qt::black);
    mHexEF->setPalette(hexPalette);
    mTabPanel1->addTab(mHexEF, QStringLiteral("HEX"));

    mEchoCh = new QCheckBox(QStringLiteral("Echo"), c);
    mEchoCh->setObjectName(QStringLiteral("EchoCh"));
    layout->Place(mEchoCh, QRect(324, 476, 55, 20), kRightBottom);

    mHexSndBB = ToolButton(c, "HexSndBB", Localize::kHexSend());
    // The hex field starts empty, so there is nothing to send yet.
    mHexSndBB->setEnabled(false);
    layout->Place(mHexSndBB, QRect(406, 151, 60, 22), LockEdge::Right);

    mHexSndEF = new QLineEdit(c);
    mHexSndEF->setObjectName(QStringLiteral("HexSndEF"));
    mHexSndEF->setPlaceholderText(QStringLiteral("例：0F 00 4E 32 ... スペースは必要ない"));
    SetPixelSize(mHexSndEF, kHexFieldPixels);
    // Held on the left and the right, the field takes up the change in width, while the send
    // button beside it keeps only its right edge. At design size the field ends at 405 and the
    // button starts at 406.
    layout->Place(mHexSndEF, QRect(261, 151, 144, 22), kLeftTop | LockEdge::Right);

    for (int i = 0; i < 3; ++i) {
        TxBBB* button = ToolButton(c, "UARTBB", QLatin1String(kUARTCaptions[i]));
        // Replaces the name shared by all three with a numbered one. Names count from 0 while
        // captions count from 1, so the button captioned 2 is UARTBB1 and calls UARTBB_Action(1).
        button->setObjectName(QStringLiteral("UARTBB%1").arg(i));
        // A click leaves the keyboard focus where it was, so typing in the view can go on at once.
        button->setFocusPolicy(Qt::NoFocus);
        layout->Place(button, QRect(kUARTLefts[i], 478, 22, 18), kLeftBottom);
        mUARTBB[size_t(i)] = button;
    }

    mNavi = new NaviCC(c);
    mNavi->setObjectName(QStringLiteral("Navi"));
    // Keeps its size when the window grows. It ends at 146, above the row of buttons that starts
    // at 151.
    layout->Place(mNavi, QRect(0, 32, 470, 114), kLeftTop);

    for (int i = 0; i < 3; ++i) {
        TxBBB* button = ToolButton(c, "TLSBB", QLatin1String(LineSpacing::Caption(i)));
        button->setObjectName(QStringLiteral("TLSBB%1").arg(i));
        // Pressed only as the handler shows it: one of the three at a time.
        button->setCheckable(true);
        layout->Place(button, QRect(kTLSLefts[i], 478, 32, 18), kLeftBottom);
        mTLSBB[size_t(i)] = button;
    }

    mClipSndBB = ToolButton(c, "ClipSndBB", Localize::kSendClip());
    SetPixelSize(mClipSndBB, kSmallPixels);
    layout->Place(mClipSndBB, QRect(200, 151, 60, 22), kLeftTop);

    mLabel1 = new QLabel(QStringLiteral("UART"), c);
    mLabel1->setObjectName(QStringLiteral("Label1"));
    layout->Place(mLabel1, QRect(83, 477, 35, 20), kLeftBottom);

    mMonitorBB = IconButton(c, "MonitorBB", ImageSet::Console16(), QStringLiteral("IchigoJam monitor...."));
    layout->Place(mMonitorBB, QRect(72, 151, 43, 22), kLeftTop);

    mTTCh = new QCheckBox(c);
    mTTCh->setObjectName(QStringLiteral("TTCh"));
    mTTCh->setChecked(true);
    layout->Place(mTTCh, QRect(3, 477, 20, 20), kLeftBottom);

    mAppModeBB = ToolButton(c, "AppModeBB", QStringLiteral("App"));
    mAppModeBB->setCheckable(true);
    mAppModeBB->setToolTip(QStringLiteral("Launch IchigoJam Ap..."));
    // Makes a right click emit customContextMenuRequested, which createConnections ties to
    // AppModeBB_Menu. With the default policy that menu would never open.
    mAppModeBB->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont bold = mAppModeBB->font();
    bold.setBold(true);
    mAppModeBB->setFont(bold);
    QPalette appPalette = mAppModeBB->palette();
    appPalette.setColor(QPalette::ButtonText, kAppCaption);
    mAppModeBB->setPalette(appPalette);
    layout->Place(mAppModeBB, QRect(3, 151, 50, 22), kLeftTop);

    // The starting picture has to match the unpressed state, since AppLinkBB_Action changes it
    // only on a click.
    mAppLinkBB = IconButton(c, "AppLinkBB", ImageSet::UNLINK(), QStringLiteral("UART/APP LINK..."));
    mAppLinkBB->setCheckable(true);
    layout->Place(mAppLinkBB, QRect(53, 151, 16, 22), kLeftTop);

    mPanMonBB = IconButton(c, "PanMonBB", ImageSet::pcicon(), QStringLiteral("PanCake Simulator..."));
    layout->Place(mPanMonBB, QRect(114, 151, 43, 22), kLeftTop);

    mMixJuiceBB = IconButton(c, "MixJuiceBB", ImageSet::mixjuice16(), QStringLiteral("MixJuice simulatior..."));
    mMixJuiceBB->setCheckable(true);
    layout->Place(mMixJuiceBB, QRect(159, 151, 43, 22), kLeftTop);

    // Over the foot of the views, only while a send waits for the board.
    mBoardWaitBar = new BoardWaitBar(c);
    // Covers 448 to 474, inside the tab panel's 173 to 475. It lies over the views because it is
    // created last, and it takes no room from them when it appears or goes.
    layout->Place(mBoardWaitBar, QRect(1, 448, 468, 26), kLeftBottom | LockEdge::Right);

    const QWidget* bar = outer->menuBar();
    // The menu bar takes its height from the window, not from the content, so it is added to both
    // sizes. With a bar 22 high the window opens at 470 x 522 and shrinks no further than 470 x
    // 322; without a bar nothing is added.
    const int menuBarHeight = bar ? bar->sizeHint().height() : 0;
    setMinimumSize(kMinimumSize.width(), kMinimumSize.height() + menuBarHeight);
    setMaximumSize(32000, 32000);
    resize(kDesignSize.width(), kDesignSize.height() + menuBarHeight);
}

// Check boxes and buttons are connected by clicked, which only a user's click or a call of click()
// emits, so code may set their state freely. The combo boxes, the tab panel and the hex field use
// change signals, which also fire when code changes them. Runs once, after createControls; a
// second run would make every handler act twice.
void TermWin::createConnections()
{
    connect(&mCore.MySerial(), &SerialLink::stateChanged, this, &TermWin::ShowConnection);
    connect(&mCore.MySerial(), &SerialLink::connectionLost, this, &TermWin::ConnectionLost);
    connect(&mCore.MySerial(), &SerialLink::stuckChanged, this, &TermWin::ShowStuck);
    // Also fires while the port list is being filled or a row is selected by code, unless signals
    // are blocked there.
    connect(mPortPM, &QComboBox::currentIndexChanged, this, &TermWin::PortPM_Change);
    connect(mConnectPB, &QPushButton::clicked, this, &TermWin::ConnectPB_Action);
    connect(mScanBtn, &QPushButton::clicked, this, &TermWin::MakeSerialPortPopupMenu);
    connect(mEOLCodePM, &QComboBox::currentIndexChanged, this, &TermWin::EOLCodePM_Change);
    connect(mEchoCh, &QCheckBox::clicked, this, &TermWin::EchoCh_Action);
    connect(mTTCh, &QCheckBox::clicked, this, &TermWin::TTCh_Action);
    connect(mTabPanel1, &QTabWidget::currentChanged, this, &TermWin::TabPanel1_Change);
    connect(mClearBB, &TxBBB::clicked, this, &TermWin::ClearBB_Action);
    connect(mHexSndEF, &QLineEdit::textChanged, this, &TermWin::HexSndEF_TextChange);
    connect(mHexSndBB, &TxBBB::clicked, this, &TermWin::HexSndBB_Action);
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        connect(mUARTBB[size_t(i)], &TxBBB::clicked, this, [this, i] { UARTBB_Action(i); });
        connect(mTLSBB[size_t(i)], &TxBBB::clicked, this, [this, i] { TLSBB_Action(i); });
    }
    connect(mClipSndBB, &TxBBB::clicked, this, &TermWin::ClipSndBB_Action);
    connect(mMonitorBB, &TxBBB::clicked, this, &TermWin::MonitorBB_Action);
    connect(mPanMonBB, &TxBBB::clicked, this, &TermWin::PanMonBB_Action);
    // For a checkable button, clicked carries the state after the click, which arrives as the
    // handler's on or pressed argument. The handlers without an argument simply drop it.
    connect(mMixJuiceBB, &TxBBB::clicked, this, &TermWin::MixJuiceBB_Action);
    connect(mAppModeBB, &TxBBB::clicked, this, &TermWin::AppModeBB_Action);
    connect(mAppModeBB, &TxBBB::customContextMenuRequested, this, &TermWin::AppModeBB_Menu);
    connect(mAppLinkBB, &TxBBB::clicked, this, &TermWin::AppLinkBB_Action);
    // Pasted text takes the same way as any other text sent through DoSend; the returned bool is
    // ignored here.
    connect(mResEF, &TextAreaEx::ClipboardPasted, this, &TermWin::DoSend);
    connect(&mCore.sequences(), &CommandSequencer::boardWaitChanged, this, &TermWin::ShowBoardWait);
    // What the board shows while the send waits changes as it prints.
    mCore.WatchBoardOutput(this, [this](const QByteArray&) {
        // Output alone must not bring the bar up, so only a bar already showing is refreshed.
        // While the window is hidden the bar counts as not visible and the refresh is skipped.
        if (mBoardWaitBar->isVisible())
            ShowBoardWait(true);
    });
    // The bar only reports the user's choice. The waiting send belongs to the core's sequencer,
    // which carries out each of the three answers.
    connect(mBoardWaitBar, &BoardWaitBar::typeAsLines, this, [this] { mCore.sequences().typeWaitingAsLines(); });
    connect(mBoardWaitBar, &BoardWaitBar::typeAsKeys, this, [this] { mCore.sequences().typeWaitingAsKeys(); });
    connect(mBoardWaitBar, &BoardWaitBar::stop, this, [this] { mCore.sequences().stopWaiting(); });
    // The casts give the list one element type, as the two views are of different classes. The
    // filter lets the window see their events, keys included, before the views act on them.
    for (QWidget* view : {static_cast<QWidget*>(mResEF), static_cast<QWidget*>(mHexEF)})
        view->installEventFilter(this);
    // In a scroll area, mouse and drag events arrive at the viewport and not at the view itself,
    // so drops on the text need a filter here as well. The hex view's viewport gets none.
    mResEF->viewport()->installEventFilter(this);
}

void TermWin::registerMenuHandlers()
{
    // The second function tells whether the item can run. It is the same check the action repeats,
    // so the item and the action follow one rule.
    mMenuHandlers.add(QStringLiteral("OptIchigoJamAppItem"), [this](int) { return OptIchigoJamAppItem_Action(); },
                      [this] { return CanLaunchApp(); });
    // Registered without such a check, since showing the monitor has no condition here. Both
    // handlers ignore the int they are passed.
    mMenuHandlers.add(QStringLiteral("OptIchigoJamMonitorItem"),
                      [this](int) { return OptIchigoJamMonitorItem_Action(); });
}

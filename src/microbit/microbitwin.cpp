/*
 * Shows converted micro:bit code in one shared window and puts it on the clipboard. ShowConversion
 * copies first, then fetches or creates the window through instance() and fills in the text and
 * the note. Closing the window deletes it, and the shared pointer then clears itself, so the next
 * call builds a new one.
 */
#include "microbit/microbitwin.h"

#include "controls/locklayout.h"
#include "menus/windowmenubar.h"
#include "prefs/helplinks.h"
#include "services/localize.h"
#include "services/urlopener.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {
constexpr QSize kMinimumSize(64, 64);
constexpr QSize kMaximumSize(32000, 32000);
constexpr QRect kJsEFRect(0, 32, 500, 348);
constexpr QRect kLabel1Rect(11, 3, 284, 20);
constexpr QRect kPushButton1Rect(411, 6, 80, 20);
constexpr int kTextPixels = 11;

// A QPointer turns null when the window is deleted; a plain pointer would dangle after the first
// close.
QPointer<microbitWin> sMicrobitWin;

void SetPixelSize(QWidget* widget)
{
    // A size in pixels keeps the text in step with the control rectangles, which are fixed in
    // pixels too.
    QFont font = widget->font();
    font.setPixelSize(kTextPixels);
    widget->setFont(font);
}
} // namespace

microbitWin* microbitWin::instance()
{
    if (!sMicrobitWin) {
        auto* window = new microbitWin();
        sMicrobitWin = window;
        window->show();
    }
    return sMicrobitWin;
}

microbitWin* microbitWin::ShowConversion(const MicroBitModule::Conversion& conversion)
{
    const bool copied = !conversion.isEmpty();
    if (copied)
        QGuiApplication::clipboard()->setText(conversion.text());
    microbitWin* window = instance();
    window->JsEF()->setPlainText(conversion.text());
    window->Label1()->setText(copied ? Localize::kMicroBitCopy() : NothingCopiedNote());
    window->show();
    // show() does nothing for a window that is already visible, so raise() and activateWindow()
    // bring an open one to the front.
    window->raise();
    window->activateWindow();
    return window;
}

QString microbitWin::NothingCopiedNote()
{
    return QCoreApplication::translate("microbitWin", "Nothing copied: no micro:bit code.");
}

microbitWin::microbitWin(QWidget* parent) : QWidget(parent)
{
    // Closing discards whatever the user edited in the text.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("micro:bit"));
    setMinimumSize(kMinimumSize);
    setMaximumSize(kMaximumSize);
    createControls();
    // The menu bar sits above the content, which keeps its size.
    WindowMenuBar* bar = WindowMenuBar::InstallOn(this);
    // The bar's height is added to the design height: a bar of 22 pixels would give a window of
    // 500 by 422. The size hint is used because the bar has not been laid out yet.
    resize(kDesignSize.width(), kDesignSize.height() + bar->sizeHint().height());
    mMenuHandlers.add(QStringLiteral("FileClose"), [this](int) { return _FileClose_Action(); });
}

void microbitWin::createControls()
{
    auto* layout = new LockLayout(kDesignSize, this);
    const LockEdges leftTop = LockEdge::Left | LockEdge::Top;

    mJsEF = new QPlainTextEdit(this);
    mJsEF->setObjectName(QStringLiteral("JsEF"));
    // Tab moves on to the next control instead of typing a tab into the text.
    mJsEF->setTabChangesFocus(true);
    mJsEF->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Lines wrap at the widget's width, so there is nothing to scroll sideways to.
    mJsEF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mJsEF->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    SetPixelSize(mJsEF);
    // Only the text area is locked to all four edges. At the design size it fills the width and
    // ends at 32 + 348 = 380, which leaves 20 pixels below it.
    layout->Place(mJsEF, kJsEFRect, leftTop | LockEdge::Right | LockEdge::Bottom);

    mLabel1 = new QLabel(Localize::kMicroBitCopy(), this);
    mLabel1->setObjectName(QStringLiteral("Label1"));
    QFont labelFont = mLabel1->font();
    labelFont.setBold(true);
    labelFont.setUnderline(true);
    mLabel1->setFont(labelFont);
    layout->Place(mLabel1, kLabel1Rect, leftTop);

    mPushButton1 = new QPushButton(QStringLiteral("micro:bit"), this);
    mPushButton1->setObjectName(QStringLiteral("PushButton1"));
    mPushButton1->setAutoDefault(false);
    SetPixelSize(mPushButton1);
    layout->Place(mPushButton1, kPushButton1Rect, leftTop);
    connect(mPushButton1, &QPushButton::clicked, this, &microbitWin::PushButton1_Action);
}

void microbitWin::PushButton1_Action()
{
    UrlOpener::Open(HelpLinks::MakeCodeMicroBit());
}

bool microbitWin::_FileClose_Action()
{
    // With WA_DeleteOnClose the deletion is deferred to the event loop, so returning from this
    // method after close() is still valid.
    close();
    return true;
}

/*
 * Builds a row of six keys and sends what a clicked key stands for to the terminal. The click
 * slots just name their key to Press, which looks up the action for the current mTargetOS, sends
 * it through mTw and then brings the screen monitor in step. Board type and terminal are read at
 * the click, so a host may set or change them after construction.
 */
#include "panels/keytypea.h"

#include "controls/locklayout.h"
#include "controls/txbbb.h"

#include <QApplication>

namespace {
constexpr QSize kDesignSize(400, 22);
constexpr int kKeyTop = 2;
constexpr int kKeyHeight = 18;
constexpr int kCaptionPixels = 11;
}

KeyTypeA::KeyTypeA(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(kDesignSize);
    createControls();
}

void KeyTypeA::createControls()
{
    auto* layout = new LockLayout(kDesignSize, this);
    mEcsBB = AddKey(layout, "EcsBB", "ESC", QRect(0, kKeyTop, 45, kKeyHeight));
    mHomeBB = AddKey(layout, "HomeBB", "Home", QRect(54, kKeyTop, 45, kKeyHeight));
    mEndBB = AddKey(layout, "EndBB", "End", QRect(99, kKeyTop, 45, kKeyHeight));
    mPupBB = AddKey(layout, "PupBB", "PageUp", QRect(194, kKeyTop, 64, kKeyHeight));
    mPdwnBB = AddKey(layout, "PdwnBB", "PageDown", QRect(259, kKeyTop, 70, kKeyHeight));
    mIndBB = AddKey(layout, "IndBB", "Ins/Over", QRect(334, kKeyTop, 64, kKeyHeight));
    connect(mIndBB, &TxBBB::clicked, this, &KeyTypeA::IndBB_Action);
    connect(mEcsBB, &TxBBB::clicked, this, &KeyTypeA::EcsBB_Action);
    connect(mPupBB, &TxBBB::clicked, this, &KeyTypeA::PupBB_Action);
    connect(mPdwnBB, &TxBBB::clicked, this, &KeyTypeA::PdwnBB_Action);
    connect(mEndBB, &TxBBB::clicked, this, &KeyTypeA::EndBB_Action);
    connect(mHomeBB, &TxBBB::clicked, this, &KeyTypeA::HomeBB_Action);
}

TxBBB* KeyTypeA::AddKey(LockLayout* layout, const char* name, const char* caption, const QRect& rect)
{
    auto* key = new TxBBB(this);
    key->setObjectName(QString::fromLatin1(name));
    key->setText(QString::fromLatin1(caption));
    QFont font = QApplication::font();
    font.setPixelSize(kCaptionPixels);
    key->setFont(font);
    // Taking no focus leaves the keyboard with the widget the user is typing in when a key is
    // clicked.
    key->setFocusPolicy(Qt::NoFocus);
    layout->Place(key, rect, LockEdge::Left | LockEdge::Top);
    return key;
}

void KeyTypeA::IndBB_Action() { Press(KeyPadCodes::Key::IndBB); }
void KeyTypeA::EcsBB_Action() { Press(KeyPadCodes::Key::EcsBB); }
void KeyTypeA::PupBB_Action() { Press(KeyPadCodes::Key::PupBB); }
void KeyTypeA::PdwnBB_Action() { Press(KeyPadCodes::Key::PdwnBB); }
void KeyTypeA::EndBB_Action() { Press(KeyPadCodes::Key::EndBB); }
void KeyTypeA::HomeBB_Action() { Press(KeyPadCodes::Key::HomeBB); }

void KeyTypeA::Press(KeyPadCodes::Key key)
{
    const KeyPadCodes::Action action = KeyPadCodes::For(key, mTargetOS);
    // An empty action comes from board types 0 and 3, whatever the key, and from End on
    // IchigoLatte; the click then does nothing.
    if (!mTw || action.isNothing())
        return;
    // Code and text exclude each other, so one test chooses the send path: Home on board type 1
    // goes out as byte 18, PageUp on type 2 as the line "vi".
    if (!action.code.isEmpty())
        mTw->DoSendHex(action.code);
    else
        mTw->DoSendPlain(action.text);
    // The send may have waited for the board; the terminal may be gone since.
    if (!mTw)
        return;
    if (action.monitor == KeyPadCodes::MonitorStep::Insert)
        mTw->MonitorDoINS();
    else if (action.monitor == KeyPadCodes::MonitorStep::Escape)
        mTw->MonitorDoESC();
}

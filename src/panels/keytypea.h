#pragma once
// The special-key pad: one click each for the board's insert/overwrite, ESC,
// Home, End, PageUp and PageDown keys, and on IchigoLatte for Ctrl+D and the
// shell commands "vi" and "ms". Keys go to the terminal; ESC and the insert
// key also keep its screen monitor in step. The pad checks no connection:
// the terminal's send path decides.

#include "app/naviterminal.h"
#include "panels/keypadcodes.h"

#include <QPointer>
#include <QWidget>

class LockLayout;
class TxBBB;

class KeyTypeA : public QWidget {
    Q_OBJECT
public:
    explicit KeyTypeA(QWidget* parent = nullptr);

    // The terminal every key is sent through; set by the host.
    QPointer<NaviTerminal> mTw;
    // The board type whose keys the pad sends (1 IchigoJam BASIC, 2
    // IchigoLatte); set by the navigation panel.
    int mTargetOS = 0;

    TxBBB* IndBB() const { return mIndBB; }
    TxBBB* EcsBB() const { return mEcsBB; }
    TxBBB* PupBB() const { return mPupBB; }
    TxBBB* PdwnBB() const { return mPdwnBB; }
    TxBBB* EndBB() const { return mEndBB; }
    TxBBB* HomeBB() const { return mHomeBB; }

private slots:
    void IndBB_Action();
    void EcsBB_Action();
    void PupBB_Action();
    void PdwnBB_Action();
    void EndBB_Action();
    void HomeBB_Action();

private:
    void createControls();
    TxBBB* AddKey(LockLayout* layout, const char* name, const char* caption, const QRect& rect);
    void Press(KeyPadCodes::Key key);

    TxBBB* mIndBB = nullptr;
    TxBBB* mEcsBB = nullptr;
    TxBBB* mPupBB = nullptr;
    TxBBB* mPdwnBB = nullptr;
    TxBBB* mEndBB = nullptr;
    TxBBB* mHomeBB = nullptr;
};

#pragma once
// The sprite picker: the store's sprite patterns 0 to 175 enlarged on a
// sheet of 16 by 11 cells; a click on a cell picks its sprite and closes the
// picker. Cancel, Esc and the close box pick nothing.

#include <QDialog>
#include <QImage>

class BackdropCanvas;
class QPushButton;

class SprWin : public QDialog {
    Q_OBJECT
public:
    // SelSprite's answer when nothing was picked.
    static constexpr int kNoChoice = -1;

    // A new picker when none is open.
    static SprWin* instance();
    static SprWin* existing();

    // Shows the picker modally; the sprite picked (0..175), or kNoChoice.
    // The picker goes afterwards.
    int SelSprite();

    BackdropCanvas* sprcan() const { return mSprcan; }
    QPushButton* PushButton1() const { return mPushButton1; }
    // The cell under the frame.
    QPoint FramedCell() const { return QPoint(mX, mY); }

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void sprcan_MouseDown(int x, int y);
    void sprcan_MouseMove(int x, int y);
    void PushButton1_Action();

private:
    SprWin();
    void Event_Open();
    void ShowFrame();

    BackdropCanvas* mSprcan = nullptr;
    QPushButton* mPushButton1 = nullptr;
    QImage mP;
    int mX = 0;
    int mY = 0;
    int mN = kNoChoice;
};

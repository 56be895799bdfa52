#pragma once
// The colour stamp and sprite editor: an 8 x 8 grid of PanCake colours and a
// palette of sixteen swatches to paint them from; OK returns the picture as
// the 64-digit colour data text, Cancel and the close box the text given.

#include <QDialog>
#include <QImage>
#include <QString>

class BackdropCanvas;
class GridLockIndexColor;
class QPushButton;

class StampColWin : public QDialog {
    Q_OBJECT
public:
    static StampColWin* instance();
    static StampColWin* existing();

    // Shows the editor modally with text on the grid; colourIndex is the
    // colour an erased cell takes. The edited data after OK, text itself
    // otherwise. The editor goes afterwards.
    QString EditStamp(const QString& text, int colourIndex);

    GridLockIndexColor* sprcan() const { return mSprcan; }
    BackdropCanvas* palcan() const { return mPalcan; }
    QPushButton* CancelPB() const { return mCancelPB; }
    QPushButton* OkPB() const { return mOkPB; }

private slots:
    void CancelPB_Action();
    void OkPB_Action();
    void palcan_MouseDown(int x, int y);

private:
    StampColWin();
    // The swatches with the selection frame on the grid's colour.
    void palcan_Paint();

    GridLockIndexColor* mSprcan = nullptr;
    BackdropCanvas* mPalcan = nullptr;
    QPushButton* mCancelPB = nullptr;
    QPushButton* mOkPB = nullptr;
    QString mData;
    QImage palpic;
};

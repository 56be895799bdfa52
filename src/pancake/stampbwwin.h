#pragma once
// The one-colour stamp editor: an 8 x 8 grid of set (black) and clear
// (white) cells in which the user draws a stamp; OK returns it as the
// 16-digit one-colour data text, Cancel and the close box the text given.

#include <QDialog>
#include <QString>

class GridLockIndexColor;
class QPushButton;

class StampBWWin : public QDialog {
    Q_OBJECT
public:
    static StampBWWin* instance();
    static StampBWWin* existing();

    // Shows the editor modally with text on the grid; the edited data after
    // OK, text itself otherwise. The editor goes afterwards.
    QString EditStamp(const QString& text);

    GridLockIndexColor* sprcan() const { return mSprcan; }
    QPushButton* CancelPB() const { return mCancelPB; }
    QPushButton* OkPB() const { return mOkPB; }

private slots:
    void CancelPB_Action();
    void OkPB_Action();

private:
    StampBWWin();

    GridLockIndexColor* mSprcan = nullptr;
    QPushButton* mCancelPB = nullptr;
    QPushButton* mOkPB = nullptr;
    QString mData;
};

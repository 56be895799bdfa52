#pragma once
// The window of the DRAW dot picture: 25 round dots qd, black when on and
// white when off, five to a row with dot 0 at the top right, and DBtn.

#include <QDialog>

class QDrawWin;
class QPushButton;

class QuestDrawDialog : public QDialog {
    Q_OBJECT
public:
    QuestDrawDialog(QDrawWin& picker, QWidget* parent = nullptr);

    // Where dot index stands in the window.
    static QRect qd(int index);
    QPushButton* DBtn() const { return mDBtn; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QDrawWin& mPicker;
    QPushButton* mDBtn = nullptr;
};

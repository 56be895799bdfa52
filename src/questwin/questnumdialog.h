#pragma once
// The window of the IchigonQuest number entry: the field num, the up and
// down arrows UpDownArrows1 and the OK button DBtn.

#include <QDialog>

class QLineEdit;
class QNumWin;
class QPushButton;
class QToolButton;

class QuestNumDialog : public QDialog {
    Q_OBJECT
public:
    QuestNumDialog(QNumWin& picker, QWidget* parent = nullptr);

    QLineEdit* num() const { return mNum; }
    QToolButton* UpArrow() const { return mUp; }
    QToolButton* DownArrow() const { return mDown; }
    QPushButton* DBtn() const { return mDBtn; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createConnections();
    void UpDownArrows1_Up();
    void UpDownArrows1_Down();

    QNumWin& mPicker;
    QLineEdit* mNum = nullptr;
    QToolButton* mUp = nullptr;
    QToolButton* mDown = nullptr;
    QPushButton* mDBtn = nullptr;
};

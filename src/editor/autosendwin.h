#pragma once
// The automatic sender's list of open program editors: "Check" adds a row for
// each editor not listed yet, with a tick box and a "Bank" cell to fill in.
// Its "Start" button, interval and ticks do nothing yet: the window sends
// nothing and changes nothing outside itself.

#include <QList>
#include <QPointer>
#include <QWidget>

class EditWin;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class AutoSendWin : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{462, 400};

    // The window, made when none is open.
    static AutoSendWin* instance();
    // Makes the window known to the window directory as "AutoSendWin".
    static void Register();

    // Adds a row for each open editor whose title no row's editor has.
    void CheckWindow();

    QPushButton* PushButton1() const { return mPushButton1; }
    QLabel* Label1() const { return mLabel1; }
    QLineEdit* IntervalEF() const { return mIntervalEF; }
    QPushButton* PushButton2() const { return mPushButton2; }
    QTreeWidget* elb() const { return mElb; }

private:
    AutoSendWin();
    void createControls();

    QPushButton* mPushButton1 = nullptr;
    QLabel* mLabel1 = nullptr;
    QLineEdit* mIntervalEF = nullptr;
    QPushButton* mPushButton2 = nullptr;
    QTreeWidget* mElb = nullptr;
    // The editor of each row, in row order.
    QList<QPointer<EditWin>> mEditors;
};

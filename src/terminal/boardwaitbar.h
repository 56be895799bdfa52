#pragma once
// The terminal's notice that a send waits for the board to finish what it
// runs (a program, a slow command) before it types its next line: which
// line waits, and the user's ways on: have the line typed as lines are where
// the board is not known (the user knows the board stopped), have the rest
// typed at once as keys for the program, or stop the send.

#include <QFrame>

class QLabel;
class QPushButton;

class BoardWaitBar : public QFrame {
    Q_OBJECT
public:
    explicit BoardWaitBar(QWidget* parent = nullptr);

    // Shown for line (counted from 1 in the text the send types), with what
    // the board shows on its last row without a line end, if anything:
    // perhaps a question of INPUT, which Halvick cannot tell from a
    // program's output that goes on.
    void showWaiting(qsizetype line, const QString& shown);

    QLabel* WaitST() const { return mWaitST; }
    QPushButton* LinesPB() const { return mLinesPB; }
    QPushButton* KeysPB() const { return mKeysPB; }
    QPushButton* StopPB() const { return mStopPB; }

    static QString WaitingText(qsizetype line, const QString& shown = QString());
    // The end of what the board shows that the bar names; a leading
    // ellipsis tells when the board shows more.
    static constexpr qsizetype kShownCharacters = 16;

signals:
    void typeAsLines();
    void typeAsKeys();
    void stop();

private:
    QLabel* mWaitST = nullptr;
    QPushButton* mLinesPB = nullptr;
    QPushButton* mKeysPB = nullptr;
    QPushButton* mStopPB = nullptr;
};

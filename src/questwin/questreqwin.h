#pragma once
// The wait for an IchigonQuest program that the user makes the board dump
// over the serial line: a bar shows how much has come; once the whole
// program is in (the board's 512 bytes, or the records up to an end record)
// it is converted with a second bar and handed to the editor's three panes.
// Cancel, Escape or the close box end the wait and leave the editor as it
// was; so does a wait that lasts too long, which is said.

#include "app/questeditor.h"
#include "app/windowlink.h"
#include "quest/questdumpcollector.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class Terminal;

class QuestReqWin : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTickMs = 100;

    // The one wait window, made when none is open.
    static QuestReqWin* instance();

    // Empties the terminal's views, watches the board's output through
    // terminal for editor's program and shows the window modally; returns
    // when it has closed (the window is gone afterwards).
    void StartWaitingData(Terminal* terminal, QuestEditor* editor);
    // How long the user may take to make the board send, and how long the
    // board may pause once it has started (tests shorten them).
    void SetWaitLimits(int firstByteWaitMs, int pauseWaitMs);

    QLabel* Label1() const { return mLabel1; }
    QProgressBar* QuestPB() const { return mQuestPB; }
    QLabel* ConvLV() const { return mConvLV; }
    QProgressBar* ConvPB() const { return mConvPB; }
    QPushButton* PushButton1() const { return mPushButton1; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private slots:
    void QuestRequestTimer_Action();
    void PushButton1_Action();

private:
    QuestReqWin();
    void createControls();
    void createConnections();
    void BoardSays(const QByteArray& bytes);
    void ConvHexTo();
    void SayExpired();
    void End();

    QLabel* mLabel1 = nullptr;
    QProgressBar* mQuestPB = nullptr;
    QLabel* mConvLV = nullptr;
    QProgressBar* mConvPB = nullptr;
    QPushButton* mPushButton1 = nullptr;
    QTimer* mQuestRequestTimer = nullptr;

    WindowLink<QuestEditor> mEw;
    QuestDumpCollector mCollector;
    QElapsedTimer mWaited;
    QElapsedTimer mSinceLast;
    bool mEnded = false;
};

#pragma once
// What the IchigoJam BASIC and IchigoLatte command panels share: the
// references their host gives them, the 22 command buttons, six range fields,
// popups, labels and fields under the same names, and what a press does. A
// USER button types its user command (UserCommand), after the step that
// empties the board's line when it types a command line, but with no break:
// a running program keeps running; RENUM in an editor
// renumbers the editor's program by the step in StepEF and sends nothing
// (a renumbering that would break the program is refused with a beep and
// the reason); every other button types its caption as one
// command (PanelCommand), telling an open screen monitor that the board stops
// and, for the run button, that it runs. A caption or a user command's text
// holding a code the board's line editor acts on (TypedCodes) is not typed:
// the user is told. Commands are queued whole, so a second press waits for
// the first: their bytes never mix.
//
// The navigation panel hosts the panels and shows the one for its board
// type; the hosts give them the terminal (SetTw) and an editor its program
// text area (SetEF).

#include "panels/panelcommand.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class LockLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TerminalLink;

class CommandPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{400, 68};
    static constexpr int kButtonCount = 22;
    static constexpr int kRangeCount = 6;
    static constexpr int kFirstUser = 15;
    static constexpr int kLastUser = 19;
    static constexpr int kRunButton = 14;
    static constexpr int kRenumButton = 21;

    // What an open screen monitor is told of a command (its side of
    // PanelCommand), given by the monitor when it opens: steps that find the
    // open monitor at their turn, none while it is closed.
    using MonitorStepsGetter = std::function<PanelCommand::MonitorSteps(bool runs)>;
    static void SetMonitorSteps(MonitorStepsGetter getter);

    // The terminal every command goes through.
    void SetTw(TerminalLink* terminal);
    TerminalLink* Tw() const;
    // The host editor's program text area; none in the terminal and the
    // emulator-application window, where RENUM goes to the board.
    void SetEF(QPlainTextEdit* area);
    QPlainTextEdit* EF() const;

    QPushButton* CmdBB(int index) const { return mCmdBB.at(size_t(index)); }
    QLineEdit* ListRangeST(int index) const { return mListRangeST.at(size_t(index)); }
    QComboBox* LoadPU() const { return mLoadPU; }
    QComboBox* SavePU() const { return mSavePU; }
    QComboBox* RunPU() const { return mRunPU; }
    QComboBox* OutPU() const { return mOutPU; }
    QLineEdit* RunLineEF() const { return mRunLineEF; }
    QLineEdit* StepEF() const { return mStepEF; }
    QLabel* Label1() const { return mLabel1; }
    QLabel* Label2() const { return mLabel2; }
    QLabel* Label3() const { return mLabel3; }

protected:
    // boardType: the board the panel's commands are for (1 IchigoJam BASIC,
    // 2 IchigoLatte); breakFirst: the break sequence goes before every
    // caption command, else the board's line is emptied first.
    CommandPanel(int boardType, bool breakFirst, QWidget* parent);

    // The controls, each at its place in the panel; created in the order of
    // the calls, which is the keyboard's order. A parked control exists with
    // its text and handlers but is never seen and takes no focus.
    QPushButton* AddButton(int index, const QString& caption, const QRect& rect, const QString& toolTip = {});
    QLineEdit* AddRange(int index, const QString& text, const QRect& rect);
    QLineEdit* AddField(const char* name, const QString& hint, const QRect& rect);
    QComboBox* AddPopup(const char* name, const QStringList& rows, const QRect& rect);
    QLabel* AddLabel(const char* name, bool bold, const QRect& rect);
    static void Park(QWidget* control);
    // After a popup's choice: no row shown, and the same row can be chosen again.
    static void ClearChoice(QComboBox* popup);

    std::array<QPushButton*, kButtonCount> mCmdBB{};
    std::array<QLineEdit*, kRangeCount> mListRangeST{};
    QComboBox* mLoadPU = nullptr;
    QComboBox* mSavePU = nullptr;
    QComboBox* mRunPU = nullptr;
    QComboBox* mOutPU = nullptr;
    QLineEdit* mRunLineEF = nullptr;
    QLineEdit* mStepEF = nullptr;
    QLabel* mLabel1 = nullptr;
    QLabel* mLabel2 = nullptr;
    QLabel* mLabel3 = nullptr;

private slots:
    void CmdBB_Action(int index);

private:
    void Renumber();
    void SendUserCommand(int number);
    void SendCaption(const QString& caption, bool runs);

    int mBoardType;
    bool mBreakFirst;
    LockLayout* mLayout = nullptr;
    QPointer<TerminalLink> mTw;
    QPointer<QPlainTextEdit> mEF;
};

#pragma once
// The IchigonQuest command panel: it sends nothing to the board. In a
// program editor it switches the editor's pane (BASIC, the readable
// listing "Journey", HEX) and the listing's two columns; everywhere it keeps
// the program-wide choices: the word variant, the micro:Dake option (which
// widens the command picker's list) and how box 0 is written in BASIC.
// The editor enables its controls for the pane shown (SetDataTypeControls)
// and reads QSaveReadableCB when it saves.

#include "app/questeditor.h"
#include "app/windowlink.h"

#include <QPointer>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class ComQuestFunkCC : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{400, 68};

    explicit ComQuestFunkCC(QWidget* parent = nullptr);

    // The editor whose panes the panel drives; none outside an editor.
    void SetEw(QuestEditor* editor);
    // The editor's BASIC text area, where CmdPM puts its words.
    void SetEF(QPlainTextEdit* area);
    // The board type the navigation panel shows the panel for.
    void SetTargetOS(int boardType) { mTargetOS = boardType; }
    int TargetOS() const { return mTargetOS; }
    // Enables the controls that act on the pane shown: the BASIC ones for
    // mode 0, the listing's for mode 1, none for any other.
    void SetDataTypeControls(int mode);

    QPushButton* QDispBB(int index) const { return mQDispBB.at(size_t(index)); }
    QLabel* CmdLb() const { return mCmdLb; }
    QComboBox* CmdPM() const { return mCmdPM; }
    QLabel* BoxLb() const { return mBoxLb; }
    QComboBox* QuestBoxZeroPM() const { return mQuestBoxZeroPM; }
    QLabel* CmdLb1() const { return mCmdLb1; }
    QCheckBox* QProgCB() const { return mQProgCB; }
    QCheckBox* QStepCB() const { return mQStepCB; }
    QLabel* CmdLb2() const { return mCmdLb2; }
    QComboBox* QestLangPM() const { return mQestLangPM; }
    QCheckBox* microDakeCB() const { return mMicroDakeCB; }
    QCheckBox* QSaveReadableCB() const { return mQSaveReadableCB; }

private slots:
    void QuestBoxZeroPM_Change();
    void CmdPM_Change(int index);
    void QDispBB_Action(int index, bool checked);
    void QProgCB_Action(bool checked);
    void QStepCB_Action(bool checked);
    void QestLangPM_Change(int index);
    void microDakeCB_Action(bool checked);

private:
    void createControls();
    void createConnections();
    void Open();
    QLabel* AddLabel(const char* name, const QString& caption, bool bold, const QRect& rect);
    QComboBox* AddPopup(const char* name, const QStringList& rows, const QRect& rect);
    QCheckBox* AddCheckBox(const char* name, const QString& caption, const QRect& rect);

    std::array<QPushButton*, 3> mQDispBB{};
    QLabel* mCmdLb = nullptr;
    QComboBox* mCmdPM = nullptr;
    QLabel* mBoxLb = nullptr;
    QComboBox* mQuestBoxZeroPM = nullptr;
    QLabel* mCmdLb1 = nullptr;
    QCheckBox* mQProgCB = nullptr;
    QCheckBox* mQStepCB = nullptr;
    QLabel* mCmdLb2 = nullptr;
    QComboBox* mQestLangPM = nullptr;
    QCheckBox* mMicroDakeCB = nullptr;
    QCheckBox* mQSaveReadableCB = nullptr;

    WindowLink<QuestEditor> mEw;
    QPointer<QPlainTextEdit> mEF;
    int mTargetOS = 0;
};

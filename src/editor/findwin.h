#pragma once
// The find and replace window of one program editor: it finds the term in the
// text the editor shows (letters A-Z compared without case, board glyphs
// exactly), replaces the selected occurrence, replaces and finds the next,
// or replaces every occurrence. Two popups put board characters that cannot
// be typed into the term fields.

#include <QPointer>
#include <QWidget>

#include <array>

class EditWin;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class FindWin : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{400, 150};
    static constexpr int kReplaceTimerMs = 500;
    // The codes the character popups offer: 0..31, then 128..255.
    static constexpr int kCharRows = 160;

    explicit FindWin(QWidget* parent = nullptr);

    // Whether a search that finds nothing after a place in the text goes on
    // from its start; one choice for every find window, true at start.
    static bool lastWrapAroundValue;

    // Binds the window to its editor: the term fields take the board type's
    // display font and the title names the editor.
    void SetEditWin(int boardType, EditWin* editor);
    EditWin* Editor() const { return mEw; }

    // Finds the term from a place in the editor's text and selects it.
    void findNextWord(int start);
    // Replaces the editor's selection by the replacement term; nothing when
    // nothing is selected.
    void replaceWord();

    QLabel* StaticText1() const { return mStaticText1; }
    QLabel* StaticText2() const { return mStaticText2; }
    QComboBox* txtToFindx() const { return mTxtToFindx; }
    QComboBox* txtToReplacex() const { return mTxtToReplacex; }
    QCheckBox* ignoreCase() const { return mIgnoreCase; }
    QCheckBox* wrapAround() const { return mWrapAround; }
    QPushButton* btnReplaceAll() const { return mBtnReplaceAll; }
    QPushButton* btnReplace() const { return mBtnReplace; }
    QPushButton* btnReplaceAndFind() const { return mBtnReplaceAndFind; }
    QPushButton* btnNext() const { return mBtnNext; }
    QLabel* results() const { return mResults; }
    QComboBox* CharPM(int index) const { return mCharPM.at(size_t(index)); }
    QLineEdit* txtToFind() const { return mTxtToFind; }
    QLineEdit* txtToReplace() const { return mTxtToReplace; }
    QCheckBox* findVariable() const { return mFindVariable; }
    QTimer* ReplaceTimer() const { return mReplaceTimer; }

public slots:
    void txtToFind_TextChange();
    void btnNext_Action();
    void btnReplace_Action();
    void btnReplaceAndFind_Action();
    void btnReplaceAll_Action();
    void wrapAround_Action();
    void ReplaceTimer_Action();
    void CharPM_Change(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void CharPM_Open(QComboBox* popup);

    QPointer<EditWin> mEw;
    QLabel* mStaticText1 = nullptr;
    QLabel* mStaticText2 = nullptr;
    QComboBox* mTxtToFindx = nullptr;
    QComboBox* mTxtToReplacex = nullptr;
    QCheckBox* mIgnoreCase = nullptr;
    QCheckBox* mWrapAround = nullptr;
    QPushButton* mBtnReplaceAll = nullptr;
    QPushButton* mBtnReplace = nullptr;
    QPushButton* mBtnReplaceAndFind = nullptr;
    QPushButton* mBtnNext = nullptr;
    QLabel* mResults = nullptr;
    std::array<QComboBox*, 2> mCharPM{};
    QLineEdit* mTxtToFind = nullptr;
    QLineEdit* mTxtToReplace = nullptr;
    QCheckBox* mFindVariable = nullptr;
    QTimer* mReplaceTimer = nullptr;
};

#pragma once
// The edit-history window: a small modal dialog whose Back and Forward buttons
// step through the versions an editor recorded, newest first, and write each
// version into the editor at once. Closing it keeps the version written last.

#include <QDialog>
#include <QPointer>

#include <array>

class EditWin;
class QLabel;
class QPushButton;

class EditHistWin : public QDialog {
    Q_OBJECT
public:
    static constexpr int kBack = 0;
    static constexpr int kForward = 1;

    // The window, made when none is open; it goes when it is closed.
    static EditHistWin* instance();

    // Binds the window to the editor at its newest version, then shows it
    // modally and returns once it has been closed.
    void ShowHistWin(EditWin* editor);
    // Binds the window to the editor without showing it.
    void Bind(EditWin* editor);

    QPushButton* FPbtn(int index) const { return mFPbtn.at(size_t(index)); }
    QLabel* NumLV() const { return mNumLV; }
    QPushButton* PushButton3() const { return mPushButton3; }
    int Target() const { return mTarget; }

public slots:
    void FPbtn_Action(int index);

private:
    EditHistWin();
    void createControls();

    QPointer<EditWin> mEf;
    int mPstMax = -1;
    int mTarget = -1;
    std::array<QPushButton*, 2> mFPbtn{};
    QLabel* mNumLV = nullptr;
    QPushButton* mPushButton3 = nullptr;
};

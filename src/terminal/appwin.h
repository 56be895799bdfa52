#pragma once
// "IchigoJam Ap Term": a terminal of its own on the IchigoJam emulator
// application, apart from the serial terminal. Launch asks for the
// application and starts it with the keyboard map and character set chosen
// here (as arguments, no shell); what it prints shows in the text view in the
// board display font, trimmed as the terminal's view is; a line typed into
// the input field goes to the running application's input, and nowhere when
// none runs; a line holding a code the application's line editor would act
// on, not keep, is refused with a message. Closing the window ends the
// application. A line goes on an empty line of the application's own: what
// was left there since it started (keys typed into its own window) is
// deleted before the first. The navigation panel's command panels and keys send through
// the serial terminal, as everywhere. The window is reached from the
// terminal's App button's menu.

#include "terminal/boardside.h"
#include "terminal/emulatorprocess.h"
#include "terminal/lineendnormaliser.h"
#include "terminal/linespacing.h"
#include "terminal/terminalview.h"

#include <QWidget>

#include <array>

class NaviCC;
class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class TerminalViewBinding;
class TxBBB;

class AppWin : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{470, 500};
    // The gap between the palette's right edge and this window's left edge.
    static constexpr int kGapBesidePalette = 16;

    // The window, made and shown when none is open.
    static AppWin* instance();
    static AppWin* existing();
    // Registers it with the window directory as "AppWin".
    static void Register();

    ~AppWin() override;

    // mShell: the emulator application's process.
    EmulatorProcess& process() { return mProcess; }
    const TerminalView& view() const { return mView; }
    // The line spacing of the text view.
    const ::LineSpacing& Spacing() const { return mSpacing; }

    QTextEdit* ResEF() const { return mResEF; }
    QLineEdit* InputField() const { return mInputField; }
    QComboBox* keymapPM() const { return mKeymapPM; }
    QComboBox* LocalCharPM() const { return mLocalCharPM; }
    QPushButton* LaunchPB() const { return mLaunchPB; }
    NaviCC* Navi() const { return mNavi; }
    TxBBB* ClearBB() const { return mClearBB; }
    TxBBB* TLSBB(int index) const { return mTLSBB.at(size_t(index)); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void LaunchPB_Action();
    void mShell_DataAvailable(const QByteArray& bytes);
    void mShell_Completed();
    void ClearBB_Action();
    void TLSBB_Action(int index);

private:
    AppWin();
    void createControls();
    void createConnections();
    void Open();
    bool InputField_KeyDown(int key);

    EmulatorProcess mProcess;
    BoardSide mTyped;  // the application as this window typed to it and heard it
    TerminalView mView;
    LineEndNormaliser mNormaliser;
    TerminalViewBinding* mBinding = nullptr;
    ::LineSpacing mSpacing;

    QTextEdit* mResEF = nullptr;
    QLineEdit* mInputField = nullptr;
    QLabel* mLabel2 = nullptr;
    QComboBox* mKeymapPM = nullptr;
    QLabel* mLabel4 = nullptr;
    QComboBox* mLocalCharPM = nullptr;
    QPushButton* mLaunchPB = nullptr;
    NaviCC* mNavi = nullptr;
    TxBBB* mClearBB = nullptr;
    std::array<TxBBB*, 3> mTLSBB{};
    QLabel* mLabel3 = nullptr;
};

#pragma once
// The navigation panel the terminal, the program editors and the
// emulator-application window embed: five pages (page 0 the command panel of
// the target board above the special-key pad (so far the IchigonQuest one), pages 1 to 4 the 256 board
// characters as buttons), page buttons, two arrows, the horizontal wheel,
// and a picture of the target board that switches the terminal's board.
//
// The panel opens when it is made: it takes the board type last chosen
// (AppModule::gTargetOS), draws its character pages and picture. Its host
// then binds it from its own opening:
//   the terminal:      InitNavi(its text view, itself); BindKeys(itself);
//                      mOsChange = true; ChangeOS(2) when the main board is
//                      IchigoLatte;
//   an editor:         InitNavi(its program field, nullptr);
//                      BindKeys(the terminal, opened when it is closed);
//   the emulator-application window: InitNavi(its text view, nullptr);
//                      BindKeys(the terminal).
// Character buttons send to the bound terminal when there is one and
// otherwise type into the bound text area. Page 0 shows the command panel of
// the board type above the key pad; the command panels and the key pad send
// through the shared terminal, which the panel finds through the getter the
// program sets (SetTerminalGetter) when it opens, in every host.

#include "app/naviterminal.h"
#include "panels/navipages.h"
#include "panels/navitextarea.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class Canvas;
class ChrBtnCC;
class ComFunkCC;
class ComLatteFunkCC;
class ComQuestFunkCC;
class KeyTypeA;
class TerminalLink;
class QPainter;
class QPushButton;
class QStackedWidget;

class NaviCC : public QWidget {
    Q_OBJECT
public:
    explicit NaviCC(QWidget* parent = nullptr);

    // The shared terminal (opened when none is, or the one being opened)
    // that a new panel's command panels and key pad send through.
    static void SetTerminalGetter(std::function<TerminalLink*()> getter);

    // Whether a click on the board picture switches the board: the
    // terminal's panel only.
    bool mOsChange = false;

    // Binds the panel to its host's text area and terminal (either may be
    // empty) and applies the board type: the last chosen, or the main board
    // preference's when none is. Keeps the shown page.
    void InitNavi(const NaviTextArea& textArea, NaviTerminal* terminal);
    // Gives the special keys the terminal they are sent through.
    void BindKeys(NaviTerminal* terminal);
    // Gives the command panels and the special keys the terminal they send through.
    void BindTerminal(TerminalLink* terminal);
    // Rewrites the tooltips of the character pages on page.
    void ChangeNavi(int page);
    // Sets the caption of page button index from the board display font;
    // only the kana page button (4) has a caption that follows it.
    void InitChrPPBB(int index);
    // Switches the panel, and the boards chosen after it, to a board type:
    // picture, keys, character faces, and the host text area's font.
    void ChangeOS(int boardType);

    int TargetOS() const { return mTargetOS; }
    NaviTextArea ListEF() const { return mListEF; }
    NaviTerminal* Tw() const { return mTw; }
    // The image-set name of the board picture shown.
    QString TargetPicture() const { return mTargetPicture; }

    QStackedWidget* ChrPP() const { return mChrPP; }
    ChrBtnCC* ChrBtn00c() const { return mCharPages[0]; }
    ChrBtnCC* ChrBtn20c() const { return mCharPages[1]; }
    ChrBtnCC* ChrBtn40c() const { return mCharPages[2]; }
    ChrBtnCC* ChrBtn60c() const { return mCharPages[3]; }
    ChrBtnCC* ChrBtn80c() const { return mCharPages[4]; }
    ChrBtnCC* ChrBtnA0c() const { return mCharPages[5]; }
    ChrBtnCC* ChrBtnC0c() const { return mCharPages[6]; }
    ChrBtnCC* ChrBtnE0c() const { return mCharPages[7]; }
    KeyTypeA* KeyTypeAc() const { return mKeyTypeAc; }
    ComFunkCC* CmdFnCC() const { return mCmdFnCC; }
    ComLatteFunkCC* CmdLtFnCC() const { return mCmdLtFnCC; }
    // The IchigonQuest command panel, shown for board type 3.
    ComQuestFunkCC* CmdQtFnCC() const { return mCmdQtFnCC; }
    QPushButton* ChrPPBB(int index) const { return mChrPPBB.at(size_t(index)); }
    QPushButton* LeftBB() const { return mLeftBB; }
    QPushButton* rightBB() const { return mRightBB; }
    Canvas* TargetOSCV() const { return mTargetOSCV; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void ChrPP_Change(int page);
    void ChrPPBB_Action(int index);
    void LeftBB_Action();
    void rightBB_Action();
    void TargetOSCV_Paint(QPainter* painter);
    void TargetOSCV_MouseDown();

private:
    void createControls();
    void createConnections();
    void Open();
    void ChrPP_MouseWheel(int horizontal);
    QString BoardFontName() const;
    void SetArrowFont(const QString& fontName);
    void SetTargetPicture(const QString& name);

    QStackedWidget* mChrPP = nullptr;
    std::array<ChrBtnCC*, NaviPages::kCharPageCount> mCharPages{};  // in the order of NaviPages::CharPages
    KeyTypeA* mKeyTypeAc = nullptr;
    ComFunkCC* mCmdFnCC = nullptr;
    ComLatteFunkCC* mCmdLtFnCC = nullptr;
    ComQuestFunkCC* mCmdQtFnCC = nullptr;
    std::array<QPushButton*, NaviPages::kPageCount> mChrPPBB{};
    QPushButton* mLeftBB = nullptr;
    QPushButton* mRightBB = nullptr;
    Canvas* mTargetOSCV = nullptr;

    NaviTextArea mListEF;
    QPointer<NaviTerminal> mTw;
    int mTargetOS = 0;
    QString mTargetPicture;
};

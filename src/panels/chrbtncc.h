#pragma once
// A character page: 32 consecutive board codes as two rows of 16 buttons,
// each face the board's glyph in the board display font, each tooltip the
// code in hex and decimal. A click sends the code's byte to the terminal
// when one is bound, and otherwise types the code's display character into
// the host's text area (asked for through TargetEF when the page has none).

#include "app/naviterminal.h"
#include "panels/navitextarea.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class QPushButton;

class ChrBtnCC : public QWidget {
    Q_OBJECT
public:
    explicit ChrBtnCC(QWidget* parent = nullptr);

    // The terminal that clicks send to; set by the navigation panel, empty
    // in editors and in the emulator-application window.
    QPointer<NaviTerminal> mTw;

    // Asked for the text area to type into when a click finds none.
    using TargetEFHandler = std::function<NaviTextArea()>;
    void SetTargetEF(TargetEFHandler handler) { mTargetEF = std::move(handler); }

    // Binds the page to its first code, board type (0 to 3, the index of its
    // display font) and text area (which replaces the one it had, also when
    // empty), and redraws every face and tooltip. Codes 0 and 127 are
    // disabled for good.
    void InitBtn(int boardType, int base, const NaviTextArea& textArea);
    // Rewrites the 32 tooltips for the codes base to base + 31.
    void SetHelpTag(int base);

    QPushButton* Chr80BB(int index) const { return mChr80BB.at(size_t(index)); }
    int Base() const { return m80; }
    int TargetOS() const { return mTargetOS; }
    NaviTextArea EF() const { return mEF; }

private slots:
    void Chr80BB_Action(int index);

private:
    void createControls();

    std::array<QPushButton*, 32> mChr80BB{};
    TargetEFHandler mTargetEF;
    NaviTextArea mEF;
    int m80 = 0;
    int mTargetOS = 0;
};

#pragma once
// The screen monitor's window: one monitor panel (mcc) and a zoom bar below
// it. While it is open the monitor is on: the terminal feeds the panel with
// the board's traffic, and the command panels and the key pad keep its mode.
// The window keeps the emulated screen at its aspect ratio, the height
// following the width within the main screen's height, and passes every key
// typed into it to the terminal, which translates it and sends it.
//
// The terminal's side: a terminal that opens calls TerminalOpened, so an open
// monitor goes on receiving from a new terminal; the program gives the
// monitor the shared terminal once, through SetTerminalGetter. Code that only
// wants to update an open monitor asks existing(), which never opens one.

#include "app/screenmonitor.h"
#include "panels/panelcommand.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class MonCC;
class QLabel;
class QPushButton;
class TerminalLink;

class MonWin : public QWidget, public ScreenMonitor {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{514, 436};
    static constexpr int kZoomCount = 5;
    // The width each zoom step adds: 32 columns of 8 pixels.
    static constexpr int kZoomStepWidth = 256;

    // The monitor window, created (and shown) when none is open.
    static MonWin* instance();
    // The open monitor window; nullptr while none is. The monitor is on
    // exactly while this is set.
    static MonWin* existing();
    // The monitor shown in front; one that was not open refreshes the
    // board's screen and its own (the Monitor menu items and button).
    static MonWin* ShowMonitor();
    // The shared terminal's core, the terminal window opened when none is.
    static void SetTerminalGetter(std::function<TerminalLink*()> getter);
    // A terminal has opened: an open monitor is fed by it from now on.
    static void TerminalOpened(TerminalLink& terminal);
    // Makes the monitor known to the window directory as "MonWin", the
    // screen monitor the Window menu's Monitor item opens.
    static void Register();
    // After the board's character set changed: an open monitor takes the
    // new glyphs (SetPCG); none is opened for it.
    static void CharSetChanged();
    // The monitor's side of a command panel's command: the open monitor told
    // that the board stops and, for a run command, that it runs, each at its
    // turn; nothing while no monitor is open.
    static PanelCommand::MonitorSteps CommandSteps(bool runs);

    ~MonWin() override;

    MonCC* mcc() const { return mMcc; }
    // Its panel's monitorRefresh.
    void monitorRefresh() override;
    QLabel* Label1() const { return mLabel1; }
    QPushButton* SizeBB(int index) const { return mSizeBB.at(size_t(index)); }

    // Fits the panel to the window's width at the screen's aspect ratio and
    // the window's height to the panel; when that height would not fit on
    // the main screen, keeps the height and centres the panel.
    void ResizedWindow();
    // The main screen height the window keeps within; the first screen's
    // full height unless given.
    void SetMainScreenHeight(int pixels) { mMainScreenHeight = pixels; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A press on the monitor opens the shared character chart for it.
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Tab is a key for the board, not a focus move.
    bool focusNextPrevChild(bool next) override;

private slots:
    void SizeBB_Action(int index);

private:
    explicit MonWin(QWidget* parent = nullptr);
    void createControls();
    void Open();
    int MainScreenHeight() const;
    void PassKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

    MonCC* mMcc = nullptr;
    QLabel* mLabel1 = nullptr;
    std::array<QPushButton*, kZoomCount> mSizeBB{};
    int mMainScreenHeight = 0;
};

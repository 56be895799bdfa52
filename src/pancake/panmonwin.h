#pragma once
// The PanCake monitor: shows what a program on the board sends to its
// PanCake board. While the window is open it watches the board's raw output
// through the terminal; its feed cuts that into lines and its emulated screen
// (pcn) carries out the PanCake commands among them. Eight lamps show the
// last OUT value; ESC and RUN (or LRUN with a program number) go to the board
// through the terminal, as do keys typed into the window; Reset resets the
// emulated screen. Closing the window ends the watch and drops every line
// still waiting, so it never opens again by itself.

#include "pancake/pancakefeed.h"

#include <QList>
#include <QWidget>

#include <array>

class OutOval;
class PanCakeCan;
class QComboBox;
class TxBBB;

class PanMonWin : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{500, 315};
    static constexpr int kLamps = 8;

    // The monitor, created and shown when none is open.
    static PanMonWin* instance();
    // The open monitor; nullptr while none is.
    static PanMonWin* existing();
    // Makes the monitor known to the window directory as "PanMonWin".
    static void Register();

    ~PanMonWin() override;

    PanCakeCan* pcn() const { return mPcn; }
    TxBBB* EscBB() const { return mEscBB; }
    TxBBB* RunBB() const { return mRunBB; }
    TxBBB* ResetBB() const { return mResetBB; }
    QComboBox* RunPU() const { return mRunPU; }
    ::OutOval* OutOval(int index) const { return mOutOval.at(size_t(index)); }
    PanCakeFeed& Feed() { return mFeed; }

    // The colour of a lit lamp i: hue i / 8 of the colour circle.
    static QColor LampColour(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void pcn_Out(const QList<bool>& states);
    void EscBB_Action();
    void RunBB_Action();
    void ResetBB_Action();
    void RunPU_Change(int index);

private:
    PanMonWin();
    void createControls();
    void RunPU_Open();
    void Open();

    PanCakeCan* mPcn = nullptr;
    TxBBB* mEscBB = nullptr;
    TxBBB* mRunBB = nullptr;
    TxBBB* mResetBB = nullptr;
    QComboBox* mRunPU = nullptr;
    std::array<::OutOval*, kLamps> mOutOval{};
    PanCakeFeed mFeed;
    // The owner of the watch on the terminal: gone once the window closes.
    QObject* mBoardWatch = nullptr;
};

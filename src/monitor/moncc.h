#pragma once
// The screen monitor's panel: the board's text screen rebuilt from the serial
// traffic (MonScreen), painted on its canvas with a blinking cursor, and the
// row of controls above it: Reset (refresh the board's screen and the
// monitor's), Direct/ESC (the mode), INS, RUN with its slot popup, the button
// mode and the screen size. The panel keeps the board's mode as the senders
// of ESC and RUN see it: direct mode while the board waits at its prompt (the
// cursor blinks, INS works), run mode while a program runs. It sends to the
// board only while it is the terminal's monitor, and repaints only what a
// chunk changed, at most once a frame however fast the board writes.

#include "monitor/monscreen.h"

#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <functional>

class Canvas;
class MonWin;
class QCheckBox;
class QComboBox;
class QPainter;
class TerminalLink;
class TxBBB;

class MonCC : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBlinkMs = 250;
    // The shortest time between two repaints of the screen: one frame.
    static constexpr int kFrameMs = 17;

    explicit MonCC(QWidget* parent = nullptr);
    ~MonCC() override;

    // The window that holds the panel, which refits it to a new screen size.
    QPointer<MonWin> mPw;
    // Set while the panel is the terminal's monitor: it sends only then.
    bool mTermMonitor = false;

    // Where the panel finds the terminal when it has none: the shared
    // terminal, which may be opened for it.
    void SetTerminalGetter(std::function<TerminalLink*()> getter) { mTerminalGetter = std::move(getter); }
    // Becomes terminal's monitor: its traffic is drawn here, the board's
    // echo of what it sends as typed keys, and an Esc typed there puts the
    // panel into direct mode. A terminal it fed before lets go.
    void Attach(TerminalLink& terminal);
    // The terminal it is attached to, found through the getter when none is.
    TerminalLink* Terminal();
    // The monitor closes: the terminal it is attached to (if it still
    // exists) stops feeding it. No terminal is opened for this.
    void Close();

    // Interprets one chunk of the board's traffic.
    void DrawString(const QByteArray& bytes);
    // Takes over the board's current character set.
    void SetPCG();
    // Sizes the panel and its canvases for a screen canvas of w x h pixels.
    void ResizeMonitor(double w, double h);

    // Direct mode (true) or run mode.
    bool Cursor() const { return mScreen.Cursor(); }
    bool Insert() const { return mScreen.Insert(); }
    void SetInsert(bool on) { mScreen.SetInsert(on); }
    // The button mode: keys that games read as held buttons go twice.
    bool ButtonMode() const;
    const MonScreen& Screen() const { return mScreen; }

    Canvas* ijc() const { return mIjc; }
    Canvas* bcc() const { return mBcc; }
    QTimer* BlinkingTimer() { return &mBlinkingTimer; }
    TxBBB* ResetBB() const { return mResetBB; }
    TxBBB* CursorBB() const { return mCursorBB; }
    TxBBB* RunBB() const { return mRunBB; }
    TxBBB* EscBB() const { return mEscBB; }
    TxBBB* InsBB() const { return mInsBB; }
    QComboBox* RunPU() const { return mRunPU; }
    QComboBox* MSizePM() const { return mMSizePM; }
    QCheckBox* BtnModeCB() const { return mBtnModeCB; }

public slots:
    // Sends the refresh to the board and empties the monitor's screen;
    // the modes stay.
    void monitorRefresh();
    // Direct mode; sends nothing (the caller sends the ESC).
    void DoESC();
    // Run mode; sends nothing (the caller types the RUN).
    void DoRUN();
    // Switches insert mode; sends nothing.
    void DoINS();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void ResetBB_Action();
    void CursorBB_Action();
    void RunBB_Action();
    void EscBB_Action();
    void InsBB_Action();
    void RunPU_Change(int index);
    void MSizePM_Change(int index);
    void BlinkingTimer_Action();
    void ijc_Paint(QPainter* painter);
    void bcc_Paint(QPainter* painter);

private:
    void createControls();
    void createConnections();
    TxBBB* AddButton(const char* name, const QString& caption, const QRect& rect);
    void ShowMode();
    void Send(const QByteArray& bytes);
    void PictureChanged(const QRect& pixels);
    void Repaint();

    MonScreen mScreen;
    std::function<TerminalLink*()> mTerminalGetter;
    QPointer<TerminalLink> mTerminal;

    Canvas* mIjc = nullptr;
    Canvas* mBcc = nullptr;
    TxBBB* mResetBB = nullptr;
    TxBBB* mCursorBB = nullptr;
    TxBBB* mRunBB = nullptr;
    TxBBB* mEscBB = nullptr;
    TxBBB* mInsBB = nullptr;
    QComboBox* mRunPU = nullptr;
    QComboBox* mMSizePM = nullptr;
    QCheckBox* mBtnModeCB = nullptr;
    QTimer mBlinkingTimer;
    QTimer mRepaintTimer;
    QRegion mDirty;  // canvas pixels to repaint at the next frame
};

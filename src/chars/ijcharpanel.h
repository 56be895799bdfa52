#pragma once
// The character chart panel: the board's 256 characters as a 16 x 16 chart
// of their glyphs, in the current character set and glyph style. Pointing at
// a cell frames it in yellow (in this chart's own picture) and shows the
// glyph enlarged with its code in decimal and hex; clicking a cell, or typing
// a key while the chart has the focus, hands the code to the first window the
// chart serves: the terminal (a character sent to the board), else a program
// editor (appended to its program), else the screen monitor (a key typed on
// it), else a web emulator window (typed into its page). B/W switches the
// glyph style.

#include "app/programeditor.h"
#include "app/terminal.h"
#include "app/webemulator.h"
#include "app/windowlink.h"
#include "chars/chartpicture.h"

#include <QPointer>
#include <QWidget>

#include <array>

class BackdropCanvas;
class MonWin;
class QLabel;
class QPushButton;

class IJCharPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{400, 322};

    explicit IJCharPanel(QWidget* parent = nullptr);

    BackdropCanvas* CharCV() const { return mCharCV; }
    QLabel* CharIW() const { return mCharIW; }
    QLabel* AscLV() const { return mAscLV; }
    BackdropCanvas* NumCV(int index) const { return mNumCV.at(size_t(index)); }
    QLabel* HexLV() const { return mHexLV; }
    QPushButton* Close() const { return mClose; }
    QPushButton* BwPB() const { return mBwPB; }
    QLabel* Label1() const { return mLabel1; }

    // The code of the cell last pointed at; -1 until the pointer first
    // reaches a cell.
    int mOver() const { return mPicture.Over(); }

    // The windows served, each set once it has opened the chart and kept
    // while the chart lives; one that has closed since is passed over.
    WindowLink<Terminal> mTw;
    WindowLink<ProgramEditor> mIw;
    QPointer<MonWin> mMw;
    WindowLink<WebEmulator> mIJw;
    // The window that hosts the panel, which Close closes.
    QPointer<QWidget> mCw;

    // Hands code (0..255) to the first window served, in the order above.
    // With none, nothing happens.
    void DoSend(int code);

private slots:
    void CharCV_MouseMove(int x, int y);
    void CharCV_MouseDown();
    void Close_Action();
    void BwPB_Action();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    // The chart of the current style, with the pointed cell's frame.
    void TakeChart();
    // The enlarged glyph and the codes of the pointed cell.
    void ShowOver();

    BackdropCanvas* mCharCV = nullptr;
    QLabel* mCharIW = nullptr;
    QLabel* mAscLV = nullptr;
    std::array<BackdropCanvas*, 2> mNumCV{};
    QLabel* mHexLV = nullptr;
    QPushButton* mClose = nullptr;
    QPushButton* mBwPB = nullptr;
    QLabel* mLabel1 = nullptr;
    ChartPicture mPicture;
};

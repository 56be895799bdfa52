#pragma once
// The serial terminal's window ("Terminal Center"): the one window through
// which the board is reached. It shows the terminal core (TerminalCore: the
// link, the send and receive paths, the command sequences) and its text and
// hex views, hands it the user's choices and keys, and carries the navigation
// panel, the emulator-application mode, the MixJuice simulator and the
// switches of the screen and PanCake monitors. Closing it only hides it: its
// connection and views stay until the program quits, which closes the port,
// stores the window's place and writes the preferences.
//
// The window is split by concern: termwinlayout.cpp builds the controls,
// termwinports.cpp the connection and port settings, termwinsending.cpp the
// sending controls, keys and drops, termwinviews.cpp the two views,
// termwinworkflows.cpp the fetches and recordings, termwinextras.cpp the
// emulator application, the monitors and the MixJuice and UDP switches.

#include "app/terminal.h"
#include "menus/menucommandtarget.h"
#include "terminal/emulatormode.h"
#include "terminal/linespacing.h"
#include "terminal/mixjuicesim.h"
#include "terminal/terminalcore.h"

#include <QWidget>

#include <array>

class BoardWaitBar;
class NaviCC;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMimeData;
class QMoveEvent;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;
class QTabWidget;
class TerminalViewBinding;
class TextAreaEx;
class TxBBB;

class TermWin : public QWidget, public Terminal, public MenuCommandTarget {
    Q_OBJECT
public:
    // The content area the controls are laid out for, and its smallest size.
    static constexpr QSize kDesignSize{470, 500};
    static constexpr QSize kMinimumSize{470, 300};
    // The gap between the palette's right edge and the terminal's left edge.
    static constexpr int kGapBesidePalette = 8;
    // How long a transfer waits for a board it has just connected to.
    static constexpr int kWakeMs = 1000;

    // The terminal window, made and shown when none is; while it is being
    // made, the window being made.
    static TermWin* instance();
    // The terminal window when there is one; none is made.
    static TermWin* existing();
    // Registers the terminal with the window directory and gives the screen
    // monitor and the navigation panels the shared terminal.
    static void Register();

    ~TermWin() override;

    TerminalCore& core() { return mCore; }
    EmulatorMode& emulator() { return mEmulator; }
    MixJuiceSim& mixJuice() { return mMixJuice; }

    // --- Terminal
    bool TermMonitor() const override;
    bool Connected() const override;
    void DoConnect(const QString& portName = QString()) override;
    void DoDisconnect() override;
    bool ConnectForTransfer() override;
    QStringList PortRows() const override;
    int SelectedPortRow() const override;
    QString ReleasePort() override;
    bool TakePortBack(const QString& portName) override;
    bool CheckCanSend() override;
    bool CanDeliver() const override;
    void BeginUpload(const QString& what) override;
    void EndUpload() override;
    void SendData(const QByteArray& bytes, SendRoute route = SendRoute::Default) override;
    bool DoSendPlain(const QString& text) override;
    bool DoSendHide(const QByteArray& bytes) override;
    bool DoSend(const QString& text) override;
    bool SendPieces(const QList<SendPiece>& pieces) override;
    bool SendPiecesFor(QObject* owner, const QList<SendPiece>& pieces, std::function<void(bool done)> ended) override;
    void StopSendsFor(const QObject* owner, const QByteArray& closing) override;
    QString UnsentWork() const override;
    void StopAllSends() override;
    // How long StopAllSends waits at most for the closing to go, and how
    // often it looks.
    static constexpr int kStopAllWaitMs = 3000;
    static constexpr int kStopAllPollMs = 10;
    bool TermKeyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text) override;
    void TypeKeys(const QByteArray& bytes, const std::optional<QString>& echo) override;
    QByteArray ReturnCode() const override { return mReturnCode; }
    bool DoAcquireList(const QString& slot, ReceiverRef<ListingReceiver> target = {}, int boardType = 0) override;
    bool FetchReplacesProgram(int boardType = 0) const override;
    bool GetRomList(ReceiverRef<SlotListReceiver> target) override;
    bool ExportCharData(ReceiverRef<CharExportReceiver> target) override;
    bool StartUdpMirror(quint16 localPort, const QString& remoteAddress, quint16 remotePort) override;
    void StopUdpMirror() override;
    bool UdpMirrorOn() const override;
    void WatchBoardOutput(QObject* owner, std::function<void(const QByteArray&)> watcher) override;
    void ClearViews() override;
    void SetTextFontSize(int pointSize) override;

    const MenuHandlers& menuHandlers() const override { return mMenuHandlers; }

    // --- The port (Part of the connection)
    // Rebuilds the port list and selects the port used most recently.
    void MakeSerialPortPopupMenu();
    // Opens the port of that name with the chosen baud rate and the stored
    // line settings; a beep when it cannot. True when open afterwards.
    bool RbPortOpen(const QString& portName);
    void RbPortClose();
    // Remembers the port and the baud rate and writes the preferences.
    void MemoPortInfo(const QString& portName);

    // The program's end (the application's aboutToQuit): the emulator
    // application ended, the port closed, the place stored, the preferences
    // written; the window may close from then on.
    void Quitting();

    // --- The emulator application and the monitors
    // The text view's colour while the emulator stands in for the board.
    void ChangeAppTermMode(bool on);
    // The "App…" item: the emulator started, standing in for the board.
    bool OptIchigoJamAppItem_Action();
    // The "Monitor…" item and the monitor button: the monitor shown, and
    // the board's screen refreshed when it was not open.
    bool OptIchigoJamMonitorItem_Action();
    // Whether the "App…" item can run: nothing runs and the chosen
    // emulator application exists.
    bool CanLaunchApp() const;

    // The line spacing of the text view.
    const ::LineSpacing& Spacing() const { return mSpacing; }
    QString HexSndData() const { return mHexSndData; }

    // --- Controls
    QComboBox* PortPM() const { return mPortPM; }
    QPushButton* ConnectPB() const { return mConnectPB; }
    QPushButton* ScanBtn() const { return mScanBtn; }
    QComboBox* BaudPM() const { return mBaudPM; }
    QComboBox* EOLCodePM() const { return mEOLCodePM; }
    TxBBB* ClearBB() const { return mClearBB; }
    QTabWidget* TabPanel1() const { return mTabPanel1; }
    TextAreaEx* ResEF() const { return mResEF; }
    QPlainTextEdit* HexEF() const { return mHexEF; }
    QCheckBox* EchoCh() const { return mEchoCh; }
    TxBBB* HexSndBB() const { return mHexSndBB; }
    QLineEdit* HexSndEF() const { return mHexSndEF; }
    TxBBB* UARTBB(int index) const { return mUARTBB.at(size_t(index)); }
    NaviCC* Navi() const { return mNavi; }
    TxBBB* TLSBB(int index) const { return mTLSBB.at(size_t(index)); }
    TxBBB* ClipSndBB() const { return mClipSndBB; }
    QLabel* Label1() const { return mLabel1; }
    TxBBB* MonitorBB() const { return mMonitorBB; }
    QCheckBox* TTCh() const { return mTTCh; }
    TxBBB* AppModeBB() const { return mAppModeBB; }
    TxBBB* AppLinkBB() const { return mAppLinkBB; }
    TxBBB* PanMonBB() const { return mPanMonBB; }
    TxBBB* MixJuiceBB() const { return mMixJuiceBB; }
    // Shown while a send waits for the board to finish what it runs.
    BoardWaitBar* WaitBar() const { return mBoardWaitBar; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void PortPM_Change();
    void ConnectPB_Action();
    void EOLCodePM_Change(int row);
    void EchoCh_Action(bool on);
    void TTCh_Action(bool on);
    void TabPanel1_Change(int tab);
    void ClearBB_Action();
    void HexSndEF_TextChange(const QString& text);
    void HexSndBB_Action();
    void UARTBB_Action(int index);
    void TLSBB_Action(int index);
    void ClipSndBB_Action();
    void MonitorBB_Action();
    void PanMonBB_Action();
    void MixJuiceBB_Action(bool on);
    void AppModeBB_Action(bool pressed);
    void AppLinkBB_Action(bool on);

private:
    TermWin();

    // termwinlayout.cpp
    void createControls();
    void createConnections();
    void registerMenuHandlers();
    // termwin.cpp
    void Open();
    void PlaceBesidePalette();
    void BindNavi();
    // termwinports.cpp
    void BaudPM_Open();
    void ShowConnection();
    void ConnectionLost(const QString& reason);
    void ShowStuck(bool stuck);
    // termwinviews.cpp
    void ResEF_Open();
    void ApplyLineSpacing();
    // termwinsending.cpp
    bool ViewKeyDown(QKeyEvent* key);
    void ShowBoardWait(bool waiting);
    bool ViewInputMethod(QInputMethodEvent* input);
    bool ResEF_DragEvent(QEvent* event);
    void ResEF_DropObject(const QMimeData* data);
    // termwinextras.cpp
    void SetUpExtras();
    void ShowAppState();
    void ShowPanCakeSwitch();
    void AppModeBB_Menu(const QPoint& at);

    TerminalCore mCore;
    EmulatorMode mEmulator{mCore};
    MixJuiceSim mMixJuice;
    MenuHandlers mMenuHandlers;

    QByteArray mReturnCode;  // the line end Return sends
    QString mHexSndData;     // the hex field's text as last accepted
    ::LineSpacing mSpacing;  // 1.25, no button shown pressed
    bool mQuitting = false;

    QWidget* mContent = nullptr;
    QComboBox* mPortPM = nullptr;
    QPushButton* mConnectPB = nullptr;
    QPushButton* mScanBtn = nullptr;
    QComboBox* mBaudPM = nullptr;
    QComboBox* mEOLCodePM = nullptr;
    TxBBB* mClearBB = nullptr;
    QTabWidget* mTabPanel1 = nullptr;
    TextAreaEx* mResEF = nullptr;
    QPlainTextEdit* mHexEF = nullptr;
    QCheckBox* mEchoCh = nullptr;
    TxBBB* mHexSndBB = nullptr;
    QLineEdit* mHexSndEF = nullptr;
    std::array<TxBBB*, 3> mUARTBB{};
    NaviCC* mNavi = nullptr;
    std::array<TxBBB*, 3> mTLSBB{};
    TxBBB* mClipSndBB = nullptr;
    QLabel* mLabel1 = nullptr;
    TxBBB* mMonitorBB = nullptr;
    QCheckBox* mTTCh = nullptr;
    TxBBB* mAppModeBB = nullptr;
    TxBBB* mAppLinkBB = nullptr;
    TxBBB* mPanMonBB = nullptr;
    TxBBB* mMixJuiceBB = nullptr;
    BoardWaitBar* mBoardWaitBar = nullptr;
    TerminalViewBinding* mTextBinding = nullptr;
    TerminalViewBinding* mHexBinding = nullptr;
};

#pragma once
// The program editor: one window per program, bound for its life to one board
// type. The program lives in the text area in view (ListEF, one of the
// wrapping and the non-wrapping area); around it stand the navigation panel,
// the renumber bar, the variable and token lists, the send, import and save
// controls, the free-memory label and the colouring switches. Whether the
// program changed, Undo and the history are the ProgramDocument's; the
// window reads its controls, calls the core and shows the result.
//
// The window is split by concern: editwin.cpp (creation, closing, the
// factory), editwinlayout.cpp (the controls and the board type's opening),
// editwintext.cpp (typing, wrapping, colouring, the change check),
// editwinmenus.cpp (menus, Undo, history, conversions, Find),
// editwinvars.cpp (renumber bar, variable and token lists), editwinsave.cpp
// (saving and the close prompt), editwinstack.cpp (memory-stack slots),
// editwinsend.cpp (sending and importing), editwinweb.cpp (the web
// emulator button), editwinprint.cpp (printing) and
// editwinquest.cpp (the IchigonQuest panes, click editing, upload and dump).

#include "app/programeditor.h"
#include "app/questeditor.h"
#include "app/sendpiece.h"
#include "app/windowlink.h"
#include "boardtext/programsave.h"
#include "editor/programdocument.h"
#include "menus/menucommandtarget.h"
#include "quest/questprogram.h"
#include "syntax/syntaxforfind.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <array>
#include <memory>

class DownloadFolder;
class EditorKeys;
class FindWin;
class IjListEF;
class LockLayout;
class NaviCC;
class QPrinter;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QTimer;
class QToolButton;
class QTreeWidget;
class SyntaxHighlighter;
class TxBBB;
class WebEmulator;
class imSplitter;
struct EditorRequest;

class EditWin : public QWidget, public ProgramEditor, public QuestEditor, public MenuCommandTarget {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{580, 560};
    static constexpr QSize kMinimumSize{470, 390};
    static constexpr int kCheckDataMs = 1000;
    static constexpr int kSyntaxMs = 200;
    static constexpr int kSyntaxAnalizeMs = 1000;
    static constexpr qreal kLineSpacing = 1.3;
    static constexpr qreal kQuestHexSpacing = 1.3;
    static constexpr qreal kQuestListingSpacing = 1.5;
    static constexpr int kQuestBoardType = 3;
    // The board's boot after a connect, the pauses of the opening sequences.
    static constexpr int kBreakPauseMs = 20;
    static constexpr int kLatteUploadPauseMs = 500;

    // The editor for a board type (1 IchigoJam BASIC, 2 IchigoLatte, 3
    // IchigonQuest), its controls made and adapted to the board; not shown,
    // numbered or titled: that is its maker's (Make).
    explicit EditWin(int boardType, QWidget* parent = nullptr);
    ~EditWin() override;

    // Gives the editor factory its maker (at start-up).
    static void Register();
    // The editor a request describes, made as its creator makes one: shown,
    // numbered, titled, filled with an opened file's program, the
    // background and colouring asked for, and listed in the Window menu.
    static EditWin* Make(const EditorRequest& request);

    // ProgramEditor
    QWidget* editorWindow() override { return this; }
    void ReplaceProgram(const QString& displayText) override;
    void AppendText(const QString& displayText) override;
    void ReceiveListing(const AcquiredListing& listing) override;
    void ListingNotReceived() override;

    // QuestEditor (IchigonQuest editors)
    void SetShowQuestProg(bool show) override;
    void SetShowQuestStep(bool show) override;
    void RefreshQuestListing() override;
    void ChangeQuestDataType(int type) override;
    void TakeQuestProgram(const QString& hex, const QString& basic) override;

    const MenuHandlers& menuHandlers() const override { return mMenuHandlers; }

    // --- The program and the window's state
    const int mTargetOS;
    ProgramDocument& Document() { return mDocument; }
    const ProgramDocument& Document() const { return mDocument; }
    qint64 mWinCount = 0;
    int mMaxMem = 1024;
    QPointer<FindWin> mFW;
    QString mLastSyntaxAnalize;
    // The token and variable lists of mLastSyntaxAnalize.
    RegModule::SyntaxAnalysis mAnalysis;
    int mQEditType = 1;
    bool mShowQuestStep = true;
    bool mShowQuestProg = true;
    int mSaveAsNumSaveTypePU = 0;
    // The program form (text encoding or memory image) chosen last in the
    // save-type menu: what closing saves in while the menu shows an export.
    int mProgramSaveType = IJPKModule::kSaveAsciiLF;
    int mProgNum = 0;
    // The web emulator window the web-emulator button opened: reused while
    // it is open, a new one made after the user closed it.
    WindowLink<WebEmulator> mRAVarWin;
    // The text area in view.
    IjListEF* ListEF = nullptr;

    // The program text as the area in view holds it.
    QString ProgramText() const;
    // Replaces the whole text of the area in view (an ordinary change of the
    // text: it reaches the change check and the history).
    void SetProgramText(const QString& text);
    bool IsSending() const;

    // --- Controls (Parts of the layout), by name
    IjListEF* ListEFw(int index) const { return mListEFw.at(size_t(index)); }
    TxBBB* SendBB(int index) const { return mSendBB.at(size_t(index)); }
    QProgressBar* SendProgBar() const { return mSendProgBar; }
    QLabel* SendProgST() const { return mSendProgST; }
    TxBBB* StopSendBB() const { return mStopSendBB; }
    QComboBox* SSpeedPU() const { return mSSpeedPU; }
    QTimer* CheckDataTimer() const { return mCheckDataTimer; }
    TxBBB* SaveBB() const { return mSaveBB; }
    QComboBox* AcquirePU() const { return mAcquirePU; }
    TxBBB* ImportBB() const { return mImportBB; }
    QComboBox* SaveTypePU() const { return mSaveTypePU; }
    QLabel* FreeLV() const { return mFreeLV; }
    QTextEdit* PrintEF() const { return mPrintEF; }
    TxBBB* BwBB() const { return mBwBB; }
    TxBBB* WrapBB() const { return mWrapBB; }
    NaviCC* Navi() const { return mNavi; }
    TxBBB* SyntaxBB() const { return mSyntaxBB; }
    QTimer* SyntaxTimer() const { return mSyntaxTimer; }
    TxBBB* DelnumBB() const { return mDelnumBB; }
    TxBBB* RenumBB() const { return mRenumBB; }
    QCheckBox* RenumDelLabelCB() const { return mRenumDelLabelCB; }
    QLineEdit* RenumStepEF() const { return mRenumStepEF; }
    QLineEdit* RenumStartEF() const { return mRenumStartEF; }
    QLineEdit* RenumAfterEF() const { return mRenumAfterEF; }
    QLabel* Label1() const { return mLabel1; }
    QLabel* Label2() const { return mLabel2; }
    QLabel* Label3() const { return mLabel3; }
    QComboBox* UseLabelPM() const { return mUseLabelPM; }
    QListWidget* vlb() const { return mVlb; }
    QPushButton* FindVarPB() const { return mFindVarPB; }
    QTreeWidget* clb() const { return mClb; }
    imSplitter* imSplitter1() const { return mImSplitter1; }
    QTimer* SyntaxAnalizeTimer() const { return mSyntaxAnalizeTimer; }
    QLabel* VarArrayLV() const { return mVarArrayLV; }
    QComboBox* ReplaceCharPM() const { return mReplaceCharPM; }
    QComboBox* ReplaceTypePM() const { return mReplaceTypePM; }
    QPushButton* ReplaceCharPB() const { return mReplaceCharPB; }
    QCheckBox* OnlineCB() const { return mOnlineCB; }
    QPlainTextEdit* QPrgEF() const { return mQPrgEF; }
    QPlainTextEdit* QHexEF() const { return mQHexEF; }
    QComboBox* StackPM() const { return mStackPM; }
    TxBBB* StackBB() const { return mStackBB; }
    QToolButton* IJwBB() const { return mIJwBB; }
    SyntaxHighlighter* Highlighter(int index) const { return mHighlighters.at(size_t(index)); }

    // --- Operations other windows and the transfers use
    void CheckDirty();
    // Saves as the save-type menu says; true when the file was written
    // (a cancelled or failed save leaves the editor changed).
    bool DoSave();
    bool DoSaveAs();
    // Saves the program itself, as closing and quitting do: in the form the
    // save-type menu shows when that is a program form, else in the program
    // form chosen last (asking for a file where Save would); an export never
    // stands for it. True when the program was written.
    bool SaveProgram();
    void ChangeSyntaxColor(bool all, int start, int end);
    void SetEditorBackColor(bool black);
    // Selects the next place of a variable or array element of the variable
    // list from start on.
    void FindVar(int row, int start, const QString& name);
    // Rebuilds the memory-stack menu from the editor's file; the last slot
    // number (one more after Append).
    int MakeStackMemPopup(const QString& command);
    // Scrolls the area in view so three lines stand above the position's line.
    void ScrollToPosition(int position);
    // IchigonQuest: the records of the BASIC text (the token lists made
    // again only when the text changed), and the hex pane's text of them.
    QuestProgram::Conversion QuestRecords();
    QString ConvBASICtoHEX();
    // The hex pane's text; an empty pane is the empty program.
    QString QuestHexText() const;
    // Uploads the program's 512 bytes to the board.
    void SendToQuest();

    // --- Menu handlers
    bool _FileClose_Action();
    bool _FileSave_Action();
    bool _FileSaveAs_Action();
    bool _FilePrint_Action();
    bool _EditUndo_Action();
    bool _EditHistology_Action();
    bool _EdittoBIN_Action();
    bool _EdittoDEC_Action();
    bool _EdittoHEX_Action();
    bool _EdittoMIXD_Action();
    bool _EdittoMIXH_Action();
    bool _EditFind_Action(int index);

    // Prints on printer (the printer dialog is the caller's); false when
    // nothing could be printed.
    bool PrintTo(QPrinter& printer);

public slots:
    // --- Control handlers
    void ListEFw_SelPos(IjListEF* area, int x, int y);
    void ListEFw_TextChange(IjListEF* area);
    bool ListEFw_KeyDown(IjListEF* area);
    void ListEFw_Paste(IjListEF* area, const QString& text);
    void ListEFw_RefreshSyntaxColor(IjListEF* area);
    void ListEFw_CopyAsMicroBitJS(IjListEF* area);
    void WrapBB_Action();
    void BwBB_Action();
    void SyntaxBB_Action();
    void SyntaxTimer_Action();
    void CheckDataTimer_Action();
    void FreeLV_MouseDown();
    void SyntaxAnalizeTimer_Action();
    void vlb_Change();
    void FindVarPB_Action();
    void clb_Change();
    void ReplaceTypePM_Change();
    void ReplaceCharPB_Action();
    void UseLabelPM_Change();
    void DelnumBB_Action();
    void RenumBB_Action();
    void SaveBB_Action();
    void SaveTypePU_Change();
    void OnlineCB_Action(bool checked);
    void StackPM_Change();
    void SendBB_Action(int index);
    void StopSendBB_Action();
    void ImportBB_Action();
    // The web-emulator button's menu: one row per emulator site.
    void IJwBB_Open();
    // Shows the program on emulator site (0 the first, 1 the second) in this
    // editor's web emulator window, linked back to this editor.
    void IJwBB_MenuSelected(int site);
    // A press on the readable listing at point (of its viewport); true when
    // the press is used up (a button other than the left one, a copy).
    bool QPrgEF_MouseDown(const QPoint& point, Qt::MouseButton button);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // OnlineCB shows the online flag the download or upload window set.
    void OnlineAccessChanged() override;

private:
    // editwinlayout.cpp
    void createControls();
    void createSidePanel();
    void createConnections();
    void Open();
    void OpenLatte();
    void OpenQuest();
    // editwinquest.cpp
    void OpenQuestPanes();
    void RefreshQuestPanesFromBasic();
    void ImportQuest();
    void imSplitter1_Open();
    // editwin.cpp
    bool Event_CancelClose();
    void Event_Close();
    // editwinmenus.cpp
    void AddMenuHandlers();
    void Event_EnableMenuItems(MenuEnabling& enabling) const;
    bool ConvertNumbers(int mode);
    // editwinsave.cpp
    bool SaveWithType(int saveType);
    // An IchigonQuest program's records, when the save writes them, fit the
    // board's image; false (the user told) when they do not.
    bool QuestRecordsFitFor(int saveType);
    // The file of the save opens again as the program stands, or the user,
    // asked, goes on all the same; false when the user stops the save.
    bool LinesKeptOrAccepted(int saveType);
    // The save may go to the editor's own file: it replaces none of it the
    // user does not know of, or the user, asked, goes on.
    bool ReplacingAccepted(const QString& file, int saveType);
    bool SaveTo(const QString& file, int saveType);
    // The file written (empty when nothing was).
    QString Write(const QString& file, int saveType);
    // Binds the editor to file (empty: none) and holds the download folder
    // it lies in, if any and not kept, for as long as it stays bound.
    void SetFile(const QString& file);
    void Retitle(const QString& file);
    void SaveTypePU_Open();
    // editwinstack.cpp
    // The slot shown may be left: its program is unchanged, or the user,
    // asked, saved it or let the changes go; false when the user stays.
    bool SlotLeft();
    void LoadSlot(int slot);
    // Takes the lines the board holds in slot `slot` of the editor's file.
    void TakeHeldLines(int slot);
    void SelectStackRow(int row);
    // editwinsend.cpp
    // Makes the editor read-only for a send by the send button of index,
    // shows that it waits for its turn and the stop button; the send's
    // number, for the steps below. A send ends once all of its turn went
    // (EndTransfer), and the editor shows sends under way until the last one
    // has ended; Stop stops them all.
    int StartTransfer(int index);
    // The send's turn has come: its progress over totalBytes from here.
    void TransferBegins(int transfer, int totalBytes);
    void ShowSendProgress(qsizetype sentBytes);
    // Whether the send waits for the board to finish what it runs, before
    // line of the program.
    void ShowBoardWait(bool waiting, qsizetype line);
    void EndTransfer(int transfer);
    void EndAllTransfers();
    // The first piece of a send's turn: it tells the editor the turn has come.
    SendPiece TransferBeginsStep(int transfer, int totalBytes);
    // editwinquest.cpp
    void EndQuestTransfer(int transfer);
    // editwinvars.cpp
    void EnsureAnalysed();
    // editwintext.cpp
    // Runs the change check at once when one is due, as before acting on
    // the text as it stands.
    void FinishChangeCheck();
    void ApplyPlainAttributes(IjListEF* area);
    QString BoardFontName() const;
    double EditorFontSize() const;

    ProgramDocument mDocument;
    // The download folder that mDocument.mFile lies in, until a save keeps
    // it: it stays while this editor has the file open.
    std::unique_ptr<DownloadFolder> mDownloadFolder;
    MenuHandlers mMenuHandlers;
    std::unique_ptr<EditorKeys> mKeys;
    // The client area below the menu bar, where the controls are laid out.
    QWidget* mClient = nullptr;
    LockLayout* mLayout = nullptr;
    bool mClosed = false;
    // The sends under way or waiting for their turn, and the number of the next.
    QSet<int> mTransfers;
    int mNextTransfer = 0;
    // The terminal that types a send under way, while it lives, and the
    // connection that ends the send when it goes.
    QPointer<QWidget> mTransferTerminal;
    QMetaObject::Connection mTransferTerminalGone;
    // The program as it stood when an import was asked for: a listing that
    // arrives after the user changed it asks before replacing the changes.
    QString mImportBaseline;
    bool mImportPending = false;
    // The variable the last search found, which the replacement renames
    // while the variable list has no row chosen.
    QString mFoundVariable;

    std::array<IjListEF*, 2> mListEFw{};
    std::array<SyntaxHighlighter*, 2> mHighlighters{};
    std::array<TxBBB*, 2> mSendBB{};
    QProgressBar* mSendProgBar = nullptr;
    QLabel* mSendProgST = nullptr;
    TxBBB* mStopSendBB = nullptr;
    QComboBox* mSSpeedPU = nullptr;
    QTimer* mCheckDataTimer = nullptr;
    TxBBB* mSaveBB = nullptr;
    QComboBox* mAcquirePU = nullptr;
    TxBBB* mImportBB = nullptr;
    QComboBox* mSaveTypePU = nullptr;
    QLabel* mFreeLV = nullptr;
    QTextEdit* mPrintEF = nullptr;
    TxBBB* mBwBB = nullptr;
    TxBBB* mWrapBB = nullptr;
    NaviCC* mNavi = nullptr;
    TxBBB* mSyntaxBB = nullptr;
    QTimer* mSyntaxTimer = nullptr;
    TxBBB* mDelnumBB = nullptr;
    TxBBB* mRenumBB = nullptr;
    QCheckBox* mRenumDelLabelCB = nullptr;
    QLineEdit* mRenumStepEF = nullptr;
    QLineEdit* mRenumStartEF = nullptr;
    QLineEdit* mRenumAfterEF = nullptr;
    QLabel* mLabel1 = nullptr;
    QLabel* mLabel2 = nullptr;
    QLabel* mLabel3 = nullptr;
    QComboBox* mUseLabelPM = nullptr;
    QListWidget* mVlb = nullptr;
    QPushButton* mFindVarPB = nullptr;
    QTreeWidget* mClb = nullptr;
    imSplitter* mImSplitter1 = nullptr;
    QTimer* mSyntaxAnalizeTimer = nullptr;
    QLabel* mVarArrayLV = nullptr;
    QComboBox* mReplaceCharPM = nullptr;
    QComboBox* mReplaceTypePM = nullptr;
    QPushButton* mReplaceCharPB = nullptr;
    QCheckBox* mOnlineCB = nullptr;
    QPlainTextEdit* mQPrgEF = nullptr;
    QPlainTextEdit* mQHexEF = nullptr;
    QComboBox* mStackPM = nullptr;
    TxBBB* mStackBB = nullptr;
    QToolButton* mIJwBB = nullptr;
};

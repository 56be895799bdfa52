#pragma once
// The tool palette: the first window and the one that stays open for the
// whole run, a column of buttons that reach the terminal, new and existing
// programs, the viewers, the utilities, the references and the web links.
// It opens program files into the window that suits them, numbers the
// editors, keeps the reference folders, switches the UDP mirror, imports
// listings from the board and ends the program after its question. Keys
// typed on it go to the board through the terminal.

#include "app/listingreceiver.h"
#include "app/toolpalette.h"
#include "app/windowname.h"
#include "menus/menucommandtarget.h"
#include "palette/referencefolder.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <map>

class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QToolButton;
class TxBBB;

class toolwin : public QWidget, public ToolPalette, public ListingReceiver, public MenuCommandTarget {
    Q_OBJECT
public:
    static constexpr QSize kContentSize{140, 678};
    // The terminal opens this far right of the palette, at its top.
    static constexpr int kTerminalGap = 8;

    // The one palette, created and opened on first use; while its opening
    // runs, the palette being opened.
    static toolwin* instance();
    // Makes the palette known to the window directory as the ToolPalette.
    static void Register();

    ~toolwin() override;

    // --- Opening programs (toolwinfiles.cpp)
    ProgramEditor* DoFileNew(int boardType) override;
    ProgramEditor* DoFileOpen(const QString& path) override;
    // Opens every file of a drop in its order; folders are skipped.
    void ToolDropObject(const QStringList& paths);
    // Edit > Paste on the palette: text on the clipboard goes to the
    // terminal's paced send.
    bool EditPaste_Action();

    // --- Reference folders and viewers (toolwinbuttons.cpp)
    void DoBasicCmd() override;
    void DoPinAssign() override;
    void DoHTML() override;
    void DoData() override;
    void DoROM();
    // True while the viewer the palette opened is open.
    bool ViewerOpen(WindowName viewer) const;

    void SetRAVarBool(bool on) override { mRAVarBool = on; }
    void SetTermBtnIcon(bool connected) override;
    // The link buttons' captions and the "Other Links" menu from the link
    // list (at the opening and after the preferences' OK).
    void MakeLinkMenu() override;

    // --- The listing import's delivery, by the import choice (toolwinbuttons.cpp)
    void ReceiveListing(const AcquiredListing& listing) override;
    void ListingNotReceived() override;

    const MenuHandlers& menuHandlers() const override { return mMenuHandlers; }

    // The running number of the editors made; never lowered.
    qint64 mNewCount = 0;
    // The next file DoFileOpen is given opens in a new web emulator window.
    bool mRAVarBool = false;

    QToolButton* TermBtn() const { return mTermBtn; }
    QToolButton* UdpBtn() const { return mUdpBtn; }
    QToolButton* UdpBtn1() const { return mUdpBtn1; }
    QToolButton* BevelButton2() const { return mBevelButton2; }
    QToolButton* RAVarBB() const { return mRAVarBB; }
    QToolButton* BevelButton12() const { return mBevelButton12; }
    QToolButton* BevelButton13() const { return mBevelButton13; }
    QToolButton* BevelButton3() const { return mBevelButton3; }
    QToolButton* BevelButton9() const { return mBevelButton9; }
    QToolButton* EEPROMBB() const { return mEEPROMBB; }
    QToolButton* ImportBB() const { return mImportBB; }
    QComboBox* AcquirePU() const { return mAcquirePU; }
    QComboBox* ImportTypePM() const { return mImportTypePM; }
    QToolButton* DownloadBB() const { return mDownloadBB; }
    QToolButton* BevelButton10() const { return mBevelButton10; }
    QToolButton* BevelButton11() const { return mBevelButton11; }
    TxBBB* BevelButton4() const { return mBevelButton4; }
    QToolButton* BevelButton5() const { return mBevelButton5; }
    QToolButton* BevelButton8() const { return mBevelButton8; }
    QToolButton* LinkFanBB(int index) const { return mLinkFanBB.at(size_t(index)); }
    QToolButton* LinkBB() const { return mLinkBB; }
    QToolButton* BevelButton6() const { return mBevelButton6; }
    QToolButton* BevelButton7() const { return mBevelButton7; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void TermBtn_Action();
    void ImportBB_Action();
    void BevelButton10_Action();
    void BevelButton11_Action();
    void DownloadBB_Action();
    void BevelButton6_Action();
    void LinkFanBB_Action(int index);
    void LinkBB_Action(const QString& row);
    void UdpBtn_Action();
    void UdpBtn1_Action();
    void RAVarBB_MenuSelected(int row);

private:
    toolwin();

    // toolwinlayout.cpp
    void createControls();
    void createConnections();
    QToolButton* addButton(const QRect& place, const QString& caption, const QString& icon);
    QLabel* addHeading(const QRect& place, const QString& caption);
    QFrame* addSeparator(const QRect& place);
    // The opening: the stored place, the terminal to the right, the slot
    // rows, the link captions and menus.
    void Event_Open();
    void LinkFanBB_Open();
    void RAVarBB_Open();
    // Enables the buttons whose windows are in the program.
    void updateButtons();

    // toolwinbuttons.cpp
    void openViewer(ReferenceFolder::Kind kind);
    void switchUdpMirror(QToolButton* button, qint64 localPort, const QString& remoteAddress, qint64 remotePort);
    void openLink(const QString& address);

    MenuHandlers mMenuHandlers;
    QWidget* mContent = nullptr;  // the content area the controls are placed in
    std::map<WindowName, QPointer<QWidget>> mViewers;
    bool mOpened = false;

    QComboBox* mAcquirePU = nullptr;
    QToolButton* mTermBtn = nullptr;
    QToolButton* mBevelButton2 = nullptr;
    QToolButton* mBevelButton3 = nullptr;
    QToolButton* mImportBB = nullptr;
    TxBBB* mBevelButton4 = nullptr;
    QToolButton* mBevelButton5 = nullptr;
    QToolButton* mBevelButton6 = nullptr;
    QToolButton* mBevelButton7 = nullptr;
    QComboBox* mImportTypePM = nullptr;
    QToolButton* mBevelButton8 = nullptr;
    QToolButton* mLinkBB = nullptr;
    QMenu* mLinkMenu = nullptr;
    std::array<QToolButton*, 3> mLinkFanBB{};
    QToolButton* mBevelButton9 = nullptr;
    QToolButton* mEEPROMBB = nullptr;
    QToolButton* mBevelButton10 = nullptr;
    QToolButton* mBevelButton11 = nullptr;
    QToolButton* mBevelButton12 = nullptr;
    QToolButton* mDownloadBB = nullptr;
    QToolButton* mBevelButton13 = nullptr;
    QToolButton* mUdpBtn = nullptr;
    QToolButton* mUdpBtn1 = nullptr;
    QToolButton* mRAVarBB = nullptr;
    QMenu* mRAVarMenu = nullptr;
};

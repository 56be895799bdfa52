#pragma once
// The web emulator window: the board's web emulator page in a web view, with
// the controls that move its program to and from editors, files and the
// board. The page keeps its program in its address after "#"; the window
// asks the page to write it there, waits for the reload to finish and reads
// the address. Any number of these windows may be open, each on its own.

#include "app/listingreceiver.h"
#include "app/programeditor.h"
#include "app/webemulator.h"
#include "app/windowlink.h"
#include "menus/menucommandtarget.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class Canvas;
class QComboBox;
class QLabel;
class QLineEdit;
class QMimeData;
class QProgressBar;
class QTimer;
class QToolButton;
class RAVarView;
class TxBBB;

class RAVarWin : public QWidget, public WebEmulator, public ListingReceiver, public MenuCommandTarget {
    Q_OBJECT
public:
    // How long the page may take to export and reload before the step is
    // given up and the user told.
    static constexpr int kPageTimeoutMs = 15000;

    // A new window on base (no page loaded until one is shown), shown.
    explicit RAVarWin(const QString& base);
    ~RAVarWin() override;

    // Makes WebEmulatorFactory build windows of this class on the maker's
    // site, and the palette open them (AppModule::OpenRAVar).
    static void Install();

    // --- WebEmulator
    QWidget* emulatorWindow() override { return this; }
    void ShowProgram(const QString& displayText, int emulator, ProgramEditor* editor) override;
    void ToEditor() override;
    void DoOpenRAVar(const QString& path) override;
    // Opens path as the type of the dialog's chosen name filter (empty: as
    // the type its extension names).
    void OpenChosen(const QString& path, const QString& chosenNameFilter);
    void DoImport(const QByteArray& codes) override;

    // --- ListingReceiver: the slot the import button fetched
    void ReceiveListing(const AcquiredListing& listing) override;
    void ListingNotReceived() override;

    const MenuHandlers& menuHandlers() const override { return mMenuHandlers; }

    // The window's own operations.
    void RAVarToHalvk(const QString& address);
    void RAVarExport();
    void RAVarReload();
    void DoSaveRAVar(bool saveAs, const QString& address);
    void DoNewRAVar();
    void SetBoardData(const QString& listing);
    // Loads address into the page when it lies on one of the two sites; else
    // tells the user and loads nothing. True when loaded.
    bool ShowAddress(const QString& address);

    QString mRAVarURL;  // this window's site: the maker's or the public base
    QString mRAVarPrg;  // the address of the page last loaded
    QString mFile;      // the file last opened or saved
    QString mFileType;  // the Name of its type, which a plain save writes again
    bool mSaveAs = false;

    // The controls, by name.
    RAVarView* hv() const { return mhv; }
    QLabel* SendProgST() const { return mSendProgST; }
    QProgressBar* SendProgBar() const { return mSendProgBar; }
    QLineEdit* UrlEF() const { return mUrlEF; }
    QToolButton* NewBB() const { return mNewBB; }
    QToolButton* IJWtoQorvBB() const { return mIJWtoQorvBB; }
    QToolButton* LoadBB() const { return mLoadBB; }
    QLineEdit* ExeJSEF() const { return mExeJSEF; }
    QToolButton* ExeJSBB() const { return mExeJSBB; }
    Canvas* RefreshCV() const { return mRefreshCV; }
    QToolButton* SaveBB() const { return mSaveBB; }
    QToolButton* OpenBB() const { return mOpenBB; }
    QToolButton* RAvarBB() const { return mRAvarBB; }
    QToolButton* ChrBB() const { return mChrBB; }
    TxBBB* SendBB() const { return mSendBB; }
    QComboBox* AcquirePU() const { return mAcquirePU; }
    TxBBB* ImportBB() const { return mImportBB; }
    QComboBox* SSpeedPU() const { return mSSpeedPU; }

    // The linked editor ("to Editor"), the newest character chart, and
    // whether an export and reload is under way.
    ProgramEditor* linkedEditor() const { return mEdWin.get(); }
    QWidget* chartWindow() const { return mChrWin; }
    bool pageStepRunning() const { return mPageStepRunning; }

signals:
    // A page finished loading (url fully encoded), after the window took it.
    void pageLoaded(const QString& url);

public slots:
    void hv_DocumentComplete(bool ok);
    void IJWtoQorvBB_Action();
    void ExeJSBB_Action();
    void RefreshCV_MouseDown();
    void ChrBB_Action();
    void SendBB_Action();
    void ImportBB_Action();
    void NewBB_Action();
    void OpenBB_Action();
    void LoadBB_Action();
    void SaveBB_Action();
    void RAvarBB_MenuSelected(const QString& chosen);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createControls();
    void createConnections();
    void AddMenuHandlers();
    // Export, reload, and done(address of the reloaded page) once it has
    // loaded; one at a time. On failure or time-out the user is told and
    // failed (when given) runs instead.
    void ExportThen(std::function<void(const QString&)> done, std::function<void()> failed = {});
    void EndPageStep(const QString& failure);
    void RAVarSendTimer_Action(const QString& address);
    void ShowSendProgress(qint64 sent, qint64 total);
    // Whether the send waits for the board to finish what it runs, before line.
    void ShowBoardWait(bool waiting, qsizetype line);
    // The send under way, if any, stops where it stands.
    void StopSend();
    void EndSend(const QString& failure = QString());
    void SaveLater(bool saveAs);
    void SetFileTitle(const QString& path);
    QString DroppedFile(const QMimeData* data) const;

    RAVarView* mhv = nullptr;
    QLabel* mSendProgST = nullptr;
    QProgressBar* mSendProgBar = nullptr;
    QLineEdit* mUrlEF = nullptr;
    QToolButton* mNewBB = nullptr;
    QToolButton* mIJWtoQorvBB = nullptr;
    QToolButton* mLoadBB = nullptr;
    QLineEdit* mExeJSEF = nullptr;
    QToolButton* mExeJSBB = nullptr;
    Canvas* mRefreshCV = nullptr;
    QToolButton* mSaveBB = nullptr;
    QToolButton* mOpenBB = nullptr;
    QToolButton* mRAvarBB = nullptr;
    QToolButton* mChrBB = nullptr;
    TxBBB* mSendBB = nullptr;
    QComboBox* mAcquirePU = nullptr;
    TxBBB* mImportBB = nullptr;
    QComboBox* mSSpeedPU = nullptr;
    QTimer* mPageTimeout = nullptr;

    WindowLink<ProgramEditor> mEdWin;
    QPointer<QWidget> mChrWin;
    MenuHandlers mMenuHandlers;

    bool mPageStepRunning = false;
    QMetaObject::Connection mPageStepLoad;
    std::function<void(const QString&)> mPageStepDone;
    std::function<void()> mPageStepFailed;

    bool mSending = false;
};

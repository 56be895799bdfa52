#pragma once
// The ESP firmware writer ("VUD Uruzid"): finds esptool (EspToolChoice),
// reads the presets (EspPresets) from the firmware folder in Halvick's data
// folder, shows the chosen preset's esptool calls in an editable field, runs
// them one by one (EspRun) with the output and a progress bar in the output
// area, and watches the module on a serial monitor of its own (EspMonitor).
// For a run the monitor is closed and the terminal lends its port
// (PortLoan); both are given back afterwards.

#include "firmware/esppresets.h"
#include "firmware/esprun.h"
#include "firmware/esptoolchoice.h"
#include "firmware/portloan.h"
#include "firmware/tooloutputfeed.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class EspMonitor;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class ToolRun;
class UploadListBox;

class EspWin : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{512, 478};

    // The writer, created (and shown) when none is open.
    static EspWin* instance();
    // Makes the writer known to the window directory as "EspWin".
    static void Register();

    ~EspWin() override;

    QLabel* Label1() const { return mLabel1; }
    QPushButton* StartPB() const { return mStartPB; }
    QPlainTextEdit* rEF() const { return mREF; }
    QPlainTextEdit* EspToolEF() const { return mEspToolEF; }
    QComboBox* BaudPM() const { return mBaudPM; }
    QPushButton* ConnectPB() const { return mConnectPB; }
    QComboBox* PortPM() const { return mPortPM; }
    QPushButton* ScanBtn() const { return mScanBtn; }
    QPlainTextEdit* InstallEF() const { return mInstallEF; }
    QPushButton* SelectESPPB() const { return mSelectESPPB; }
    QComboBox* PrisetPM() const { return mPrisetPM; }
    QPushButton* firmfolderBtn() const { return mFirmfolderBtn; }
    QComboBox* BaudPMs() const { return mBaudPMs; }
    QPushButton* ScanBtn2() const { return mScanBtn2; }
    QCheckBox* AutoConnectCB() const { return mAutoConnectCB; }
    QProgressBar* ProgressBar() const { return mProgressBar; }
    QComboBox* tooltypePM() const { return mTooltypePM; }
    QPlainTextEdit* UploadEF() const { return mUploadEF; }
    QPushButton* SelectPB() const { return mSelectPB; }
    QCheckBox* CtsCB() const { return mCtsCB; }
    QCheckBox* DtrCB() const { return mDtrCB; }
    QCheckBox* XonCB() const { return mXonCB; }
    QLineEdit* ResetEF() const { return mResetEF; }
    UploadListBox* ulb() const { return mUlb; }
    QPushButton* DeletePB() const { return mDeletePB; }
    QLineEdit* AddressEF() const { return mAddressEF; }
    QCheckBox* AbsoluteCB() const { return mAbsoluteCB; }
    QComboBox* ChipPMx() const { return mChipPMx; }
    ToolRun* esptool() const { return mEsptool; }
    EspMonitor* MySerial() const { return mMonitor; }

    const FirmCatalogue& catalogue() const { return mPresets.catalogue(); }
    QString espToolApp() const { return mTool.app(); }
    bool mConnected() const;
    // Whether the monitor was open when the last run began.
    bool termConnected() const { return mRun.monitorWasOpen(); }

    // Composes the chosen preset's calls into InstallEF.
    void MakeCommand();
    // The monitor's connect toggle; an empty name means the port chosen in PortPM.
    void DoConnect(const QString& portName = QString());
    void DoDisconnect();
    // What a drop of these files and folders does.
    void DropItems(const QStringList& paths);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void tooltypePM_Change();
    void StartPB_Action();
    void PortPM_Change();
    void SelectESPPB_Action();
    void PrisetPM_Change();
    void firmfolderBtn_Action();

private:
    explicit EspWin(QWidget* parent = nullptr);
    void createControls();
    void createHiddenControls();
    void createConnections();
    void tooltypePM_Open();
    void DoOpen();
    void LoadFirmJson();
    void MakeFirmPrisetPM();
    void MakeSerialPortPopupMenu();
    // Shows the monitor's state: the connect button's caption and the output
    // area's colour.
    void showConnection();
    void MySerial_DataAvailable(const QByteArray& bytes);
    void esptool_DataAvailable(const QByteArray& bytes);
    void esptool_Completed(bool succeeded, const QString& report);
    void setRunning(bool running);
    QString portDevice() const;

    QLabel* mLabel1 = nullptr;
    QPushButton* mStartPB = nullptr;
    QPlainTextEdit* mREF = nullptr;
    QLabel* mLabel2 = nullptr;
    QPlainTextEdit* mEspToolEF = nullptr;
    QLabel* mLabel5 = nullptr;
    QComboBox* mBaudPM = nullptr;
    QPushButton* mConnectPB = nullptr;
    QComboBox* mPortPM = nullptr;
    QPushButton* mScanBtn = nullptr;
    QLabel* mLabel9 = nullptr;
    QPlainTextEdit* mInstallEF = nullptr;
    QPushButton* mSelectESPPB = nullptr;
    QLabel* mLabel8 = nullptr;
    QComboBox* mPrisetPM = nullptr;
    QLabel* mLabel4 = nullptr;
    QPushButton* mFirmfolderBtn = nullptr;
    QComboBox* mBaudPMs = nullptr;
    QPushButton* mScanBtn2 = nullptr;
    QCheckBox* mAutoConnectCB = nullptr;
    QProgressBar* mProgressBar = nullptr;
    QComboBox* mTooltypePM = nullptr;
    QPlainTextEdit* mUploadEF = nullptr;
    QPushButton* mSelectPB = nullptr;
    QCheckBox* mCtsCB = nullptr;
    QCheckBox* mDtrCB = nullptr;
    QCheckBox* mXonCB = nullptr;
    QLineEdit* mResetEF = nullptr;
    UploadListBox* mUlb = nullptr;
    QPushButton* mDeletePB = nullptr;
    QLineEdit* mAddressEF = nullptr;
    QCheckBox* mAbsoluteCB = nullptr;
    QComboBox* mChipPMx = nullptr;
    ToolRun* mEsptool = nullptr;
    EspMonitor* mMonitor = nullptr;

    EspToolChoice mTool;
    EspPresets mPresets;
    EspRun mRun;
    PortLoan mLoan;
    std::optional<ToolOutputFeed> mOutput;
};

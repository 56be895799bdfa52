#pragma once
// The board firmware writer ("IchigoJam Firm Writer"): builds the command
// line of lpc21isp (LPC boards) or stm32flash (RISC-V boards) from its
// controls, runs it over a serial port and shows the tool's output and
// progress. The terminal lends its port for the run (PortLoan) and takes it
// back afterwards. The window only shows and reads its controls: what the
// choices do is IspChoices, the command field comes from IspCommandLine, and
// IspRun reads the field back word by word and settles what follows a run.
// One rule, applied in updateControls after every change it depends on,
// decides whether Execute can run.

#include "firmware/ispchoices.h"
#include "firmware/ispcommandline.h"
#include "firmware/portloan.h"
#include "firmware/tooloutputfeed.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QTimer;
class ToolRun;

class IspWin : public QWidget {
    Q_OBJECT
public:
    // The two option lists, told apart by their index (0 lpc21isp, 1 stm32flash).
    class OptionPM;

    static constexpr QSize kDesignSize{500, 500};
    static constexpr int kChangeDelayMs = 200;

    // The writer, created (and shown) when none is open.
    static IspWin* instance();
    // Makes the writer known to the window directory as "IspWin".
    static void Register();

    ~IspWin() override;

    QPlainTextEdit* rEF() const { return mREF; }
    ToolRun* Isp() const { return mIsp; }
    QComboBox* PortPM() const { return mPortPM; }
    QLabel* Label1() const { return mLabel1; }
    QLabel* Label2() const { return mLabel2; }
    QPushButton* SelectPB() const { return mSelectPB; }
    QPushButton* StartPB() const { return mStartPB; }
    QPlainTextEdit* FirmEF() const { return mFirmEF; }
    QLabel* Label4() const { return mLabel4; }
    QComboBox* BaudCB() const { return mBaudCB; }
    QComboBox* OscCB() const { return mOscCB; }
    QLabel* BaudLV() const { return mBaudLV; }
    QLabel* OscLV() const { return mOscLV; }
    QComboBox* OptionPMAt(int index) const;
    QLineEdit* OptionEF() const { return mOptionEF; }
    QPlainTextEdit* ExecEF() const { return mExecEF; }
    QTimer* ChangeTimer() const { return mChangeTimer; }
    QComboBox* CPUTypePM() const { return mCPUTypePM; }
    QComboBox* FirmFilePM() const { return mFirmFilePM; }
    QTextEdit* TextArea1() const { return mTextArea1; }
    QPushButton* TestPB() const { return mTestPB; }
    QComboBox* FileCntPM() const { return mFileCntPM; }
    QLabel* FileCntLv() const { return mFileCntLv; }
    QProgressBar* ProgressBar() const { return mProgressBar; }

    const IspSelection& selection() const { return mChoices.selection(); }
    // termConnected: whether the terminal held its port when the run began.
    bool termConnected() const { return mLoan.lent(); }

    // Rebuilds the command line now (what the change timer does).
    void CreateExecte();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void PortPM_Change();
    void SelectPB_Action();
    void StartPB_Action();
    void CPUTypePM_Change();
    void OptionPM_Change(int member);
    void ChangeTimer_Action();
    void FirmFilePM_Change();
    void FileCntPM_Change();

private:
    explicit IspWin(QWidget* parent = nullptr);
    void createControls();
    void createConnections();
    void PortPM_Open();
    void FirmFilePM_Open();
    void OptionPM_Open(int member);
    void armTimer();
    // Puts the selection's state into the mode and count lists and the file field.
    void showSelection();
    // What a chip or mode switch did to the option field and the stm32flash list.
    void showReset(const IspChoices::Reset& reset);
    // Enables Execute (and the hidden test button) when nothing refuses a
    // run, the port list and Select while no run is under way.
    void updateControls();
    // Why Execute cannot run now: a run under way, the tool not found, a
    // command field that holds no line to run, or the mode's file missing.
    // Empty when it can.
    QString executeRefusal() const;
    void Execute(const QStringList& words);
    void Isp_DataAvailable(const QByteArray& bytes);
    void Isp_Completed(bool succeeded, const QString& report);

    QPlainTextEdit* mREF = nullptr;
    ToolRun* mIsp = nullptr;
    QComboBox* mPortPM = nullptr;
    QLabel* mLabel1 = nullptr;
    QLabel* mLabel2 = nullptr;
    QPushButton* mSelectPB = nullptr;
    QPushButton* mStartPB = nullptr;
    QPlainTextEdit* mFirmEF = nullptr;
    QLabel* mLabel4 = nullptr;
    QComboBox* mBaudCB = nullptr;
    QComboBox* mOscCB = nullptr;
    QLabel* mBaudLV = nullptr;
    QLabel* mOscLV = nullptr;
    std::array<OptionPM*, 2> mOptionPM{};
    QLineEdit* mOptionEF = nullptr;
    QPlainTextEdit* mExecEF = nullptr;
    QTimer* mChangeTimer = nullptr;
    QComboBox* mCPUTypePM = nullptr;
    QComboBox* mFirmFilePM = nullptr;
    QTextEdit* mTextArea1 = nullptr;
    QPushButton* mTestPB = nullptr;
    QComboBox* mFileCntPM = nullptr;
    QLabel* mFileCntLv = nullptr;
    QProgressBar* mProgressBar = nullptr;

    IspChoices mChoices;
    IspCommandLine mCommandLine;
    PortLoan mLoan;
    std::optional<ToolOutputFeed> mOutput;
    bool mRunning = false;
    QString mToolMissing;  // what the last rebuild said of a tool it did not find
};

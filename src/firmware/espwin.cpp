#include "firmware/espwin.h"

#include "app/terminal.h"
#include "app/windowdirectory.h"
#include "controls/locklayout.h"
#include "firmware/espcommand.h"
#include "firmware/espmonitor.h"
#include "firmware/esptool.h"
#include "firmware/toolrun.h"
#include "firmware/uploadlistbox.h"
#include "prefs/preferclass.h"
#include "services/filetypes.h"
#include "services/localize.h"
#include "services/messageservice.h"
#include "terminal/portlister.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

namespace {

constexpr int kPointSize = 11;
constexpr int kSmallPointSize = 10;
// Where the controls the user never reaches are parked.
constexpr int kParkedLeft = -2000;
constexpr QRgb kConnectedBackground = 0xFFE4FA;
const QString kDisconnectCaption = QStringLiteral("Disconnect");

QPointer<EspWin> sEspWin;

QString Tr(const char* text) { return QCoreApplication::translate("EspWin", text); }

template <class Control>
Control* Make(QWidget* parent, LockLayout* layout, const char* name, const QRect& rect, LockEdges locks,
              int pointSize = kPointSize)
{
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    QFont font = control->font();
    font.setPointSize(pointSize);
    control->setFont(font);
    layout->Place(control, rect, locks);
    return control;
}

template <class Control>
Control* Park(QWidget* parent, LockLayout* layout, const char* name, int top)
{
    Control* control = Make<Control>(parent, layout, name, QRect(kParkedLeft, top, 80, 20), LockEdge::Left | LockEdge::Top);
    control->setFocusPolicy(Qt::NoFocus);
    return control;
}

QLabel* MakeLabel(QWidget* parent, LockLayout* layout, const char* name, const QString& text, const QRect& rect)
{
    auto* label = Make<QLabel>(parent, layout, name, rect, LockEdge::Left | LockEdge::Top);
    label->setText(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QStringList WriteRates()
{
    return {QStringLiteral("2400"),   QStringLiteral("4800"),   QStringLiteral("7200"),   QStringLiteral("9600"),
            QStringLiteral("14400"),  QStringLiteral("19200"),  QStringLiteral("28800"),  QStringLiteral("38400"),
            QStringLiteral("57600"),  QStringLiteral("76800"),  QStringLiteral("115200"), QStringLiteral("230400"),
            QStringLiteral("460800"), QStringLiteral("750000"), QStringLiteral("921600"), QStringLiteral("1500000")};
}

void SelectRow(QComboBox* popup, const QString& text)
{
    const int row = popup->findText(text);
    if (row >= 0)
        popup->setCurrentIndex(row);
}

} // namespace

EspWin* EspWin::instance()
{
    if (!sEspWin) {
        sEspWin = new EspWin();
        sEspWin->show();
    }
    return sEspWin;
}

void EspWin::Register()
{
    WindowDirectory::Register(WindowName::EspWin, [] { return static_cast<QWidget*>(instance()); });
}

EspWin::EspWin(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("VUD Uruzid"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(kDesignSize);
    mEsptool = new ToolRun(this);
    mMonitor = new EspMonitor(this);
    createControls();
    createHiddenControls();
    createConnections();
    tooltypePM_Open();
    BaudPM_Open();
    MakeSerialPortPopupMenu();
    BaudPMs_Open();
    DoOpen();
}

EspWin::~EspWin() = default;

bool EspWin::mConnected() const { return mMonitor->connected(); }

void EspWin::createControls()
{
    auto* layout = new LockLayout(kDesignSize, this);
    const LockEdges leftTop = LockEdge::Left | LockEdge::Top;
    const LockEdges rightTop = LockEdge::Right | LockEdge::Top;
    const LockEdges across = LockEdge::Left | LockEdge::Right | LockEdge::Top;
    const LockEdges leftBottom = LockEdge::Left | LockEdge::Bottom;

    mLabel1 = MakeLabel(this, layout, "Label1", QStringLiteral("ESP Tool: "), QRect(0, 7, 75, 20));
    mStartPB = Make<QPushButton>(this, layout, "StartPB", QRect(426, 254, 80, 20), rightTop);
    mStartPB->setText(Localize::kStart());
    mREF = Make<QPlainTextEdit>(this, layout, "rEF", QRect(0, 286, 512, 172), across | LockEdge::Bottom);
    mREF->setTabChangesFocus(true);
    mLabel2 = MakeLabel(this, layout, "Label2", QStringLiteral("Port: "), QRect(0, 56, 75, 20));
    mEspToolEF = Make<QPlainTextEdit>(this, layout, "EspToolEF", QRect(80, 7, 334, 45), across);
    mEspToolEF->setPlainText(QStringLiteral("esptool"));
    mLabel5 = MakeLabel(this, layout, "Label5", QStringLiteral("Install: "), QRect(0, 136, 75, 20));
    mBaudPM = Make<QComboBox>(this, layout, "BaudPM", QRect(80, 84, 80, 20), leftTop, kSmallPointSize);
    mBaudPM->addItems(WriteRates());
    mBaudPM->setCurrentIndex(14);
    mConnectPB = Make<QPushButton>(this, layout, "ConnectPB", QRect(422, 83, 80, 20), LockEdge::Right);
    mConnectPB->setText(Localize::kConnect());
    mPortPM = Make<QComboBox>(this, layout, "PortPM", QRect(80, 58, 331, 20), LockEdge::Left | LockEdge::Right);
    mScanBtn = Make<QPushButton>(this, layout, "ScanBtn", QRect(422, 57, 80, 20), rightTop);
    mScanBtn->setText(Localize::kScan());
    mLabel9 = MakeLabel(this, layout, "Label9", QStringLiteral("Speed: "), QRect(0, 83, 75, 20));
    mInstallEF = Make<QPlainTextEdit>(this, layout, "InstallEF", QRect(80, 136, 334, 142), across);
    mInstallEF->setLineWrapMode(QPlainTextEdit::NoWrap);
    mSelectESPPB = Make<QPushButton>(this, layout, "SelectESPPB", QRect(422, 7, 80, 20), rightTop);
    mSelectESPPB->setText(Localize::kSelect());
    mLabel8 = MakeLabel(this, layout, "Label8", QStringLiteral("Serial monitor: "), QRect(244, 83, 75, 20));
    mPrisetPM = Make<QComboBox>(this, layout, "PrisetPM", QRect(80, 111, 330, 20), across);
    mLabel4 = MakeLabel(this, layout, "Label4", QStringLiteral("Priset: "), QRect(0, 111, 75, 20));
    mFirmfolderBtn = Make<QPushButton>(this, layout, "firmfolderBtn", QRect(422, 111, 80, 20), rightTop);
    mFirmfolderBtn->setText(Localize::kSelect());
    mBaudPMs = Make<QComboBox>(this, layout, "BaudPMs", QRect(329, 84, 80, 20), leftTop, kSmallPointSize);
    QStringList monitorRates = WriteRates();
    monitorRates.removeAll(QStringLiteral("750000"));
    monitorRates.removeAll(QStringLiteral("1500000"));
    mBaudPMs->addItems(monitorRates);
    mBaudPMs->setCurrentIndex(10);
    mScanBtn2 = Make<QPushButton>(this, layout, "ScanBtn2", QRect(0, 457, 65, 20), leftBottom);
    mScanBtn2->setText(QStringLiteral("Clear"));
    mAutoConnectCB = Make<QCheckBox>(this, layout, "AutoConnectCB", QRect(77, 457, 299, 20), leftBottom);
    mAutoConnectCB->setText(QStringLiteral("Auto serial connection after installation."));
    mProgressBar = Make<QProgressBar>(this, layout, "ProgressBar", QRect(422, 232, 84, 16), rightTop);
    mProgressBar->setRange(0, 100);
    mProgressBar->setValue(0);
    mOutput.emplace(mREF, mProgressBar);
    mProgressBar->setToolTip(Tr("The write's progress, as esptool reports it. A call that prints nothing for "
                                "%1 s is stopped.").arg(ToolRun::kInactivityLimitMs / 1000));
}

void EspWin::createHiddenControls()
{
    auto* layout = static_cast<LockLayout*>(this->layout());
    int top = 0;
    mTooltypePM = Park<QComboBox>(this, layout, "tooltypePM", top += 25);
    mTooltypePM->addItems({QStringLiteral("esptool.py"), QStringLiteral("esptool-ck")});
    mUploadEF = Park<QPlainTextEdit>(this, layout, "UploadEF", top += 25);
    mUploadEF->setReadOnly(true);
    mSelectPB = Park<QPushButton>(this, layout, "SelectPB", top += 25);
    mSelectPB->setText(Localize::kSelect());
    mCtsCB = Park<QCheckBox>(this, layout, "CtsCB", top += 25);
    mCtsCB->setText(QStringLiteral("CTS"));
    mDtrCB = Park<QCheckBox>(this, layout, "DtrCB", top += 25);
    mDtrCB->setText(QStringLiteral("DTR"));
    mXonCB = Park<QCheckBox>(this, layout, "XonCB", top += 25);
    mXonCB->setText(QStringLiteral("XON"));
    mResetEF = Park<QLineEdit>(this, layout, "ResetEF", top += 25);
    mResetEF->setText(QStringLiteral("ck"));
    mUlb = new UploadListBox(this);
    mUlb->setObjectName(QStringLiteral("ulb"));
    mUlb->setFocusPolicy(Qt::NoFocus);
    layout->Place(mUlb, QRect(kParkedLeft, top += 25, 300, 100), LockEdge::Left | LockEdge::Top);
    top += 100;
    mDeletePB = Park<QPushButton>(this, layout, "DeletePB", top += 25);
    mDeletePB->setText(Localize::kDelete());
    mDeletePB->setEnabled(false);
    mAddressEF = Park<QLineEdit>(this, layout, "AddressEF", top += 25);
    mAddressEF->setText(QStringLiteral("0x00000000"));
    mAbsoluteCB = Park<QCheckBox>(this, layout, "AbsoluteCB", top += 25);
    mAbsoluteCB->setText(QStringLiteral("Use absolute path"));
    mAbsoluteCB->setChecked(true);
    mAbsoluteCB->hide();
    mChipPMx = Park<QComboBox>(this, layout, "ChipPMx", top += 25);
    mChipPMx->addItems({QStringLiteral("esp32"), QStringLiteral("esp8266")});
}

void EspWin::createConnections()
{
    connect(mTooltypePM, &QComboBox::currentIndexChanged, this, &EspWin::tooltypePM_Change);
    connect(mStartPB, &QPushButton::clicked, this, &EspWin::StartPB_Action);
    mREF->installEventFilter(this);
    mREF->viewport()->installEventFilter(this);
    for (QPlainTextEdit* field : {mUploadEF, mEspToolEF})
        connect(field, &QPlainTextEdit::textChanged, this, &EspWin::BaudPM_Change);
    for (QLineEdit* field : {mResetEF, mAddressEF})
        connect(field, &QLineEdit::textChanged, this, &EspWin::BaudPM_Change);
    for (QComboBox* popup : {mBaudPM, mChipPMx})
        connect(popup, &QComboBox::currentIndexChanged, this, &EspWin::BaudPM_Change);
    connect(mSelectPB, &QPushButton::clicked, this, &EspWin::SelectPB_Action);
    connect(mEsptool, &ToolRun::output, this, &EspWin::esptool_DataAvailable);
    connect(mEsptool, &ToolRun::finished, this, [this](ToolRun::Outcome outcome, const QString& report) {
        esptool_Completed(outcome == ToolRun::Outcome::Succeeded, report);
    });
    connect(mConnectPB, &QPushButton::clicked, this, &EspWin::ConnectPB_Action);
    connect(mPortPM, &QComboBox::currentIndexChanged, this, &EspWin::PortPM_Change);
    connect(mScanBtn, &QPushButton::clicked, this, &EspWin::ScanBtn_Action);
    connect(mMonitor, &EspMonitor::received, this, &EspWin::MySerial_DataAvailable);
    connect(mMonitor, &EspMonitor::lost, this, [this](const QString& reason) {
        mOutput->note(reason);
        showConnection();
    });
    connect(mSelectESPPB, &QPushButton::clicked, this, &EspWin::SelectESPPB_Action);
    connect(mUlb, &UploadListBox::selectionChanged, mDeletePB, &QPushButton::setEnabled);
    connect(mUlb, &UploadListBox::listChanged, this, &EspWin::MakeCommand);
    connect(mDeletePB, &QPushButton::clicked, mUlb, &UploadListBox::DeletePB_Action);
    connect(mPrisetPM, &QComboBox::currentIndexChanged, this, &EspWin::PrisetPM_Change);
    connect(mFirmfolderBtn, &QPushButton::clicked, this, &EspWin::firmfolderBtn_Action);
    connect(mScanBtn2, &QPushButton::clicked, this, &EspWin::ScanBtn2_Action);
}

// --- The open sequence and the esptool in use

void EspWin::tooltypePM_Open()
{
    mTooltypePM->setCurrentIndex(mEspToolUse);
    mTooltypePM->setCurrentIndex(1);
    mTooltypePM->setEnabled(false);
}

void EspWin::tooltypePM_Change()
{
    mEspToolUse = mTooltypePM->currentIndex() == 0 ? 0 : 1;
    if (mEspToolUse == 0)
        mEspToolEF->clear();
    else if (!mEspToolCk.isEmpty())
        mEspToolEF->setPlainText(QDir::toNativeSeparators(mEspToolCk));
    MakeCommand();
}

void EspWin::DoOpen()
{
    QString candidate;
    const QString stored = AppModule::gPref ? AppModule::gPref->mEspToolCk : QString();
    if (!stored.isEmpty()) {
        mEspToolCk = stored;
        candidate = stored;
    } else {
        candidate = EspTool::Find(QCoreApplication::applicationDirPath());
    }
    mEspToolEF->clear();
    if (!candidate.isEmpty() && QFileInfo(candidate).isFile()) {
        mEspToolApp = candidate;
        mEspToolEF->setPlainText(QDir::toNativeSeparators(candidate));
    } else {
        mEspToolApp.clear();
        mOutput->note(stored.isEmpty() ? EspTool::MissingMessage()
                              : Tr("The esptool chosen before (%1) is gone. ").arg(QDir::toNativeSeparators(stored))
                                    + EspTool::MissingMessage());
    }
    LoadFirmJson();
    MakeCommand();
    setAcceptDrops(true);
}

void EspWin::SelectESPPB_Action()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Select ESPTool");
    request.prompt = QStringLiteral("ESPToolを選択して下さい....");
    request.folder = QCoreApplication::applicationDirPath();
    request.filters = FileTypes1::NameFilters(FileTypes1::AnyType());
    const FileChoice choice = AppModule::Messages().openFile(request);
    if (choice.isCancelled())
        return;
    mEspToolApp = choice.path;
    mEspToolEF->setPlainText(QDir::toNativeSeparators(choice.path));
    if (AppModule::gPref) {
        AppModule::gPref->mEspToolCk = choice.path;
        AppModule::gPref->WriteData();
    }
    MakeCommand();
}

// --- The catalogue and the presets

void EspWin::LoadFirmJson()
{
    mCatalogue.clear();
    const QString folder = EspTool::FirmwareFolder();
    mCatalogue.setFirmFolder(folder);
    mCatalogue.setSupportFolder(EspTool::SupportFolder());
    if (folder.isEmpty()) {
        mOutput->note(Tr("The firmware folder cannot be made in Halvick's data folder; choose a folder with Select."));
        return;
    }
    mCatalogue.LoadFirmJsonFolder(folder, false);
    MakeFirmPrisetPM();
}

void EspWin::MakeFirmPrisetPM()
{
    {
        const QSignalBlocker blocker(mPrisetPM);
        mPrisetPM->clear();
        mPrisetPM->addItems(mCatalogue.PresetRows());
        mPrisetPM->setCurrentIndex(mCatalogue.RowToSelect(mDropBin));
    }
    mDropBin = 0;
    for (const QString& warning : mCatalogue.takeWarnings())
        mOutput->note(warning);
    PrisetPM_Change();
}

void EspWin::PrisetPM_Change()
{
    const int row = mPrisetPM->currentIndex();
    if (row < 0 || row >= mCatalogue.records().size())
        return;
    const QString baud = mCatalogue.records().at(row).mBaud;
    if (!baud.isEmpty()) {
        const QSignalBlocker blocker(mBaudPM);
        if (mBaudPM->findText(baud) < 0)
            mBaudPM->addItem(baud);
        SelectRow(mBaudPM, baud);
    }
    MakeCommand();
}

void EspWin::firmfolderBtn_Action()
{
    const QString folder = AppModule::Messages().chooseFolder(FileDialogRequest());
    if (folder.isEmpty())
        return;
    mCatalogue.setFirmFolder(folder);
    mCatalogue.LoadFirmJsonFolder(folder, false);
    MakeFirmPrisetPM();
}

void EspWin::DropItems(const QStringList& paths)
{
    mDropBin = int(mCatalogue.records().size()) - 1;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.exists())
            continue;
        if (info.isDir())
            mCatalogue.LoadFirmJsonFolder(path, false);
        else
            mCatalogue.LoadFirmJsonFile(path, true);
    }
    MakeFirmPrisetPM();
}

void EspWin::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void EspWin::dropEvent(QDropEvent* event)
{
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    DropItems(paths);
}

// --- The esptool command and its run

QString EspWin::portDevice() const { return PortLister::LocationOf(mPortPM->currentText()); }

void EspWin::MakeCommand()
{
    const int row = mPrisetPM->currentIndex();
    if (mPrisetPM->count() == 0 || row < 0 || row >= mCatalogue.records().size())
        return;
    const FirmClass& record = mCatalogue.records().at(row);
    if (record.isSeparator()) {
        mInstallEF->clear();
        return;
    }
    const EspCommandResult composed =
        EspCommand::Compose({record, mEspToolApp, portDevice(), mBaudPM->currentText(), mChipPMx->currentText()});
    if (!composed.ok()) {
        mInstallEF->clear();
        mOutput->note(composed.error);
        return;
    }
    mOutput->forgetNote();
    mInstallEF->setPlainText(EspCommand::Render(composed.calls));
}

void EspWin::BaudPM_Change() { MakeCommand(); }

void EspWin::StartPB_Action()
{
    if (mEsptool->isRunning())
        return;
    const EspCommandResult parsed = EspCommand::Parse(mInstallEF->toPlainText());
    QString refusal = parsed.error;
    if (refusal.isEmpty() && parsed.calls.isEmpty())
        refusal = Tr("There is no command to run: choose a preset.");
    for (const ToolCall& call : parsed.calls)
        if (refusal.isEmpty() && call.program.isEmpty())
            refusal = EspTool::MissingMessage();
    if (!refusal.isEmpty()) {
        AppModule::Beep();
        mOutput->note(refusal);
        return;
    }
    setRunning(true);
    mOutput->begin(QStringLiteral("Wait...."));
    mTermConnected = mConnected();
    DoDisconnect();
    const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
    mTermPort = terminal ? terminal->ReleasePort() : QString();
    mEsptool->start(parsed.calls);
}

void EspWin::esptool_DataAvailable(const QByteArray& bytes) { mOutput->feed(bytes); }

void EspWin::esptool_Completed(bool succeeded, const QString& report)
{
    mOutput->end(succeeded, report);
    if (!mTermPort.isEmpty()) {
        const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
        if (!terminal || !terminal->TakePortBack(mTermPort))
            mOutput->appendLine(Tr("The terminal could not open %1 again.").arg(mTermPort));
        mTermPort.clear();
    }
    setRunning(false);
    if ((mTermConnected || mAutoConnectCB->isChecked()) && !mConnected() && !mClosing)
        DoConnect();
}

void EspWin::setRunning(bool running)
{
    for (QWidget* control : {static_cast<QWidget*>(mStartPB), static_cast<QWidget*>(mPortPM),
                             static_cast<QWidget*>(mSelectPB), static_cast<QWidget*>(mConnectPB)})
        control->setEnabled(!running);
}

void EspWin::closeEvent(QCloseEvent* event)
{
    mClosing = true;
    mEsptool->stop();
    mMonitor->close();
    QWidget::closeEvent(event);
}

// --- The serial monitor

void EspWin::MakeSerialPortPopupMenu()
{
    {
        const QSignalBlocker blocker(mPortPM);
        mPortPM->clear();
        for (const PortEntry& port : PortLister::Ports())
            mPortPM->addItem(port.name);
        mPortPM->setCurrentIndex(mPortPM->count() > 0 ? 0 : -1);
    }
    if (mPortPM->count() > 0)
        PortPM_Change();
}

void EspWin::ScanBtn_Action() { MakeSerialPortPopupMenu(); }

void EspWin::PortPM_Change()
{
    showConnection();
    MakeCommand();
}

void EspWin::BaudPM_Open() { SelectRow(mBaudPM, mLastBaudRate); }

void EspWin::BaudPMs_Open() { SelectRow(mBaudPMs, QStringLiteral("115200")); }

void EspWin::ConnectPB_Action() { DoConnect(); }

void EspWin::DoConnect(const QString& portName)
{
    if (mConnected()) {
        mMonitor->close();
        showConnection();
        return;
    }
    const QString name = portName.isEmpty() ? mPortPM->currentText() : portName;
    if (!mMonitor->open(name, mBaudPMs->currentText(),
                        {mXonCB->isChecked(), mCtsCB->isChecked(), mDtrCB->isChecked()})) {
        AppModule::Beep();
        return;
    }
    mLastBaudRate = mBaudPM->currentText();
    showConnection();
}

void EspWin::DoDisconnect()
{
    if (mConnected())
        DoConnect();
}

void EspWin::showConnection()
{
    const bool connected = mConnected();
    mConnectPB->setText(connected ? kDisconnectCaption : Localize::kConnect());
    QPalette palette = mREF->palette();
    palette.setColor(QPalette::Base, connected ? QColor(kConnectedBackground) : QColor(Qt::white));
    mREF->setPalette(palette);
}

void EspWin::MySerial_DataAvailable(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    mOutput->appendRaw(QString::fromLatin1(bytes));
}

bool EspWin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mREF && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (!text.isEmpty())
            mMonitor->write(text.toUtf8());
    } else if (watched == mREF->viewport()
               && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove
                   || event->type() == QEvent::Drop)) {
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void EspWin::ScanBtn2_Action() { mREF->clear(); }

// --- The upload list

void EspWin::SelectPB_Action()
{
    FileDialogRequest request;
    request.title = Tr("Select an install settings file");
    request.filters = FileTypes1::NameFilters(FileTypes1::ESPInstSet());
    const FileChoice choice = AppModule::Messages().openFile(request);
    if (!choice.isCancelled())
        mUlb->SetInstallSetting(choice.path);
}


/*
 * Runs the ESP writer's window. The chosen preset, tool, port and rate meet in MakeCommand, which
 * fills the command field; Start then reads that field back, checks it and hands the calls to the
 * tool run. The serial port is shared by the run, the monitor and the terminal window, so a run
 * first frees it, and its end gives it back to the terminal before the monitor may reopen. Output
 * of both the run and the monitor lands in the same text pane.
 */
#include "firmware/espwin.h"

#include "app/terminal.h"
#include "app/windowdirectory.h"
#include "firmware/espmonitor.h"
#include "firmware/esptool.h"
#include "firmware/toolrun.h"
#include "firmware/uploadlistbox.h"
#include "firmware/writercontrols.h"
#include "prefs/preferclass.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

namespace {

using WriterControls::Make;
using WriterControls::MakeCaptioned;
using WriterControls::MakeLabel;
using WriterControls::Park;
using WriterControls::ParkCaptioned;

constexpr int kSmallPixels = 10;
constexpr QRgb kConnectedBackground = 0xFFE4FA;
const QString kDisconnectCaption = QStringLiteral("Disconnect");

// Becomes null by itself when the window is deleted on closing, so that the next instance() builds
// a new one instead of returning a dead pointer.
QPointer<EspWin> sEspWin;

QString Tr(const char* text) { return QCoreApplication::translate("EspWin", text); }

void SelectRow(QComboBox* popup, const QString& text)
{
    // findText gives -1 for a text the list lacks; the selection then stays as it is.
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
    // Closing deletes the window together with its children, the tool run and the monitor among
    // them.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("VUD Uruzid"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(kDesignSize);
    mEsptool = new ToolRun(this);
    mMonitor = new EspMonitor(this);
    // The order counts: the connections need all controls to exist, and the opening steps after
    // them write to the fields and the output that are made here.
    createControls();
    createHiddenControls();
    createConnections();
    // This change already reaches MakeCommand through the connections; the catalogue is still
    // empty, so the command field is left alone.
    tooltypePM_Open();
    // The ports are listed before DoOpen loads the presets, so that the first command already has
    // a device.
    MakeSerialPortPopupMenu();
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
    mStartPB =
        MakeCaptioned<QPushButton>(this, layout, "StartPB", Localize::kStart(), QRect(426, 254, 80, 20), rightTop);
    mREF = Make<QPlainTextEdit>(this, layout, "rEF", QRect(0, 286, 512, 172), across | LockEdge::Bottom);
    mREF->setTabChangesFocus(true);
    mLabel2 = MakeLabel(this, layout, "Label2", QStringLiteral("Port: "), QRect(0, 56, 75, 20));
    mEspToolEF = Make<QPlainTextEdit>(this, layout, "EspToolEF", QRect(80, 7, 334, 45), across);
    mEspToolEF->setPlainText(QStringLiteral("esptool"));
    mLabel5 = MakeLabel(this, layout, "Label5", QStringLiteral("Install: "), QRect(0, 136, 75, 20));
    mBaudPM = Make<QComboBox>(this, layout, "BaudPM", QRect(80, 84, 80, 20), leftTop, kSmallPixels);
    mBaudPM->addItems(EspTool::Rates());
    // An index, not a value: entry 14 of esptool's rates is 921600. A rate inserted before it in
    // that list would shift the default.
    mBaudPM->setCurrentIndex(14);
    mConnectPB = MakeCaptioned<QPushButton>(this, layout, "ConnectPB", Localize::kConnect(), QRect(422, 83, 80, 20),
                                            LockEdge::Right);
    mPortPM = Make<QComboBox>(this, layout, "PortPM", QRect(80, 58, 331, 20), LockEdge::Left | LockEdge::Right);
    mScanBtn = MakeCaptioned<QPushButton>(this, layout, "ScanBtn", Localize::kScan(), QRect(422, 57, 80, 20), rightTop);
    mLabel9 = MakeLabel(this, layout, "Label9", QStringLiteral("Speed: "), QRect(0, 83, 75, 20));
    mInstallEF = Make<QPlainTextEdit>(this, layout, "InstallEF", QRect(80, 136, 334, 142), across);
    mInstallEF->setLineWrapMode(QPlainTextEdit::NoWrap);
    mSelectESPPB =
        MakeCaptioned<QPushButton>(this, layout, "SelectESPPB", Localize::kSelect(), QRect(422, 7, 80, 20), rightTop);
    // One pixel wider to the left: the right-aligned caption lays out its
    // closing blank.
    mLabel8 = MakeLabel(this, layout, "Label8", QStringLiteral("Serial monitor: "), QRect(243, 83, 76, 20));
    mPrisetPM = Make<QComboBox>(this, layout, "PrisetPM", QRect(80, 111, 330, 20), across);
    mLabel4 = MakeLabel(this, layout, "Label4", QStringLiteral("Priset: "), QRect(0, 111, 75, 20));
    mFirmfolderBtn = MakeCaptioned<QPushButton>(this, layout, "firmfolderBtn", Localize::kSelect(),
                                                QRect(422, 111, 80, 20), rightTop);
    mBaudPMs = Make<QComboBox>(this, layout, "BaudPMs", QRect(329, 84, 80, 20), leftTop, kSmallPixels);
    mBaudPMs->addItems(EspMonitor::Rates());
    // Entry 10 is 115200. It has the same place in both lists, because the two rates the monitor
    // leaves out come later.
    mBaudPMs->setCurrentIndex(10);
    mScanBtn2 = MakeCaptioned<QPushButton>(this, layout, "ScanBtn2", QStringLiteral("Clear"), QRect(0, 457, 65, 20),
                                           leftBottom);
    mAutoConnectCB = MakeCaptioned<QCheckBox>(this, layout, "AutoConnectCB",
                                              QStringLiteral("Auto serial connection after installation."),
                                              QRect(77, 457, 299, 20), leftBottom);
    mProgressBar = Make<QProgressBar>(this, layout, "ProgressBar", QRect(422, 232, 84, 16), rightTop);
    mProgressBar->setRange(0, 100);
    mProgressBar->setValue(0);
    // Can be made only once the pane and the bar exist, and must be made before any handler runs,
    // since they use mOutput without testing it.
    mOutput.emplace(mREF, mProgressBar);
    mProgressBar->setToolTip(Tr("The write's progress, as esptool reports it. A call that prints nothing for "
                                "%1 s is stopped.").arg(ToolRun::kInactivityLimitMs / 1000));
}

void EspWin::createHiddenControls()
{
    // The cast holds because createControls has installed a LockLayout; this method must therefore
    // run after it.
    auto* layout = static_cast<LockLayout*>(this->layout());
    int top = 0;
    // Each parked control advances top before using it, so the first lies at 25, the second at 50,
    // and so on.
    mTooltypePM = Park<QComboBox>(this, layout, "tooltypePM", top += 25);
    mTooltypePM->addItems({QStringLiteral("esptool.py"), QStringLiteral("esptool-ck")});
    mUploadEF = Park<QPlainTextEdit>(this, layout, "UploadEF", top += 25);
    mUploadEF->setReadOnly(true);
    mSelectPB = ParkCaptioned<QPushButton>(this, layout, "SelectPB", Localize::kSelect(), top += 25);
    mCtsCB = ParkCaptioned<QCheckBox>(this, layout, "CtsCB", QStringLiteral("CTS"), top += 25);
    mDtrCB = ParkCaptioned<QCheckBox>(this, layout, "DtrCB", QStringLiteral("DTR"), top += 25);
    mXonCB = ParkCaptioned<QCheckBox>(this, layout, "XonCB", QStringLiteral("XON"), top += 25);
    mResetEF = ParkCaptioned<QLineEdit>(this, layout, "ResetEF", QStringLiteral("ck"), top += 25);
    mUlb = new UploadListBox(this);
    mUlb->setObjectName(QStringLiteral("ulb"));
    mUlb->setFocusPolicy(Qt::NoFocus);
    layout->Place(mUlb, QRect(WriterControls::kParkedLeft, top += 25, 300, 100), LockEdge::Left | LockEdge::Top);
    // Leaves room for the list box's height: the next control starts 125 below the top of the
    // list.
    top += 100;
    mDeletePB = ParkCaptioned<QPushButton>(this, layout, "DeletePB", Localize::kDelete(), top += 25);
    mDeletePB->setEnabled(false);
    mAddressEF = ParkCaptioned<QLineEdit>(this, layout, "AddressEF", QStringLiteral("0x00000000"), top += 25);
    mAbsoluteCB = ParkCaptioned<QCheckBox>(this, layout, "AbsoluteCB", QStringLiteral("Use absolute path"), top += 25);
    mAbsoluteCB->setChecked(true);
    mAbsoluteCB->hide();
    mChipPMx = Park<QComboBox>(this, layout, "ChipPMx", top += 25);
    mChipPMx->addItems({QStringLiteral("esp32"), QStringLiteral("esp8266")});
}

void EspWin::createConnections()
{
    connect(mTooltypePM, &QComboBox::currentIndexChanged, this, &EspWin::tooltypePM_Change);
    connect(mStartPB, &QPushButton::clicked, this, &EspWin::StartPB_Action);
    // Two filters are needed, because keys go to the pane itself while drags go to its viewport.
    mREF->installEventFilter(this);
    mREF->viewport()->installEventFilter(this);
    for (QPlainTextEdit* field : {mUploadEF, mEspToolEF})
        connect(field, &QPlainTextEdit::textChanged, this, &EspWin::MakeCommand);
    for (QLineEdit* field : {mResetEF, mAddressEF})
        connect(field, &QLineEdit::textChanged, this, &EspWin::MakeCommand);
    for (QComboBox* popup : {mBaudPM, mChipPMx})
        connect(popup, &QComboBox::currentIndexChanged, this, &EspWin::MakeCommand);
    connect(mSelectPB, &QPushButton::clicked, mUlb, &UploadListBox::SelectPB_Action);
    connect(mEsptool, &ToolRun::output, this, &EspWin::esptool_DataAvailable);
    // Only Succeeded counts as success; any other outcome ends the run as failed, with the report
    // saying more.
    connect(mEsptool, &ToolRun::finished, this, [this](ToolRun::Outcome outcome, const QString& report) {
        esptool_Completed(outcome == ToolRun::Outcome::Succeeded, report);
    });
    // The lambda drops the button's checked flag, so that DoConnect runs with its default name and
    // takes the port from the list.
    connect(mConnectPB, &QPushButton::clicked, this, [this] { DoConnect(); });
    connect(mPortPM, &QComboBox::currentIndexChanged, this, &EspWin::PortPM_Change);
    connect(mScanBtn, &QPushButton::clicked, this, &EspWin::MakeSerialPortPopupMenu);
    connect(mMonitor, &EspMonitor::received, this, &EspWin::MySerial_DataAvailable);
    // The monitor has already closed when this arrives, so showConnection, which asks the monitor,
    // shows the closed state.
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
    connect(mScanBtn2, &QPushButton::clicked, mREF, &QPlainTextEdit::clear);
}

// --- The open sequence and the esptool in use

void EspWin::tooltypePM_Open()
{
    mTooltypePM->setCurrentIndex(1);
    mTooltypePM->setEnabled(false);
}

void EspWin::tooltypePM_Change()
{
    if (mTooltypePM->currentIndex() == 0)
        mEspToolEF->clear();
    else if (!mTool.stored().isEmpty())
        mEspToolEF->setPlainText(QDir::toNativeSeparators(mTool.stored()));
    MakeCommand();
}

void EspWin::DoOpen()
{
    // The tool is settled before the presets load, since loading them composes a command with it.
    mTool.open(AppModule::gPref, QCoreApplication::applicationDirPath());
    // Removes the word put in when the field was made, so that it does not look like a tool that
    // was found.
    mEspToolEF->clear();
    if (mTool.app().isEmpty())
        mOutput->note(mTool.note());
    else
        mEspToolEF->setPlainText(QDir::toNativeSeparators(mTool.app()));
    LoadFirmJson();
    MakeCommand();
    setAcceptDrops(true);
}

void EspWin::SelectESPPB_Action()
{
    const FileChoice choice =
        AppModule::Messages().openFile(EspToolChoice::Dialog(QCoreApplication::applicationDirPath()));
    if (choice.isCancelled())
        return;
    // The tool must be set before the field: the field's change triggers MakeCommand, which asks
    // mTool and not the field's text.
    mTool.choose(choice.path, AppModule::gPref);
    mEspToolEF->setPlainText(QDir::toNativeSeparators(choice.path));
    MakeCommand();
}

// --- The catalogue and the presets

void EspWin::LoadFirmJson()
{
    if (!mPresets.loadFirmwareFolder(EspTool::FirmwareFolder(), EspTool::SupportFolder())) {
        mOutput->note(Tr("The firmware folder cannot be made in Halvick's data folder; choose a folder with Select."));
        return;
    }
    MakeFirmPrisetPM();
}

void EspWin::MakeFirmPrisetPM()
{
    {
        // Clearing and refilling would each report a change and compose a command from a
        // half-built list. The signals are held back to the end of this block, and the change is
        // handled once below.
        const QSignalBlocker blocker(mPrisetPM);
        mPrisetPM->clear();
        mPrisetPM->addItems(mPresets.rows());
        // Taking the row also uses up the mark of a drop, so this is asked once for each refill.
        mPrisetPM->setCurrentIndex(mPresets.takeRowToSelect());
    }
    for (const QString& warning : mPresets.takeWarnings())
        mOutput->note(warning);
    PrisetPM_Change();
}

void EspWin::PrisetPM_Change()
{
    // With no row chosen the index is -1 and the rate comes back empty, so the rate list keeps its
    // selection.
    const QString baud = mPresets.rateOf(mPrisetPM->currentIndex());
    if (!baud.isEmpty()) {
        // A reported change of rate would compose the command here and then again at the end.
        const QSignalBlocker blocker(mBaudPM);
        // A preset may ask for a rate the list lacks, such as 1000000; it is added at the end and
        // stays there for later use.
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
    mPresets.addFolder(folder);
    MakeFirmPrisetPM();
}

void EspWin::DropItems(const QStringList& paths)
{
    mPresets.drop(paths);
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
    // A drop of nothing but remote addresses is not accepted and leaves the catalogue as it was.
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    DropItems(paths);
}

// --- The esptool command and its run

QString EspWin::portDevice() const { return PortLister::LocationOf(mPortPM->currentText()); }

void EspWin::MakeCommand()
{
    // The empty braces hold the place of the record, which commandOf fills from the row.
    const EspPresetCommand command = mPresets.commandOf(
        mPrisetPM->currentIndex(), {{}, mTool.app(), portDevice(), mBaudPM->currentText(), mChipPMx->currentText()});
    switch (command.kind) {
    case EspPresetCommand::Kind::NoPreset:
        // A command typed by hand thus survives a change of port or rate while no preset is
        // chosen.
        break;
    case EspPresetCommand::Kind::Composed:
        mOutput->forgetNote();
        mInstallEF->setPlainText(command.text);
        break;
    case EspPresetCommand::Kind::Refused:
        // A command left from another preset could otherwise be started under the name of this
        // one.
        mInstallEF->clear();
        mOutput->note(command.text);
        break;
    case EspPresetCommand::Kind::Separator:
        mInstallEF->clear();
        break;
    }
}

void EspWin::StartPB_Action()
{
    // A second start would note the monitor as closed, because the first has closed it, and it
    // would then not reopen on that account.
    if (mEsptool->isRunning())
        return;
    // The field's text is what runs, including changes the user typed into it, not a command
    // composed anew from the controls.
    const EspRun::Plan plan = EspRun::Check(mInstallEF->toPlainText());
    if (!plan.ok()) {
        AppModule::Beep();
        mOutput->note(plan.refusal);
        return;
    }
    setRunning(true);
    mOutput->begin(QStringLiteral("Wait...."));
    // Must be asked before DoDisconnect; afterwards the answer would be no in every case.
    mRun.begin(mConnected());
    DoDisconnect();
    const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
    // The terminal lets go of its port for the run, and the loan keeps the name for giving it
    // back. Without a terminal window the name is empty.
    mLoan.lend(terminal ? terminal->ReleasePort() : QString());
    // Comes last, when the monitor and the terminal have both been told to free the port.
    mEsptool->start(plan.calls);
}

void EspWin::esptool_DataAvailable(const QByteArray& bytes) { mOutput->feed(bytes); }

void EspWin::esptool_Completed(bool succeeded, const QString& report)
{
    mOutput->end(succeeded, report);
    // The terminal is looked up again instead of being kept from the start, because its window may
    // have closed during the run; the port then counts as not given back.
    const QString unreturned = mLoan.giveBack([](const QString& port) {
        const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
        return terminal && terminal->TakePortBack(port);
    });
    if (!unreturned.isEmpty())
        mOutput->appendLine(unreturned);
    setRunning(false);
    // The present state is passed in because DoConnect toggles: called with the monitor open, it
    // would close it.
    if (mRun.reopensMonitor(mAutoConnectCB->isChecked(), mConnected()))
        DoConnect();
}

void EspWin::setRunning(bool running)
{
    // The port list is among them because DoConnect reads it when the run is over, so the user
    // cannot pick another port meanwhile.
    for (QWidget* control : {static_cast<QWidget*>(mStartPB), static_cast<QWidget*>(mPortPM),
                             static_cast<QWidget*>(mSelectPB), static_cast<QWidget*>(mConnectPB)})
        control->setEnabled(!running);
}

void EspWin::closeEvent(QCloseEvent* event)
{
    // Set before the run is stopped: its completion would otherwise be free to reopen the monitor
    // in a window that is closing.
    mRun.close();
    mEsptool->stop();
    mMonitor->close();
    QWidget::closeEvent(event);
}

// --- The serial monitor

void EspWin::MakeSerialPortPopupMenu()
{
    {
        // Held back so that clearing and filling the list do not compose a command for each step;
        // PortPM_Change is called once afterwards.
        const QSignalBlocker blocker(mPortPM);
        mPortPM->clear();
        for (const PortEntry& port : PortLister::Ports())
            mPortPM->addItem(port.name);
        mPortPM->setCurrentIndex(mPortPM->count() > 0 ? 0 : -1);
    }
    if (mPortPM->count() > 0)
        PortPM_Change();
}

void EspWin::PortPM_Change()
{
    showConnection();
    MakeCommand();
}

void EspWin::DoConnect(const QString& portName)
{
    // The braces fill the fields by position, xon, cts, dtr; another order would compile just as
    // well and mix up the lines.
    const EspMonitor::FlowControl flow{mXonCB->isChecked(), mCtsCB->isChecked(), mDtrCB->isChecked()};
    // toggle gives false only when it was to open and could not, so closing the monitor makes no
    // sound.
    if (!mMonitor->toggle(portName.isEmpty() ? mPortPM->currentText() : portName, mBaudPMs->currentText(), flow))
        AppModule::Beep();
    showConnection();
}

void EspWin::DoDisconnect()
{
    // Without this test the toggle in DoConnect would open a closed monitor.
    if (mConnected())
        DoConnect();
}

void EspWin::showConnection()
{
    // Asked of the monitor rather than passed in, so that connecting, disconnecting and a lost
    // port can share this method.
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
    // Latin-1 gives one character for each byte, so a chunk may end anywhere without spoiling the
    // next one; UTF-8 beyond ASCII shows as several characters.
    mOutput->appendRaw(QString::fromLatin1(bytes));
}

bool EspWin::eventFilter(QObject* watched, QEvent* event)
{
    // The key is not consumed: after it is written to the module the event goes on to the pane as
    // usual.
    if (watched == mREF && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Keys such as Shift or the arrows carry no text and send nothing.
        if (!text.isEmpty())
            mMonitor->write(text.toUtf8());
    } else if (watched == mREF->viewport()
               && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove
                   || event->type() == QEvent::Drop)) {
        // Accepted and consumed, so that files dropped on the pane are not inserted into it as
        // text; they do not reach dropEvent either.
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

/*
 * Changes to the controls restart one single-shot timer; when it fires, the command field is
 * rebuilt from them, and Execute runs what that field then holds. mChoices owns the chip, mode and
 * file state, and showSelection copies it into the two lists with their signals blocked. A run
 * sets mRunning, takes the port from the terminal and streams the tool's output into mOutput;
 * Isp_Completed gives the port back and ends that state. createControls has to run before the
 * other set-up steps, which use the widgets it makes.
 */
#include "firmware/ispwin.h"

#include "app/preferencewindow.h"
#include "app/terminal.h"
#include "app/windowdirectory.h"
#include "firmware/ispcommandline.h"
#include "firmware/ispoptions.h"
#include "firmware/isprun.h"
#include "firmware/toolrun.h"
#include "firmware/writercontrols.h"
#include "prefs/preferclass.h"
#include "services/filetypes.h"
#include "services/localize.h"
#include "services/messageservice.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QTimer>

// Carries its index so that one handler, OptionPM_Change, can serve both lists.
class IspWin::OptionPM : public QComboBox {
public:
    OptionPM(int index, QWidget* parent) : QComboBox(parent), mIndex(index) {}
    int index() const { return mIndex; }

private:
    int mIndex;
};

namespace {

using WriterControls::Make;
using WriterControls::MakeCaptioned;
using WriterControls::MakeLabel;

// The width of an option list's rows when it opens (the list itself is an arrow).
constexpr int kOptionListWidth = 520;
const QString kBaudDefault = QStringLiteral("57600");

// Becomes null by itself when the window is deleted, so instance() builds a new writer after a
// close instead of returning a dangling pointer.
QPointer<IspWin> sIspWin;

QString Tr(const char* text) { return QCoreApplication::translate("IspWin", text); }

} // namespace

IspWin* IspWin::instance()
{
    // A writer that is already open is returned as it is; only a new one is shown here.
    if (!sIspWin) {
        sIspWin = new IspWin();
        sIspWin->show();
    }
    return sIspWin;
}

void IspWin::Register()
{
    WindowDirectory::Register(WindowName::IspWin, [] { return static_cast<QWidget*>(instance()); });
}

IspWin::IspWin(QWidget* parent) : QWidget(parent)
{
    // Closing deletes the window rather than hiding it, which is what clears sIspWin.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("IchigoJam Firm Writer"));
    setFixedSize(kDesignSize);
    createControls();
    createConnections();
    // The lists are filled after the signals are connected, so the steps that add rows block the
    // signals of their list.
    PortPM_Open();
    OptionPM_Open(0);
    OptionPM_Open(1);
    FirmFilePM_Open();
    updateControls();
}

IspWin::~IspWin() = default;

// at() throws for anything but 0 and 1; a negative index turns into a huge unsigned one and throws
// too.
QComboBox* IspWin::OptionPMAt(int index) const { return mOptionPM.at(size_t(index)); }

void IspWin::createControls()
{
    auto* layout = new LockLayout(kDesignSize, this);
    const LockEdges leftTop = LockEdge::Left | LockEdge::Top;
    const LockEdges topRight = LockEdge::Top | LockEdge::Right;
    const LockEdges leftRight = LockEdge::Left | LockEdge::Right;

    mREF = Make<QPlainTextEdit>(this, layout, "rEF", QRect(0, 221, 500, 279),
                                LockEdge::Left | LockEdge::Top | LockEdge::Right | LockEdge::Bottom);
    mREF->setFont(QFont());
    mREF->setReadOnly(true);
    mIsp = new ToolRun(this);
    mPortPM = Make<QComboBox>(this, layout, "PortPM", QRect(90, 5, 296, 20), leftRight);
    mLabel1 = MakeLabel(this, layout, "Label1", QStringLiteral("Port: "), QRect(8, 5, 69, 20), Qt::AlignRight);
    mLabel2 = MakeLabel(this, layout, "Label2", QStringLiteral("Firm: "), QRect(8, 82, 69, 20), Qt::AlignRight);
    mSelectPB =
        MakeCaptioned<QPushButton>(this, layout, "SelectPB", Localize::kSelect(), QRect(406, 81, 80, 20), topRight);
    mStartPB =
        MakeCaptioned<QPushButton>(this, layout, "StartPB", Localize::kExecute(), QRect(376, 189, 110, 20), leftTop);
    mFirmEF = Make<QPlainTextEdit>(this, layout, "FirmEF", QRect(90, 80, 310, 48), leftTop | LockEdge::Right);
    mFirmEF->setReadOnly(true);
    mLabel4 = MakeLabel(this, layout, "Label4", QStringLiteral("Options: "), QRect(91, 29, 69, 20), Qt::AlignLeft);
    mBaudCB = Make<QComboBox>(this, layout, "BaudCB", QRect(305, 49, 81, 20), topRight);
    mBaudCB->setEditable(true);
    // Without this, the completer of an editable list fills in numbers while they are typed: "96"
    // would grow into "9600".
    mBaudCB->setCompleter(nullptr);
    // An empty combo box selects the first row added to it, so the default stands at the top as
    // well as in its numeric place.
    mBaudCB->addItems({kBaudDefault, QStringLiteral("9600"), QStringLiteral("14400"), QStringLiteral("19200"),
                       QStringLiteral("28800"), QStringLiteral("38400"), kBaudDefault, QStringLiteral("76800"),
                       QStringLiteral("115200"), QStringLiteral("230400"), QStringLiteral("460800"),
                       QStringLiteral("921600")});
    mOscCB = Make<QComboBox>(this, layout, "OscCB", QRect(393, 49, 90, 20), topRight);
    mOscCB->setEditable(true);
    mOscCB->setCompleter(nullptr);
    mOscCB->addItems({QStringLiteral("1200"), QStringLiteral("12000")});
    mBaudLV = MakeLabel(this, layout, "BaudLV", QStringLiteral("Baudrate: "), QRect(305, 29, 69, 20), Qt::AlignLeft);
    mOscLV = MakeLabel(this, layout, "OscLV", QStringLiteral("Oscillator in KHz: "), QRect(392, 29, 104, 20),
                       Qt::AlignLeft);
    for (int member : {0, 1}) {
        auto* list = new OptionPM(member, this);
        list->setObjectName(QStringLiteral("OptionPM"));
        list->view()->setMinimumWidth(kOptionListWidth);
        list->addItems(member == 0 ? IspOptions::Lpc21ispRows() : IspOptions::Stm32flashStartRows());
        // With no row current, picking any row changes the index. If row 0 were current, picking
        // it would raise no signal.
        list->setCurrentIndex(-1);
        layout->Place(list, member == 0 ? QRect(274, 49, 22, 20) : QRect(274, 28, 22, 20), topRight);
        mOptionPM[size_t(member)] = list;
        // Qt's default tab order follows creation order, so the controls made in this pass come
        // between the two option lists.
        if (member == 0) {
            mOptionEF = Make<QLineEdit>(this, layout, "OptionEF", QRect(90, 49, 184, 22), leftTop | LockEdge::Right);
            mExecEF = Make<QPlainTextEdit>(this, layout, "ExecEF", QRect(5, 134, 481, 48), leftTop | LockEdge::Right);
            mChangeTimer = new QTimer(this);
            mChangeTimer->setSingleShot(true);
            mChangeTimer->setInterval(kChangeDelayMs);
            mCPUTypePM = Make<QComboBox>(this, layout, "CPUTypePM", QRect(5, 51, 80, 20), leftTop);
            mCPUTypePM->addItems({QStringLiteral("LPC"), QStringLiteral("RISC-V")});
        }
    }
    mFirmFilePM = Make<QComboBox>(this, layout, "FirmFilePM", QRect(5, 82, 80, 20), leftTop);
    // Only the first row is added here; FirmFilePM_Open adds the others, starting from row 1.
    mFirmFilePM->addItem(IspSelection::ModeRows().first());
    mFirmFilePM->hide();
    mTextArea1 = new QTextEdit(this);
    mTextArea1->setObjectName(QStringLiteral("TextArea1"));
    mTextArea1->setPlainText(QStringLiteral("RTS - IchigoJam R ISPへ接続 - ONで通常起動、OFFで書き込みモード\r\n"
                                            "DTR - IchigoJam R RESETへ接続 - ONでリセット、OFFで通常起動"));
    // The rectangle spans y -83 to -45, above the window's top edge, so the text is out of sight.
    layout->Place(mTextArea1, QRect(8, -83, 480, 38), leftTop);
    mTestPB = MakeCaptioned<QPushButton>(this, layout, "TestPB", Localize::kPortTest(), QRect(398, 6, 80, 20), topRight);
    mTestPB->hide();
    mFileCntPM = Make<QComboBox>(this, layout, "FileCntPM", QRect(34, 106, 50, 20), leftTop);
    for (int count = 1; count <= IspSelection::kBlocks; ++count)
        mFileCntPM->addItem(QString::number(count));
    mFileCntPM->hide();
    // The label begins 39 pixels left of the window, but its right-aligned text ends at x = 30,
    // just before the count list at 34.
    mFileCntLv = MakeLabel(this, layout, "FileCntLv", Localize::kFileCntRW(), QRect(-39, 106, 69, 20), Qt::AlignRight);
    mFileCntLv->hide();
    mProgressBar = Make<QProgressBar>(this, layout, "ProgressBar", QRect(5, 191, 360, 16), leftTop);
    mProgressBar->setRange(0, 100);
    mProgressBar->setValue(0);
    // The feed needs both the area and the bar, so it can be made only now. The other methods use
    // mOutput without testing it.
    mOutput.emplace(mREF, mProgressBar);
    mProgressBar->setToolTip(Tr("The write's progress, as the tool reports it. A tool that prints nothing for "
                                "%1 s is stopped.").arg(ToolRun::kInactivityLimitMs / 1000));
}

void IspWin::createConnections()
{
    connect(mIsp, &ToolRun::output, this, &IspWin::Isp_DataAvailable);
    connect(mIsp, &ToolRun::finished, this,
            [this](ToolRun::Outcome outcome, const QString& report) {
                // Every outcome other than Succeeded counts as a failure; the report carries the
                // difference in words.
                Isp_Completed(outcome == ToolRun::Outcome::Succeeded, report);
            });
    connect(mPortPM, &QComboBox::currentIndexChanged, this, &IspWin::PortPM_Change);
    connect(mSelectPB, &QPushButton::clicked, this, &IspWin::SelectPB_Action);
    connect(mStartPB, &QPushButton::clicked, this, &IspWin::StartPB_Action);
    connect(mTestPB, &QPushButton::clicked, this, &IspWin::StartPB_Action);
    connect(mFirmEF, &QPlainTextEdit::textChanged, this, &IspWin::PortPM_Change);
    connect(mBaudCB, &QComboBox::currentTextChanged, this, &IspWin::PortPM_Change);
    connect(mOscCB, &QComboBox::currentTextChanged, this, &IspWin::PortPM_Change);
    // This also fires for text set by the program, so a picked option or a reset reaches the timer
    // through here.
    connect(mOptionEF, &QLineEdit::textChanged, this, &IspWin::PortPM_Change);
    // The command field does not arm the timer, so a line edited by hand is checked at once and
    // stays until another control causes a rebuild.
    connect(mExecEF, &QPlainTextEdit::textChanged, this, &IspWin::updateControls);
    for (OptionPM* list : mOptionPM)
        connect(list, &QComboBox::currentIndexChanged, this, [this, list] { OptionPM_Change(list->index()); });
    connect(mChangeTimer, &QTimer::timeout, this, &IspWin::ChangeTimer_Action);
    connect(mCPUTypePM, &QComboBox::currentIndexChanged, this, &IspWin::CPUTypePM_Change);
    connect(mFirmFilePM, &QComboBox::currentIndexChanged, this, &IspWin::FirmFilePM_Change);
    connect(mFileCntPM, &QComboBox::currentIndexChanged, this, &IspWin::FileCntPM_Change);
}

void IspWin::PortPM_Open()
{
    const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
    if (terminal) {
        const QSignalBlocker blocker(mPortPM);
        mPortPM->addItems(terminal->PortRows());
        mPortPM->setCurrentIndex(terminal->SelectedPortRow());
    }
    // Armed with or without a terminal, so the first command line is built shortly after the
    // window opens.
    armTimer();
}

void IspWin::OptionPM_Open(int member)
{
    OptionPM* list = mOptionPM[size_t(member)];
    // The first list matches the chip selected at the start, LPC.
    list->setVisible(member == 0);
    if (member == 1) {
        // The cast relies on createControls having installed a LockLayout. The second list, placed
        // at y = 28, moves onto the first one's spot, so a chip switch swaps them in place; if the
        // layout has no rectangle for the first, the second stays where it is.
        auto* layout = static_cast<LockLayout*>(this->layout());
        layout->activate();
        layout->MoveControl(list, layout->ControlRect(mOptionPM[0]).value_or(list->geometry()));
    }
}

void IspWin::FirmFilePM_Open()
{
    const QSignalBlocker blocker(mFirmFilePM);
    const QStringList rows = IspSelection::ModeRows();
    for (int row = 1; row < rows.size(); ++row) {
        mFirmFilePM->addItem(rows[row], IspSelection::ModeTag(row));
        if (IspSelection::ModeOf(row) == IspSelection::Mode::Separator) {
            // A combo box uses a QStandardItemModel unless given another, and a disabled item in
            // it cannot be picked.
            auto* model = qobject_cast<QStandardItemModel*>(mFirmFilePM->model());
            model->item(row)->setEnabled(false);
        }
    }
}

// Starting a running timer restarts it, so a burst of edits leads to one rebuild, 200 ms after the
// last.
void IspWin::armTimer() { mChangeTimer->start(); }

void IspWin::PortPM_Change() { armTimer(); }

void IspWin::CPUTypePM_Change()
{
    const bool lpc = mCPUTypePM->currentIndex() == 0;
    mOptionPM[0]->setVisible(lpc);
    mOptionPM[1]->setVisible(!lpc);
    // Switching the chip puts the file mode back to "Firm", so showSelection has to follow to
    // bring the lists and the file field in line.
    showReset(mChoices.setChip(lpc ? IspSelection::Chip::LPC : IspSelection::Chip::RiscV));
    // A baud rate the user chose is dropped at each chip switch.
    mBaudCB->setCurrentText(kBaudDefault);
    mFirmFilePM->setVisible(!lpc);
    if (lpc)
        mSelectPB->show();
    mCPUTypePM->setToolTip(lpc ? QStringLiteral("lpc21isp...") : QStringLiteral("stm32flash..."));
    showSelection();
    mOscLV->setVisible(lpc);
    mOscCB->setVisible(lpc);
    updateControls();
    armTimer();
}

void IspWin::OptionPM_Change(int member)
{
    OptionPM* list = mOptionPM[size_t(member)];
    // Setting the index back to -1 below raises this signal again; the test ends that second call.
    if (list->currentIndex() < 0)
        return;
    mOptionEF->setText(IspOptions::Pick(mOptionEF->text(), list->currentText(), member));
    // Leaves no row current, so the same option can be picked twice in a row.
    list->setCurrentIndex(-1);
}

void IspWin::ChangeTimer_Action() { CreateExecte(); }

void IspWin::FirmFilePM_Change()
{
    // While the list is hidden, as for LPC, its row does not reach mChoices. isHidden asks for the
    // list's own state, not whether the window is on screen.
    if (mFirmFilePM->isHidden()) {
        armTimer();
        return;
    }
    // A separator is not taken; showSelection then returns the list to the row the selection still
    // holds.
    showReset(mChoices.setModeRow(mFirmFilePM->currentIndex()));
    showSelection();
    updateControls();
    armTimer();
}

void IspWin::FileCntPM_Change()
{
    // This can move the start block too: 8 blocks from Read10 would end at block 17, past the
    // last, 14, so the start has to drop to 7 or lower. showSelection then updates both lists.
    mChoices.setCountRow(mFileCntPM->currentIndex());
    showSelection();
    updateControls();
    armTimer();
}

void IspWin::showReset(const IspChoices::Reset& reset)
{
    // An unset member means that the switch leaves that control alone.
    if (reset.options)
        mOptionEF->setText(*reset.options);
    if (reset.stm32flashRows) {
        // Adding rows to an empty list selects the first one, which OptionPM_Change would take for
        // a pick and write into the option field.
        const QSignalBlocker blocker(mOptionPM[1]);
        mOptionPM[1]->clear();
        mOptionPM[1]->addItems(*reset.stm32flashRows);
        mOptionPM[1]->setCurrentIndex(-1);
    }
}

void IspWin::showSelection()
{
    const IspSelection& selection = mChoices.selection();
    {
        // Unblocked, these index changes would call the two change handlers, which call this
        // method again.
        const QSignalBlocker modeBlocker(mFirmFilePM);
        const QSignalBlocker countBlocker(mFileCntPM);
        mFirmFilePM->setCurrentIndex(selection.modeRow());
        mFileCntPM->setCurrentIndex(selection.countRow());
    }
    const bool countShown = selection.countShown() && selection.chip() == IspSelection::Chip::RiscV;
    mFileCntPM->setVisible(countShown);
    mFileCntLv->setVisible(countShown);
    mFileCntPM->setEnabled(selection.countEnabled());
    const QString shown = QDir::toNativeSeparators(selection.file());
    // setPlainText signals a change even for equal text, and that would arm the timer for nothing.
    if (mFirmEF->toPlainText() != shown)
        mFirmEF->setPlainText(shown);
}

void IspWin::SelectPB_Action()
{
    const std::optional<FileDialogRequest> request = mChoices.dialog(*AppModule::gPref);
    if (!request)
        return;
    MessageService& messages = AppModule::Messages();
    const FileChoice choice = mChoices.dialogSaves() ? messages.saveFile(*request) : messages.openFile(*request);
    // The path is passed on untested, so a cancelled dialog reaches mChoices as well.
    const IspChoices::Verdict verdict = mChoices.choose(choice.path, mOptionEF->text());
    if (verdict.options)
        mOptionEF->setText(*verdict.options);
    showSelection();
    updateControls();
    // Shown last, when the controls already reflect the outcome; a refusal without a message stays
    // silent.
    if (!verdict.taken && !verdict.message.isEmpty())
        AppModule::Message(verdict.message, verdict.explanation);
}

// The first reason that applies is the one the user sees, so the order of the tests is the order
// of importance.
QString IspWin::executeRefusal() const
{
    if (mRunning)
        return Tr("A run is under way.");
    if (!mToolMissing.isEmpty())
        return mToolMissing;
    const IspRun::Plan plan = IspRun::Check(mExecEF->toPlainText());
    if (!plan.ok())
        return plan.refusal;
    return selection().fileProblem();
}

void IspWin::updateControls()
{
    const QString refusal = executeRefusal();
    mStartPB->setEnabled(refusal.isEmpty());
    mStartPB->setToolTip(refusal);
    mTestPB->setEnabled(refusal.isEmpty());
    mPortPM->setEnabled(!mRunning);
    mSelectPB->setEnabled(!mRunning);
}

void IspWin::CreateExecte()
{
    const IspCommandLine::Line line = mCommandLine.make(
        {mCPUTypePM->currentIndex() == 1, mOptionEF->text(), mPortPM->currentText(), mBaudCB->currentText(),
         mOscCB->currentText()},
        mChoices.selection(), *AppModule::gPref);
    // Has to be settled before updateControls runs, since executeRefusal reads it; any other
    // result clears it.
    mToolMissing = line.kind == IspCommandLine::Line::Kind::ToolMissing ? line.text : QString();
    switch (line.kind) {
    // The old command line stays in the field here; mToolMissing is what keeps Execute off.
    case IspCommandLine::Line::Kind::ToolMissing:
        AppModule::Beep();
        mOutput->note(line.text);
        if (line.offerPreferences)
            if (WindowLink<PreferenceWindow> preferences = WindowDirectory::Get<PreferenceWindow>())
                preferences->NeedSetting(PreferenceWindow::kUtilitiesPage);
        break;
    case IspCommandLine::Line::Kind::Refused:
        mExecEF->clear();
        mOutput->note(line.text);
        break;
    case IspCommandLine::Line::Kind::Built:
        // After a good line, an earlier complaint counts as new again and is shown if it comes
        // back.
        mOutput->forgetNote();
        mExecEF->setPlainText(line.text);
        break;
    }
    updateControls();
}

void IspWin::StartPB_Action()
{
    if (mRunning)
        return;
    // A change the command field does not show yet goes into it first, so
    // the run is the one the controls describe.
    if (mChangeTimer->isActive()) {
        // Left running, the timer would rebuild the command field once more after the run has
        // begun.
        mChangeTimer->stop();
        CreateExecte();
    }
    const QString refusal = executeRefusal();
    if (!refusal.isEmpty()) {
        if (refusal != mToolMissing) {  // the rebuild has said that
            AppModule::Beep();
            mOutput->note(refusal);
        }
        updateControls();
        return;
    }
    // executeRefusal returns only the reason, so the field is read again for its words; it has not
    // changed since that check passed.
    const IspRun::Plan plan = IspRun::Check(mExecEF->toPlainText());
    // Set before the port is released and the tool started, so another click meanwhile returns at
    // the top.
    mRunning = true;
    updateControls();
    const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
    // The terminal lets go first because a serial port held open by one program usually cannot be
    // opened by another.
    mLoan.lend(terminal ? terminal->ReleasePort() : QString());
    mOutput->begin(IspRun::Header(plan.words, mIsp->inactivityLimit()));
    Execute(plan.words);
}

void IspWin::Execute(const QStringList& words)
{
    // The first word is the program and the others its arguments, so words must not be empty.
    mIsp->start({{words.first(), words.mid(1)}});
}

void IspWin::Isp_DataAvailable(const QByteArray& bytes) { mOutput->feed(bytes); }

void IspWin::Isp_Completed(bool succeeded, const QString& report)
{
    mOutput->end(succeeded, report);
    const QString unreturned = mLoan.giveBack([](const QString& port) {
        // Looked up again because the terminal may have closed during the run; without one, the
        // port counts as not taken back.
        const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
        return terminal && terminal->TakePortBack(port);
    });
    if (!unreturned.isEmpty())
        mOutput->appendLine(unreturned);
    IspRun::RememberFirmFolder(succeeded, mChoices.selection(), *AppModule::gPref);
    // Cleared only after the port has been offered back, so no new run can borrow it halfway.
    mRunning = false;
    updateControls();
}

void IspWin::closeEvent(QCloseEvent* event)
{
    // The tool is stopped first, since accepting the close deletes this window and mIsp with it.
    mIsp->stop();
    QWidget::closeEvent(event);
}

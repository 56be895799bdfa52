// The editor's controls, in the order of its layout, and the opening that
// adapts them to the board type.

#include "editor/editwin.h"

#include "controls/ijlistef.h"
#include "controls/imsplitter.h"
#include "controls/locklayout.h"
#include "controls/txbbb.h"
#include "editor/editorkeys.h"
#include "editor/programsaving.h"
#include "menus/windowmenubar.h"
#include "panels/comfunkcc.h"
#include "panels/comlattefunkcc.h"
#include "panels/navicc.h"
#include "prefs/preferclass.h"
#include "services/appmodule.h"
#include "services/imageset.h"
#include "services/localize.h"
#include "syntax/syntaxhighlighter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Each control is placed with a design rectangle and the client-area edges it is tied to. The text
// areas are tied to four edges, the upper rows to left and top, and the row under the text to the
// bottom.
constexpr LockEdges kLT = LockEdge::Left | LockEdge::Top;
constexpr LockEdges kLB = LockEdge::Left | LockEdge::Bottom;
constexpr LockEdges kRB = LockEdge::Right | LockEdge::Bottom;
constexpr LockEdges kLRB = LockEdge::Left | LockEdge::Right | LockEdge::Bottom;
constexpr LockEdges kAll = LockEdge::Left | LockEdge::Top | LockEdge::Right | LockEdge::Bottom;
constexpr LockEdges kTR = LockEdge::Top | LockEdge::Right;

// The save-type popup is a few pixels wider than the top row's 80, so that
// its closed field shows "ASCII (CRLF)" whole; the memory-stack popup beside
// it moves along, and the save-online box, which has room to spare, gives
// up those pixels.
constexpr QRect kSaveTypePURect(70, 6, 85, 20);
// The top row is packed, so a change of one width moves its neighbours: the save-type popup ends
// at 70 + 85 = 155, this one runs from 157 to 202, and the online box from there to 277, where the
// import button begins.
constexpr QRect kStackPMRect(157, 6, 45, 20);
constexpr QRect kOnlineCBRect(202, 6, 75, 20);

// Set on the client area before its controls are made, so they inherit it unless they set a size
// of their own, as some popups do with the smaller one below.
constexpr int kSystemPixels = 11;
constexpr int kPopupPixels = 10;
// A row counted from 0, so it depends on the order in which createControls adds the speeds.
constexpr int kSSpeedStartRow = 3;       // "200"
// Pixels the IchigonQuest import button grows to hold its picture and
// "Recieve": into the place of the program-number popup, which IchigonQuest
// editors hide.
constexpr int kImportQuestWider = 44;
constexpr int kLatteSlots = 64;          // "0" to "63"
// Both ends are included: 227 - 100 + 1 = 128 rows, which Open adds after the rows 0 to 14.
constexpr int kFirstEepromSlot = 100;
constexpr int kLastEepromSlot = 227;
constexpr int kLastBoardSlotRow = 14;
const char* const kFirstQuestRecord = "FF00000000000000";

// A control that is never seen: hidden and out of the keyboard's way.
void Park(QWidget* control)
{
    control->hide();
    // Hiding leaves the control in place for code that reads or sets it through its accessor; the
    // focus policy keeps it out of the tab order even if something shows it.
    control->setFocusPolicy(Qt::NoFocus);
}

QIcon Picture(const QImage& image)
{
    return QIcon(QPixmap::fromImage(image));
}

void SetPixelSize(QWidget* control, int size)
{
    // Works on a copy of the control's present font, so the family and weight it has already stay
    // as they are.
    QFont font = control->font();
    font.setPixelSize(size);
    control->setFont(font);
}

void SetBold(QWidget* control)
{
    QFont font = control->font();
    font.setBold(true);
    control->setFont(font);
}

// Text stands beside the icon, so a button given no icon shows its caption alone. With toggle the
// button keeps a checked state, as the wrap, background and colouring switches need.
TxBBB* ToolButton(QWidget* parent, const QString& caption, bool toggle = false)
{
    auto* button = new TxBBB(parent);
    button->setText(caption);
    button->setCheckable(toggle);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

QStringList Numbers(int first, int last)
{
    // Both ends are included, so Numbers(0, 14) gives fifteen rows; a first above last gives an
    // empty list.
    QStringList rows;
    for (int number = first; number <= last; ++number)
        rows << QString::number(number);
    return rows;
}

} // namespace

// Runs first of the constructor's steps, since the later ones use mClient, mLayout and the
// controls made here. No signal is connected yet, so the starting values set here and in
// createSidePanel run none of the window's handlers.
void EditWin::createControls()
{
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    mClient = new QWidget(this);
    // The minimum is set on the client area and not on the window, so the height of a menu bar
    // comes on top of it.
    mClient->setMinimumSize(kMinimumSize);
    SetPixelSize(mClient, kSystemPixels);
    frame->addWidget(mClient);
    WindowMenuBar::InstallOn(this);
    // The rectangles passed to Place are in the coordinates of this 580 by 560 design, including
    // the negative ones that put a control above the visible area until it is moved.
    mLayout = new LockLayout(kDesignSize, mClient);
    const auto place = [this](QWidget* control, const char* name, const QRect& rect, LockEdges locks) {
        control->setObjectName(QString::fromLatin1(name));
        mLayout->Place(control, rect, locks);
    };

    // Index 0 is the wrapping area and index 1 the one that does not wrap; the highlighters use
    // the same index. Each highlighter is attached to the document its area has now, so giving an
    // area another document would leave it without colouring.
    for (int index = 0; index < 2; ++index) {
        auto* area = new IjListEF(mClient);
        area->setLineWrapMode(index == 0 ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        area->setTabChangesFocus(false);
        area->setFrameShape(QFrame::StyledPanel);
        mListEFw[size_t(index)] = area;
        mHighlighters[size_t(index)] = new SyntaxHighlighter(area->document());
        mHighlighters[size_t(index)]->setBoardType(mTargetOS);
        mHighlighters[size_t(index)]->setColouring(false);
    }
    place(mListEFw[0], "ListEFw0", QRect(0, 175, 580, 361), kAll);

    mSendProgBar = new QProgressBar(mClient);
    // Qt draws a bar with the range 0 to 0 as busy, without a percentage, which suits a send whose
    // size is not yet known.
    mSendProgBar->setRange(0, 0);
    mSendProgBar->setTextVisible(false);
    mSendProgBar->hide();
    place(mSendProgBar, "SendProgBar", QRect(256, 539, 270, 20), kLRB);
    mSendProgST = new QLabel(QStringLiteral("0%"), mClient);
    place(mSendProgST, "SendProgST", QRect(537, 540, 59, 20), kRB);
    mSSpeedPU = new QComboBox(mClient);
    mSSpeedPU->addItems({QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200"),
                         QStringLiteral("250"), QStringLiteral("300"), QStringLiteral("400"), QStringLiteral("500")});
    // The popup is parked, so the user cannot change this row: it stands until code sets another.
    mSSpeedPU->setCurrentIndex(kSSpeedStartRow);
    Park(mSSpeedPU);
    place(mSSpeedPU, "SSpeedPU", QRect(-43, -124, 21, 20), kLT);
    mCheckDataTimer = new QTimer(this);
    // Starting a running single-shot timer again postpones it, so a run of starts gives one
    // timeout. Starts at 0, 400 and 800 ms with the 1000 ms interval fire once, at 1800 ms.
    mCheckDataTimer->setSingleShot(true);
    mCheckDataTimer->setInterval(kCheckDataMs);

    mSaveBB = ToolButton(mClient, Localize::kSaveSS());
    mSaveBB->setIcon(Picture(ImageSet::disc()));
    SetBold(mSaveBB);
    place(mSaveBB, "SaveBB", QRect(3, 4, 65, 24), kLT);
    mAcquirePU = new QComboBox(mClient);
    mAcquirePU->addItems(Numbers(0, kLastBoardSlotRow));
    mAcquirePU->setToolTip(QStringLiteral("Select list number for acquisition..."));
    SetPixelSize(mAcquirePU, kPopupPixels);
    place(mAcquirePU, "AcquirePU", QRect(304, 6, 52, 20), kLT);
    // No caption, because 24 pixels hold just the picture; the tool tip names the action.
    // OpenQuest adds a caption and widens the button.
    mImportBB = ToolButton(mClient, QString());
    mImportBB->setIcon(Picture(ImageSet::upload()));
    mImportBB->setToolTip(Localize::kImportSS());
    place(mImportBB, "ImportBB", QRect(277, 4, 24, 24), kLT);
    // Captions and rectangles follow the index that SendBB_Action receives: 0 sends the whole
    // program, 1 the selection.
    const std::array<QString, 2> sendCaptions = {Localize::kSendAllS(), Localize::kSendSelS()};
    const std::array<QRect, 2> sendRects = {QRect(410, 4, 80, 24), QRect(492, 4, 85, 24)};
    for (size_t index = 0; index < 2; ++index) {
        mSendBB[index] = ToolButton(mClient, sendCaptions[index]);
        mSendBB[index]->setIcon(Picture(ImageSet::download()));
        mSendBB[index]->setToolTip(sendCaptions[index]);
        SetBold(mSendBB[index]);
        place(mSendBB[index], index == 0 ? "SendBB0" : "SendBB1", sendRects[index], kLT);
    }
    mSaveTypePU = new QComboBox(mClient);
    // Adding the first row moves the current index from -1 to 0 and emits currentIndexChanged,
    // which does not reach SaveTypePU_Change because the connection is made later.
    mSaveTypePU->addItems(ProgramSaving::SaveTypeRows(0));
    SetPixelSize(mSaveTypePU, kPopupPixels);
    place(mSaveTypePU, "SaveTypePU", kSaveTypePURect, kLT);

    // A QLabel has no clicked signal, so createConnections installs the window's event filter on
    // it; the underline and the hand cursor show that it can be pressed.
    mFreeLV = new QLabel(QStringLiteral("Free: 1024bytes"), mClient);
    QFont underlined = mFreeLV->font();
    underlined.setUnderline(true);
    mFreeLV->setFont(underlined);
    mFreeLV->setCursor(Qt::PointingHandCursor);
    place(mFreeLV, "FreeLV", QRect(10, 540, 92, 20), kLB);
    mPrintEF = new QTextEdit(mClient);
    Park(mPrintEF);
    place(mPrintEF, "PrintEF", QRect(0, -139, 470, 48), kLT);
    mBwBB = ToolButton(mClient, QStringLiteral("B/W"), true);
    mBwBB->setToolTip(QStringLiteral("Black / White background color"));
    place(mBwBB, "BwBB", QRect(153, 541, 40, 18), kLB);
    mWrapBB = ToolButton(mClient, Localize::kWrap(), true);
    // Has to agree with the area shown at the start: area 0 wraps and is visible, area 1 is hidden
    // below, and Open points ListEF at area 0.
    mWrapBB->setChecked(true);
    mWrapBB->setToolTip(QStringLiteral("Wrap line..."));
    place(mWrapBB, "WrapBB", QRect(106, 541, 45, 18), kLB);
    mListEFw[1]->hide();
    // A provisional place above the client area; Open moves this area onto the rectangle of area 0
    // once the board type has settled it.
    place(mListEFw[1], "ListEFw1", QRect(0, -79, 580, 52), kAll);
    // The panel is given no board type here: it depends on the constructor having put this
    // window's type in AppModule::gTargetOS beforehand.
    mNavi = new NaviCC(mClient);
    place(mNavi, "Navi", QRect(0, 32, 470, 114), kLT);
    mSyntaxBB = ToolButton(mClient, QStringLiteral("C"), true);
    mSyntaxBB->setToolTip(QStringLiteral("Syntax color..."));
    place(mSyntaxBB, "SyntaxBB", QRect(193, 541, 22, 18), kLB);
    mSyntaxTimer = new QTimer(this);
    mSyntaxTimer->setSingleShot(true);
    mSyntaxTimer->setInterval(kSyntaxMs);
    // Stops a transfer under way; shown with the progress bar.
    mStopSendBB = ToolButton(mClient, QCoreApplication::translate("EditWin", "Stop"));
    mStopSendBB->hide();
    place(mStopSendBB, "StopSendBB", QRect(221, 539, 34, 20), kLB);

    mDelnumBB = ToolButton(mClient, QStringLiteral("DENUM"));
    mDelnumBB->setToolTip(Localize::kDenumHT());
    place(mDelnumBB, "DelnumBB", QRect(1, 149, 60, 22), kLT);
    mRenumBB = ToolButton(mClient, QStringLiteral("RENUM"));
    mRenumBB->setToolTip(Localize::kRenumHT());
    place(mRenumBB, "RenumBB", QRect(62, 149, 60, 22), kLT);
    mUseLabelPM = new QComboBox(mClient);
    // The row order counts: Open chooses row 1, "@", when the preference is 1 and row 0 otherwise.
    mUseLabelPM->addItems({QStringLiteral("#"), QStringLiteral("@")});
    mUseLabelPM->setToolTip(Localize::kNumOrLabelHT());
    place(mUseLabelPM, "UseLabelPM", QRect(125, 149, 40, 20), kLT);
    // Takes the member pointer by reference, so that one call makes the label and stores it. Label
    // and field pairs repeat every 60 pixels: labels at 168, 228 and 288, fields at 195, 255 and
    // 315.
    const auto label = [&](QLabel*& control, const char* name, const char* text, const QString& tip, int left) {
        control = new QLabel(QString::fromLatin1(text), mClient);
        control->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        control->setToolTip(tip);
        place(control, name, QRect(left, 149, 25, 20), kLT);
    };
    const auto field = [&](QLineEdit*& control, const char* name, const char* text, const QString& tip, int left) {
        control = new QLineEdit(QString::fromLatin1(text), mClient);
        control->setToolTip(tip);
        place(control, name, QRect(left, 149, 35, 22), kLT);
    };
    label(mLabel1, "Label1", "stp:", Localize::kRenumStepHT(), 168);
    // The starting values 10, 10 and 1 suit BASIC line numbers; OpenQuest replaces step and start
    // by 1.
    field(mRenumStepEF, "RenumStepEF", "10", QStringLiteral("Line number Step"), 195);
    label(mLabel2, "Label2", "rps:", Localize::kReplaceStartNumHP(), 228);
    field(mRenumStartEF, "RenumStartEF", "10", Localize::kReplaceStartNumHP(), 255);
    label(mLabel3, "Label3", "tgl:", Localize::kTargetStartNumHP(), 288);
    field(mRenumAfterEF, "RenumAfterEF", "1", Localize::kTargetStartNumHP(), 315);
    mRenumDelLabelCB = new QCheckBox(Localize::kDelLabel(), mClient);
    mRenumDelLabelCB->setChecked(true);
    place(mRenumDelLabelCB, "RenumDelLabelCB", QRect(354, 150, 76, 20), kLT);
}

// Needs mClient and mLayout from createControls. It makes the remaining controls for every board
// type, so the accessors have a control to return; the board's opening then hides or moves what
// does not fit it.
void EditWin::createSidePanel()
{
    const auto place = [this](QWidget* control, const char* name, const QRect& rect, LockEdges locks) {
        control->setObjectName(QString::fromLatin1(name));
        mLayout->Place(control, rect, locks);
    };
    mVlb = new QListWidget(mClient);
    mVlb->setSelectionMode(QAbstractItemView::SingleSelection);
    place(mVlb, "vlb", QRect(472, 32, 105, 96), kLT);
    mFindVarPB = new QPushButton(Localize::kFindNext(), mClient);
    // The variable list is still empty, so there is nothing to find or replace; the replacement
    // controls below start disabled as well.
    mFindVarPB->setEnabled(false);
    mFindVarPB->setAutoDefault(false);
    place(mFindVarPB, "FindVarPB", QRect(472, 152, 105, 20), kLT);
    mClb = new QTreeWidget(mClient);
    mClb->setColumnCount(3);
    mClb->setHeaderLabels({QStringLiteral("Type"), QStringLiteral("Num"), QStringLiteral("Data")});
    mClb->setRootIsDecorated(false);
    mClb->setUniformRowHeights(true);
    mClb->header()->resizeSection(0, 80);
    mClb->header()->resizeSection(1, 80);
    mClb->header()->setStretchLastSection(true);
    // Made out of sight above the client area; imSplitter1_Open puts it under the splitter bar.
    place(mClb, "clb", QRect(0, -346, 580, 200), kLRB);
    mImSplitter1 = new imSplitter(mClient);
    // A reference, so the assignments below change the splitter's own settings and not a copy.
    SplitterSettings& settings = mImSplitter1->Settings();
    settings.MinBeforeArea = 30;
    settings.MinAfterArea = 20;
    settings.DockBefore = true;
    settings.DockBeforeSize = 40;
    settings.DockAfter = true;
    settings.DockAfterSize = 40;
    settings.DoubleClickAction = 0;
    mImSplitter1->HasBackColor = false;
    mImSplitter1->SetBackColor(Qt::black);
    mImSplitter1->setFocusPolicy(Qt::NoFocus);
    place(mImSplitter1, "imSplitter1", QRect(0, 535, 580, 5), kLRB);
    mSyntaxAnalizeTimer = new QTimer(this);
    mSyntaxAnalizeTimer->setSingleShot(true);
    mSyntaxAnalizeTimer->setInterval(kSyntaxAnalizeMs);
    mVarArrayLV = new QLabel(Localize::kVariableAndArray(), mClient);
    QFont heading = mVarArrayLV->font();
    heading.setBold(true);
    heading.setUnderline(true);
    mVarArrayLV->setFont(heading);
    Park(mVarArrayLV);
    place(mVarArrayLV, "VarArrayLV", QRect(498, -124, 98, 20), kLT);
    mReplaceCharPM = new QComboBox(mClient);
    mReplaceCharPM->setToolTip(Localize::kNumOrLabelHT());
    mReplaceCharPM->setEnabled(false);
    place(mReplaceCharPM, "ReplaceCharPM", QRect(472, 130, 38, 20), kLT);
    mReplaceTypePM = new QComboBox(mClient);
    // The popup is 22 pixels wide, too narrow to show these rows when closed. The button to its
    // left carries the short caption, which starts as "Rpl." to match row 0.
    mReplaceTypePM->addItems({QStringLiteral("Rpl. (Replace)"), QStringLiteral("R&F (Replace & Find)"),
                              QStringLiteral("R.All (Replace All)")});
    mReplaceTypePM->setToolTip(Localize::kNumOrLabelHT());
    mReplaceTypePM->setEnabled(false);
    place(mReplaceTypePM, "ReplaceTypePM", QRect(554, 130, 22, 20), kLT);
    mReplaceCharPB = new QPushButton(QStringLiteral("Rpl."), mClient);
    mReplaceCharPB->setEnabled(false);
    mReplaceCharPB->setAutoDefault(false);
    place(mReplaceCharPB, "ReplaceCharPB", QRect(510, 130, 44, 20), kLT);
    mOnlineCB = new QCheckBox(Localize::kOnline(), mClient);
    mOnlineCB->setToolTip(Localize::kOnline());
    place(mOnlineCB, "OnlineCB", kOnlineCBRect, kLT);
    mQPrgEF = new QPlainTextEdit(mClient);
    // Both IchigonQuest panes stay hidden for the other boards; OpenQuest lays them over the
    // editing area.
    mQPrgEF->hide();
    place(mQPrgEF, "QPrgEF", QRect(0, -403, 580, 45), kAll);
    mQHexEF = new QPlainTextEdit(QString::fromLatin1(kFirstQuestRecord), mClient);
    mQHexEF->setReadOnly(true);
    mQHexEF->hide();
    place(mQHexEF, "QHexEF", QRect(0, -460, 580, 45), kAll);
    mStackPM = new QComboBox(mClient);
    // Row 0 is the program's first slot. Open adds a separator and two commands, and a separator
    // counts as a row: Append then stands in row 2 and Insert in row 3.
    mStackPM->addItem(QStringLiteral("0"));
    mStackPM->hide();
    place(mStackPM, "StackPM", kStackPMRect, kLT);
    mStackBB = ToolButton(mClient, QStringLiteral("0"));
    Park(mStackBB);
    place(mStackBB, "StackBB", QRect(221, 541, 28, 18), kLB);
    mIJwBB = new QToolButton(mClient);
    mIJwBB->setText(QStringLiteral("RAVar"));
    mIJwBB->setToolTip(QStringLiteral("Sent to IchigoJam Web"));
    mIJwBB->setPopupMode(QToolButton::InstantPopup);
    // QToolButton::setMenu does not take ownership, so the button is made the menu's parent, which
    // deletes the menu along with it.
    mIJwBB->setMenu(new QMenu(mIJwBB));
    SetBold(mIJwBB);
    place(mIJwBB, "IJwBB", QRect(358, 4, 50, 24), kLT);

    // Adds the menu bar's height so that the client area gets its full design size: a bar 22
    // pixels high gives a window of 580 by 582. Without a menu bar in the layout nothing is added.
    resize(kDesignSize.width(), kDesignSize.height() + (layout()->menuBar() ? layout()->menuBar()->sizeHint().height() : 0));
}

// Runs between making the controls and Open, so the changes Open makes do reach the handlers. Open
// clears the text areas before it sets ListEF, so a handler called from there must cope with
// ListEF being null.
void EditWin::createConnections()
{
    // Each lambda holds its own area, so a handler learns which area sent the signal, which need
    // not be the one in view.
    for (IjListEF* area : mListEFw) {
        connect(area, &IjListEF::SelPos, this, [this, area](int x, int y) { ListEFw_SelPos(area, x, y); });
        connect(area, &QPlainTextEdit::textChanged, this, [this, area] { ListEFw_TextChange(area); });
        connect(area, &IjListEF::RefreshSyntaxColor, this, [this, area] { ListEFw_RefreshSyntaxColor(area); });
        connect(area, &IjListEF::Paste, this, [this, area](const QString& text) { ListEFw_Paste(area, text); });
        connect(area, &IjListEF::CopyAsMicroBitJS, this, [this, area] { ListEFw_CopyAsMicroBitJS(area); });
        area->installEventFilter(this);
    }
    connect(mCheckDataTimer, &QTimer::timeout, this, &EditWin::CheckDataTimer_Action);
    connect(mSaveBB, &QToolButton::clicked, this, &EditWin::SaveBB_Action);
    connect(mImportBB, &QToolButton::clicked, this, &EditWin::ImportBB_Action);
    for (int index = 0; index < 2; ++index)
        connect(mSendBB[size_t(index)], &QToolButton::clicked, this, [this, index] { SendBB_Action(index); });
    connect(mStopSendBB, &QToolButton::clicked, this, &EditWin::StopSendBB_Action);
    connect(mSaveTypePU, &QComboBox::currentIndexChanged, this, &EditWin::SaveTypePU_Change);
    // Unlike clicked, toggled also comes when code calls setChecked, as OnlineAccessChanged does,
    // and OnlineCB_Action then stores the flag again. This ends after one round because toggled is
    // emitted just when the state really changes.
    connect(mOnlineCB, &QCheckBox::toggled, this, &EditWin::OnlineCB_Action);
    mFreeLV->installEventFilter(this);
    // A click by the user triggers this, setChecked does not. That is why Make, after checking the
    // background or colouring switch, calls SetEditorBackColor or ChangeSyntaxColor itself.
    connect(mBwBB, &QToolButton::clicked, this, &EditWin::BwBB_Action);
    connect(mWrapBB, &QToolButton::clicked, this, &EditWin::WrapBB_Action);
    connect(mSyntaxBB, &QToolButton::clicked, this, &EditWin::SyntaxBB_Action);
    connect(mSyntaxTimer, &QTimer::timeout, this, &EditWin::SyntaxTimer_Action);
    connect(mDelnumBB, &QToolButton::clicked, this, &EditWin::DelnumBB_Action);
    connect(mRenumBB, &QToolButton::clicked, this, &EditWin::RenumBB_Action);
    connect(mUseLabelPM, &QComboBox::currentIndexChanged, this, &EditWin::UseLabelPM_Change);
    connect(mVlb, &QListWidget::currentRowChanged, this, &EditWin::vlb_Change);
    connect(mFindVarPB, &QPushButton::clicked, this, &EditWin::FindVarPB_Action);
    connect(mClb, &QTreeWidget::currentItemChanged, this, &EditWin::clb_Change);
    connect(mImSplitter1, &imSplitter::Open, this, &EditWin::imSplitter1_Open);
    connect(mSyntaxAnalizeTimer, &QTimer::timeout, this, &EditWin::SyntaxAnalizeTimer_Action);
    connect(mReplaceTypePM, &QComboBox::currentIndexChanged, this, &EditWin::ReplaceTypePM_Change);
    connect(mReplaceCharPB, &QPushButton::clicked, this, &EditWin::ReplaceCharPB_Action);
    // currentIndexChanged also reports changes made by code, so filling or resetting this popup
    // can run StackPM_Change, as setting the save type in Make runs SaveTypePU_Change.
    connect(mStackPM, &QComboBox::currentIndexChanged, this, &EditWin::StackPM_Change);
    // The hidden area takes its turn where it is shown: after the wrap switch.
    setTabOrder(mWrapBB, mListEFw[1]);
    setTabOrder(mListEFw[1], mNavi);
}

// The controls' own openings, then the window's: the areas take the board's
// font, the navigation panel types into the area in view, and the board
// type shows, hides and re-captions what it needs.
void EditWin::Open()
{
    for (IjListEF* area : mListEFw) {
        area->setPlainText(QString());
        ApplyPlainAttributes(area);
        area->SetLineSpacing(kLineSpacing);
        // The areas get the send-selection button except for IchigonQuest, where OpenQuest gives
        // that button another caption and enables it without regard to a selection.
        if (mTargetOS != 3)
            area->mSendSel = mSendBB[1];
    }
    // Nothing is selected yet. This has to come before OpenQuest, which enables the button again.
    mSendBB[1]->setEnabled(false);
    mSendProgST->setText(QString());
    // From here on a row is not its number: row 14 reads 14, but row 15 reads 100 and row 142
    // reads 227. Code that needs the number has to take it from the row's text or convert it.
    mAcquirePU->addItems(Numbers(kFirstEepromSlot, kLastEepromSlot));
    SaveTypePU_Open();
    IJwBB_Open();
    mStackPM->insertSeparator(mStackPM->count());
    mStackPM->addItems({Localize::KAppend(), Localize::kInsertFwd()});
    mStackPM->setCurrentIndex(0);
    const qint64 jumpStyle = AppModule::gPref->mUseNumOrLabel;
    // A preference other than 1, whatever its value, gives "#".
    mUseLabelPM->setCurrentIndex(jumpStyle == 1 ? 1 : 0);
    // Called directly because choosing row 0, which is already current, emits no signal. When "@"
    // is chosen, the handler has run once through the signal and runs again here.
    UseLabelPM_Change();
    mReplaceCharPM->clear();
    // Rows follow the alphabet from 0, so "C" is row 2.
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        mReplaceCharPM->addItem(QString(QChar(letter)));
    mReplaceCharPM->setCurrentIndex(0);
    // Single-shot, so this brings one analysis a second after opening, without waiting for the
    // first change of the text.
    mSyntaxAnalizeTimer->start();

    // ProgramText and the rest of the window work on this pointer, so it is set before the
    // navigation panel and the board's own opening use it.
    ListEF = mListEFw[0];
    mNavi->InitNavi(ListEF, nullptr);
    // The panels' RENUM renumbers this program instead of the board's.
    mNavi->CmdFnCC()->SetEF(ListEF);
    mNavi->CmdLtFnCC()->SetEF(ListEF);
    // mKeys remains the owner. When the window is destroyed its members go before its child
    // widgets, so the panel must not use the keys in its destructor.
    mNavi->BindKeys(mKeys.get());
    mNavi->ChrPP()->setCurrentIndex(0);
    // Colouring is the preferences' choice for new editors no more: every
    // editor starts plain, and its switch stays off.
    AppModule::gPref->mEditorSyntaxColor = 0;
    // This stops the user's clicks but not code: Make can still check the switch. ReplaceProgram
    // colours when the shared preference is 1, so the zero set above holds for editors already
    // open too.
    mSyntaxBB->setEnabled(false);
    if (mTargetOS == 2)
        OpenLatte();
    else if (mTargetOS == 3)
        OpenQuest();
    // Comes last because OpenLatte may have enlarged area 0; copied earlier, the rectangle would
    // make the text area jump when wrapping is switched.
    mLayout->MoveControl(mListEFw[1], *mLayout->ControlRect(mListEFw[0]));
}

void EditWin::OpenLatte()
{
    // The controls have different classes, so the list needs its type spelled out. They are hidden
    // and not deleted, which keeps their pointers and their places in the layout valid.
    for (QWidget* control : std::initializer_list<QWidget*>{
             mIJwBB, mDelnumBB, mRenumBB, mUseLabelPM, mLabel1, mLabel2, mLabel3, mRenumStepEF, mRenumStartEF,
             mRenumAfterEF, mRenumDelLabelCB, mSendBB[1], mVarArrayLV, mVlb, mReplaceCharPB, mReplaceCharPM,
             mReplaceTypePM, mFindVarPB})
        control->hide();
    // "." is the program in the board's memory.
    mAcquirePU->clear();
    // This row shifts the numbers by one: slot 0 is row 1 and slot 63 is row 64.
    mAcquirePU->addItem(QStringLiteral("."));
    mAcquirePU->addItems(Numbers(0, kLatteSlots - 1));
    mAcquirePU->setCurrentIndex(0);
    // The wrapping area takes over the renumber bar's row.
    const QRect area = *mLayout->ControlRect(mListEFw[0]);
    // A hidden control keeps its rectangle, so the row can still be read from the DENUM button.
    // QRect::bottom is the last row inside, hence the + 1: with the design figures the area starts
    // at 149 and is 535 + 1 - 149 = 387 high instead of 361.
    const int top = mLayout->ControlRect(mDelnumBB)->top();
    mLayout->MoveControl(mListEFw[0], QRect(area.left(), top, area.width(), area.bottom() + 1 - top));
}

// The IchigonQuest panes lie over the editing area; the editor opens on the
// readable listing.
void EditWin::OpenQuest()
{
    // These have no use in an IchigonQuest editor, and hiding the program-number popup also frees
    // the room into which the import button grows.
    for (QWidget* control : std::initializer_list<QWidget*>{mIJwBB, mAcquirePU, mSendBB[0], mOnlineCB})
        control->hide();
    mRenumStepEF->setText(QStringLiteral("1"));
    mRenumStartEF->setText(QStringLiteral("1"));
    mSendBB[1]->setEnabled(true);
    mSendBB[1]->setText(Localize::kOkuru());
    mImportBB->setText(Localize::kUketoru());
    const QRect import = *mLayout->ControlRect(mImportBB);
    // Just the right edge moves: the width becomes 24 + 44 = 68, so the button runs from 277 to
    // 345.
    mLayout->MoveControl(mImportBB, import.adjusted(0, 0, kImportQuestWider, 0));
    const QRect area = *mLayout->ControlRect(mListEFw[0]);
    mLayout->MoveControl(mQPrgEF, area);
    mLayout->MoveControl(mQHexEF, area);
    for (QPlainTextEdit* pane : {mQHexEF, mQPrgEF}) {
        QFont font(QStringLiteral("IchigonQuest-per-Kesmit"));
        // A size of zero or less is not a usable font size, so the font then keeps its default.
        if (const double size = EditorFontSize(); size > 0)
            font.setPointSizeF(size);
        pane->setFont(font);
    }
    // Called once both panes have their place and font.
    OpenQuestPanes();
    // Replaces the default of 1024: SendToQuest uploads 512 bytes, which is all the program may
    // fill.
    mMaxMem = 512;
}

void EditWin::imSplitter1_Open()
{
    // Both text areas go on the same side of the bar, the hidden one too, so that they stay the
    // same size when the bar moves; the token list goes on the other side.
    mImSplitter1->AddControl(mListEFw[0], true);
    mImSplitter1->AddControl(mListEFw[1], true);
    const QRect bar = mImSplitter1->geometry();
    const QRect list = *mLayout->ControlRect(mClb);
    // The list keeps its left edge and width but gets no height, so it starts closed directly
    // under the bar. It is moved before it is handed to the splitter, which thus meets it in its
    // final place.
    mLayout->MoveControl(mClb, QRect(list.left(), bar.top() + bar.height(), list.width(), 0));
    mImSplitter1->AddControl(mClb, false);
}

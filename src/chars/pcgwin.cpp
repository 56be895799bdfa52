/*
 * Builds and runs the window around one shared value, mTargetCell, which names the grid that
 * single-cell actions work on. Focus and clicks move it through ChangeTarget. Edits, clears,
 * copied glyphs and notation changes all end in SetPixelData, which reads the grids again and
 * refreshes both text fields and the preview. The grids hold the only copy of the drawings; the
 * texts and the preview are derived from them. Positions belong to mLayout and sizes to the grids,
 * so code that moves or resizes cells has to keep the two in step.
 */
#include "chars/pcgwin.h"

#include "app/windowdirectory.h"
#include "boardtext/charmodule.h"
#include "boardtext/ijpktables.h"
#include "boardtext/boardrowlist.h"
#include "chars/gridlock.h"
#include "chars/pcgrules.h"
#include "controls/canvas.h"
#include "controls/locklayout.h"
#include "menus/contextmenuitems.h"
#include "menus/mainmenumodel.h"
#include "menus/windowmenubar.h"
#include "prefs/preferclass.h"

#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr QSize kMinimumSize(300, 80);
constexpr QSize kMaximumSize(32000, 32000);
constexpr int kTextPixels = 11;
constexpr int kTimer1PeriodMs = 1000;
// Both character sizes have eight rows; only the column count changes.
constexpr int kGridRows = 8;
constexpr int kEightColumns = 8;
constexpr int kFiveColumns = 5;
// Row numbers of mPopupMenu2, which must follow the order in which its items are added.
constexpr int kFiveByEightRow = 0;
constexpr int kEightByEightRow = 1;
constexpr int kGlyphCount = 256;
const QColor kCellOn(255, 255, 255);
const QColor kCellOff(30, 30, 30);

const LockEdges kLeftTop = LockEdge::Left | LockEdge::Top;
const LockEdges kTopRight = LockEdge::Top | LockEdge::Right;
const LockEdges kRightBottom = LockEdge::Right | LockEdge::Bottom;
const LockEdges kLeftBottom = LockEdge::Left | LockEdge::Bottom;
const LockEdges kLeftRightBottom = LockEdge::Left | LockEdge::Right | LockEdge::Bottom;
const LockEdges kAllEdges = LockEdge::Left | LockEdge::Top | LockEdge::Right | LockEdge::Bottom;

// The cells as the layout places them: two rows of four.
QRect CellDesignRect(int index)
{
    // Index 5 is column 1 of row 1, so it lands at (160, 192). The steps of 140 and 142 leave gaps
    // of 10 pixels across and 12 down between cells of 130.
    return QRect(20 + 140 * (index % 4), 50 + 142 * (index / 4), 130, 130);
}

QString ContactCaption(bool touching)
{
    // The caption names what the next press will do, not the present state: touching cells offer
    // to separate, separated ones to close up.
    return QString::fromUtf8(touching ? "分離" : "密着");
}

template <class Control>
Control* Named(Control* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

void SetPixelSize(QWidget* widget, int pixels = kTextPixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

// Closing the window deletes it, and the QPointer then turns null by itself, so instance() builds
// a new window instead of returning a dangling pointer.
QPointer<PCGWin> sPCGWin;

} // namespace

PCGWin* PCGWin::instance()
{
    if (!sPCGWin) {
        auto* window = new PCGWin();
        // Stored before show(), so that a call to instance() made while the window is being shown
        // finds this one and does not build a second.
        sPCGWin = window;
        window->show();
    }
    return sPCGWin;
}

void PCGWin::Register()
{
    // Registering builds no window; the lambda creates it, or finds the open one, when it is run.
    WindowDirectory::Register(WindowName::PCGWin, [] { return static_cast<QWidget*>(instance()); });
}

PCGWin::PCGWin(QWidget* parent) : QWidget(parent)
{
    // Closing destroys the window together with its grids, so the drawings do not outlast it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("PCG: Program Charactor Graphic"));
    setMinimumSize(kMinimumSize);
    setMaximumSize(kMaximumSize);
    // The order matters from here on. The connections and resizeEvent use the cells, so the
    // controls come first. The connections precede GridCanvas_Open, so a size signalled while a
    // grid is being defined already reaches KeepCellSize. SetPixelData comes last because it reads
    // all eight grids.
    createControls();
    auto* bar = WindowMenuBar::InstallOn(this);
    // The design size covers only the content, so the menu bar's height is added to it.
    resize(kDesignSize.width(), kDesignSize.height() + bar->sizeHint().height());
    createConnections();
    for (int i = 0; i < kCellCount; ++i)
        GridCanvas_Open(i);
    PCGPM_Open();
    // The notation's rows are shown at once: eight empty characters.
    SetPixelData();
}

PCGWin::~PCGWin() = default;

GridLock* PCGWin::createCell(int index)
{
    auto* cell = Named(new GridLock(this), QStringLiteral("GridCanvas(%1)").arg(index));
    cell->SetAllowDragging(false);
    // Both colours are black until GridCanvas_Open sets the real pair, so lit and unlit dots look
    // alike until then.
    cell->ColorOn = Qt::black;
    cell->ColorOff = Qt::black;
    mLayout->Place(cell, CellDesignRect(index), kLeftTop);
    mGridCanvas[size_t(index)] = cell;
    return cell;
}

void PCGWin::createControls()
{
    // The layout must exist before createCell, which places its cell in it. The order of creation
    // below is also Qt's default tab order and the stacking order of the controls, so moving a
    // block can change both.
    mLayout = new LockLayout(kDesignSize, this);
    createCell(0);
    // Two buttons lie above the content area, never seen: they take no focus.
    mGridSizeButton = Named(new QPushButton(QString::fromUtf8("グリッドのサイズ"), this), QStringLiteral("GridSizeButton"));
    mGridSizeButton->setFocusPolicy(Qt::NoFocus);
    mLayout->Place(mGridSizeButton, {0, -87, 132, 20}, kLeftTop);
    mSaveButton = Named(new QPushButton(QString::fromUtf8("保存"), this), QStringLiteral("SaveButton"));
    mSaveButton->setFocusPolicy(Qt::NoFocus);
    mLayout->Place(mSaveButton, {144, -87, 60, 20}, kLeftTop);
    mClearButton = Named(new QPushButton(QString::fromUtf8("すべてクリア"), this), QStringLiteral("ClearButton"));
    mLayout->Place(mClearButton, {460, 514, 110, 20}, kRightBottom);
    for (int i = 1; i < kCellCount; ++i)
        createCell(i);
    mContactPB = Named(new QPushButton(ContactCaption(false), this), QStringLiteral("ContactPB"));
    mLayout->Place(mContactPB, {214, 11, 60, 20}, kLeftTop);
    mPrevCV = Named(new Canvas(this), QStringLiteral("PrevCV"));
    mPrevCV->setFocusPolicy(Qt::NoFocus);
    mLayout->Place(mPrevCV, {20, 8, 66, 34}, kLeftTop);
    mHexAllEF = Named(new QPlainTextEdit(this), QStringLiteral("HexAllEF"));
    mHexAllEF->setReadOnly(true);
    mHexAllEF->setLineWrapMode(QPlainTextEdit::NoWrap);
    mHexAllEF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mHexAllEF->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of staying in this read-only field.
    mHexAllEF->setTabChangesFocus(true);
    SetPixelSize(mHexAllEF);
    mLayout->Place(mHexAllEF, {20, 373, 550, 127}, kAllEdges);
    mClearButton1 = Named(new QPushButton(QString::fromUtf8("クリア"), this), QStringLiteral("ClearButton1"));
    mLayout->Place(mClearButton1, {510, 11, 60, 20}, kTopRight);
    mHexEF = Named(new QLineEdit(this), QStringLiteral("HexEF"));
    mHexEF->setReadOnly(true);
    SetPixelSize(mHexEF);
    mLayout->Place(mHexEF, {112, 339, 458, 22}, kLeftRightBottom);
    mPCGPM = Named(new QComboBox(this), QStringLiteral("PCGPM"));
    SetPixelSize(mPCGPM);
    mLayout->Place(mPCGPM, {139, 11, 60, 20}, kLeftTop);
    mLabel1 = Named(new QLabel(QString::fromUtf8("読込む"), this), QStringLiteral("Label1"));
    mLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetPixelSize(mLabel1);
    mLayout->Place(mLabel1, {90, 11, 44, 20}, kLeftTop);
    mTypePM = Named(new QComboBox(this), QStringLiteral("TypePM"));
    // The row index is passed unchanged to GetBool2IjData as the notation, so the order of these
    // items must agree with the BoardRowList numbers.
    mTypePM->addItems({QStringLiteral("BIN"), QStringLiteral("DEC"), QStringLiteral("HEX"), QStringLiteral("MIX")});
    mTypePM->setCurrentIndex(BoardRowList::kHex);
    SetPixelSize(mTypePM);
    mLayout->Place(mTypePM, {20, 339, 80, 20}, kLeftTop);
    // Timer1 fires once, a second after the window opened.
    mTimer1 = new QTimer(this);
    mTimer1->setObjectName(QStringLiteral("Timer1"));
    mTimer1->setSingleShot(true);
    mTimer1->setInterval(kTimer1PeriodMs);
    mPopupMenu2 = Named(new QComboBox(this), QStringLiteral("PopupMenu2"));
    mPopupMenu2->addItems({QStringLiteral("5 x 8"), QStringLiteral("8 x 8")});
    mPopupMenu2->setCurrentIndex(kEightByEightRow);
    SetPixelSize(mPopupMenu2);
    mLayout->Place(mPopupMenu2, {84, 515, 104, 20}, kLeftBottom);
    mLabel2 = Named(new QLabel(QString::fromUtf8("サイズ："), this), QStringLiteral("Label2"));
    mLabel2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetPixelSize(mLabel2);
    mLayout->Place(mLabel2, {20, 515, 52, 20}, kLeftBottom);
}

void PCGWin::createConnections()
{
    for (int i = 0; i < kCellCount; ++i) {
        GridLock* cell = mGridCanvas[size_t(i)];
        // The index is captured by value, as the handler outlives this loop.
        cell->SetCellClickedHandler([this, i](int, int) { return GridCanvas_CellClicked(i); });
        connect(cell, &GridLock::GotFocus, this, [this, i] { GridCanvas_GotFocus(i); });
        connect(cell, &GridLock::CellChanged, this, &PCGWin::GridCanvas_CellChanged);
        connect(cell, &GridLock::CopyPastEvent, this, &PCGWin::GridCanvas_CopyPastEvent);
        connect(cell, &GridLock::GridSized, this, [this, cell] { KeepCellSize(cell); });
    }
    connect(mClearButton, &QPushButton::clicked, this, &PCGWin::ClearButton_Action);
    connect(mContactPB, &QPushButton::clicked, this, &PCGWin::ContactPB_Action);
    connect(mPrevCV, &Canvas::Paint, this, &PCGWin::PrevCV_Paint);
    connect(mClearButton1, &QPushButton::clicked, this, &PCGWin::ClearButton1_Action);
    connect(mPCGPM, &QComboBox::currentIndexChanged, this, &PCGWin::PCGPM_Change);
    connect(mTypePM, &QComboBox::currentIndexChanged, this, &PCGWin::TypePM_Change);
    connect(mTimer1, &QTimer::timeout, this, &PCGWin::Timer1_Action);
    connect(mPopupMenu2, &QComboBox::currentIndexChanged, this, &PCGWin::PopupMenu2_Change);
    mTimer1->start();
}

QRect PCGWin::ControlRect(QWidget* control) const
{
    // A control the layout does not hold gives a null rectangle, not an error.
    return mLayout->ControlRect(control).value_or(QRect());
}

void PCGWin::KeepCellSize(GridLock* cell)
{
    // Only the position comes from the layout; the size is the one the widget has now. A cell that
    // has not been placed is left alone.
    const std::optional<QRect> placed = mLayout->ControlRect(cell);
    if (placed)
        mLayout->MoveControl(cell, QRect(placed->topLeft(), cell->size()));
}

void PCGWin::GridCanvas_Open(int index)
{
    GridLock* cell = GridCanvas(index);
    cell->ColorOn = kCellOn;
    cell->ColorOff = kCellOff;
    cell->DefineGrid(kGridRows, kEightColumns);
    // Cell 0 becomes the target only after its grid is defined, because ChangeTarget reads its
    // rows. The other cells need no grid yet, since only their mActive flag is touched.
    if (index == 0)
        ChangeTarget(0);
}

void PCGWin::PCGPM_Open()
{
    QFont font = mPCGPM->font();
    // Without preferences the picker keeps its default font.
    if (AppModule::gPref)
        font.setFamily(AppModule::gPref->mIchigoJamFont[0]);
    mPCGPM->setFont(font);
    // The change signal is already connected, and adding the first item to an empty combo box
    // selects it. Unblocked, that would run PCGPM_Change and copy glyph 0 into the target cell.
    const QSignalBlocker quiet(mPCGPM);
    // The items are added in code order, so a row number is also the character code that
    // PCGPM_Change uses as an index into gCPic.
    for (int code = 0; code < kGlyphCount; ++code)
        mPCGPM->addItem(QString(QChar(char16_t(IJPKModule::kDisplayGlyphBase + code))));
    mPCGPM->setCurrentIndex(-1);
}

void PCGWin::ChangeTarget(int n)
{
    // n must be 0 to 7, as GridCanvas() throws outside that range. Only cells whose active state
    // flips are repainted, normally the old target and the new one. HexAllEF is left alone because
    // no cell's content changes here.
    mTargetCell = n;
    for (int i = 0; i < kCellCount; ++i) {
        GridLock* cell = mGridCanvas[size_t(i)];
        if (cell->mActive != (i == n)) {
            cell->mActive = i == n;
            cell->update();
        }
    }
    mHexEF->setText(GridCanvas(mTargetCell)->GetBool2IjData(mTypePM->currentIndex()));
}

void PCGWin::SetPixelData()
{
    const int notation = mTypePM->currentIndex();
    QStringList lines;
    // The array order gives the lines their order, cell 0 first.
    for (const GridLock* cell : mGridCanvas)
        lines.append(cell->GetBool2IjData(notation));
    mHexAllEF->setPlainText(PCGRules::AllRowsText(lines));
    mHexEF->setText(GridCanvas(mTargetCell)->GetBool2IjData(notation));
    // This only schedules a repaint; the drawing itself happens later in PrevCV_Paint.
    mPrevCV->update();
}

bool PCGWin::CellsTouch() const
{
    // No flag records the state. It is worked out from where the layout holds cells 0 and 1, so it
    // is valid only while places and sizes belong together.
    return PCGRules::Touching(ControlRect(mGridCanvas[0]), ControlRect(mGridCanvas[1]));
}

void PCGWin::ChangeSizeGridPos(int gap)
{
    // Cell 0's size stands for all cells. With cells of 130 x 130 and cell 0 at (20, 50), a gap of
    // 10 puts the upper row at x = 20, 160, 300 and 440, the lower row at y = 190, and makes the
    // window 590 wide. A gap of 0 gives x = 20, 150, 280 and 410, y = 180 and a width of 560.
    const QRect cell0 = ControlRect(mGridCanvas[0]);
    const QRect cell4 = ControlRect(mGridCanvas[PCGRules::kCellsPerRow]);
    const PCGRules::CellPlaces places = PCGRules::ChangeSizeGridPos(cell0.topLeft(), cell4.topLeft(), cell0.size(), gap);
    for (int i = 0; i < kCellCount; ++i) {
        GridLock* cell = mGridCanvas[size_t(i)];
        mLayout->MoveControl(cell, QRect(places.topLeft[size_t(i)], cell->size()));
    }
    resize(places.windowWidth, height());
}

bool PCGWin::GridCanvas_CellClicked(int index)
{
    GridLock* cell = GridCanvas(index);
    // Tested before mActive, so the menu opens on any cell and the target is not changed here.
    if (cell->ContextualClick()) {
        PopUpEditMenu(cell);
        return true;
    }
    // False is returned only for a plain click on the cell that is already active.
    if (cell->mActive)
        return false;
    cell->setFocus(Qt::MouseFocusReason);
    // Called directly as well, so the target changes even if setFocus brings no focus signal. A
    // repeated call with the same index flips no cell.
    ChangeTarget(index);
    return true;
}

// A copy of the Edit menu at the pointer; a chosen item goes to the focused
// control as from the menu bar.
void PCGWin::PopUpEditMenu(GridLock* cell)
{
    const MenuItemSpec* edit = MainMenuBar().find(QStringLiteral("EditMenu"));
    if (!edit)
        return;
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu has to outlive this method and delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const MenuEnabling enabling = ContextMenuItems::EnablingFor(cell);
    for (const MenuItemSpec& item : edit->items) {
        if (!item.visible)
            continue;
        if (item.kind == MenuItemKind::Separator)
            ContextMenuItems::AddSeparator(menu);
        else
            ContextMenuItems::AddItemCopy(menu, cell, enabling, item.name);
    }
    menu->popup(QCursor::pos());
}

void PCGWin::GridCanvas_GotFocus(int index)
{
    // The target follows the focus however it arrives, not only by a click.
    ChangeTarget(index);
}

void PCGWin::GridCanvas_CellChanged()
{
    SetPixelData();
}

void PCGWin::GridCanvas_CopyPastEvent()
{
    SetPixelData();
}

void PCGWin::ClearButton_Action()
{
    for (GridLock* cell : mGridCanvas)
        cell->Clear();
    // One refresh after the loop covers all eight cells.
    SetPixelData();
}

void PCGWin::ClearButton1_Action()
{
    GridCanvas(mTargetCell)->Clear();
    SetPixelData();
}

void PCGWin::ContactPB_Action()
{
    // Read before the cells move, because afterwards CellsTouch would report the new state.
    // Starting apart, the gap becomes 0 and the caption is chosen for touching cells.
    const bool touching = CellsTouch();
    ChangeSizeGridPos(touching ? PCGRules::kApartGap : PCGRules::kTouchingGap);
    mContactPB->setText(ContactCaption(!touching));
}

void PCGWin::PrevCV_Paint(QPainter* painter)
{
    // Black shows wherever no picture is drawn: the one-pixel rim, cells with a null picture, and
    // the space on the right when cells have five columns.
    painter->fillRect(mPrevCV->rect(), Qt::black);
    for (int n = 0; n < kCellCount; ++n) {
        const GridLock* cell = mGridCanvas[size_t(n)];
        // At 8 x 8, character 5 is drawn at (17, 17), 16 pixels square. Four such characters and
        // the rim fill the canvas's width of 66.
        if (!cell->mPrevPic().isNull())
            painter->drawImage(PCGRules::PreviewRect(n, cell->RowCount(), cell->ColumnCount()), cell->mPrevPic());
    }
}

void PCGWin::PCGPM_Change(int row)
{
    // The reset at the end of this method emits the signal again with -1; this return ends that
    // second call.
    if (row < 0)
        return;
    const QImage& glyph = CharModule::gCPic[0][size_t(row)];
    if (!glyph.isNull()) {
        GridLock* cell = GridCanvas(mTargetCell);
        // The text is cut to the target's present grid. A five-column cell takes pixels 3 to 7 of
        // each glyph row.
        cell->SetText2BoolData(PCGRules::GlyphBitText(glyph, cell->RowCount(), cell->ColumnCount()));
        SetPixelData();
    }
    // No row stays chosen, so the same glyph can be chosen again.
    mPCGPM->setCurrentIndex(-1);
}

void PCGWin::TypePM_Change()
{
    SetPixelData();
}

void PCGWin::PopupMenu2_Change(int row)
{
    // The gap has to be read before DefineGrid. Once the cells have a new width at their old
    // places, cell 1 no longer starts where cell 0 ends, and touching cells would be taken for
    // separate ones.
    const int gap = CellsTouch() ? PCGRules::kTouchingGap : PCGRules::kApartGap;
    const int columns = row == kFiveByEightRow ? kFiveColumns : kEightColumns;
    for (GridLock* cell : mGridCanvas) {
        // Changing the size erases all eight drawings.
        cell->Clear();
        cell->DefineGrid(kGridRows, columns);
    }
    SetPixelData();
    // Comes after DefineGrid because the new places are worked out from cell 0's new size.
    ChangeSizeGridPos(gap);
}

void PCGWin::Timer1_Action()
{
    GridCanvas(0)->setFocus(Qt::OtherFocusReason);
    // Names the target even when setFocus sends no focus event, as in a window that is not active.
    ChangeTarget(0);
}

// The cells neither move nor grow with the window; the target keeps its size.
void PCGWin::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    GridCanvas(mTargetCell)->Resize();
}

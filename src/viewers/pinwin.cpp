/*
 * Shows pin-assignment files: a list, and for the chosen one its version, pin table and
 * description. LoadPin stores each file's text in its row and selects the last row, which runs
 * vlb_Change. That cuts the text with PinFile and rebuilds the cells, while PinCellDelegate paints
 * their backgrounds. The controls and their connection must exist before LoadPin runs.
 */
#include "viewers/pinwin.h"

#include "controls/locklayout.h"
#include "prefs/preferclass.h"
#include "services/localize.h"
#include "viewers/pincelldelegate.h"
#include "viewers/pinfile.h"
#include "viewers/referencelisting.h"
#include "viewers/zebrarows.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTableWidget>
#include <QTextEdit>

#include <array>

namespace {

// Holds the file's whole text rather than its path, so choosing a row reads nothing from the disk.
constexpr int kTextRole = Qt::UserRole;
constexpr QSize kMinimumSize{64, 64};
constexpr int kRowHeight = 16;
// Fixed widths in pixels; 0 marks a column that shares the rest equally.
constexpr std::array<int, PinFile::kColumns> kColumnWidths{10, 0, 0, 0, 0, 30, 30, 0, 0, 0, 10};

// Becomes null when the closed window is deleted, so the next instance() call makes a new one.
QPointer<PinWin> sPinWin;

} // namespace

PinWin* PinWin::instance()
{
    if (!sPinWin) {
        auto* window = new PinWin();
        sPinWin = window;
        window->show();
    }
    return sPinWin;
}

PinWin::PinWin(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Localize::kPINAssign());
    setMinimumSize(kMinimumSize);
    resize(kDesignSize);
    createControls();
}

void PinWin::createControls()
{
    mLayout = new LockLayout(kDesignSize, this);
    const LockEdges leftTop = LockEdge::Left | LockEdge::Top;

    mVlb = new QListWidget(this);
    mVlb->setObjectName(QStringLiteral("vlb"));
    mVlb->setSelectionMode(QAbstractItemView::SingleSelection);
    ZebraRows::Apply(mVlb);
    mLayout->Place(mVlb, QRect(0, 0, 110, 600), leftTop | LockEdge::Bottom);

    mRefEF = new QTextEdit(this);
    mRefEF->setObjectName(QStringLiteral("RefEF"));
    mRefEF->setReadOnly(true);
    mRefEF->setFrameShape(QFrame::NoFrame);
    mLayout->Place(mRefEF, QRect(122, 271, 512, 329), leftTop | LockEdge::Right | LockEdge::Bottom);

    // The table always holds its 14 rows, so the grey columns and the pin
    // lines show before any file is chosen.
    mPlb = new QTableWidget(PinFile::kRows, PinFile::kColumns, this);
    mPlb->setObjectName(QStringLiteral("plb"));
    mPlb->horizontalHeader()->hide();
    mPlb->verticalHeader()->hide();
    // The smallest height first: the style's own is taller than 16 pixels
    // and would clamp the rows, leaving the last two out of sight.
    mPlb->verticalHeader()->setMinimumSectionSize(kRowHeight);
    // Needs the lowered minimum set just before it, or the 16 pixels would not take effect.
    mPlb->verticalHeader()->setDefaultSectionSize(kRowHeight);
    SetColumnWidths();
    mPlb->setShowGrid(false);
    mPlb->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mPlb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mPlb->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont tableFont = mPlb->font();
    tableFont.setPixelSize(12);
    // vlb_Change derives the bold font of the middle columns from this one, so they share its
    // size.
    mPlb->setFont(tableFont);
    // The view does not take ownership of a delegate; the parent given here is what deletes it.
    mPlb->setItemDelegate(new PinCellDelegate(mPlb));
    // 14 rows of 16 pixels need 224, so 228 leaves 4 for the frame. The height matters because the
    // scroll bars are off and a row beyond it would be out of reach.
    mLayout->Place(mPlb, QRect(122, 30, 512, 228), leftTop | LockEdge::Right);

    // This text stands until the first file is chosen.
    mVerST = new QLabel(QStringLiteral("Untitled"), this);
    mVerST->setObjectName(QStringLiteral("VerST"));
    QFont labelFont = mVerST->font();
    labelFont.setBold(true);
    labelFont.setPixelSize(16);
    mVerST->setFont(labelFont);
    mLayout->Place(mVerST, QRect(130, 5, 496, 20), leftTop | LockEdge::Right);

    connect(mVlb, &QListWidget::itemSelectionChanged, this, &PinWin::vlb_Change);
}

void PinWin::LoadPin()
{
    if (!AppModule::gPref)
        return;
    // Without entries nothing is selected, and the window keeps its empty table and the "Untitled"
    // label.
    for (const ReferenceListing::Entry& entry : ReferenceListing::List(AppModule::gPref->mPINFolder, {false, true})) {
        auto* item = new QListWidgetItem(entry.name, mVlb);
        item->setData(kTextRole, entry.text);
    }
    // The current row also becomes the selected one in a single-selection list, so this shows the
    // last file through vlb_Change.
    if (mVlb->count() > 0)
        mVlb->setCurrentRow(mVlb->count() - 1);
}

void PinWin::vlb_Change()
{
    const QList<QListWidgetItem*> selected = mVlb->selectedItems();
    // Without a selection the last file stays on show.
    if (selected.isEmpty())
        return;
    const PinFile::Sections sections = PinFile::Cut(selected.first()->data(kTextRole).toString());
    mVerST->setText(sections.version);
    mRefEF->setPlainText(sections.description);
    const QList<QStringList> rows = PinFile::TableRows(sections.table);
    // Deletes the old cells but keeps the 14 by 11 grid, so the delegate's background remains.
    mPlb->clearContents();
    // TableRows gives 14 rows of 11 fields whatever the file holds, so the at() calls below need
    // no bounds check.
    for (int row = 0; row < PinFile::kRows; ++row) {
        for (int column = 0; column < PinFile::kColumns; ++column) {
            auto* item = new QTableWidgetItem(rows.at(row).at(column));
            item->setTextAlignment(PinFile::AlignmentOf(column));
            if (PinFile::IsBold(column)) {
                QFont font = mPlb->font();
                font.setBold(true);
                item->setFont(font);
            }
            // The table takes ownership of the item, and clearContents deletes it at the next
            // choice.
            mPlb->setItem(row, column, item);
        }
    }
}

// The header shares the rest out itself whenever the table's width changes,
// which the window's own resize may precede.
void PinWin::SetColumnWidths()
{
    QHeaderView* header = mPlb->horizontalHeader();
    // The style's own minimum could be wider than the two 10-pixel edge columns and would clamp
    // them.
    header->setMinimumSectionSize(1);
    for (int column = 0; column < PinFile::kColumns; ++column) {
        const int width = kColumnWidths[size_t(column)];
        // The fixed columns take 10 + 30 + 30 + 10 = 80 pixels. In a table 512 wide, that leaves
        // each of the seven stretched columns roughly 61.
        header->setSectionResizeMode(column, width > 0 ? QHeaderView::Fixed : QHeaderView::Stretch);
        if (width > 0)
            header->resizeSection(column, width);
    }
}

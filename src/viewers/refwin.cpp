/*
 * Shows reference texts chosen in two steps: the popup picks a folder, the list picks a file.
 * LoadRefer reads all of a folder's texts into the list's items, and rlb_Change copies the
 * selected item's text into the text view without going back to the disk. The popup is filled
 * once, in the constructor, from the preferences. The label acts as a link through an event
 * filter.
 */
#include "viewers/refwin.h"

#include "controls/locklayout.h"
#include "menus/windowmenubar.h"
#include "prefs/preferclass.h"
#include "services/appmodule.h"
#include "services/localize.h"
#include "services/messageservice.h"
#include "services/urlopener.h"
#include "viewers/referencelisting.h"
#include "viewers/viewerlinks.h"
#include "viewers/zebrarows.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

// LoadRefer stores a file's text under this role in column 0 and rlb_Change reads it back; both
// must use the same role and column.
constexpr int kTextRole = Qt::UserRole;
constexpr QSize kMinimumSize{64, 64};

// A QPointer becomes null when the window is destroyed, so instance can tell a deleted window from
// a live one.
QPointer<RefWin> sRefWin;

} // namespace

RefWin* RefWin::instance()
{
    if (!sRefWin) {
        auto* window = new RefWin();
        // Only windows made here are recorded; one built directly with the constructor is not
        // shared.
        sRefWin = window;
        window->show();
    }
    return sRefWin;
}

RefWin::RefWin(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Localize::kBASICCMD());
    setMinimumSize(kMinimumSize);
    // The controls must exist before CmdPM_Open fills the popup, and the menu bar before its
    // height is asked for. That height is added to the design height: a bar 22 pixels high gives a
    // window of 640 by 442.
    createControls();
    const WindowMenuBar* bar = WindowMenuBar::InstallOn(this);
    resize(kDesignSize.width(), kDesignSize.height() + bar->sizeHint().height());
    CmdPM_Open();
}

void RefWin::createControls()
{
    mLayout = new LockLayout(kDesignSize, this);
    const LockEdges leftTop = LockEdge::Left | LockEdge::Top;

    mRlb = new QTreeWidget(this);
    mRlb->setObjectName(QStringLiteral("rlb"));
    mRlb->setColumnCount(1);
    mRlb->setHeaderLabels({QCoreApplication::translate("RefWin", "Command")});
    mRlb->setRootIsDecorated(false);
    mRlb->setSelectionMode(QAbstractItemView::SingleSelection);
    mRlb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ZebraRows::Apply(mRlb);
    // The rectangles are in kDesignSize coordinates: 30 + 390 reaches the bottom at 420, and the
    // text view's 152 + 488 reaches the right edge at 640. A new design size needs new rectangles.
    mLayout->Place(mRlb, QRect(0, 30, 140, 390), leftTop | LockEdge::Bottom);

    mRefEF = new QTextEdit(this);
    mRefEF->setObjectName(QStringLiteral("RefEF"));
    mRefEF->setReadOnly(true);
    mRefEF->setFrameShape(QFrame::NoFrame);
    mRefEF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mRefEF->setTabChangesFocus(true);
    mLayout->Place(mRefEF, QRect(152, 30, 488, 390), leftTop | LockEdge::Right | LockEdge::Bottom);

    mLabel1 = new QLabel(QCoreApplication::translate("RefWin", "Show IchigoJam-BASIC command reference page by %1.")
                             .arg(ViewerLinks::CommandReferenceAuthor()),
                         this);
    mLabel1->setObjectName(QStringLiteral("Label1"));
    mLabel1->setAlignment(Qt::AlignCenter);
    QFont labelFont = mLabel1->font();
    labelFont.setPixelSize(11);
    mLabel1->setFont(labelFont);
    mLabel1->setFocusPolicy(Qt::TabFocus);
    // Sends the label's mouse events to eventFilter, since a plain QLabel has no clicked signal.
    mLabel1->installEventFilter(this);
    SetLinkLook(false);
    mLayout->Place(mLabel1, QRect(266, 5, 374, 20), leftTop | LockEdge::Right);

    mCmdPM = new QComboBox(this);
    mCmdPM->setObjectName(QStringLiteral("CmdPM"));
    mLayout->Place(mCmdPM, QRect(2, 4, 252, 20), leftTop);

    connect(mRlb, &QTreeWidget::itemSelectionChanged, this, &RefWin::rlb_Change);
    connect(mCmdPM, &QComboBox::currentIndexChanged, this, &RefWin::CmdPM_Change);
}

void RefWin::CmdPM_Open()
{
    // The change signal is already connected, and adding the first item to an empty popup selects
    // it. Without the blocker, filling the popup would run CmdPM_Change and read a folder's files.
    const QSignalBlocker blocker(mCmdPM);
    mCmdPM->clear();
    // Without preferences the popup stays empty, its index is -1 and LoadRefer returns at once.
    if (!AppModule::gPref)
        return;
    for (const ReferenceListing::ReferenceSet& set : ReferenceListing::CommandSets(AppModule::gPref->mCmdFolder))
        mCmdPM->addItem(set.name, set.folder);
    if (mCmdPM->count() > 0)
        mCmdPM->setCurrentIndex(0);
}

void RefWin::CmdPM_Change()
{
    LoadRefer();
}

void RefWin::LoadRefer()
{
    if (mCmdPM->currentIndex() < 0)
        return;
    const QString folder = mCmdPM->currentData().toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    // Clearing a list that has a selected row would otherwise report a selection change. The text
    // view is not touched here, so it keeps the last text until a row is selected.
    const QSignalBlocker blocker(mRlb);
    mRlb->clear();
    // The two options leave out README files and read the texts now. A file edited later shows its
    // old text until the folder is listed again.
    for (const ReferenceListing::Entry& entry : ReferenceListing::List(folder, {true, true})) {
        // Passing mRlb appends the item and gives the tree ownership, so clear also deletes it
        // together with its text.
        auto* item = new QTreeWidgetItem(mRlb, {entry.name});
        item->setData(0, kTextRole, entry.text);
    }
}

void RefWin::rlb_Change()
{
    const QList<QTreeWidgetItem*> selected = mRlb->selectedItems();
    // Losing the selection leaves the shown text in place.
    if (selected.isEmpty())
        return;
    // Plain text is set on purpose of the view: an HTML file appears as its source and is not
    // rendered.
    mRefEF->setPlainText(selected.first()->data(0, kTextRole).toString());
}

void RefWin::Label1_MouseDown()
{
    // When the page cannot be opened, the message includes its address so the user can still reach
    // it by hand.
    if (!UrlOpener::Open(ViewerLinks::CommandReference()))
        AppModule::Message(QCoreApplication::translate("RefWin", "The command reference page could not be opened."),
                           ViewerLinks::CommandReference().toDisplayString());
}

void RefWin::SetLinkLook(bool hovered)
{
    QPalette palette = mLabel1->palette();
    palette.setColor(QPalette::WindowText, hovered ? QColor(Qt::blue) : QColor(Qt::black));
    mLabel1->setPalette(palette);
    mLabel1->setCursor(hovered ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool RefWin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mLabel1) {
        switch (event->type()) {
        case QEvent::Enter:
            SetLinkLook(true);
            break;
        case QEvent::Leave:
            SetLinkLook(false);
            break;
        case QEvent::MouseButtonPress:
            // The button is not checked, so any mouse button opens the page. Returning true ends
            // the press here, while Enter and Leave still go on to the label.
            Label1_MouseDown();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

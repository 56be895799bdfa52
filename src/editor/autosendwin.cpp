/*
 * Builds the sender window and fills its list of editors. instance() creates the window on demand,
 * and the constructor lays out the controls at the design size before resizing to it. CheckWindow
 * then scans the application's top-level windows, adding to the tree and to mEditors together, so
 * that a row's index also finds its editor. Rows are only ever added here; closing an editor
 * leaves its row in place.
 */
#include "editor/autosendwin.h"

#include "app/windowdirectory.h"
#include "controls/locklayout.h"
#include "editor/editwin.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace {
constexpr LockEdges kLT = LockEdge::Left | LockEdge::Top;
constexpr LockEdges kRT = LockEdge::Right | LockEdge::Top;
constexpr LockEdges kAll = LockEdge::Left | LockEdge::Top | LockEdge::Right | LockEdge::Bottom;
constexpr int kBankWidth = 60;

QPointer<AutoSendWin> sInstance;
} // namespace

AutoSendWin* AutoSendWin::instance()
{
    // The window deletes itself on close, which turns this QPointer null, so the next call builds
    // a fresh window with an empty list.
    if (!sInstance)
        sInstance = new AutoSendWin();
    return sInstance;
}

void AutoSendWin::Register()
{
    // The function is registered, not a window, so nothing is created until the directory calls
    // it.
    WindowDirectory::Register(WindowName::AutoSendWin, [] { return static_cast<QWidget*>(instance()); });
}

AutoSendWin::AutoSendWin()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Auto program sender"));
    setMinimumSize(64, 64);
    createControls();
    resize(kDesignSize);
}

void AutoSendWin::createControls()
{
    auto* layout = new LockLayout(kDesignSize, this);
    mPushButton1 = new QPushButton(QStringLiteral("Check"), this);
    mPushButton1->setObjectName(QStringLiteral("PushButton1"));
    layout->Place(mPushButton1, QRect(10, 10, 80, 20), kLT);
    mLabel1 = new QLabel(QStringLiteral("インターバル"), this);
    mLabel1->setObjectName(QStringLiteral("Label1"));
    mLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Reaches 3 pixels further left than laid out, into the gap after
    // PushButton1, so the whole caption shows; it is right-aligned, so the
    // text stays where it was.
    layout->Place(mLabel1, QRect(99, 10, 66, 20), kLT);
    mIntervalEF = new QLineEdit(QStringLiteral("3"), this);
    mIntervalEF->setObjectName(QStringLiteral("IntervalEF"));
    layout->Place(mIntervalEF, QRect(177, 10, 33, 22), kLT);
    mPushButton2 = new QPushButton(QStringLiteral("Start"), this);
    mPushButton2->setObjectName(QStringLiteral("PushButton2"));
    layout->Place(mPushButton2, QRect(372, 10, 80, 20), kRT);
    mElb = new QTreeWidget(this);
    mElb->setObjectName(QStringLiteral("elb"));
    mElb->setColumnCount(2);
    mElb->setHeaderLabels({QStringLiteral("Window"), QStringLiteral("Bank")});
    mElb->setRootIsDecorated(false);
    mElb->setSelectionMode(QAbstractItemView::SingleSelection);
    // Turns off the tree's own ways of starting an edit, so that the double-click handler below
    // decides which cell opens.
    mElb->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without this the last column would stretch as well; now "Bank" keeps its 60 pixels and the
    // "Window" column takes the remaining width.
    mElb->header()->setStretchLastSection(false);
    mElb->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    mElb->header()->resizeSection(1, kBankWidth);
    layout->Place(mElb, QRect(0, 42, 462, 338), kAll);
    connect(mPushButton1, &QPushButton::clicked, this, &AutoSendWin::CheckWindow);
    // Only the "Bank" cell is typed in.
    connect(mElb, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row, int column) {
        // editItem works despite NoEditTriggers, but it needs the ItemIsEditable flag that
        // CheckWindow gives each row. That flag covers the whole row, so the column test is what
        // protects the title cell.
        if (column == 1)
            mElb->editItem(row, 1);
    });
}

// Rows go by the title their editor has now: an editor retitled since keeps
// its row, and of two editors of one title only the first is listed.
void AutoSendWin::CheckWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* editor = qobject_cast<EditWin*>(window);
        if (!editor || !editor->isVisible())
            continue;
        // A destroyed editor leaves a null pointer here and matches nothing, so a new editor with
        // the same title gets a row of its own. Editors added earlier in this same pass are
        // already in mEditors and do count.
        const bool listed = std::any_of(mEditors.cbegin(), mEditors.cend(), [editor](const QPointer<EditWin>& kept) {
            return kept && kept->windowTitle() == editor->windowTitle();
        });
        if (listed)
            continue;
        auto* row = new QTreeWidgetItem(QStringList{editor->windowTitle(), QString()});
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
        row->setCheckState(0, Qt::Unchecked);
        // The tree takes ownership of the row.
        mElb->addTopLevelItem(row);
        // Must go with the row just added: skipping one of the two would shift the pairing for the
        // rows that follow.
        mEditors << editor;
    }
}

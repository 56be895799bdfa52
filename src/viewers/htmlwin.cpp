/*
 * Lists the reference folder on the left and shows the chosen file on the right. instance() makes
 * the window if none is open, and LoadHTML fills the list in a separate step. Each row carries its
 * path, which rlb_Change passes to the HtmlPane.
 */
#include "viewers/htmlwin.h"

#include "controls/locklayout.h"
#include "menus/windowmenubar.h"
#include "prefs/preferclass.h"
#include "services/localize.h"
#include "viewers/htmlpane.h"
#include "viewers/referencelisting.h"
#include "viewers/zebrarows.h"

#include <QListWidget>
#include <QPointer>

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr QSize kMinimumSize{64, 64};

// Turns null by itself when the window is deleted, which closing does through WA_DeleteOnClose. A
// plain pointer would dangle in instance().
QPointer<HtmlWin> sHtmlWin;

} // namespace

HtmlWin* HtmlWin::instance()
{
    if (!sHtmlWin) {
        auto* window = new HtmlWin();
        sHtmlWin = window;
        window->show();
    }
    return sHtmlWin;
}

HtmlWin::HtmlWin(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Localize::kReference());
    setMinimumSize(kMinimumSize);
    mLayout = new LockLayout(kDesignSize, this);

    mRlb = new QListWidget(this);
    mRlb->setObjectName(QStringLiteral("rlb"));
    mRlb->setSelectionMode(QAbstractItemView::SingleSelection);
    mRlb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ZebraRows::Apply(mRlb);
    mLayout->Place(mRlb, QRect(0, 0, 180, 500), LockEdge::Left | LockEdge::Top | LockEdge::Bottom);

    mHtmlView = new HtmlPane(this);
    mHtmlView->setObjectName(QStringLiteral("HtmlView"));
    // The pane starts 12 pixels right of the 180-pixel list and ends at 192 + 508 = 700, the
    // design width.
    mLayout->Place(mHtmlView, QRect(192, 0, 508, 500),
                   LockEdge::Left | LockEdge::Top | LockEdge::Right | LockEdge::Bottom);

    const WindowMenuBar* bar = WindowMenuBar::InstallOn(this);
    // The menu bar's height comes on top of the 500 pixels of the design.
    resize(kDesignSize.width(), kDesignSize.height() + bar->sizeHint().height());
    connect(mRlb, &QListWidget::itemSelectionChanged, this, &HtmlWin::rlb_Change);
}

void HtmlWin::LoadHTML()
{
    if (!AppModule::gPref || AppModule::gPref->mHTMLFolder.isEmpty())
        return;
    for (const ReferenceListing::Entry& entry : ReferenceListing::List(AppModule::gPref->mHTMLFolder, {})) {
        auto* item = new QListWidgetItem(entry.name, mRlb);
        item->setData(kPathRole, entry.path);
    }
}

void HtmlWin::rlb_Change()
{
    const QList<QListWidgetItem*> selected = mRlb->selectedItems();
    // Losing the selection leaves the last page on show.
    if (selected.isEmpty())
        return;
    const QString path = selected.first()->data(kPathRole).toString();
    // Checked when the row is chosen, since the file may have changed after listing. One that
    // fails the check leaves the current page in place.
    if (ReferenceListing::IsShowable(path))
        mHtmlView->LoadFile(path);
}

/*
 * Shows a QuestListPicker's rows in a QListWidget and carries each change of the current row back
 * to the picker's index. Keys and clicks are caught by an event filter before the list handles
 * them and go to the picker, which decides what they do.
 */
#include "questwin/questlistdialog.h"

#include "quest/questlistpicker.h"
#include "questwin/questpickerframe.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

QuestListDialog::QuestListDialog(QuestListPicker& picker, QWidget* parent) : QDialog(parent), mPicker(picker)
{
    QuestPickerFrame::Apply(this, picker);
    createControls();
    createConnections();
    ShowRows();
}

void QuestListDialog::createControls()
{
    const QuestListLook look = mPicker.Look();
    mList = new QListWidget(this);
    mList->setObjectName(QStringLiteral("lb"));
    mList->setSelectionMode(QAbstractItemView::SingleSelection);
    mList->setUniformItemSizes(true);
    mList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mList->setVerticalScrollBarPolicy(look.verticalScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    QFont font(QString::fromUtf16(kQuestPickerFont));
    font.setPixelSize(look.pixelSize);
    mList->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mList);
}

void QuestListDialog::createConnections()
{
    connect(mList, &QListWidget::currentRowChanged, this, &QuestListDialog::lb_Change);
    mList->installEventFilter(this);
    // Key presses arrive at the list itself but mouse presses at its viewport, so both need the
    // filter.
    mList->viewport()->installEventFilter(this);
}

void QuestListDialog::ShowRows()
{
    // The connection to lb_Change already exists, so without the blocker setting the row below
    // would write back into the picker.
    const QSignalBlocker blocker(mList);
    const QuestPickerList& rows = mPicker.lb();
    for (int row = 0; row < rows.RowCount(); ++row) {
        auto* item = new QListWidgetItem(rows.Text(row), mList);
        item->setSizeHint(QSize(0, mPicker.Look().rowHeight));
    }
    mList->setCurrentRow(rows.ListIndex());
}

void QuestListDialog::lb_Change(int row)
{
    mPicker.lb().SetListIndex(row);
}

bool QuestListDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mList && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text.size() == 1)
            mPicker.lb_KeyDown(text.at(0).unicode());
    } else if (watched == mList->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        // A press below the last row finds no item and gives row -1. The picker still hears of a
        // right click there, while a left click goes on to the list.
        const int row = mList->row(mList->itemAt(press->position().toPoint()));
        if (press->button() == Qt::RightButton)
            return mPicker.lb_CellClick(row, true);
        if (row >= 0 && press->button() == Qt::LeftButton) {
            // Moving the current row first runs lb_Change, so the picker's index is already the
            // clicked row when lb_CellClick acts on it.
            mList->setCurrentRow(row);
            mPicker.lb_CellClick(row, false);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void QuestListDialog::closeEvent(QCloseEvent* event)
{
    mPicker.Close();
    QDialog::closeEvent(event);
}

/*
 * Shows an UploadList as a table and passes the user's edits back to it. The list holds the data:
 * loading and deleting change mList first, then showList() builds the cells anew from it. An
 * edited address travels the other way, through cellChanged into mList. Both ways end in
 * listChanged.
 */
#include "firmware/uploadlistbox.h"

#include "services/filetypes.h"
#include "services/messageservice.h"

#include <QCoreApplication>
#include <QHeaderView>

UploadListBox::UploadListBox(QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(2);
    setHorizontalHeaderLabels({QStringLiteral("File (-cf)"), QStringLiteral("Address(-ca)")});
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(false);
    setColumnWidth(1, kAddressColumnWidth);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setDragEnabled(false);
    showList();
    connect(this, &QTableWidget::itemSelectionChanged, this,
            [this] { emit selectionChanged(!selectedItems().isEmpty()); });
    connect(this, &QTableWidget::cellChanged, this, &UploadListBox::ulb_CellTextChange);
}

void UploadListBox::SetInstallSetting(const QString& path)
{
    // A settings file that is not taken leaves the list as it was, so nothing is redrawn or
    // signalled.
    if (!mList.SetInstallSetting(path))
        return;
    showList();
    emit listChanged();
}

void UploadListBox::SelectPB_Action()
{
    FileDialogRequest request;
    request.title = QCoreApplication::translate("UploadListBox", "Select an install settings file");
    request.filters = FileTypes1::NameFilters(FileTypes1::ESPInstSet());
    const FileChoice choice = AppModule::Messages().openFile(request);
    if (!choice.isCancelled())
        SetInstallSetting(choice.path);
}

void UploadListBox::DeletePB_Action()
{
    // currentRow() is -1 when there is no current cell, which Delete() ignores.
    mList.Delete(currentRow());
    showList();
    // showList() blocks this widget's signals, so a selection lost with the removed row has to be
    // reported here.
    emit selectionChanged(!selectedItems().isEmpty());
    emit listChanged();
}

void UploadListBox::showList()
{
    // Without the block each setItem() would raise cellChanged, writing the cell back into mList
    // and emitting listChanged in the middle of the rebuild.
    const QSignalBlocker blocker(this);
    const QList<UploadList::Row>& rows = mList.rows();
    setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        auto* file = new QTableWidgetItem(UploadList::FileCell(rows[row].file));
        file->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        auto* address = new QTableWidgetItem(rows[row].address);
        address->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled
                          | (rows[row].addressEditable ? Qt::ItemIsEditable : Qt::NoItemFlags));
        for (QTableWidgetItem* item : {file, address})
            item->setBackground(UploadList::RowColour(row));
        // The table takes ownership of the new items and deletes those they replace.
        setItem(row, 0, file);
        setItem(row, 1, address);
    }
}

void UploadListBox::ulb_CellTextChange(int row, int column)
{
    // Only the address is written back; the file cell holds text composed from the path, not the
    // path itself.
    if (column == 1)
        mList.setAddress(row, item(row, column)->text());
    emit listChanged();
}

#pragma once
// The ESP writer's upload list as a two-column list (file, flash address)
// over its UploadList: rows painted in two alternating colours, the address
// editable where the list allows, Delete for the selected row, filling from
// an install-settings file. Every change is signalled so the window
// composes its command again.

#include "firmware/uploadlist.h"

#include <QTableWidget>

class UploadListBox : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kAddressColumnWidth = 100;

    explicit UploadListBox(QWidget* parent = nullptr);

    const UploadList& list() const { return mList; }
    void SetInstallSetting(const QString& path);
    void DeletePB_Action();

signals:
    void listChanged();
    // Whether a row is selected (the Delete button's state).
    void selectionChanged(bool rowSelected);

private:
    void showList();
    void ulb_CellTextChange(int row, int column);

    UploadList mList;
};

#pragma once
// The ESP writer's upload list as a two-column list (file, flash address)
// over its UploadList: rows painted in two alternating colours, the address
// editable where the list allows, Delete for the selected row, filling from
// an install-settings file chosen with Select. Every change is signalled so the window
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
    // Select: fills the list from an install-settings file the user chooses.
    void SelectPB_Action();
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

#pragma once
// The "PIN Assign" window: the pin-assignment folder's files on the left, and
// for the chosen one its version, its coloured pin table and its description.
// Every file is read once, through the capped reader, when the folder is
// listed; choosing a file only cuts up the kept text (PinFile).

#include "app/folderviewer.h"

#include <QSize>
#include <QWidget>

class LockLayout;
class QLabel;
class QListWidget;
class QTableWidget;
class QTextEdit;

class PinWin : public QWidget, public FolderViewer {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{634, 600};

    // The shared window, created (and shown) when none is open.
    static PinWin* instance();
    explicit PinWin(QWidget* parent = nullptr);

    void LoadFolder() override { LoadPin(); }
    // Lists the pin-assignment folder of the preferences and shows the last
    // file listed.
    void LoadPin();

    QListWidget* vlb() const { return mVlb; }
    QTextEdit* RefEF() const { return mRefEF; }
    QTableWidget* plb() const { return mPlb; }
    QLabel* VerST() const { return mVerST; }

public slots:
    void vlb_Change();

private:
    void createControls();
    void SetColumnWidths();

    LockLayout* mLayout = nullptr;
    QListWidget* mVlb = nullptr;
    QTextEdit* mRefEF = nullptr;
    QTableWidget* mPlb = nullptr;
    QLabel* mVerST = nullptr;
};

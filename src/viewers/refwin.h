#pragma once
// The "BASIC command" window: a popup of the command-reference folders named
// in the preferences, the chosen folder's files, and the chosen file's text;
// a link label opens an online command reference in the browser. Every file
// is read once, through the capped reader, when its folder is listed.

#include "app/folderviewer.h"

#include <QSize>
#include <QWidget>

class LockLayout;
class QComboBox;
class QLabel;
class QTextEdit;
class QTreeWidget;

class RefWin : public QWidget, public FolderViewer {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{640, 420};

    // The shared window, created (and shown) when none is open.
    static RefWin* instance();
    explicit RefWin(QWidget* parent = nullptr);

    void LoadFolder() override { LoadRefer(); }
    // Lists the folder chosen in the popup afresh; a folder that is gone
    // leaves the list as it was.
    void LoadRefer();

    QComboBox* CmdPM() const { return mCmdPM; }
    QLabel* Label1() const { return mLabel1; }
    QTreeWidget* rlb() const { return mRlb; }
    QTextEdit* RefEF() const { return mRefEF; }

public slots:
    void rlb_Change();
    void CmdPM_Change();
    void Label1_MouseDown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void CmdPM_Open();
    void SetLinkLook(bool hovered);

    LockLayout* mLayout = nullptr;
    QComboBox* mCmdPM = nullptr;
    QLabel* mLabel1 = nullptr;
    QTreeWidget* mRlb = nullptr;
    QTextEdit* mRefEF = nullptr;
};

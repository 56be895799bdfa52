#pragma once
// The "Reference" window: the files of the HTML reference folder named in
// the preferences, and the chosen one shown as a page. Pages run without
// JavaScript and without reach into other local files (SafeHtmlView); a file
// is read from the disk when its row is chosen, and only a regular file of a
// sane size is handed to the page.

#include "app/folderviewer.h"

#include <QSize>
#include <QWidget>

class HtmlPane;
class LockLayout;
class QListWidget;

class HtmlWin : public QWidget, public FolderViewer {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{700, 500};

    // The shared window, created (and shown) when none is open.
    static HtmlWin* instance();
    explicit HtmlWin(QWidget* parent = nullptr);

    void LoadFolder() override { LoadHTML(); }
    // Lists the reference folder of the preferences.
    void LoadHTML();

    QListWidget* rlb() const { return mRlb; }
    HtmlPane* HtmlView() const { return mHtmlView; }

public slots:
    void rlb_Change();

private:
    LockLayout* mLayout = nullptr;
    QListWidget* mRlb = nullptr;
    HtmlPane* mHtmlView = nullptr;
};

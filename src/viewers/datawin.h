#pragma once
// The "Program List" window: a folder's programs, sources, pages and pictures
// in the main list, a sub-folder's files in the list below it, a preview of
// the file last chosen, and the tool strip that opens the chosen files,
// stacks the chosen programs into one memory-stack file, opens the listed
// folder in the file manager and the FlashAir card's page in the browser.
// What is listed and previewed, and how a stack is built, is core
// (ProgramListing, ProgramPreview, ProgramStack).

#include "app/folderviewer.h"
#include "menus/menucommandtarget.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

class HtmlPane;
class ImageCC;
class LockLayout;
class QPoint;
class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class imSplitter;

class DataWin : public QWidget, public FolderViewer, public MenuCommandTarget {
    Q_OBJECT
public:
    static constexpr QSize kDesignSize{720, 500};

    // The shared window, created (and shown) when none is open.
    static DataWin* instance();
    explicit DataWin(QWidget* parent = nullptr);

    // Lists the Program List folder of the preferences.
    void LoadFolder() override { LoadDATA(); }
    // Lists folder, or the preferences' Program List folder when it is empty.
    void LoadDATA(const QString& folder = QString());
    // Previews the file at path in the view its kind asks for.
    void DoOpenData(const QString& file);
    // The chosen items: the selected rows of the main list from the top, then
    // those of the sub-list; rows without an item give nothing.
    QStringList ChosenItems() const;

    // "EditCopyAsASCII": the text preview's selection as board bytes.
    const MenuHandlers& menuHandlers() const override { return mMenuHandlers; }

    QString mTrgFldr;  // the folder the main list shows
    QString mTarget;   // the file the text preview shows; empty for none

    QListWidget* rlb() const { return mRlb; }
    QPlainTextEdit* ListEF() const { return mListEF; }
    QListWidget* slb() const { return mSlb; }
    QToolButton* OpenBB() const { return mOpenBB; }
    HtmlPane* ListHV() const { return mListHV; }
    ImageCC* ListCC() const { return mListCC; }
    QToolButton* DirectoryBB() const { return mDirectoryBB; }
    QComboBox* SaveConvPM() const { return mSaveConvPM; }
    QPushButton* SaveAsBtn() const { return mSaveAsBtn; }
    imSplitter* imSplitter1() const { return mImSplitter1; }
    imSplitter* imSplitter2() const { return mImSplitter2; }
    QToolButton* LaunchAirPB() const { return mLaunchAirPB; }
    QToolButton* StackBB() const { return mStackBB; }

public slots:
    void rlb_Change();
    void slb_Change();
    void rlb_DoubleClick();
    void OpenBB_Action();
    void StackBB_Action();
    void DirectoryBB_Action();
    void LaunchAirPB_Action();
    void imSplitter1_Open();
    void imSplitter2_Open();
    // Puts the text preview's selection on the clipboard as one character
    // per board code; answers true (handled).
    bool _EditCopyAsASCII_Action();

private:
    void createControls();
    void createConnections();
    void ListEF_Open();
    void DirectoryBB_Open();
    void ListEF_ContextMenu(const QPoint& position);
    void AddMenuHandlers();
    void EnableOpenStack(bool enabled);
    void EmptyPreviews(bool picture);
    void ShowView(QWidget* shown);
    void OpenStack(const QString& path);

    LockLayout* mLayout = nullptr;
    QListWidget* mRlb = nullptr;
    QPlainTextEdit* mListEF = nullptr;
    QListWidget* mSlb = nullptr;
    QToolButton* mOpenBB = nullptr;
    HtmlPane* mListHV = nullptr;
    ImageCC* mListCC = nullptr;
    QToolButton* mDirectoryBB = nullptr;
    QComboBox* mSaveConvPM = nullptr;
    QPushButton* mSaveAsBtn = nullptr;
    imSplitter* mImSplitter1 = nullptr;
    imSplitter* mImSplitter2 = nullptr;
    QToolButton* mLaunchAirPB = nullptr;
    QToolButton* mStackBB = nullptr;
    MenuHandlers mMenuHandlers;
};

// The Program List's lists and preview: listing a folder, following the
// selection of both lists, and showing the chosen file.

#include "viewers/datawin.h"

#include "controls/imagecc.h"
#include "prefs/preferclass.h"
#include "services/imageset.h"
#include "viewers/folderentries.h"
#include "viewers/htmlpane.h"
#include "viewers/programlisting.h"
#include "viewers/programpreview.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// A row's item: its file or folder; empty for the parent row at the top.
constexpr int kPathRole = Qt::UserRole;

// Goes by row order, not click order: with several rows selected, the topmost one alone drives the
// preview. nullptr means nothing is selected, which PathOf accepts.
QListWidgetItem* FirstSelected(const QListWidget* list)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected())
            return list->item(row);
    }
    return nullptr;
}

// An empty string stands for no item as well as for a row without a path, so callers test one
// value for both.
QString PathOf(const QListWidgetItem* item)
{
    return item ? item->data(kPathRole).toString() : QString();
}

void AddRows(QListWidget* list, const QList<ProgramListing::Row>& rows)
{
    // Both icons are converted once per call and shared by the rows.
    const QIcon folder(QPixmap::fromImage(ImageSet::Folder16()));
    const QIcon file(QPixmap::fromImage(ImageSet::IJFile16()));
    for (const ProgramListing::Row& row : rows) {
        // Passing the list to the constructor appends the row and makes the list its owner, so
        // rows keep the order of the listing.
        auto* item = new QListWidgetItem(row.isFolder ? folder : file, row.text, list);
        item->setData(kPathRole, row.path);
    }
}

bool BasIsText()
{
    return AppModule::gPref && AppModule::gPref->mBASisText;
}

// Takes the widget's current font by value and hands back a changed copy; DoOpenData passes the
// result to setFont.
QFont FontFor(ProgramPreview::FontRole role, QFont font)
{
    using ProgramPreview::FontRole;
    // Only the font's name changes; the preview keeps its size.
    if (role == FontRole::System) {
        font.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        return font;
    }
    // An empty name in the preferences, or no preferences at all, leaves the font family as it
    // was.
    const int index = role == FontRole::IchigoLatte ? 2 : 1;
    if (AppModule::gPref && !AppModule::gPref->mIchigoJamFont[size_t(index)].isEmpty())
        font.setFamily(AppModule::gPref->mIchigoJamFont[size_t(index)]);
    return font;
}

} // namespace

// Shows a folder in the main list. An empty argument stands for the data folder of the
// preferences; when that is empty too, list, target folder and previews stay as they are.
void DataWin::LoadDATA(const QString& folder)
{
    const QString chosen = folder.isEmpty() && AppModule::gPref ? AppModule::gPref->mDATAFolder : folder;
    if (chosen.isEmpty())
        return;
    const ProgramListing::Listing listing = ProgramListing::ListFolder(chosen);
    // The folder kept is the one ListFolder reports, not the argument. DirectoryBB_Action opens
    // this one, so it has to match the rows on show.
    mTrgFldr = listing.folder;
    mDirectoryBB->setText(listing.folderName);
    {
        // Refilling is no choice of the user's: the sub-list stays as it was.
        const QSignalBlocker blocker(mRlb);
        mRlb->clear();
        // The parent row has to come first, since rlb_Change knows it by row 0. Its path lets a
        // double click go up a level; with an empty path the double click does nothing.
        auto* parent = new QListWidgetItem(QStringLiteral(".."), mRlb);
        parent->setData(kPathRole, listing.parent);
        AddRows(mRlb, listing.rows);
    }
    EnableOpenStack(false);
    EmptyPreviews(true);
}

// Collects the main list's paths before the sub-list's, each in row order. StackBB_Action passes
// them to ProgramStack::Build in this order. Folders are included, so a caller that wants files
// must skip them, as OpenBB_Action does.
QStringList DataWin::ChosenItems() const
{
    QStringList items;
    for (const QListWidget* list : {mRlb, mSlb}) {
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem* item = list->item(row);
            if (item->isSelected() && !PathOf(item).isEmpty())
                items.append(PathOf(item));
        }
    }
    return items;
}

// Follows the main list's selection. A folder fills the sub-list, a file that is not hidden goes
// to the preview, and no selection or the parent row empties everything.
void DataWin::rlb_Change()
{
    const QListWidgetItem* item = FirstSelected(mRlb);
    if (!item || mRlb->row(item) == 0) {
        mSlb->clear();
        EnableOpenStack(false);
        EmptyPreviews(true);
        return;
    }
    const QFileInfo info(PathOf(item));
    // A file that vanished since the folder was listed ends here, with the sub-list, buttons and
    // preview left unchanged.
    if (PathOf(item).isEmpty() || !info.exists())
        return;
    mSlb->clear();
    // Both buttons go off before the new choice is looked at. For a file DoOpenData may switch
    // them on again; for a folder they stay off until a file in the sub-list is chosen.
    EnableOpenStack(false);
    if (info.isDir())
        AddRows(mSlb, ProgramListing::ListSubFolder(info.absoluteFilePath()));
    else if (!FolderEntries::IsHidden(info.fileName()))
        DoOpenData(info.absoluteFilePath());
}

// Follows the sub-list's selection. Losing it clears the text but keeps the picture, unlike the
// main list, which clears both.
void DataWin::slb_Change()
{
    const QListWidgetItem* item = FirstSelected(mSlb);
    if (!item) {
        EnableOpenStack(false);
        EmptyPreviews(false);
        return;
    }
    const QFileInfo info(PathOf(item));
    if (info.exists() && !info.isDir())
        DoOpenData(info.absoluteFilePath());
}

void DataWin::rlb_DoubleClick()
{
    // PathOf turns a missing selection into an empty path, so the one test below covers that case
    // too. Files are ignored here.
    const QFileInfo info(PathOf(FirstSelected(mRlb)));
    if (!info.filePath().isEmpty() && info.isDir())
        LoadDATA(info.absoluteFilePath());
}

// Shows one file according to what ProgramPreview::Make finds. The matching view is brought up
// first, then filled, and the buttons follow last. View::Unchanged returns before anything is
// touched.
void DataWin::DoOpenData(const QString& file)
{
    using ProgramPreview::View;
    const ProgramPreview::Preview preview = ProgramPreview::Make(file, BasIsText());
    switch (preview.view) {
    case View::Unchanged:
        return;
    case View::Text:
        ShowView(mListEF);
        break;
    case View::Page:
        ShowView(mListHV);
        break;
    case View::Picture:
        ShowView(mListCC);
        break;
    }
    // Tested after the switch, so a file that failed still brings up its own kind of view, and the
    // text and picture are then emptied.
    if (preview.failed) {
        EnableOpenStack(false);
        EmptyPreviews(true);
        return;
    }
    if (preview.view == View::Text) {
        mListEF->setPlainText(preview.text);
        // Starting from the widget's own font keeps the size from one file to the next, as FontFor
        // replaces only the family.
        mListEF->setFont(FontFor(preview.font, mListEF->font()));
        mTarget = file;
    } else {
        // The target is kept for text alone; a page or picture leaves it empty.
        mTarget.clear();
    }
    if (preview.view == View::Page)
        mListHV->LoadFile(file);
    if (preview.view == View::Picture)
        mListCC->SetPicture(preview.picture);
    mOpenBB->setEnabled(preview.openEnabled);
    // With stackUnchanged the button keeps its last state: off when coming from rlb_Change, which
    // has just disabled it, or as the previous file left it when coming from slb_Change.
    if (!preview.stackUnchanged)
        mStackBB->setEnabled(preview.stackEnabled);
    mSaveConvPM->setEnabled(preview.saveEnabled);
    mSaveAsBtn->setEnabled(preview.saveEnabled);
}

void DataWin::EnableOpenStack(bool enabled)
{
    mOpenBB->setEnabled(enabled);
    mStackBB->setEnabled(enabled);
}

void DataWin::EmptyPreviews(bool picture)
{
    mListEF->clear();
    if (picture)
        mListCC->SetPicture(QImage());
}

void DataWin::ShowView(QWidget* shown)
{
    // Each view is either shown or hidden in the same pass, so exactly one of the three is visible
    // afterwards.
    for (QWidget* view : {static_cast<QWidget*>(mListEF), static_cast<QWidget*>(mListHV),
                          static_cast<QWidget*>(mListCC)})
        view->setVisible(view == shown);
}

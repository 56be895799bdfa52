/*
 * Shows the slot list of one board and EEPROM as a table whose notes can be edited. The
 * preferences hold the folder, board and EEPROM number; LoadROM reads the list for them into the
 * tree, and SaveROMdata writes the tree's rows back under the same numbers. Changing a combo box
 * stores the new number and reloads, while a finished note edit or the list losing focus saves.
 * mUpdate is false while LoadROM fills the controls, so that the signals this causes neither save
 * nor reload. One window exists at a time, made by instance().
 */
#include "editor/romwin.h"

#include "app/windowdirectory.h"
#include "controls/locklayout.h"
#include "editor/slotlist.h"
#include "menus/windowmenubar.h"
#include "prefs/preferclass.h"
#include "services/appmodule.h"
#include "services/imageset.h"
#include "services/localize.h"
#include "services/messageservice.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr LockEdges kLT = LockEdge::Left | LockEdge::Top;
constexpr LockEdges kRT = LockEdge::Right | LockEdge::Top;
constexpr LockEdges kAll = LockEdge::Left | LockEdge::Top | LockEdge::Right | LockEdge::Bottom;
// Font sizes are in pixels, like the control rectangles in createControls, so the text keeps its
// proportion to the fixed layout.
constexpr int kTextPixels = 11;
constexpr int kListPixels = 12;
constexpr int kHeadlinePixels = 10;
constexpr int kRowHeight = 20;
// The column order must match the header labels in createControls and the texts given to each item
// in LoadROM.
constexpr int kNumberColumn = 0;
constexpr int kHeadlineColumn = 1;
constexpr int kNoteColumn = 2;
// Rows count from 0, so the first row has the palette's Base colour and the second its
// AlternateBase.
constexpr QRgb kEvenRows = 0xF1F5FE;
constexpr QRgb kOddRows = 0xFFFFFF;

// Becomes null by itself when the window is deleted, which closing does (WA_DeleteOnClose); the
// next instance() then makes a new one.
QPointer<RomWin> sInstance;

QToolButton* BoardButton(QWidget* parent, const QString& caption)
{
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

QString ListFolder()
{
    // The empty test is needed because QDir takes an empty path as the working directory, which
    // exists. The folder is checked at each load and save, so one that disappears while the window
    // is open stops both.
    const QString folder = AppModule::gPref->mROMFolder;
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

QList<SlotList::Row> Rows(const QTreeWidget* list)
{
    QList<SlotList::Row> rows;
    for (int index = 0; index < list->topLevelItemCount(); ++index) {
        const QTreeWidgetItem* item = list->topLevelItem(index);
        // The headline comes from the item's stored data, not from the text of its cell.
        rows << SlotList::Row{item->text(kNumberColumn), RomWin::Headline(item), item->text(kNoteColumn)};
    }
    return rows;
}

void WritePreferences()
{
    AppModule::gPref->WriteData();
}

} // namespace

RomWin* RomWin::instance()
{
    if (!sInstance) {
        // sInstance is set before show() and LoadROM() run, so anything they reach that calls
        // instance() gets this window and not a second one.
        sInstance = new RomWin();
        sInstance->show();
        sInstance->LoadROM();
    }
    return sInstance;
}

RomWin* RomWin::existing()
{
    // Null when no window is open; unlike instance(), this makes none.
    return sInstance;
}

void RomWin::Register()
{
    WindowDirectory::RegisterAs<FolderViewer>(WindowName::RomWin, &RomWin::instance);
}

RomWin::RomWin()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Localize::kEEPROM());
    setMinimumSize(64, 64);
    createControls();
    // Needs the layout that createControls makes. The menu bar's height is added so that the
    // controls below it still get the full design size.
    resize(kDesignSize.width(), kDesignSize.height() + (layout()->menuBar() ? layout()->menuBar()->sizeHint().height() : 0));
    SearchPWpos();
}

void RomWin::createControls()
{
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    auto* client = new QWidget(this);
    QFont font = client->font();
    font.setPixelSize(kTextPixels);
    client->setFont(font);
    frame->addWidget(client);
    WindowMenuBar::InstallOn(this);
    auto* layout = new LockLayout(kDesignSize, client);
    const auto place = [layout](QWidget* control, const char* name, const QRect& rect, LockEdges locks) {
        control->setObjectName(QString::fromLatin1(name));
        layout->Place(control, rect, locks);
    };
    mRlb = new QTreeWidget(client);
    mRlb->setColumnCount(3);
    mRlb->setHeaderLabels({QStringLiteral("#"), Localize::kHeadline(), Localize::kNote()});
    mRlb->setRootIsDecorated(false);
    mRlb->setUniformRowHeights(true);
    mRlb->setAlternatingRowColors(true);
    // The items are editable, but the view must not open an editor by itself: the double-click
    // handler below does so, for the note column alone.
    mRlb->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette rows = mRlb->palette();
    rows.setColor(QPalette::Base, QColor::fromRgb(kEvenRows));
    rows.setColor(QPalette::AlternateBase, QColor::fromRgb(kOddRows));
    mRlb->setPalette(rows);
    QFont listFont = mRlb->font();
    listFont.setPixelSize(kListPixels);
    mRlb->setFont(listFont);
    mRlb->header()->resizeSection(kNumberColumn, 45);
    // The headline takes the width left over, and the user can resize the note. A tree's header
    // stretches its last section by default, so that has to be turned off for the note to keep its
    // own width.
    mRlb->header()->setSectionResizeMode(kHeadlineColumn, QHeaderView::Stretch);
    mRlb->header()->setSectionResizeMode(kNoteColumn, QHeaderView::Interactive);
    mRlb->header()->setStretchLastSection(false);
    mRlb->header()->resizeSection(kNoteColumn, 250);
    place(mRlb, "rlb", QRect(0, 40, 660, 360), kAll);
    mLabel1 = new QLabel(QStringLiteral("On board:"), client);
    mLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(mLabel1, "Label1", QRect(0, 8, 60, 20), kLT);
    mOnPM = new QComboBox(client);
    // Board n stands at index n - 1, and the index is what mBoardRom stores.
    for (int board = 1; board <= 9; ++board)
        mOnPM->addItem(QString::number(board));
    place(mOnPM, "OnPM", QRect(65, 8, 50, 20), kLT);
    mLabel2 = new QLabel(QStringLiteral("EEPROM:"), client);
    mLabel2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(mLabel2, "Label2", QRect(126, 8, 50, 20), kLT);
    mRomPM = new QComboBox(client);
    // Takes index 0, so chip n stands at index n. The preference holds one less: -1 for unused, 0
    // for chip 1.
    mRomPM->addItem(QStringLiteral("Unused"));
    for (int chip = 1; chip <= 9; ++chip)
        mRomPM->addItem(QString::number(chip));
    place(mRomPM, "RomPM", QRect(184, 8, 71, 20), kLT);
    mSearchBB = BoardButton(client, QStringLiteral("FILES0  "));
    mSearchBB->setIcon(QIcon(QPixmap::fromImage(ImageSet::DatabaseQuery16())));
    place(mSearchBB, "SearchBB", QRect(278, 8, 70, 22), kLT);
    mLoadBB = BoardButton(client, QStringLiteral("LOAD"));
    place(mLoadBB, "LoadBB", QRect(352, 8, 51, 22), kLT);
    mSaveBB = BoardButton(client, QStringLiteral("SAVE"));
    place(mSaveBB, "SaveBB", QRect(403, 8, 51, 22), kLT);
    mLrunBB = BoardButton(client, QStringLiteral("LRUN"));
    place(mLrunBB, "LrunBB", QRect(454, 8, 51, 22), kLT);
    mImportBB = BoardButton(client, Localize::kImportSS());
    mImportBB->setIcon(QIcon(QPixmap::fromImage(ImageSet::upload())));
    mImportBB->setToolTip(QStringLiteral("Import list from IJ"));
    place(mImportBB, "ImportBB", QRect(577, 8, 75, 24), kRT);
    // Nothing is selected yet; rlb_Change sets these four from the current row.
    for (QToolButton* button : {mLoadBB, mSaveBB, mLrunBB, mImportBB})
        button->setEnabled(false);
    mSearchPW = new QProgressBar(client);
    // A range of 0 to 0 makes the bar a busy indicator without a measured amount.
    mSearchPW->setRange(0, 0);
    mSearchPW->setTextVisible(false);
    mSearchPW->setObjectName(QStringLiteral("SearchPW"));
    mSearchPW->setGeometry(316, 204, 48, 48);
    mSearchPW->hide();

    // Each call puts its second control after its first, so the calls must stay in chain order.
    // Import, Save and Load follow in an order of their own, not the one on screen.
    setTabOrder(mRlb, mOnPM);
    setTabOrder(mOnPM, mRomPM);
    setTabOrder(mRomPM, mSearchBB);
    setTabOrder(mSearchBB, mImportBB);
    setTabOrder(mImportBB, mSaveBB);
    setTabOrder(mSaveBB, mLoadBB);
    setTabOrder(mLoadBB, mLrunBB);

    connect(mRlb, &QTreeWidget::currentItemChanged, this, &RomWin::rlb_Change);
    connect(mRlb, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int column) {
        if (column == kNoteColumn)
            mRlb->editItem(item, kNoteColumn);
    });
    // Each finished note edit saves the whole list.
    connect(mRlb, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int column) {
        if (column == kNoteColumn && mUpdate)
            SaveROMdata();
    });
    mRlb->installEventFilter(this);
    // Connected after the boxes are filled, because adding the first item already changes the
    // current index and would call the handler.
    connect(mOnPM, &QComboBox::currentIndexChanged, this, &RomWin::OnPM_Change);
    connect(mRomPM, &QComboBox::currentIndexChanged, this, &RomWin::RomPM_Change);
    connect(mSearchBB, &QToolButton::clicked, this, &RomWin::SearchBB_Action);
    connect(mImportBB, &QToolButton::clicked, this, &RomWin::ImportBB_Action);
    connect(mSaveBB, &QToolButton::clicked, this, &RomWin::SaveBB_Action);
    connect(mLoadBB, &QToolButton::clicked, this, &RomWin::LoadBB_Action);
    connect(mLrunBB, &QToolButton::clicked, this, &RomWin::LrunBB_Action);
}

QString RomWin::Headline(const QTreeWidgetItem* row)
{
    // No row gives an empty headline, which rlb_Change treats like a slot without a program.
    return row ? row->data(kHeadlineColumn, Qt::UserRole).toString() : QString();
}

void RomWin::LoadROM()
{
    // Without a folder the rows, the boxes and mUpdate stay as they were.
    const QString folder = ListFolder();
    if (folder.isEmpty())
        return;
    // Must come before the boxes are set: their handlers would otherwise write the preferences and
    // call LoadROM again from within itself.
    mUpdate = false;
    const int board = int(AppModule::gPref->mBoardRom);
    const int eeprom = int(AppModule::gPref->mEepromRom);
    mOnPM->setCurrentIndex(board);
    mRomPM->setCurrentIndex(eeprom + 1);
    const SlotList::Loaded loaded = SlotList::Load(folder, board, eeprom);
    // Deletes the items, so a row pointer kept from before a reload is no longer valid.
    mRlb->clear();
    QFont headlineFont(AppModule::gPref->mIchigoJamFont[0]);
    headlineFont.setPixelSize(kHeadlinePixels);
    QList<QTreeWidgetItem*> items;
    for (const SlotList::Row& row : loaded.rows) {
        auto* item = new QTreeWidgetItem(QStringList{row.number, row.headline, row.note});
        item->setData(kHeadlineColumn, Qt::UserRole, row.headline);
        item->setFont(kHeadlineColumn, headlineFont);
        item->setTextAlignment(kNumberColumn, Qt::AlignRight | Qt::AlignVCenter);
        // Without this flag editItem would not open an editor on the note.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        // With uniform row heights the view takes the height from its first row; the hint is set
        // on every item so that whichever comes first has it.
        item->setSizeHint(kNumberColumn, QSize(0, kRowHeight));
        items << item;
    }
    mRlb->addTopLevelItems(items);
    mRlb->setCurrentItem(nullptr);
    // Called directly because clearing a current item that is already null sends no signal, and
    // the buttons must still match the new list.
    rlb_Change();
    mListedEmpty.clear();
    mUpdate = true;
}

void RomWin::SaveROMdata()
{
    const QString folder = ListFolder();
    if (folder.isEmpty())
        return;
    QString error;
    if (SlotList::Save(folder, int(AppModule::gPref->mBoardRom), int(AppModule::gPref->mEepromRom), Rows(mRlb),
                       &error)) {
        mSaveFailureTold = false;
        return;
    }
    // The flag is set before the message appears, so a save caused by the message taking the focus
    // stays silent. Failures are told once until a save succeeds: fail, fail, success, fail gives
    // two messages.
    if (!std::exchange(mSaveFailureTold, true))
        TellNotSaved(error);
}

void RomWin::TellNotSaved(const QString& error)
{
    AppModule::Message(tr("The slot list could not be saved in its list files."), error);
}

void RomWin::rlb_Change()
{
    const QTreeWidgetItem* row = mRlb->currentItem();
    // A slot with an empty headline can be saved to, but not loaded, run or imported; with no row
    // all four buttons are off.
    const bool known = row && !Headline(row).isEmpty();
    mImportBB->setEnabled(known);
    mLoadBB->setEnabled(known);
    mSaveBB->setEnabled(row != nullptr);
    mLrunBB->setEnabled(known);
}

void RomWin::OnPM_Change()
{
    if (!mUpdate)
        return;
    // The reload must follow, because SaveROMdata takes the board from the preferences and would
    // store the rows still shown under the new number.
    AppModule::gPref->mBoardRom = mOnPM->currentIndex();
    WritePreferences();
    LoadROM();
}

void RomWin::RomPM_Change()
{
    if (!mUpdate)
        return;
    // The reverse of the + 1 in LoadROM: "Unused" at index 0 is stored as -1.
    AppModule::gPref->mEepromRom = mRomPM->currentIndex() - 1;
    WritePreferences();
    LoadROM();
}

void RomWin::SearchPWpos()
{
    const QWidget* area = mSearchPW->parentWidget();
    // In an area of 660 by 400 the 48-pixel bar goes to (306, 176).
    mSearchPW->move((area->width() - mSearchPW->width()) / 2, (area->height() - mSearchPW->height()) / 2);
}

void RomWin::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The bar is not placed through LockLayout, so it has to be centred again after each change of
    // size.
    SearchPWpos();
}

bool RomWin::eventFilter(QObject* watched, QEvent* event)
{
    // Saves whether or not a note changed.
    if (watched == mRlb && event->type() == QEvent::FocusOut && mUpdate)
        SaveROMdata();
    // The event is passed on, so the list still handles its loss of focus.
    return QWidget::eventFilter(watched, event);
}

/*
 * Builds the folder-browsing window and keeps at most one shared instance of it. The constructor
 * creates and places the controls, adds the menu bar, connects the signals and then applies the
 * preferences' font and folder name; the lists stay empty until a folder is loaded. Positions are
 * given in the coordinates of the 720 by 500 design size, and each control is handed to the lock
 * layout with the edges it is tied to. The two splitters get their controls later, when they emit
 * Open.
 */
#include "viewers/datawin.h"

#include "app/windowdirectory.h"
#include "controls/imagecc.h"
#include "controls/imsplitter.h"
#include "controls/linespacedlayout.h"
#include "controls/locklayout.h"
#include "menus/windowmenubar.h"
#include "prefs/preferclass.h"
#include "services/imageset.h"
#include "services/localize.h"
#include "viewers/htmlpane.h"
#include "viewers/programlisting.h"
#include "viewers/zebrarows.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>

namespace {

constexpr QSize kMinimumSize{64, 64};
constexpr QSize kMaximumSize{32000, 32000};
// The text preview's lines as laid out, and as the window sets them when it
// opens.
constexpr qreal kLaidOutLineSpacing = 1.3;
// createControls() sets 1.3 and ListEF_Open() replaces it with 1.25 before the constructor ends,
// so this is the spacing the user sees.
constexpr qreal kOpenLineSpacing = 1.25;

// Turns null by itself when the window is destroyed, so instance() never returns a dangling
// pointer and builds a new window the next time.
QPointer<DataWin> sDataWin;

constexpr LockEdges kLeftTop = LockEdge::Left | LockEdge::Top;
constexpr LockEdges kAll = LockEdge::Left | LockEdge::Top | LockEdge::Right | LockEdge::Bottom;

// Both lists are set up here so that they behave alike. Several rows can be selected at once, in
// ranges or singly.
QListWidget* MakeList(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Lets Qt measure one row and use its size for the rest, so rows of differing heights must not
    // be added.
    list->setUniformItemSizes(true);
    ZebraRows::Apply(list);
    return list;
}

QToolButton* MakeBevel(const QString& caption, const QImage& icon, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(caption);
    // A tool button shows only its icon by default, so a button with one needs this style to keep
    // its caption visible. Without an icon the caption is shown anyway.
    if (!icon.isNull()) {
        button->setIcon(QIcon(QPixmap::fromImage(icon)));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    // By default a tool button takes the focus from the Tab key only; this lets a click take it
    // too.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

void SetSplitterSettings(imSplitter* bar)
{
    // A reference, so the assignments below change the splitter's own settings and nothing has to
    // be written back.
    SplitterSettings& settings = bar->Settings();
    settings.MinBeforeArea = 30;
    settings.MinAfterArea = 20;
    settings.DockBefore = true;
    settings.DockAfter = true;
    settings.DockBeforeSize = 40;
    settings.DockAfterSize = 40;
    settings.DoubleClickAction = 0;
    bar->HasBackColor = false;
    bar->setFocusPolicy(Qt::NoFocus);
}

} // namespace

// The pointer is stored before show(), so a call made while the window is being shown finds this
// one. It is still null while the constructor runs, so nothing called from there may use
// instance(), or it would build windows without end.
DataWin* DataWin::instance()
{
    if (!sDataWin) {
        auto* window = new DataWin();
        sDataWin = window;
        window->show();
    }
    return sDataWin;
}

DataWin::DataWin(QWidget* parent) : QWidget(parent)
{
    // Closing destroys the window, which has no other owner when instance() made it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("DataWin", "Program List"));
    setMinimumSize(kMinimumSize);
    setMaximumSize(kMaximumSize);
    createControls();
    const WindowMenuBar* bar = WindowMenuBar::InstallOn(this);
    // The design size does not count the menu bar, so the bar must be installed first and its
    // height added: a bar 20 pixels high gives a window of 720 by 520.
    resize(kDesignSize.width(), kDesignSize.height() + bar->sizeHint().height());
    createConnections();
    AddMenuHandlers();
    ListEF_Open();
    DirectoryBB_Open();
}

// Creation order matters where controls overlap, because a later sibling lies above an earlier
// one.
void DataWin::createControls()
{
    mLayout = new LockLayout(kDesignSize, this);
    const auto place = [this](QWidget* control, const char* name, const QRect& rect, LockEdges locks) {
        control->setObjectName(QString::fromLatin1(name));
        mLayout->Place(control, rect, locks);
    };

    mRlb = MakeList(this);
    place(mRlb, "rlb", QRect(0, 28, 185, 272), kLeftTop);

    mListEF = new QPlainTextEdit(this);
    mListEF->setFrameShape(QFrame::NoFrame);
    mListEF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mListEF->setTabChangesFocus(true);
    auto* document = new QTextDocument(mListEF);
    auto* spaced = new LineSpacedLayout(document);
    spaced->setLineSpacing(kLaidOutLineSpacing);
    // The layout must be in place before setDocument(): a plain text editor refuses a document
    // whose layout is not a plain text one.
    document->setDocumentLayout(spaced);
    mListEF->setDocument(document);
    // Undo belongs to the document, so it is switched off after the new one is set; before that,
    // the call would reach the editor's discarded first document.
    mListEF->setUndoRedoEnabled(false);
    // Makes the editor emit customContextMenuRequested, which createConnections() ties to
    // ListEF_ContextMenu(), in place of showing its standard menu.
    mListEF->setContextMenuPolicy(Qt::CustomContextMenu);
    // Black on white, the selection shown only while the preview has the focus.
    QPalette colours = mListEF->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    mListEF->setPalette(colours);
    place(mListEF, "ListEF", QRect(197, 30, 520, 470), kAll);

    mSlb = MakeList(this);
    place(mSlb, "slb", QRect(0, 312, 185, 188), kLeftTop | LockEdge::Bottom);

    mOpenBB = MakeBevel(Localize::kOpen(), ImageSet::OpenFilesmall(), this);
    mOpenBB->setEnabled(false);
    place(mOpenBB, "OpenBB", QRect(200, 3, 100, 22), kLeftTop);

    // The page and picture previews lie on the text preview; the preview
    // shows one of the three at a time.
    mListHV = new HtmlPane(this);
    mListHV->SetAnswersClear(true);
    // Hidden explicitly, since showing the window would otherwise show this child as well, on top
    // of the text preview.
    mListHV->hide();
    place(mListHV, "ListHV", QRect(197, 30, 520, 470), kAll);

    mListCC = new ImageCC(this);
    mListCC->setFocusPolicy(Qt::NoFocus);
    place(mListCC, "ListCC", QRect(197, 30, 520, 470), kAll);
    mListCC->hide();

    mDirectoryBB = MakeBevel(QCoreApplication::translate("DataWin", "Directory"), QImage(), this);
    place(mDirectoryBB, "DirectoryBB", QRect(0, 3, 185, 22), kLeftTop);

    // Never seen: above the window's top edge, taking no focus. The popup
    // is wider than the button under it, so that its closed field would
    // show "ASCII (CRLF)" whole; both keep their right edge.
    mSaveConvPM = new QComboBox(this);
    mSaveConvPM->addItems({QStringLiteral("ASCII (CRLF)"), QStringLiteral("UTF-16"), QStringLiteral("UTF-8"),
                           QStringLiteral("ASCII (LF)"), QStringLiteral("Memory"), QStringLiteral("HTML"),
                           QStringLiteral("JPEG"), QStringLiteral("PNG"), QStringLiteral("TIFF")});
    // Counting from 0, row 4 is "Memory".
    mSaveConvPM->setCurrentIndex(4);
    mSaveConvPM->setEnabled(false);
    mSaveConvPM->setFocusPolicy(Qt::NoFocus);
    // The top is at -102 and the height 22, so the bottom edge is at -80. The right edge is 621 +
    // 96 = 717, the same as the button's 627 + 90.
    place(mSaveConvPM, "SaveConvPM", QRect(621, -102, 96, 22), LockEdge::Top | LockEdge::Right);

    mSaveAsBtn = new QPushButton(QCoreApplication::translate("DataWin", "Save as ..."), this);
    mSaveAsBtn->setEnabled(false);
    mSaveAsBtn->setFocusPolicy(Qt::NoFocus);
    place(mSaveAsBtn, "SaveAsBtn", QRect(627, -76, 90, 22), LockEdge::Top | LockEdge::Right);

    mImSplitter1 = new imSplitter(this);
    SetSplitterSettings(mImSplitter1);
    place(mImSplitter1, "imSplitter1", QRect(186, 28, 12, 470), kLeftTop | LockEdge::Bottom);

    mImSplitter2 = new imSplitter(this);
    SetSplitterSettings(mImSplitter2);
    // Fills the gap between the lists exactly: the main list ends at 28 + 272 = 300 and the
    // sub-list starts at 312.
    place(mImSplitter2, "imSplitter2", QRect(0, 300, 185, 12), kLeftTop);

    mLaunchAirPB = MakeBevel(QCoreApplication::translate("DataWin", "Launch FlashAir"), QImage(), this);
    place(mLaunchAirPB, "LaunchAirPB", QRect(597, 3, 120, 22), LockEdge::Top | LockEdge::Right);

    mStackBB = MakeBevel(Localize::kStackFile(), ImageSet::disc(), this);
    mStackBB->setEnabled(false);
    place(mStackBB, "StackBB", QRect(302, 3, 100, 22), kLeftTop);
}

// Needs the controls, so it runs after createControls().
void DataWin::createConnections()
{
    // Also emitted when a selection is cleared, so the handler has to cope with no chosen row.
    connect(mRlb, &QListWidget::itemSelectionChanged, this, &DataWin::rlb_Change);
    connect(mRlb, &QListWidget::itemDoubleClicked, this, &DataWin::rlb_DoubleClick);
    connect(mSlb, &QListWidget::itemSelectionChanged, this, &DataWin::slb_Change);
    connect(mOpenBB, &QToolButton::clicked, this, &DataWin::OpenBB_Action);
    connect(mStackBB, &QToolButton::clicked, this, &DataWin::StackBB_Action);
    connect(mDirectoryBB, &QToolButton::clicked, this, &DataWin::DirectoryBB_Action);
    connect(mLaunchAirPB, &QToolButton::clicked, this, &DataWin::LaunchAirPB_Action);
    connect(mImSplitter1, &imSplitter::Open, this, &DataWin::imSplitter1_Open);
    connect(mImSplitter2, &imSplitter::Open, this, &DataWin::imSplitter2_Open);
    connect(mListEF, &QPlainTextEdit::customContextMenuRequested, this, &DataWin::ListEF_ContextMenu);
}

void DataWin::ListEF_Open()
{
    // Only the family is replaced; the size stays as it was. Without preferences or a font name
    // the default font remains.
    if (AppModule::gPref && !AppModule::gPref->mIchigoJamFont[0].isEmpty()) {
        QFont font = mListEF->font();
        font.setFamily(AppModule::gPref->mIchigoJamFont[0]);
        mListEF->setFont(font);
    }
    if (auto* spaced = qobject_cast<LineSpacedLayout*>(mListEF->document()->documentLayout()))
        spaced->setLineSpacing(kOpenLineSpacing);
    mListEF->viewport()->update();
}

// The folder button names the preferences' folder until a folder is listed.
void DataWin::DirectoryBB_Open()
{
    // Changes the caption only and lists nothing. With no folder set, the button keeps the caption
    // "Directory".
    if (AppModule::gPref && !AppModule::gPref->mDATAFolder.isEmpty())
        mDirectoryBB->setText(ProgramListing::FolderName(AppModule::gPref->mDATAFolder));
}

void DataWin::imSplitter1_Open()
{
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    // True goes with the controls left of the bar, false with those right of it.
    for (QWidget* control : {static_cast<QWidget*>(mRlb), static_cast<QWidget*>(mSlb),
                             static_cast<QWidget*>(mDirectoryBB)})
        mImSplitter1->AddControl(control, true);
    // All three previews are registered, hidden ones too, as they share one rectangle and any of
    // them may be shown next.
    for (QWidget* control : {static_cast<QWidget*>(mListEF), static_cast<QWidget*>(mListHV),
                             static_cast<QWidget*>(mListCC)})
        mImSplitter1->AddControl(control, false);
    for (QWidget* control : {static_cast<QWidget*>(mOpenBB), static_cast<QWidget*>(mStackBB),
                             static_cast<QWidget*>(mLaunchAirPB)})
        mImSplitter1->AddControlNoResize(control, false);
}

void DataWin::imSplitter2_Open()
{
    // Here true goes with the list above the bar and false with the one below.
    mImSplitter2->AddControl(mRlb, true);
    mImSplitter2->AddControl(mSlb, false);
}

/*
 * Builds and drives the web emulator window: rows of controls above a page view, placed in a fixed
 * design size and held by edge locks. Install registers how the program opens such windows. The
 * constructor creates the controls first, as the connections need them, then the menu bar, the
 * connections and the menu handlers, and shows the window. ShowProgram sets the base in mRAVarURL,
 * builds the program's address on it and loads that; dropped files and those from the palette go
 * through DoOpenRAVar instead.
 */
#include "webemu/ravarwin.h"

#include "app/toolpalette.h"
#include "app/webemulatorfactory.h"
#include "app/webemulatoropener.h"
#include "app/windowdirectory.h"
#include "controls/canvas.h"
#include "controls/locklayout.h"
#include "controls/txbbb.h"
#include "menus/windowmenubar.h"
#include "services/filetypes.h"
#include "services/imageset.h"
#include "services/localize.h"
#include "services/messageservice.h"
#include "webemu/ravarfiles.h"
#include "webemu/ravarscripts.h"
#include "webemu/ravarsites.h"
#include "webemu/ravarview.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>

namespace {

// The size without the menu bar, in which the Place rectangles are measured: the view's top of 48
// plus its height of 574 makes 622.
const QSize kDesignSize(600, 622);
const LockEdges kLeftTop = LockEdge::Left | LockEdge::Top;
const LockEdges kRightTop = LockEdge::Right | LockEdge::Top;
const LockEdges kStretchTop = LockEdge::Left | LockEdge::Right | LockEdge::Top;
const LockEdges kAllEdges = LockEdge::Left | LockEdge::Right | LockEdge::Top | LockEdge::Bottom;
constexpr int kCaptionPixels = 9;
constexpr int kLargeCaptionPixels = 11;
constexpr int kAcquirePixels = 10;
// Counted from 0 in the list 50, 100, 150, 200.
constexpr int kInitialSpeedRow = 3;  // "200" ms

QIcon Icon(const QImage& image) { return QIcon(QPixmap::fromImage(image)); }

template <class Control>
Control* Named(Control* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

// A bevel button: a tool button with its picture, caption beside it when it has one.
template <class Button = QToolButton>
Button* Bevel(QWidget* parent, const QString& name, const QImage& picture, const QString& caption,
              const QString& tip, int pixels = kCaptionPixels, bool bold = true)
{
    // Button must be constructible from a parent widget alone. It cannot be deduced from the
    // arguments, so callers that want a TxBBB name it.
    auto* button = Named(new Button(parent), name);
    button->setIcon(Icon(picture));
    button->setText(caption);
    button->setToolTip(tip);
    button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    QFont font = button->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    button->setFont(font);
    return button;
}

} // namespace

// Registers two closures that capture nothing: one makes a bare window for the factory, the other
// fills its new window at once.
void RAVarWin::Install()
{
    WebEmulatorFactory::Set([]() -> WebEmulator* { return new RAVarWin(RAVarSites::MakerBase()); });
    // The palette's way in: a new window on the chosen emulator, or on the
    // program a file holds (the file's address names its emulator).
    AppModule::SetRAVarWindowOpener([](int emulator, const QString& file) {
        // The maker's base is just a start value here; ShowProgram sets it again from the emulator
        // number.
        auto* window = new RAVarWin(RAVarSites::MakerBase());
        if (file.isEmpty())
            window->ShowProgram(QString(), emulator, nullptr);
        else
            window->DoOpenRAVar(file);
    });
}

RAVarWin::RAVarWin(const QString& base) : QWidget(nullptr, Qt::Window), mRAVarURL(base)
{
    // Closing deletes the window, so one made with a bare new needs no owner, and a plain pointer
    // to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setAcceptDrops(true);
    createControls();
    auto* bar = WindowMenuBar::InstallOn(this);
    resize(kDesignSize.width(), kDesignSize.height() + bar->sizeHint().height());
    createConnections();
    AddMenuHandlers();
    show();
}

RAVarWin::~RAVarWin() = default;

void RAVarWin::createControls()
{
    auto* layout = new LockLayout(kDesignSize, this);
    mhv = Named(new RAVarView(this), QStringLiteral("hv"));
    // Locked to all four edges, the view takes up the window's growth in height, while the
    // controls above keep theirs.
    layout->Place(mhv, {0, 48, 600, 574}, kAllEdges);

    mSendProgST = Named(new QLabel(this), QStringLiteral("SendProgST"));
    QFont labelFont = mSendProgST->font();
    labelFont.setPixelSize(kLargeCaptionPixels);
    mSendProgST->setFont(labelFont);
    mSendProgST->hide();
    // Lies over the view, whose area starts at 48. As a sibling created later it is stacked above
    // the page, and so is the bar below.
    layout->Place(mSendProgST, {476, 90, 40, 24}, kRightTop);
    mSendProgBar = Named(new QProgressBar(this), QStringLiteral("SendProgBar"));
    // A range of 0 to 0 makes QProgressBar show a busy indicator instead of an amount.
    mSendProgBar->setRange(0, 0);
    mSendProgBar->setTextVisible(false);
    mSendProgBar->hide();
    layout->Place(mSendProgBar, {75, 89, 390, 24}, kStretchTop);

    mUrlEF = Named(new QLineEdit(this), QStringLiteral("UrlEF"));
    layout->Place(mUrlEF, {129, 0, 356, 22}, kStretchTop);
    mNewBB = Bevel(this, QStringLiteral("NewBB"), ImageSet::cmd_NewFileType(), QString(),
                   tr("NEW (Refresh list...)"));
    layout->Place(mNewBB, {0, 0, 24, 22}, kLeftTop);
    mIJWtoQorvBB = Bevel(this, QStringLiteral("IJWtoQorvBB"), ImageSet::MeisonJar(), tr("to Editor"),
                         tr("IchigoJam Webで作成したプログラムをHalvckのエディターに転送する..."));
    layout->Place(mIJWtoQorvBB, {520, 0, 80, 24}, kRightTop);
    mLoadBB = Bevel(this, QStringLiteral("LoadBB"), ImageSet::LocationIcon(), tr("Load"), tr("Load from URL..."));
    layout->Place(mLoadBB, {72, 0, 55, 22}, kLeftTop);
    mExeJSEF = Named(new QLineEdit(RAVarScripts::Escape(), this), QStringLiteral("ExeJSEF"));
    layout->Place(mExeJSEF, {29, 24, 331, 22}, kStretchTop);
    mExeJSBB = Bevel(this, QStringLiteral("ExeJSBB"), QImage(), tr("Exec.JS"), QString());
    // Replaces the style Bevel chose for a button with a caption, as this one has no picture.
    mExeJSBB->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->Place(mExeJSBB, {363, 24, 64, 22}, kRightTop);
    mRefreshCV = Named(new Canvas(this), QStringLiteral("RefreshCV"));
    mRefreshCV->setToolTip(tr("Refresh URL"));
    mRefreshCV->setFocusPolicy(Qt::NoFocus);
    layout->Place(mRefreshCV, {500, 3, 16, 16}, kRightTop);
    mSaveBB = Bevel(this, QStringLiteral("SaveBB"), ImageSet::disc(), QString(), Localize::kSave());
    layout->Place(mSaveBB, {48, 0, 24, 22}, kLeftTop);
    mOpenBB = Bevel(this, QStringLiteral("OpenBB"), ImageSet::OpenFilesmall(), QString(), tr("Load from file..."));
    layout->Place(mOpenBB, {24, 0, 24, 22}, kLeftTop);
    mRAvarBB = Named(new QToolButton(this), QStringLiteral("RAvarBB"));
    mRAvarBB->setPopupMode(QToolButton::InstantPopup);
    auto* sites = new QMenu(mRAvarBB);
    // The action's text is the base address itself, and the triggered connection hands that text
    // to RAvarBB_MenuSelected, so a friendlier caption here would break the choice.
    for (const QString& base : {RAVarSites::MakerBase(), RAVarSites::PublicBase()})
        sites->addAction(base);
    mRAvarBB->setMenu(sites);
    layout->Place(mRAvarBB, {487, 0, 10, 22}, kLeftTop);
    mChrBB = Bevel(this, QStringLiteral("ChrBB"), ImageSet::PCG(), QString(), tr("キャラ入力ウインドウ..."),
                   kLargeCaptionPixels, false);
    // Asked while the window is built, so the chart opener must be registered by then for the
    // button to start enabled.
    mChrBB->setEnabled(WebEmulatorFactory::HasChartOpener());
    layout->Place(mChrBB, {0, 24, 28, 22}, kLeftTop);
    mSendBB = Bevel<TxBBB>(this, QStringLiteral("SendBB"), ImageSet::download(), tr("to board"),
                           tr("Semd to IchigoJam"));
    layout->Place(mSendBB, {520, 24, 80, 22}, kRightTop);

    mAcquirePU = Named(new QComboBox(this), QStringLiteral("AcquirePU"));
    QFont acquireFont = mAcquirePU->font();
    acquireFont.setPixelSize(kAcquirePixels);
    mAcquirePU->setFont(acquireFont);
    mAcquirePU->setToolTip(tr("Select list number for acquisition..."));
    // Rows 0 to 14 show their own number, but row 15 shows 100 and row 142 shows 227, so a row
    // index is not a slot number.
    for (int slot = 0; slot <= 14; ++slot)
        mAcquirePU->addItem(QString::number(slot));
    for (int slot = 100; slot <= 227; ++slot)
        mAcquirePU->addItem(QString::number(slot));
    layout->Place(mAcquirePU, {462, 26, 52, 20}, kRightTop);
    mImportBB = Bevel<TxBBB>(this, QStringLiteral("ImportBB"), ImageSet::upload(), QString(), Localize::kImportSS(),
                             kLargeCaptionPixels);
    layout->Place(mImportBB, {435, 23, 24, 24}, kRightTop);

    // The line delay of a send: parked out of sight, so it keeps its row.
    mSSpeedPU = Named(new QComboBox(this), QStringLiteral("SSpeedPU"));
    // The delay is stored as item data besides the text, so it can be read as a number without
    // parsing.
    for (const int ms : {50, 100, 150, 200, 250, 300, 400, 500})
        mSSpeedPU->addItem(QString::number(ms), ms);
    mSSpeedPU->setCurrentIndex(kInitialSpeedRow);
    mSSpeedPU->setFocusPolicy(Qt::NoFocus);
    mSSpeedPU->hide();

    mPageTimeout = new QTimer(this);
    // One start gives at most one timeout, which createConnections leads to EndPageStep.
    mPageTimeout->setSingleShot(true);
    mPageTimeout->setInterval(kPageTimeoutMs);
}

void RAVarWin::createConnections()
{
    connect(mhv, &RemoteWebView::loadFinished, this, &RAVarWin::hv_DocumentComplete);
    // Here this serves as the context object: the connection ends with the window.
    connect(mhv, &RemoteWebView::navigationRefused, this, [](const QUrl& url) {
        AppModule::Message(tr("The web emulator window shows only the web emulator's own pages."),
                           tr("It did not go to %1.").arg(url.toDisplayString()));
    });
    connect(mIJWtoQorvBB, &QToolButton::clicked, this, &RAVarWin::IJWtoQorvBB_Action);
    connect(mExeJSBB, &QToolButton::clicked, this, &RAVarWin::ExeJSBB_Action);
    connect(mRefreshCV, &Canvas::MouseDown, this, &RAVarWin::RefreshCV_MouseDown);
    connect(mRefreshCV, &Canvas::Paint, this, [this](QPainter* painter) {
        painter->drawImage(mRefreshCV->rect(), ImageSet::RefreshSearch());
    });
    connect(mChrBB, &QToolButton::clicked, this, &RAVarWin::ChrBB_Action);
    connect(mSendBB, &QToolButton::clicked, this, &RAVarWin::SendBB_Action);
    connect(mImportBB, &QToolButton::clicked, this, &RAVarWin::ImportBB_Action);
    connect(mNewBB, &QToolButton::clicked, this, &RAVarWin::NewBB_Action);
    connect(mOpenBB, &QToolButton::clicked, this, &RAVarWin::OpenBB_Action);
    connect(mLoadBB, &QToolButton::clicked, this, &RAVarWin::LoadBB_Action);
    connect(mSaveBB, &QToolButton::clicked, this, &RAVarWin::SaveBB_Action);
    connect(mRAvarBB->menu(), &QMenu::triggered, this,
            [this](QAction* action) { RAvarBB_MenuSelected(action->text()); });
    connect(mPageTimeout, &QTimer::timeout, this,
            [this] { EndPageStep(tr("The web emulator page did not finish loading in time.")); });
}

void RAVarWin::AddMenuHandlers()
{
    mMenuHandlers.add(QStringLiteral("FileNew"), [this](int) {
        DoNewRAVar();
        return true;
    });
    mMenuHandlers.add(QStringLiteral("FileSave"), [this](int) {
        SaveLater(false);
        return true;
    });
    mMenuHandlers.add(QStringLiteral("FileOpen"), [this](int) {
        FileDialogRequest request;
        request.filters = FileTypes1::NameFilters(RAVarFiles::OpenFilter());
        const FileChoice choice = AppModule::Messages().openFile(request);
        // A cancelled dialog still counts as handled, so the command does not go on to another
        // target.
        if (choice.isCancelled())
            return true;
        // The file goes to a new window that starts on this one's base, so the program shown here
        // stays.
        auto* window = new RAVarWin(mRAVarURL);
        window->OpenChosen(choice.path, choice.filter);
        window->raise();
        return true;
    });
    mMenuHandlers.add(QStringLiteral("FileSaveAs"), [this](int) {
        SaveLater(true);
        return true;
    });
    mMenuHandlers.add(QStringLiteral("FileViewer"), [](int) {
        // When no palette is found nothing happens, and the command still counts as handled.
        if (auto palette = WindowDirectory::Get<ToolPalette>()) {
            palette->SetRAVarBool(true);
            palette->DoData();
        }
        return true;
    });
}

void RAVarWin::closeEvent(QCloseEvent* event)
{
    // Closes mChrWin along with this window and stops a running send before the base handler,
    // since an accepted close leads to deletion.
    if (mChrWin)
        mChrWin->close();
    StopSend();
    QWidget::closeEvent(event);
}

QString RAVarWin::DroppedFile(const QMimeData* data) const
{
    // The first URL of a drop decides: it has to be a local file, and further ones are passed
    // over.
    if (!data || !data->hasUrls() || data->urls().isEmpty() || !data->urls().first().isLocalFile())
        return QString();
    const QString path = data->urls().first().toLocalFile();
    // A file of none of the open types gives an empty string, which both drag handlers take as a
    // refusal.
    return RAVarFiles::TypeOfChoice(path, QString()).isEmpty() ? QString() : path;
}

void RAVarWin::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers a drop only where the drag was accepted, so other data is turned away before
    // dropEvent.
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void RAVarWin::dropEvent(QDropEvent* event)
{
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    DoOpenRAVar(path);
}

void RAVarWin::ShowProgram(const QString& displayText, int emulator, ProgramEditor* editor)
{
    // Set before ProgramPage, which builds the address on this base. The number 1 means the public
    // site, and every other number the maker's.
    mRAVarURL = emulator == 1 ? RAVarSites::PublicBase() : RAVarSites::MakerBase();
    // Without an editor, the link from an earlier call stays as it is.
    if (editor)
        mEdWin = WindowLink<ProgramEditor>(editor->editorWindow(), editor);
    mRAVarPrg = RAVarSites::ProgramPage(displayText, mRAVarURL);
    ShowAddress(mRAVarPrg);
    // The window may be open already behind others, so it is raised and activated as well as
    // shown.
    show();
    raise();
    activateWindow();
}

// Runs the action of the "to Editor" button, so callers and the button share one path.
void RAVarWin::ToEditor() { IJWtoQorvBB_Action(); }

void RAVarWin::SetFileTitle(const QString& path)
{
    // mFile keeps the full path while the title shows the name alone: /a/game.txt gives game.txt.
    mFile = path;
    setWindowTitle(QFileInfo(path).fileName());
}

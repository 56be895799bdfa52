// The palette's window: its controls in their places, its getter, its
// opening (the stored place, the terminal to its right) and its window events.

#include "palette/toolwin.h"

#include "app/app.h"
#include "app/b2popener.h"
#include "app/editorfactory.h"
#include "app/terminal.h"
#include "app/webemulatoropener.h"
#include "app/windowdirectory.h"
#include "controls/txbbb.h"
#include "menus/windowfront.h"
#include "menus/windowmenubar.h"
#include "palette/listingimport.h"
#include "prefs/preferclass.h"
#include "services/appmodule.h"
#include "services/imageset.h"
#include "services/localize.h"
#include "services/messageservice.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A QPointer turns null when the palette is destroyed, so instance() would then build a new one
// instead of returning a dangling pointer.
QPointer<toolwin> gInstance;

constexpr int kHeadingPixels = 14;
constexpr int kPopupPixels = 10;
// An upper limit, not a fixed size: createControls takes the smaller of this and the control's own
// size, so 13 pixels become 11 and 9 stay 9. That size is read through QFontInfo because
// QFont::pixelSize() is -1 for a font set in points.
constexpr int kCommandListPixels = 11;
// AcquirePU is made with the first slots; its opening adds the others.
constexpr int kSlotRowsAtCreation = 4;
// The web-emulator menu's row that opens the program list; the rows above
// open web emulator windows.
constexpr int kRAVarViewerRow = 3;

QIcon iconNamed(const QString& name) { return QIcon(QPixmap::fromImage(ImageSet::Image(name))); }

// Works on a copy of the widget's font, so family and weight stay as they were and only the size
// changes.
void setPixels(QWidget* widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

// A control placed outside the content area is never seen; it takes no
// focus either.
void park(QWidget* control) { control->setFocusPolicy(Qt::NoFocus); }

// A stored place whose top edge lies on none of the screens now attached (a
// second monitor since unplugged) would open the first window out of sight:
// it then opens where the system puts it.
bool onAScreen(qint64 left, qint64 top)
{
    constexpr int kTitleHeight = 20;
    // The range is checked on the 64-bit values before they are narrowed to int. Without it a
    // stored 4294967396 could wrap to 100 and pass for a place on the screen.
    const auto inRange = [](qint64 value) { return value >= -QWIDGETSIZE_MAX && value <= QWIDGETSIZE_MAX; };
    if (!inRange(left) || !inRange(top))
        return false;
    // Only a strip 140 wide and 20 high at the stored corner is tested, since that is what the
    // user needs to drag the window back. On a single screen 1920 wide, a left of 1900 still
    // overlaps by 20 pixels and passes; 1920 does not.
    const QRect titleBar(int(left), int(top), toolwin::kContentSize.width(), kTitleHeight);
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
                       [&titleBar](const QScreen* screen) { return screen->geometry().intersects(titleBar); });
}

} // namespace

toolwin* toolwin::instance()
{
    if (!gInstance) {
        // gInstance is set before Event_Open runs, so a call that comes back here during the
        // opening gets this palette. If the constructor did the opening, gInstance would still be
        // null and such a call would start a second palette.
        gInstance = new toolwin;
        gInstance->Event_Open();
    }
    return gInstance;
}

// Hands over the getter rather than a palette, so creation stays with instance().
void toolwin::Register() { WindowDirectory::Register<ToolPalette>(&toolwin::instance); }

// The order matters: createConnections and updateButtons dereference the controls without a check,
// so createControls has to come before both. What needs the finished window, such as showing it
// and placing the terminal, is left to Event_Open.
toolwin::toolwin()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    setWindowTitle(Localize::kTool());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Ties the window to the layout's size hint, so the user cannot resize it and the fixed
    // control positions stay valid.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    mContent = new QWidget(this);
    mContent->setFixedSize(kContentSize);
    layout->addWidget(mContent);
    createControls();
    WindowMenuBar::InstallOn(this);
    createConnections();
    // The int argument is ignored. EditPaste_Action returns true even when the clipboard holds no
    // text or there is no terminal, so the command counts as handled either way.
    mMenuHandlers.add(QStringLiteral("EditPaste"), [this](int) { return EditPaste_Action(); });
    // The web-emulator menu has no rows yet; RAVarBB_Open adds them and calls this again.
    updateButtons();
}

toolwin::~toolwin() = default;

QToolButton* toolwin::addButton(const QRect& place, const QString& caption, const QString& icon)
{
    // mContent owns the button and is the origin of its coordinates.
    auto* button = new QToolButton(mContent);
    button->setGeometry(place);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    if (!icon.isEmpty())
        button->setIcon(iconNamed(icon));
    return button;
}

QLabel* toolwin::addHeading(const QRect& place, const QString& caption)
{
    auto* label = new QLabel(caption, mContent);
    label->setGeometry(place);
    QFont font = label->font();
    font.setPixelSize(kHeadingPixels);
    font.setBold(true);
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

QFrame* toolwin::addSeparator(const QRect& place)
{
    auto* line = new QFrame(mContent);
    line->setGeometry(place);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

void toolwin::createControls()
{
    using namespace Localize;
    addHeading({5, 69, 130, 20}, QStringLiteral("Files / Edit:"));
    addHeading({5, 407, 130, 20}, QStringLiteral("References:"));
    addHeading({5, 482, 130, 20}, QStringLiteral("Web:"));

    mAcquirePU = new QComboBox(mContent);
    mAcquirePU->setGeometry(82, 265, 52, 20);
    // Takes rows 0 to 3; Event_Open appends the rest from row 4 on. Both cuts use the same
    // constant, so no row is lost or doubled as long as the opening runs once.
    mAcquirePU->addItems(ListingImport::SlotRows().mid(0, kSlotRowsAtCreation));
    mAcquirePU->setToolTip(QStringLiteral("Select list number for acquisition..."));
    setPixels(mAcquirePU, kPopupPixels);

    // The same icon SetTermBtnIcon uses for a terminal that is not connected.
    mTermBtn = addButton({5, 2, 130, 38}, kTerminal(), QStringLiteral("USB"));
    mBevelButton2 = addButton({5, 94, 129, 22}, kNewJam(), QStringLiteral("MeisonJar"));
    mBevelButton3 = addButton({5, 191, 129, 22}, kOpen(), QStringLiteral("OpenFilesmall"));
    mImportBB = addButton({5, 263, 75, 24}, kImportSS(), QStringLiteral("upload"));
    mImportBB->setToolTip(QStringLiteral("Import list from IJ"));

    mBevelButton4 = new TxBBB(mContent);
    mBevelButton4->setGeometry(5, 431, 129, 22);
    mBevelButton4->setText(kCommandList());
    mBevelButton4->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    mBevelButton4->setIcon(iconNamed(QStringLiteral("LanguageReferencesmall")));
    // A smaller caption than the other buttons', so "Command List" fits.
    setPixels(mBevelButton4, std::min(kCommandListPixels, QFontInfo(mBevelButton4->font()).pixelSize()));

    // From x -148 with a width of 129 it ends at -20, left of the content area. It is still
    // created and connected, so code that uses the pointer needs no null check.
    mBevelButton5 = addButton({-148, 431, 129, 22}, kPINAssign(), QStringLiteral("IJ"));
    park(mBevelButton5);
    mBevelButton6 = addButton({5, 613, 129, 30}, kPreferences(), QStringLiteral("BuildSettingssmall"));
    mBevelButton7 = addButton({5, 652, 129, 22}, kQuit(), QString());

    // Under the Import row it belongs to: what a listing fetched without an
    // editor becomes (a text file, a picture, an editor).
    mImportTypePM = new QComboBox(mContent);
    mImportTypePM->setGeometry(5, 290, 129, 20);
    // ReceiveListing compares the current index with ListingImport's constants, so the rows must
    // stand in the order of those constants.
    mImportTypePM->addItems(ListingImport::ChoiceRows());
    mImportTypePM->setCurrentIndex(ListingImport::kEditor);
    setPixels(mImportTypePM, kPopupPixels);

    mBevelButton8 = addButton({5, 456, 129, 22}, kReference(), QStringLiteral("PageSource16"));
    mLinkBB = addButton({5, 579, 129, 22}, kOtherLinks(), QString());
    // Stays empty until MakeLinkMenu fills it. InstantPopup opens the menu on the press, which is
    // why createConnections has no clicked connection for this button.
    mLinkMenu = new QMenu(mLinkBB);
    mLinkBB->setMenu(mLinkMenu);
    mLinkBB->setPopupMode(QToolButton::InstantPopup);
    // Shown only until LinkFanBB_Open puts in the names from the preferences; without preferences
    // they stay. There must be as many as mLinkFanBB has elements, because the loop below indexes
    // both.
    const QString linkCaptions[] = {QStringLiteral("DuriviZev-UZE"), kIchigoJamOfficial(), kIchigoJamRecipe()};
    for (int i = 0; i < int(mLinkFanBB.size()); ++i)
        mLinkFanBB[size_t(i)] = addButton({5, i == 0 ? 505 : i == 1 ? 530 : 554, 129, 22}, linkCaptions[i], QString());
    mBevelButton9 = addButton({5, 215, 129, 22}, kViewer(), QStringLiteral("DatabaseQuery16"));
    addSeparator({0, 606, 140, 4});
    addSeparator({0, 646, 140, 4});
    mEEPROMBB = addButton({5, 239, 129, 22}, kEEPROM(), QStringLiteral("EEPROM2"));
    addHeading({5, 336, 130, 20}, QStringLiteral("Utilities:"));
    mBevelButton10 = addButton({5, 361, 129, 22}, klpc21isp(), QStringLiteral("IJup"));
    mBevelButton11 = addButton({5, 385, 129, 22}, kMachineCode(), QStringLiteral("bin2poke16"));
    mBevelButton12 = addButton({5, 143, 129, 22}, kNewLatte(), QStringLiteral("LatteCap"));
    mDownloadBB = addButton({5, 313, 129, 22}, kDownload(), QStringLiteral("LocationIcon"));
    mBevelButton13 = addButton({5, 167, 129, 22}, kNewQuest(), QStringLiteral("QuestSord"));
    // This icon stands for the mirror being off; switchUdpMirror swaps it when the mirror starts
    // or stops.
    mUdpBtn = addButton({5, 42, 130, 22}, QStringLiteral("UDP"), QStringLiteral("BottomBarMessagesNormal32"));
    // Starts at x 152, beyond the content width of 140, so it is out of sight on the right.
    mUdpBtn1 = addButton({152, 42, 15, 22}, QString(), QString());
    park(mUdpBtn1);
    mRAVarBB = addButton({5, 118, 129, 22}, kNewRAVar(), QStringLiteral("Console16"));
    // Filled by RAVarBB_Open, whose row numbers RAVarBB_MenuSelected switches on.
    mRAVarMenu = new QMenu(mRAVarBB);
    mRAVarBB->setMenu(mRAVarMenu);
    mRAVarBB->setPopupMode(QToolButton::InstantPopup);
}

void toolwin::createConnections()
{
    connect(mTermBtn, &QToolButton::clicked, this, &toolwin::TermBtn_Action);
    connect(mUdpBtn, &QToolButton::clicked, this, &toolwin::UdpBtn_Action);
    connect(mUdpBtn1, &QToolButton::clicked, this, &toolwin::UdpBtn1_Action);
    // The lambdas drop the bool that clicked carries; connected directly, it would arrive as the
    // board type 0.
    connect(mBevelButton2, &QToolButton::clicked, this, [this] { DoFileNew(1); });
    connect(mBevelButton12, &QToolButton::clicked, this, [this] { DoFileNew(2); });
    connect(mBevelButton13, &QToolButton::clicked, this, [this] { DoFileNew(3); });
    // An empty path makes DoFileOpen ask for the file with a dialog.
    connect(mBevelButton3, &QToolButton::clicked, this, [this] { DoFileOpen(QString()); });
    connect(mBevelButton9, &QToolButton::clicked, this, &toolwin::DoData);
    connect(mEEPROMBB, &QToolButton::clicked, this, &toolwin::DoROM);
    connect(mImportBB, &QToolButton::clicked, this, &toolwin::ImportBB_Action);
    connect(mDownloadBB, &QToolButton::clicked, this, &toolwin::DownloadBB_Action);
    connect(mBevelButton10, &QToolButton::clicked, this, &toolwin::BevelButton10_Action);
    connect(mBevelButton11, &QToolButton::clicked, this, &toolwin::BevelButton11_Action);
    connect(mBevelButton4, &QToolButton::clicked, this, &toolwin::DoBasicCmd);
    connect(mBevelButton5, &QToolButton::clicked, this, &toolwin::DoPinAssign);
    connect(mBevelButton8, &QToolButton::clicked, this, &toolwin::DoHTML);
    connect(mBevelButton6, &QToolButton::clicked, this, &toolwin::BevelButton6_Action);
    // Quit goes through closeEvent, so it asks the same question as the title bar's close button.
    connect(mBevelButton7, &QToolButton::clicked, this, &QWidget::close);
    // The index is captured by value; a reference to i would dangle once the loop has ended.
    for (int i = 0; i < int(mLinkFanBB.size()); ++i)
        connect(mLinkFanBB[size_t(i)], &QToolButton::clicked, this, [this, i] { LinkFanBB_Action(i); });
}

// Called once, by instance(), after construction. A second call would append the remaining slot
// rows again.
void toolwin::Event_Open()
{
    // The controls' own opening first: the slot rows, the link captions and menus.
    mAcquirePU->addItems(ListingImport::SlotRows().mid(kSlotRowsAtCreation));
    MakeLinkMenu();
    RAVarBB_Open();

    const PreferClass* pref = AppModule::gPref;
    // A stored 0, 0 counts as no place at all, while 0, 50 is used. When the test fails no move is
    // made and the system picks the position.
    if (pref && (pref->toolwinX != 0 || pref->toolwinY != 0) && onAScreen(pref->toolwinX, pref->toolwinY))
        move(int(pref->toolwinX), int(pref->toolwinY));
    AppModule::gTargetOS = 0;
    // Has to come before frameGeometry() below, since the window's frame is not known until it has
    // been shown.
    show();
    if (const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>()) {
        QWidget* window = terminal.window();
        const QRect palette = frameGeometry();
        // With the palette at x 100 and a frame 142 wide, the terminal goes to 100 + 142 + 8 =
        // 250, level with the palette's top.
        window->move(palette.x() + palette.width() + kTerminalGap, palette.y());
        WindowFront::Show(window);
    }
    setAcceptDrops(true);
    // moveEvent records nothing before this is set, so moves handled during the opening do not
    // overwrite the stored place.
    mOpened = true;
}

void toolwin::LinkFanBB_Open()
{
    if (!AppModule::gPref)
        return;
    // The index pairs caption and address: LinkFanBB_Action opens the mLinkURL entry with the same
    // number.
    for (int i = 0; i < int(mLinkFanBB.size()); ++i)
        mLinkFanBB[size_t(i)]->setText(AppModule::gPref->mLinkSite[size_t(i)]);
}

// Asks what is registered, not what is open. It runs at construction, after the web-emulator menu
// is filled and on activation changes, so a window registered later gets its button then.
void toolwin::updateButtons()
{
    using WindowDirectory::Has;
    const bool terminal = Has<Terminal>();
    const bool editors = EditorFactory::IsSet();
    mTermBtn->setEnabled(terminal);
    mUdpBtn->setEnabled(terminal);
    mUdpBtn1->setEnabled(terminal);
    mImportBB->setEnabled(terminal);
    mBevelButton2->setEnabled(editors);
    mBevelButton12->setEnabled(editors);
    mBevelButton13->setEnabled(editors);
    mBevelButton9->setEnabled(Has(WindowName::DataWin));
    mEEPROMBB->setEnabled(Has(WindowName::RomWin));
    mDownloadBB->setEnabled(Has(WindowName::DwnWin));
    mBevelButton10->setEnabled(Has(WindowName::IspWin));
    mBevelButton11->setEnabled(AppModule::HasB2PWindowOpener());
    mBevelButton4->setEnabled(Has(WindowName::RefWin));
    mBevelButton5->setEnabled(Has(WindowName::PinWin));
    mBevelButton8->setEnabled(Has(WindowName::HtmlWin));
    mBevelButton6->setEnabled(Has(WindowName::PrefWin));
    const bool webEmulator = AppModule::HasRAVarWindowOpener();
    const bool programList = Has(WindowName::DataWin);
    // The button stays usable if either target exists, and the rows are then set one by one. With
    // a web emulator but no program list, rows 0 to 2 are enabled and row 3 is not.
    mRAVarBB->setEnabled(webEmulator || programList);
    const QList<QAction*> rows = mRAVarMenu->actions();
    for (int row = 0; row < rows.size(); ++row)
        rows[row]->setEnabled(row < kRAVarViewerRow ? webEmulator : programList);
}

void toolwin::changeEvent(QEvent* event)
{
    // Sent both when the window gains activation and when it loses it.
    if (event->type() == QEvent::ActivationChange)
        updateButtons();
    QWidget::changeEvent(event);
}

// The question, then every other window closed (an unsaved editor may keep
// them all open), then the preferences written and the program ended. When
// the program as a whole is ending, nothing is asked.
void toolwin::closeEvent(QCloseEvent* event)
{
    // Read once, so the steps below all follow the same case.
    const bool quitting = App::Quitting();
    // The tests run left to right: a refused question closes no window. In either refusal the
    // event is ignored, the palette stays open and the preferences are not written here.
    if (!quitting && (!App::AskToQuit(true) || !App::CloseOtherWindows(this))) {
        event->ignore();
        return;
    }
    if (!quitting)
        App::StopTyping();
    // Done in both cases, so the last position from moveEvent reaches the file even when the whole
    // program is ending.
    if (AppModule::gPref)
        AppModule::gPref->WriteData();
    event->accept();
    // Needed only when this close starts the ending. exit() tells the event loop to stop and then
    // returns, so this handler still finishes normally.
    if (!quitting)
        QCoreApplication::exit(0);
}

void toolwin::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (mOpened && AppModule::gPref) {
        // x() and y() include the window frame, as move() in Event_Open expects, so the palette
        // does not creep by the frame's thickness from run to run. Only the values in memory
        // change here; the file is written by WriteData.
        AppModule::gPref->toolwinX = x();
        AppModule::gPref->toolwinY = y();
    }
}

void toolwin::keyPressEvent(QKeyEvent* event)
{
    const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
    // The link is tested first because there may be no terminal. A key the terminal does not take
    // falls through to QWidget's own handling.
    if (terminal && terminal->TermKeyDown(event->key(), event->modifiers(), event->text())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

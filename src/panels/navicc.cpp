/*
 * Assembles the navigation panel and keeps its parts agreeing on one board type and one set of
 * bindings. Construction makes the controls, connects them and opens with the shared board type;
 * the host then calls InitNavi to bind its text area and terminal. Page buttons, arrows and the
 * wheel all just set the current index of mChrPP, whose change signal refreshes the tooltips. A
 * click on the board picture runs ChangeOS, which writes the shared board type before it reapplies
 * everything that depends on it.
 */
#include "panels/navicc.h"

#include "app/terminallink.h"
#include "controls/canvas.h"
#include "controls/locklayout.h"
#include "controls/txbbb.h"
#include "panels/chrbtncc.h"
#include "panels/comfunkcc.h"
#include "panels/comlattefunkcc.h"
#include "panels/comquestfunkcc.h"
#include "panels/keytypea.h"
#include "panels/naviboard.h"
#include "prefs/preferclass.h"
#include "services/appmodule.h"
#include "services/imageset.h"
#include "services/localize.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QWheelEvent>

namespace {
constexpr QSize kDesignSize(470, 114);
constexpr QRect kChrPPRect(30, 0, 410, 90);
constexpr int kCharPageLeft = 35;
constexpr int kCharPageWidth = 400;
constexpr int kCharPageHeight = 44;
constexpr int kUpperCharPageTop = 1;
constexpr int kLowerCharPageTop = 45;
constexpr QRect kKeyTypeAcRect(35, 68, 400, 22);
constexpr QRect kCommandPanelRect(35, 0, 400, 68);
constexpr int kPageButtonLeft = 25;
constexpr int kPageButtonTop = 92;
constexpr int kPageButtonWidth = 89;
constexpr int kPageButtonHeight = 22;
constexpr int kPageButtonPixels = 11;
constexpr QRect kLeftBBRect(1, 2, 30, 86);
constexpr QRect kRightBBRect(439, 2, 30, 86);
constexpr int kArrowPixels = 16;
constexpr QRect kTargetOSCVRect(5, 95, 16, 16);
constexpr int kKanaPage = 4;

using PageCaption = QString (*)(const QString&);
// The table holds functions, not texts, so a caption is fetched when a panel is made. A default
// argument does not pass through a function pointer, which is why the caller hands over the empty
// string itself.
constexpr std::array<PageCaption, NaviPages::kPageCount> kPageCaptions = {
    Localize::kFunction, Localize::kCharNum, Localize::kAlphabet, Localize::kCharacter, Localize::kKataKana};

std::function<TerminalLink*()>& TerminalGetter()
{
    // A local static is created at first use, so the getter can be set whatever the start-up order
    // of other globals. Until then it is an empty function, which Open tests for.
    static std::function<TerminalLink*()> getter;
    return getter;
}

// A control on a page of the page panel is given in the panel's coordinates.
QRect OnPage(const QRect& panelRect)
{
    // With the page panel at (30, 0), the key pad's rectangle at (35, 68) becomes (5, 68) on its
    // page.
    return panelRect.translated(-kChrPPRect.topLeft());
}
} // namespace

void NaviCC::SetTerminalGetter(std::function<TerminalLink*()> getter)
{
    TerminalGetter() = std::move(getter);
}

// The order matters: createConnections and Open use the controls through their pointers, which are
// null until createControls has run.
NaviCC::NaviCC(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kDesignSize);
    createControls();
    createConnections();
    Open();
}

void NaviCC::createControls()
{
    auto* layout = new LockLayout(kDesignSize, this);
    const LockEdges leftTop = LockEdge::Left | LockEdge::Top;
    const LockEdges leftTopRight = leftTop | LockEdge::Right;

    mChrPP = new QStackedWidget(this);
    mChrPP->setObjectName(QStringLiteral("ChrPP"));
    layout->Place(mChrPP, kChrPPRect, leftTop);
    std::array<LockLayout*, NaviPages::kPageCount> pageLayouts{};
    for (int page = 0; page < NaviPages::kPageCount; ++page) {
        auto* pageWidget = new QWidget(mChrPP);
        // One layout per page, since a control has to be placed by the layout of the page widget
        // that is its parent.
        pageLayouts[size_t(page)] = new LockLayout(kChrPPRect.size(), pageWidget);
        mChrPP->addWidget(pageWidget);
    }

    const auto& charPages = NaviPages::CharPages();
    for (size_t i = 0; i < charPages.size(); ++i) {
        const NaviPages::CharPage& charPage = charPages[i];
        auto* chrBtn = new ChrBtnCC(mChrPP->widget(charPage.page));
        chrBtn->setObjectName(charPage.name);
        // The function reads mListEF when it is called, so a text area bound later by InitNavi is
        // found without setting it again.
        chrBtn->SetTargetEF([this] { return mListEF; });
        const int top = charPage.upper ? kUpperCharPageTop : kLowerCharPageTop;
        pageLayouts[size_t(charPage.page)]->Place(
            chrBtn, OnPage(QRect(kCharPageLeft, top, kCharPageWidth, kCharPageHeight)), leftTopRight);
        mCharPages[i] = chrBtn;
    }

    mKeyTypeAc = new KeyTypeA(mChrPP->widget(0));
    mKeyTypeAc->setObjectName(QStringLiteral("KeyTypeAc"));
    pageLayouts[0]->Place(mKeyTypeAc, OnPage(kKeyTypeAcRect), leftTop);

    // The three command panels lie on the same rectangle, so at most one may be visible. The other
    // two start hidden, and InitNavi makes the choice for the board type.
    mCmdFnCC = new ComFunkCC(mChrPP->widget(0));
    mCmdFnCC->setObjectName(QStringLiteral("CmdFnCC"));
    pageLayouts[0]->Place(mCmdFnCC, OnPage(kCommandPanelRect), leftTopRight);
    mCmdLtFnCC = new ComLatteFunkCC(mChrPP->widget(0));
    mCmdLtFnCC->setObjectName(QStringLiteral("CmdLtFnCC"));
    pageLayouts[0]->Place(mCmdLtFnCC, OnPage(kCommandPanelRect), leftTopRight);
    mCmdLtFnCC->hide();
    mCmdQtFnCC = new ComQuestFunkCC(mChrPP->widget(0));
    mCmdQtFnCC->setObjectName(QStringLiteral("CmdQtFnCC"));
    mCmdQtFnCC->hide();
    pageLayouts[0]->Place(mCmdQtFnCC, OnPage(kCommandPanelRect), leftTopRight);

    QFont system = QApplication::font();
    system.setPixelSize(kPageButtonPixels);
    // The five buttons fill the row exactly up to the right edge: the last starts at 25 + 4 * 89 =
    // 381 and ends at 470, the design width.
    for (int index = 0; index < NaviPages::kPageCount; ++index) {
        auto* button = new QPushButton(kPageCaptions[size_t(index)](QString()), this);
        button->setObjectName(QStringLiteral("ChrPPBB%1").arg(index));
        button->setFont(system);
        button->setAutoDefault(false);
        layout->Place(button,
                      QRect(kPageButtonLeft + index * kPageButtonWidth, kPageButtonTop, kPageButtonWidth,
                            kPageButtonHeight),
                      leftTop);
        mChrPPBB[size_t(index)] = button;
    }

    mLeftBB = new QPushButton(QStringLiteral("<"), this);
    mLeftBB->setObjectName(QStringLiteral("LeftBB"));
    layout->Place(mLeftBB, kLeftBBRect, leftTop);
    mRightBB = new QPushButton(QStringLiteral(">"), this);
    mRightBB->setObjectName(QStringLiteral("rightBB"));
    layout->Place(mRightBB, kRightBBRect, leftTop);
    // Without this, a push button inside a dialog could be pressed by the Enter key.
    for (QPushButton* arrow : {mLeftBB, mRightBB})
        arrow->setAutoDefault(false);

    mTargetOSCV = new Canvas(this);
    mTargetOSCV->setObjectName(QStringLiteral("TargetOSCV"));
    mTargetOSCV->setFocusPolicy(Qt::NoFocus);
    layout->Place(mTargetOSCV, kTargetOSCVRect, leftTop);
    mTargetPicture = QString::fromLatin1(NaviBoard::kMeisonJar);
}

void NaviCC::createConnections()
{
    // Connected after the pages were added, so the index change caused by adding the first page
    // does not reach ChrPP_Change.
    connect(mChrPP, &QStackedWidget::currentChanged, this, &NaviCC::ChrPP_Change);
    mChrPP->installEventFilter(this);
    for (int index = 0; index < NaviPages::kPageCount; ++index)
        connect(mChrPPBB[size_t(index)], &QPushButton::clicked, this, [this, index] { ChrPPBB_Action(index); });
    connect(mLeftBB, &QPushButton::clicked, this, &NaviCC::LeftBB_Action);
    connect(mRightBB, &QPushButton::clicked, this, &NaviCC::rightBB_Action);
    connect(mTargetOSCV, &Canvas::Paint, this, &NaviCC::TargetOSCV_Paint);
    connect(mTargetOSCV, &Canvas::MouseDown, this, &NaviCC::TargetOSCV_MouseDown);
}

// The panel's opening, before its host binds it: the board type last chosen
// gives the character faces, the arrows' font and the picture.
void NaviCC::Open()
{
    // This is the shared type as it stands, possibly none; the fallback to the main board
    // preference for mTargetOS comes with InitNavi.
    mTargetOS = AppModule::gTargetOS;
    // No host has bound a text area yet, so mListEF is still the default one here.
    for (size_t i = 0; i < mCharPages.size(); ++i)
        mCharPages[i]->InitBtn(mTargetOS, NaviPages::CharPages()[i].base, mListEF);
    if (mTargetOS == NaviBoard::kQuest) {
        mKeyTypeAc->hide();
        mCmdFnCC->hide();
    }
    // When no getter is set, the command panels and the key pad simply stay without a terminal
    // from here.
    if (const auto& getter = TerminalGetter())
        BindTerminal(getter());
    // The size is set once here; SetArrowFont copies the font and replaces just the family, so the
    // size survives later board changes.
    QFont arrowFont = mLeftBB->font();
    arrowFont.setPixelSize(kArrowPixels);
    mLeftBB->setFont(arrowFont);
    mRightBB->setFont(arrowFont);
    SetArrowFont(BoardFontName());
    SetTargetPicture(NaviBoard::PictureAtOpen(AppModule::gTargetOS, AppModule::gPref->mMainOS));
}

void NaviCC::InitNavi(const NaviTextArea& textArea, NaviTerminal* terminal)
{
    mListEF = textArea;
    mTw = terminal;
    // Has to come before the caption loop, because InitChrPPBB chooses the kana caption by the
    // font of mTargetOS.
    mTargetOS = NaviBoard::BoardTypeFor(AppModule::gTargetOS, AppModule::gPref->mMainOS);
    for (int index = 0; index < NaviPages::kPageCount; ++index)
        InitChrPPBB(index);
    // A null terminal is passed on as well, and makes the character buttons type into the text
    // area instead.
    for (ChrBtnCC* chrBtn : mCharPages)
        chrBtn->mTw = mTw;
    mKeyTypeAc->mTargetOS = mTargetOS;
    mCmdQtFnCC->SetTargetOS(mTargetOS);

    const NaviBoard::Look look = NaviBoard::LookFor(mTargetOS);
    // Types 0 and 3 bring no captions, so the keys keep those of the board shown before.
    if (look.keyCaptions) {
        mKeyTypeAc->HomeBB()->setText(look.keyCaptions->home);
        mKeyTypeAc->PupBB()->setText(look.keyCaptions->pageUp);
        mKeyTypeAc->PdwnBB()->setText(look.keyCaptions->pageDown);
    }
    mKeyTypeAc->setVisible(look.keyPadShown);
    mCmdFnCC->setVisible(look.commandPanel == NaviBoard::CommandPanel::IchigoJam);
    mCmdLtFnCC->setVisible(look.commandPanel == NaviBoard::CommandPanel::Latte);
    // End and Ins/Over are hidden one by one because the pad itself stays visible on IchigoLatte,
    // where its other four keys are used.
    mKeyTypeAc->EndBB()->setVisible(look.insEndShown);
    mKeyTypeAc->IndBB()->setVisible(look.insEndShown);
    mCmdQtFnCC->setVisible(look.commandPanel == NaviBoard::CommandPanel::Quest);
    update();
}

// Kept apart from InitNavi so that an editor can bind no terminal for its character buttons and
// still send the special keys to one.
void NaviCC::BindKeys(NaviTerminal* terminal)
{
    mKeyTypeAc->mTw = terminal;
}

void NaviCC::BindTerminal(TerminalLink* terminal)
{
    mCmdFnCC->SetTw(terminal);
    mCmdLtFnCC->SetTw(terminal);
    // A null terminal unbinds the keys too; naviLink is called only on an existing one.
    BindKeys(terminal ? terminal->naviLink() : nullptr);
}

void NaviCC::ChangeNavi(int page)
{
    for (size_t i = 0; i < mCharPages.size(); ++i) {
        const NaviPages::CharPage& charPage = NaviPages::CharPages()[i];
        // Blocks on other pages are skipped; an upper and a lower block on the same page are both
        // refreshed.
        if (charPage.page == page)
            mCharPages[i]->SetHelpTag(charPage.base);
    }
}

void NaviCC::InitChrPPBB(int index)
{
    if (index == kKanaPage)
        ChrPPBB(index)->setText(NaviBoard::KanaCaption(BoardFontName()));
}

void NaviCC::ChangeOS(int boardType)
{
    // The shared type must be written before InitNavi runs, because InitNavi works out mTargetOS
    // from it again and would otherwise return to the previous board.
    AppModule::gTargetOS = boardType;
    mTargetOS = boardType;
    const QString picture = NaviBoard::LookFor(boardType).picture;
    if (!picture.isEmpty())
        SetTargetPicture(picture);
    // Passing the panel's own bindings keeps text area and terminal while captions, visible keys
    // and command panel follow the new type.
    InitNavi(mListEF, mTw);
    // Done after InitNavi, so the faces are drawn for the type it settled on: with type 0 that is
    // the main board preference's, not the argument.
    for (size_t i = 0; i < mCharPages.size(); ++i)
        mCharPages[i]->InitBtn(mTargetOS, NaviPages::CharPages()[i].base, mListEF);
    const QString fontName = BoardFontName();
    mListEF.SetFontName(fontName);
    SetArrowFont(fontName);
}

bool NaviCC::eventFilter(QObject* watched, QEvent* event)
{
    // Wheel movements over any control of the pages reach the page panel as
    // they travel up; they travel on to the host afterwards.
    if (watched == mChrPP && event->type() == QEvent::Wheel)
        ChrPP_MouseWheel(-static_cast<QWheelEvent*>(event)->angleDelta().x());
    return QWidget::eventFilter(watched, event);
}

// horizontal: eighths of a degree, positive to the right (Qt counts to the left).
void NaviCC::ChrPP_MouseWheel(int horizontal)
{
    // A wheel event with an x angle of -120 arrives here as 120, which is 15 degrees to the right;
    // a purely vertical one arrives as 0.
    mChrPP->setCurrentIndex(NaviPages::PageAfterWheel(mChrPP->currentIndex(), horizontal));
}

void NaviCC::ChrPP_Change(int page)
{
    ChangeNavi(page);
}

void NaviCC::ChrPPBB_Action(int index)
{
    // Choosing the page already shown emits no change signal, so its tooltips are not rewritten.
    mChrPP->setCurrentIndex(index);
}

void NaviCC::LeftBB_Action()
{
    mChrPP->setCurrentIndex(NaviPages::PreviousPage(mChrPP->currentIndex()));
}

void NaviCC::rightBB_Action()
{
    mChrPP->setCurrentIndex(NaviPages::NextPage(mChrPP->currentIndex()));
}

void NaviCC::TargetOSCV_Paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The image is stretched to the canvas whatever its own size, hence the smooth scaling hint.
    painter->drawImage(mTargetOSCV->rect(), ImageSet::Image(mTargetPicture));
}

void NaviCC::TargetOSCV_MouseDown()
{
    // On a panel whose host leaves mOsChange false, the picture merely shows the board and a click
    // is ignored.
    if (mOsChange)
        ChangeOS(NaviBoard::SwitchedBoard(mTargetOS));
}

QString NaviCC::BoardFontName() const
{
    // While no board is chosen, type 0 selects element 0, the main font.
    return NaviBoard::FontName(AppModule::gPref->mIchigoJamFont, mTargetOS);
}

void NaviCC::SetArrowFont(const QString& fontName)
{
    for (QPushButton* arrow : {mLeftBB, mRightBB}) {
        QFont font = arrow->font();
        font.setFamily(fontName);
        arrow->setFont(font);
    }
}

void NaviCC::SetTargetPicture(const QString& name)
{
    // Only the name is kept; the image is looked up at the next paint, which update requests.
    mTargetPicture = name;
    mTargetOSCV->update();
}

/*
 * Shows an installed board font both as a picture and as its character data. Choosing a name in
 * the list leads to DrawFont, which renders the picture, asks the canvas to repaint and fills the
 * text box from the same picture, so the two views agree. The canvas paints later, through
 * cv_Paint, from the stored mPicture. The shared window deletes itself on closing, and the guarded
 * pointer then lets instance() create a new one.
 */
#include "chars/fontcharwin.h"

#include "app/windowdirectory.h"
#include "chars/fontchars.h"
#include "controls/canvas.h"
#include "controls/locklayout.h"
#include "menus/windowmenubar.h"
#include "services/installedfonts.h"

#include <QComboBox>
#include <QPainter>
#include <QPointer>
#include <QTextEdit>

namespace {
constexpr QSize kMinimumSize(64, 64);
constexpr QSize kMaximumSize(32000, 32000);
const LockEdges kLeftTop = LockEdge::Left | LockEdge::Top;

QPointer<FontCharWin> sFontCharWin;
} // namespace

FontCharWin* FontCharWin::instance()
{
    if (!sFontCharWin) {
        auto* window = new FontCharWin();
        // Stored before show(), so a call to instance() made while the window is being shown finds
        // this one.
        sFontCharWin = window;
        window->show();
    }
    return sFontCharWin;
}

void FontCharWin::Register()
{
    WindowDirectory::Register(WindowName::FontCharWin, [] { return static_cast<QWidget*>(instance()); });
}

FontCharWin::FontCharWin(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Font Char code"));
    setMinimumSize(kMinimumSize);
    setMaximumSize(kMaximumSize);
    auto* layout = new LockLayout(kDesignSize, this);
    mPopupMenu1 = new QComboBox(this);
    mPopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    layout->Place(mPopupMenu1, {20, 20, 257, 20}, kLeftTop);
    mcv = new Canvas(this);
    mcv->setObjectName(QStringLiteral("cv"));
    mcv->setFocusPolicy(Qt::NoFocus);
    layout->Place(mcv, {20, 52, 256, 256}, kLeftTop);
    mch = new QTextEdit(this);
    mch->setObjectName(QStringLiteral("ch"));
    mch->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mch->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of typing a tab character into the data.
    mch->setTabChangesFocus(true);
    layout->Place(mch, {310, 50, 256, 256}, kLeftTop);
    auto* bar = WindowMenuBar::InstallOn(this);
    // The menu bar's height is added so that the design area below it keeps its full size.
    resize(kDesignSize.width(), kDesignSize.height() + bar->sizeHint().height());
    AddMenuHandlers();
    connect(mcv, &Canvas::Paint, this, &FontCharWin::cv_Paint);
    // Runs after the canvas and text box exist, because it draws the first font into both. The
    // change signal is connected afterwards, since filling the list already changes its current
    // index and would draw that font an extra time.
    PopupMenu1_Open();
    connect(mPopupMenu1, &QComboBox::currentIndexChanged, this, &FontCharWin::PopupMenu1_Change);
}

FontCharWin::~FontCharWin() = default;

void FontCharWin::AddMenuHandlers()
{
    mMenuHandlers.add(QStringLiteral("FileClose"), [this](int) {
        close();
        return true;
    });
}

// The board fonts in the order the system lists them; the first is drawn.
// Without any, the window stays empty.
void FontCharWin::PopupMenu1_Open()
{
    mPopupMenu1->addItems(FontChars::BoardFontNames(InstalledFonts::Families()));
    if (mPopupMenu1->count() == 0)
        return;
    // Adding items to an empty list normally selects the first one already; setting it here states
    // the choice, and the explicit draw is needed because no change handler is connected yet.
    mPopupMenu1->setCurrentIndex(0);
    DrawFont(mPopupMenu1->currentText());
}

void FontCharWin::PopupMenu1_Change()
{
    DrawFont(mPopupMenu1->currentText());
}

void FontCharWin::DrawFont(const QString& fontName)
{
    mPicture = FontChars::Render(fontName);
    // Only schedules a repaint; cv_Paint runs later and finds the new picture in place.
    mcv->update();
    mch->setPlainText(FontChars::Scan(mPicture));
}

void FontCharWin::cv_Paint(QPainter* painter)
{
    // Scales the picture to the canvas: at the design size 128 pixels become 256, so each font
    // pixel covers 2 x 2. Without a board font the picture is null and nothing is drawn.
    if (!mPicture.isNull())
        painter->drawImage(QRect(QPoint(0, 0), mcv->size()), mPicture);
}

/*
 * Runs a modal picker over a sheet of sprites that is painted once at construction and then shown
 * as copies with a red frame on the cell under the pointer. Mouse positions become sprite numbers
 * through PanCakePickers; a press stores the number in mN and closes the dialog. SelSprite waits
 * for that, reads mN and disposes of the dialog, so an instance serves one call.
 */
#include "pancake/sprwin.h"

#include "controls/backdropcanvas.h"
#include "pancake/pancakemodule.h"
#include "pancake/pancakepickers.h"

#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr QSize kWindowSize(421, 329);
// 16 columns of 25 pixels and one closing line make 401; 11 rows and one line make 276.
constexpr QRect kSprcanRect(10, 10, 401, 276);
constexpr QRect kPushButton1Rect(331, 298, 80, 20);
constexpr int kColumns = 16;
constexpr int kRows = 11;
constexpr int kCell = 25;
constexpr int kEnlarged = 24;

// Turns null by itself when the dialog is destroyed, so existing() does not hand out a dead
// pointer.
QPointer<SprWin> sSprWin;

} // namespace

SprWin* SprWin::instance()
{
    if (!sSprWin)
        sSprWin = new SprWin();
    return sSprWin;
}

SprWin* SprWin::existing()
{
    return sSprWin;
}

SprWin::SprWin()
{
    setWindowTitle(QStringLiteral("PanCake Sprite"));
    setFixedSize(kWindowSize);
    mSprcan = new BackdropCanvas(this);
    mSprcan->setGeometry(kSprcanRect);
    mSprcan->setCursor(Qt::PointingHandCursor);
    connect(mSprcan, &BackdropCanvas::MouseDown, this, &SprWin::sprcan_MouseDown);
    connect(mSprcan, &BackdropCanvas::MouseMove, this, &SprWin::sprcan_MouseMove);
    mPushButton1 = new QPushButton(QStringLiteral("Cancel"), this);
    mPushButton1->setGeometry(kPushButton1Rect);
    mPushButton1->setAutoDefault(false);
    connect(mPushButton1, &QPushButton::clicked, this, &SprWin::PushButton1_Action);
    // Comes after mSprcan is made, because ShowFrame hands the picture to it.
    Event_Open();
}

void SprWin::Event_Open()
{
    mP = QImage(kSprcanRect.size(), QImage::Format_RGB32);
    mP.fill(Qt::white);
    QPainter painter(&mP);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            // Sprites run row by row: column 3 of row 2 is 3 + 16 * 2 = 35, drawn at (76, 51).
            const QImage& sprite = pancakemodule::gSpritePic[size_t(c + kColumns * r)];
            if (!sprite.isNull())
                painter.drawImage(QRect(kCell * c + 1, kCell * r + 1, kEnlarged, kEnlarged), sprite);
        }
    }
    painter.end();
    ShowFrame();
}

void SprWin::ShowFrame()
{
    // The frame goes on a copy, so mP stays unframed and the previous frame vanishes.
    QImage framed = mP;
    QPainter painter(&framed);
    painter.setPen(QPen(QColor(0xFF0000), 0));
    painter.drawRect(kCell * mX, kCell * mY, kCell - 1, kCell - 1);  // 25 pixels a side
    painter.end();
    mSprcan->SetBackdrop(framed);
}

int SprWin::SelSprite()
{
    exec();
    const int picked = mN;
    // Each call starts a fresh picker: this one goes once the answer is read.
    if (sSprWin == this)
        sSprWin.clear();
    // Deletion waits for the event loop; with the pointer already cleared, an instance() call
    // before then makes a new picker.
    deleteLater();
    return picked;
}

void SprWin::sprcan_MouseDown(int x, int y)
{
    mN = PanCakePickers::SheetSpriteAt(x, y);
    mX = mN % kColumns;
    mY = mN / kColumns;
    accept();
}

void SprWin::sprcan_MouseMove(int x, int y)
{
    const int cell = PanCakePickers::SheetSpriteAt(x, y);
    // Redraws only when the pointer enters another cell.
    if (cell % kColumns == mX && cell / kColumns == mY)
        return;
    mX = cell % kColumns;
    mY = cell / kColumns;
    ShowFrame();
}

void SprWin::PushButton1_Action()
{
    mN = kNoChoice;
    reject();
}

void SprWin::closeEvent(QCloseEvent* event)
{
    mN = kNoChoice;
    QDialog::closeEvent(event);
}

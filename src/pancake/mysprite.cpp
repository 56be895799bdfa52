/*
 * Keeps a sprite's pattern number, position and masked picture, building the picture from the
 * pancakemodule store. Flip and Rotate read the store through mN, so Create has to choose a
 * pattern first.
 */
#include "pancake/mysprite.h"

#include "pancake/pancakemodule.h"

#include <QPainter>

void MySprite::Create(qint64 n)
{
    mN = n;
    if (n == kNoPattern)
        return;
    mShown = pancakemodule::ApplyMask(pancakemodule::GetSprite(n), pancakemodule::GetSpriteMsk(n));
}

void MySprite::Flip(qint64 code)
{
    // Picture and mask are flipped by the same code before they are combined, so the mask still
    // fits.
    mShown = pancakemodule::ApplyMask(pancakemodule::FlipSpritePic(pancakemodule::GetSprite(mN), code),
        pancakemodule::FlipSpritePic(pancakemodule::GetSpriteMsk(mN), code));
}

void MySprite::Rotate(qint64 code)
{
    mShown = pancakemodule::ApplyMask(pancakemodule::RotateSpritePic(pancakemodule::GetSprite(mN), code),
        pancakemodule::RotateSpritePic(pancakemodule::GetSpriteMsk(mN), code));
}

void MySprite::Move(qint64 x, qint64 y)
{
    mX = x;
    mY = y;
}

QImage MySprite::GetPicture(int size) const
{
    QImage picture(size, size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // The range test guards the direct index into gSpritePic below.
    const bool stored = mN >= 0 && mN < pancakemodule::kEntries && mN != kNoPattern;
    const QImage pattern = stored ? pancakemodule::gSpritePic[size_t(mN)] : QImage();
    if (!pattern.isNull()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRect(0, 0, size, size), pattern);
    }
    return picture;
}

void MySprite::SetVisible(bool visible)
{
    // Hiding gives up the pattern number, so showing the sprite again takes a new Create.
    if (!visible)
        mN = kNoPattern;
}

/*
 * Paints commands straight into one stored picture and keeps the sprites apart from it, laying
 * them over a copy when Composed is called. The drawing methods check their numbers, paint on mPic
 * and then emit repaintNeeded. SpriteStart switches mNowSpritting, which stops lines and circles
 * and lets Composed add the sprites. Lines, circles and stamps do nothing until Open, Reset,
 * DrawImage or DoClear has created the picture.
 */
#include "pancake/pancakescreen.h"

#include "pancake/pancakeinterpreter.h"
#include "pancake/pancakemodule.h"

#include <QPainter>

namespace {

constexpr int kImagePitchX = 100;
constexpr int kImagePitchY = 65;
constexpr qint64 kFirstColourBackground = 16;
constexpr int kOutBits = 8;
// Lines and circles whose numbers lie beyond this many pixels from the corner
// draw nothing: no 80 x 45 screen needs them, and a wild number from the
// serial line never keeps the painter busy.
constexpr qint64 kReach = 4096;

// The bounds are inclusive: 4096 and -4096 pass, 4097 does not. One number out of reach rejects
// the whole list.
bool WithinReach(std::initializer_list<qint64> values)
{
    for (const qint64 value : values) {
        if (value < -kReach || value > kReach)
            return false;
    }
    return true;
}

// A painter on picture that draws sharp pixels.
void Sharp(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

} // namespace

PanCakeScreen::PanCakeScreen(QObject* parent) : QObject(parent) {}

void PanCakeScreen::Open()
{
    // Fresh sprites drop their patterns and positions, which Reset alone keeps because it just
    // hides them.
    mSprite = {};
    Reset();
}

void PanCakeScreen::Reset()
{
    for (MySprite& sprite : mSprite)
        sprite.SetVisible(false);
    SetOut(0);
    mNowSpritting = false;
    mBackType = 0;
    // This also creates the picture, so mPic is not null after a Reset even when the image sheet
    // cannot be loaded.
    DrawImage(0);
    emit repaintNeeded();
}

void PanCakeScreen::CreatePicture()
{
    // An existing picture keeps its content; a new one starts black because QImage leaves its
    // pixels uninitialised.
    if (mPic.isNull()) {
        mPic = QImage(kWidth, kHeight, QImage::Format_RGB32);
        mPic.fill(Qt::black);
    }
}

void PanCakeScreen::DrawImage(qint64 n)
{
    CreatePicture();
    if (n < 0 || n >= kImages)
        return;
    const QImage sheet = pancakemodule::Sheet(QStringLiteral("pcimage"));
    if (sheet.isNull())
        return;
    QPainter painter(&mPic);
    Sharp(painter);
    // Image 6 is in column 2, row 1, so its block is cut from (200, 65).
    painter.drawImage(QPoint(0, 0), sheet,
                      QRect(int(n % 4) * kImagePitchX, int(n / 4) * kImagePitchY, kWidth, kHeight));
    // The painter ends before the signal, so a slot that reads the picture at once does not find
    // it still being painted.
    painter.end();
    emit repaintNeeded();
}

void PanCakeScreen::DoClear(qint64 c)
{
    CreatePicture();
    const std::optional<QRgb> colour = pancakemodule::PaletteColour(c);
    if (!colour)
        return;
    mPic.fill(*colour);
    emit repaintNeeded();
}

void PanCakeScreen::DrawLine(qint64 x1, qint64 y1, qint64 x2, qint64 y2, qint64 c)
{
    const std::optional<QRgb> colour = pancakemodule::PaletteColour(c);
    if (mNowSpritting || mPic.isNull() || !colour || !WithinReach({x1, y1, x2, y2}))
        return;
    QPainter painter(&mPic);
    Sharp(painter);
    // Width 0 makes a cosmetic pen, which draws one pixel wide.
    painter.setPen(QPen(QColor(*colour), 0));
    painter.drawLine(QLineF(qreal(x1), qreal(y1), qreal(x2), qreal(y2)));
    painter.end();
    emit repaintNeeded();
}

void PanCakeScreen::DrawCircle(qint64 x, qint64 y, qint64 r, qint64 c)
{
    const std::optional<QRgb> colour = pancakemodule::PaletteColour(c);
    if (mNowSpritting || mPic.isNull() || !colour || !WithinReach({x, y, r}))
        return;
    QPainter painter(&mPic);
    Sharp(painter);
    painter.setPen(QPen(QColor(*colour), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(qreal(x), qreal(y)), qreal(r), qreal(r));
    painter.end();
    emit repaintNeeded();
}

void PanCakeScreen::DrawStamp(qint64 x, qint64 y, qint64 c, const QByteArray& data)
{
    if (mPic.isNull())
        return;
    Stamp(x, y, pancakemodule::MakeStamp(c, data));
}

void PanCakeScreen::DrawStamp1(qint64 x, qint64 y, qint64 c, const QByteArray& data)
{
    DrawStamp(x, y, c, data);
}

void PanCakeScreen::DrawStamps(qint64 x, qint64 y, qint64 n, qint64 flip, qint64 rotate)
{
    if (mPic.isNull())
        return;
    QImage picture = pancakemodule::GetSprite(n);
    QImage mask = pancakemodule::GetSpriteMsk(n);
    // Picture and mask go through the same steps in the same order, flip first and then turn;
    // otherwise the mask would no longer cover the pixels it belongs to.
    if (flip > 0) {
        picture = pancakemodule::FlipSpritePic(picture, flip);
        mask = pancakemodule::FlipSpritePic(mask, flip);
    }
    if (rotate > 0) {
        picture = pancakemodule::RotateSpritePic(picture, rotate);
        mask = pancakemodule::RotateSpritePic(mask, rotate);
    }
    Stamp(x, y, pancakemodule::ApplyMask(picture, mask));
}

void PanCakeScreen::Stamp(qint64 x, qint64 y, const QImage& picture)
{
    if (picture.isNull())
        return;
    // Far off the screen nothing shows; within reach the painter clips.
    if (x <= -pancakemodule::kSide || y <= -pancakemodule::kSide || x >= kWidth || y >= kHeight) {
        emit repaintNeeded();
        return;
    }
    // Past the range test x and y are small enough that the casts to int lose nothing.
    QPainter painter(&mPic);
    Sharp(painter);
    painter.drawImage(QPoint(int(x), int(y)), picture);
    painter.end();
    emit repaintNeeded();
}

void PanCakeScreen::SetVideo(qint64 n)
{
    mHide = n == 0;
    emit repaintNeeded();
}

void PanCakeScreen::SetOut(quint8 v)
{
    QList<bool> bits;
    // The list runs from the lowest bit up: v = 5 sets entries 0 and 2.
    for (int i = 0; i < kOutBits; ++i)
        bits.append((v & (1 << i)) != 0);
    emit Out(bits);
}

void PanCakeScreen::DrawBack()
{
    // Code 20 clears to colour 4. A negative code goes to DrawImage, whose range test leaves the
    // picture as it was.
    if (mBackType < 8)
        DrawImage(mBackType);
    else
        DoClear(mBackType - kFirstColourBackground);
}

void PanCakeScreen::SpriteStart(qint64 n)
{
    // Leaving sprite mode keeps the picture, the background code and the sprites' settings; they
    // just stop being shown over the picture.
    if (n > kLastBackground) {
        mNowSpritting = false;
    } else {
        // DrawBack reads mBackType, so the code is stored before the call.
        mBackType = n;
        mNowSpritting = true;
        DrawBack();
    }
    emit repaintNeeded();
}

MySprite* PanCakeScreen::Sprite(qint64 s)
{
    // The result points into mSprite, which keeps ownership, and is null for a number outside
    // 0..15; the sprite commands rely on that null to ignore bad numbers.
    return s >= 0 && s < kSprites ? &mSprite[size_t(s)] : nullptr;
}

void PanCakeScreen::SpriteCreate(qint64 s, qint64 n)
{
    if (MySprite* sprite = Sprite(s)) {
        sprite->Create(n);
        emit repaintNeeded();
    }
}

void PanCakeScreen::SpriteMove(qint64 s, qint64 x, qint64 y)
{
    if (MySprite* sprite = Sprite(s)) {
        sprite->Move(x, y);
        emit repaintNeeded();
    }
}

void PanCakeScreen::SpriteFlip(qint64 s, qint64 f)
{
    if (MySprite* sprite = Sprite(s)) {
        sprite->Flip(f);
        emit repaintNeeded();
    }
}

void PanCakeScreen::SpriteRotate(qint64 s, qint64 r)
{
    if (MySprite* sprite = Sprite(s)) {
        sprite->Rotate(r);
        emit repaintNeeded();
    }
}

void PanCakeScreen::SpriteUser(qint64 n, qint64 c, const QByteArray& data)
{
    pancakemodule::MakeUserSprite(n, c, data);
}

void PanCakeScreen::Execute(const QByteArray& line)
{
    PanCakeInterpreter::Execute(*this, line);
}

void PanCakeScreen::SetBps(qint64 rate)
{
    emit Bps(rate);
}

QImage PanCakeScreen::Composed() const
{
    // Blanking goes before everything else, yet leaves mPic and the sprites untouched, so they
    // show again once it is lifted.
    if (mHide) {
        QImage black(kWidth, kHeight, QImage::Format_RGB32);
        black.fill(Qt::black);
        return black;
    }
    if (mPic.isNull() || !mNowSpritting)
        return mPic;
    // The sprites go onto a copy, so mPic stays free of them and a moved sprite needs no erasing.
    QImage composed = mPic.copy();
    QPainter painter(&composed);
    Sharp(painter);
    // Sprites are painted in number order, so a higher number covers a lower one where they
    // overlap.
    for (const MySprite& sprite : mSprite) {
        const bool onScreen = sprite.mX > -pancakemodule::kSide && sprite.mY > -pancakemodule::kSide &&
                              sprite.mX < kWidth && sprite.mY < kHeight;
        if (sprite.Visible() && onScreen && !sprite.Picture().isNull())
            painter.drawImage(QPoint(int(sprite.mX), int(sprite.mY)), sprite.Picture());
    }
    return composed;
}

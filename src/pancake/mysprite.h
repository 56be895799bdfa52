#pragma once
// One of the sixteen sprites of the PanCake screen: an 8 x 8 picture with its
// mask, made from one pattern of the picture store, placed at a screen
// position. Flips and turns start again from the stored pattern each time,
// so they never add up; a later change of the store reaches a sprite only
// when it is created, flipped or turned again.

#include <QImage>

class MySprite {
public:
    // The pattern number that stands for no pattern.
    static constexpr qint64 kNoPattern = 255;

    // Takes pattern n (255: none, the sprite hides and keeps the rest). A
    // pattern whose store entry is empty leaves the sprite with no picture,
    // so it is not drawn.
    void Create(qint64 n);
    void Flip(qint64 code);
    void Rotate(qint64 code);
    void Move(qint64 x, qint64 y);
    // A size x size picture of the sprite's pattern as the store holds it,
    // enlarged; all black for no pattern or an empty store entry.
    QImage GetPicture(int size) const;

    bool Visible() const { return mN != kNoPattern; }
    // false hides the sprite; true does nothing.
    void SetVisible(bool visible);

    // The picture with its mask applied; null when there is none.
    const QImage& Picture() const { return mShown; }
    qint64 mX = 0;
    qint64 mY = 0;
    qint64 mN = kNoPattern;

private:
    QImage mShown;
};

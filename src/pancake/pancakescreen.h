#pragma once
// The emulated PanCake screen without its window: an 80 x 45 picture in the
// sixteen-colour palette, the sixteen sprites shown over it in sprite mode,
// the blanking of the video output and the eight OUT lines. Each operation is
// one PanCake command; Execute reads a whole command line. Nothing is
// drawn outside the picture, nothing fails: an operation given a colour,
// sprite, pattern or image the screen does not have stops before it changes
// anything. The picture a window shows is Composed(); repaintNeeded() says
// when it may have changed.

#include "pancake/mysprite.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>

#include <array>

class PanCakeScreen : public QObject {
    Q_OBJECT
public:
    static constexpr int kWidth = 80;
    static constexpr int kHeight = 45;
    static constexpr int kSprites = 16;
    static constexpr int kImages = 8;
    // Background codes of SpriteStart above this end sprite mode.
    static constexpr qint64 kLastBackground = 32;

    explicit PanCakeScreen(QObject* parent = nullptr);

    // The screen as a new window opens it: sprites without patterns, then Reset.
    void Open();

    // Sprites hidden, OUT 0, sprite mode off, image 0; the blanking stays.
    void Reset();
    void DrawImage(qint64 n);
    void DoClear(qint64 c);
    // LINE and CIRCLE draw nothing in sprite mode.
    void DrawLine(qint64 x1, qint64 y1, qint64 x2, qint64 y2, qint64 c);
    void DrawCircle(qint64 x, qint64 y, qint64 r, qint64 c);
    // A 64-digit colour stamp (pixels of colour c transparent) or a 16-digit
    // one-colour stamp in colour c, by the data's length alone.
    void DrawStamp(qint64 x, qint64 y, qint64 c, const QByteArray& data);
    void DrawStamp1(qint64 x, qint64 y, qint64 c, const QByteArray& data);
    // Store pattern n stamped into the picture, flipped and turned when the
    // codes are above 0.
    void DrawStamps(qint64 x, qint64 y, qint64 n, qint64 flip, qint64 rotate);
    void SetVideo(qint64 n);
    void SetOut(quint8 v);
    void DrawBack();
    // n up to 32: sprite mode on background n (0..7 an image, 16..31 colour
    // n - 16); above 32: sprite mode off.
    void SpriteStart(qint64 n);
    void SpriteCreate(qint64 s, qint64 n);
    void SpriteMove(qint64 s, qint64 x, qint64 y);
    void SpriteFlip(qint64 s, qint64 f);
    void SpriteRotate(qint64 s, qint64 r);
    void SpriteUser(qint64 n, qint64 c, const QByteArray& data);
    // One PanCake command line in text, packet or CHR$ form; any other line
    // changes nothing.
    void Execute(const QByteArray& line);
    void SetBps(qint64 rate);

    // What the screen shows now at 80 x 45: black while blanked, the picture
    // with the visible sprites over it in sprite mode, null before anything
    // was drawn.
    QImage Composed() const;

    const QImage& Picture() const { return mPic; }
    qint64 mBackType = 0;
    bool mHide = false;
    bool mNowSpritting = false;
    std::array<MySprite, kSprites> mSprite;

signals:
    // bits[i]: bit i of the OUT value.
    void Out(const QList<bool>& bits);
    void Bps(qint64 rate);
    void repaintNeeded();

private:
    void CreatePicture();
    // Draws picture (with alpha) onto the screen at (x, y) and repaints.
    void Stamp(qint64 x, qint64 y, const QImage& picture);
    MySprite* Sprite(qint64 s);

    QImage mPic;
};

/*
 * Drives a PanCakeScreen from a line of text and boils its state down to a list of strings. Apply
 * cuts the text at semicolons and calls the screen method that each part names, in the order
 * written. Watched listens to the screen's Out and Bps signals from its construction on, and its
 * Snapshot adds what it heard to hashes and fields read from the screen at that moment. A Watched
 * must therefore exist before the operations whose signals are to count.
 */
#pragma once
// Screen operations written as text ("DoClear 12; DrawLine 0 0 79 44 1"), so
// a table can say what a command line must do, and a snapshot of all that a
// screen shows and holds, so two screens can be compared whole.

#include "pancake/pancakescreen.h"

#include <QSignalSpy>
#include <QStringList>

namespace ScreenOps {

// Each part must carry as many words as its branch reads, since w[k] is taken without a check of
// the list's length. A name that no branch knows ends the run through qFatal, so a misspelt table
// row cannot pass as an operation that did nothing.
inline void Apply(PanCakeScreen& screen, const QString& operations)
{
    // For "DoClear 12; DrawLine 0 0 79 44 1" the second part starts with a blank; simplified()
    // drops it, so w[0] is the name and n(1) to n(5) are 0, 0, 79, 44, 1. A closing semicolon is
    // skipped, but a part of blanks alone is not and ends in qFatal.
    for (const QString& operation : operations.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList w = operation.simplified().split(QLatin1Char(' '));
        // Numbers are decimal; a word such as "0A" does not parse and gives 0.
        const auto n = [&](int k) { return w[k].toLongLong(); };
        const QString& name = w[0];
        if (name == QLatin1String("Reset"))
            screen.Reset();
        else if (name == QLatin1String("DrawImage"))
            screen.DrawImage(n(1));
        else if (name == QLatin1String("DoClear"))
            screen.DoClear(n(1));
        else if (name == QLatin1String("DrawLine"))
            screen.DrawLine(n(1), n(2), n(3), n(4), n(5));
        else if (name == QLatin1String("DrawCircle"))
            screen.DrawCircle(n(1), n(2), n(3), n(4));
        else if (name == QLatin1String("DrawStamp"))
            screen.DrawStamp(n(1), n(2), n(3), w[4].toLatin1());
        else if (name == QLatin1String("DrawStamp1"))
            screen.DrawStamp1(n(1), n(2), n(3), w[4].toLatin1());
        else if (name == QLatin1String("DrawStamps"))
            screen.DrawStamps(n(1), n(2), n(3), n(4), n(5));
        else if (name == QLatin1String("SetVideo"))
            screen.SetVideo(n(1));
        else if (name == QLatin1String("SetOut"))
            screen.SetOut(quint8(n(1)));
        else if (name == QLatin1String("SpriteStart"))
            screen.SpriteStart(n(1));
        else if (name == QLatin1String("SpriteCreate"))
            screen.SpriteCreate(n(1), n(2));
        else if (name == QLatin1String("SpriteMove"))
            screen.SpriteMove(n(1), n(2), n(3));
        else if (name == QLatin1String("SpriteFlip"))
            screen.SpriteFlip(n(1), n(2));
        else if (name == QLatin1String("SpriteRotate"))
            screen.SpriteRotate(n(1), n(2));
        else if (name == QLatin1String("SpriteUser"))
            screen.SpriteUser(n(1), n(2), w[3].toLatin1());
        else if (name == QLatin1String("SetBps"))
            screen.SetBps(n(1));
        else
            qFatal("no screen operation %s", qPrintable(name));
    }
}

// What a screen shows and holds, and the OUT and BPS values it raised.
class Watched {
public:
    // The spies record from here on; signals raised earlier are missing from the snapshot.
    explicit Watched(PanCakeScreen& screen)
        : mScreen(screen), mOut(&screen, &PanCakeScreen::Out), mBps(&screen, &PanCakeScreen::Bps)
    {
    }

    // Pictures go in as hashes of their raw bytes, so a differing format counts as a difference
    // even where the colours agree.
    QStringList Snapshot() const
    {
        QStringList state;
        const QImage shown = mScreen.Composed();
        state << QStringLiteral("shown %1").arg(qHashBits(shown.constBits(), size_t(shown.sizeInBytes())));
        const QImage picture = mScreen.Picture();
        state << QStringLiteral("picture %1").arg(qHashBits(picture.constBits(), size_t(picture.sizeInBytes())));
        state << QStringLiteral("mode %1 back %2 hide %3")
                     .arg(mScreen.mNowSpritting)
                     .arg(mScreen.mBackType)
                     .arg(mScreen.mHide);
        // Sprites are listed in the order the screen holds them, so the same sprites in another
        // order compare as different.
        for (const MySprite& sprite : mScreen.mSprite) {
            // A sprite without a picture is written as 0 instead of hashing a null image.
            const QImage p = sprite.Picture();
            state << QStringLiteral("sprite %1 at %2,%3 picture %4")
                         .arg(sprite.mN)
                         .arg(sprite.mX)
                         .arg(sprite.mY)
                         .arg(p.isNull() ? 0 : qHashBits(p.constBits(), size_t(p.sizeInBytes())));
        }
        // The bits follow the order of the signal's list: true, false, true becomes "out 101".
        for (const QList<QVariant>& out : mOut) {
            QString bits;
            for (const bool bit : out.at(0).value<QList<bool>>())
                bits += bit ? QLatin1Char('1') : QLatin1Char('0');
            state << QStringLiteral("out ") + bits;
        }
        // BPS values come after all OUT values, so the snapshot keeps the order within each kind
        // but not between the two.
        for (const QList<QVariant>& bps : mBps)
            state << QStringLiteral("bps %1").arg(bps.at(0).toLongLong());
        return state;
    }

private:
    // Held by reference: the screen must outlive this object, as Snapshot reads it anew on each
    // call.
    PanCakeScreen& mScreen;
    QSignalSpy mOut;
    QSignalSpy mBps;
};

} // namespace ScreenOps

#pragma once
// The screen monitor without its widgets: the board's text screen rebuilt
// from the serial traffic. Bytes go in through DrawString; the grid, the
// cursor and the modes change; the screen picture is brought up to date and
// pictureChanged says, at most once a chunk, which pixels to repaint. The
// monitor's window only paints Pic() stretched and the cursor over it.

#include "monitor/moninterpreter.h"
#include "monitor/monpicture.h"
#include "monitor/monvram.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QRect>

class MonScreen : public QObject {
    Q_OBJECT
public:
    // The standard 32 x 24 screen, white on black, blank, cursor home, with
    // the glyphs of the board's current character set.
    explicit MonScreen(QObject* parent = nullptr);

    // Interprets one chunk of the board's output as the board shows it, any
    // byte values; its echo of what it was sent shows as typed keys.
    void DrawString(const QByteArray& bytes);
    // The terminal's local echo of what it sends, shown as typed keys.
    void DrawEcho(const QByteArray& bytes);
    // Bytes that went to the board, whose echo its output may bring.
    void Sent(const QByteArray& bytes) { mInterpreter.Sent(bytes); }
    // Empties the visible screen and homes the cursor; the modes and a held
    // cursor-position sequence stay.
    void ResetDisplay();
    // Switches to a row of the size popup (MonScreenSize): grid, colours and
    // scrolling; any other row keeps them. Either way the glyphs and pictures
    // are rebuilt and the screen is emptied with the cursor home.
    void SetScreenSize(int row);
    // Takes over the board's current character set (CharModule's glyphs) and
    // redraws the screen with it.
    void SetPCG();

    // Direct mode (the board at its prompt) or run mode, as the senders of
    // ESC and RUN see it; what the board shows does not depend on it.
    bool Cursor() const { return mCursor; }
    void SetCursor(bool direct) { mCursor = direct; }
    bool Insert() const { return mInterpreter.Insert(); }
    void SetInsert(bool on) { mInterpreter.SetInsert(on); }
    void DoINS() { mInterpreter.DoINS(); }

    const MonVram& Vram() const { return mVram; }
    int SizeRow() const { return mSizeRow; }
    QColor BackColor() const { return mBackColor; }

    // The screen picture, 8 x 8 pixels a visible cell.
    const QImage& Pic() const { return mPicture.Pic(); }
    // The cursor bar: the left half of the code under the cursor, in the
    // cursor's colours, 4 x 8 pixels.
    QImage CursorPicture() const;

signals:
    // Pixels of Pic() that changed: repaint them (scaled) once.
    void pictureChanged(const QRect& pixels);

private:
    void RedrawAll();
    // Brings the picture up to what the grid changed.
    void DrawChanged();

    MonVram mVram;
    MonInterpreter mInterpreter;
    MonPicture mPicture;
    int mSizeRow = 0;
    bool mCursor = true;
    bool mFontBW = true;
    QColor mBackColor = Qt::black;
};

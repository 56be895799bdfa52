/*
 * Runs a modal editor that pairs a colour grid with a palette two swatches wide. The chosen colour
 * is kept in the grid alone: a press on the palette sets it there, and the palette is then redrawn
 * with its frame read back from the grid. EditStamp loads the text, waits for the dialog and
 * returns mData, which OK replaces with the grid's text. An instance serves one call.
 */
#include "pancake/stampcolwin.h"

#include "controls/backdropcanvas.h"
#include "pancake/gridlockindexcolor.h"
#include "pancake/pancakepickers.h"
#include "pancake/stampeditorkeys.h"

#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr QSize kWindowSize(290, 151);
// Two columns of 17 pixels and a closing line make 35; eight rows and a line make 137.
constexpr QRect kPalcanRect(8, 6, 35, 137);
constexpr QPoint kSprcanAt(53, 10);
constexpr QRect kCancelPBRect(195, 10, 80, 20);
constexpr QRect kOkPBRect(195, 42, 80, 20);
constexpr int kPitch = 17;
constexpr int kSwatch = 16;
constexpr int kFrameWidth = 2;
constexpr int kColours = 16;

QPointer<StampColWin> sStampColWin;

} // namespace

StampColWin* StampColWin::instance()
{
    if (!sStampColWin)
        sStampColWin = new StampColWin();
    return sStampColWin;
}

StampColWin* StampColWin::existing()
{
    return sStampColWin;
}

StampColWin::StampColWin()
{
    setWindowTitle(QStringLiteral("Color Stamp / Sprite"));
    setFixedSize(kWindowSize);
    mPalcan = new BackdropCanvas(this);
    mPalcan->setGeometry(kPalcanRect);
    connect(mPalcan, &BackdropCanvas::MouseDown, this, &StampColWin::palcan_MouseDown);
    mSprcan = new GridLockIndexColor(this);
    mSprcan->move(kSprcanAt);
    // Holds until EditStamp sets the caller's erase colour.
    mSprcan->SetColorOff(0);
    mSprcan->SetTargetColor(0);
    mCancelPB = new QPushButton(QStringLiteral("Cancel"), this);
    mCancelPB->setGeometry(kCancelPBRect);
    mCancelPB->setAutoDefault(false);
    connect(mCancelPB, &QPushButton::clicked, this, &StampColWin::CancelPB_Action);
    mOkPB = new QPushButton(QStringLiteral("OK"), this);
    mOkPB->setGeometry(kOkPBRect);
    mOkPB->setAutoDefault(false);
    connect(mOkPB, &QPushButton::clicked, this, &StampColWin::OkPB_Action);
    StampEditorKeys::Install(this, mSprcan);
    // Runs last, since it reads the grid's palette and target colour and gives its picture to
    // mPalcan.
    palcan_Paint();
}

QString StampColWin::EditStamp(const QString& text, int colourIndex)
{
    mData = text;
    mSprcan->SetColorOff(colourIndex);
    mSprcan->SetText2IndexData(text);
    exec();
    const QString edited = mData;
    if (sStampColWin == this)
        sStampColWin.clear();
    // The dialog outlives this call until the event loop deletes it; the pointer is cleared first
    // so that instance() cannot return it again.
    deleteLater();
    return edited;
}

void StampColWin::CancelPB_Action()
{
    reject();
}

void StampColWin::OkPB_Action()
{
    mData = mSprcan->Grid().GetIndex2TextData();
    accept();
}

void StampColWin::palcan_Paint()
{
    // The bare swatches are painted on the first call and kept, so the grid's palette is read once
    // per dialog.
    if (palpic.isNull()) {
        palpic = QImage(kPalcanRect.size(), QImage::Format_RGB32);
        palpic.fill(Qt::black);
        QPainter painter(&palpic);
        for (int i = 0; i < kColours; ++i) {
            // Colour 5 is in column 1, row 2, so its swatch starts at (18, 35); the black
            // background shows as a one-pixel line between swatches.
            painter.fillRect(kPitch * (i % 2) + 1, kPitch * (i / 2) + 1, kSwatch, kSwatch,
                             QColor(mSprcan->Grid().ColorPal[size_t(i)]));
        }
    }
    QImage framed = palpic;
    QPainter painter(&framed);
    const int t = mSprcan->Grid().targetColor;
    // For colour 5 the frame starts at (17, 34), on the black line left of and above the swatch.
    const QRect frame(kPitch * (t % 2), kPitch * (t / 2), kPitch, kPitch);
    const QColor yellow(255, 255, 0);
    painter.fillRect(frame.left(), frame.top(), frame.width(), kFrameWidth, yellow);
    // QRect's bottom() is the last row inside, hence the + 1: with bottom 50 the strip covers rows
    // 49 and 50.
    painter.fillRect(frame.left(), frame.bottom() - kFrameWidth + 1, frame.width(), kFrameWidth, yellow);
    painter.fillRect(frame.left(), frame.top(), kFrameWidth, frame.height(), yellow);
    painter.fillRect(frame.right() - kFrameWidth + 1, frame.top(), kFrameWidth, frame.height(), yellow);
    painter.end();
    mPalcan->SetBackdrop(framed);
}

void StampColWin::palcan_MouseDown(int x, int y)
{
    // The new colour must be set before the repaint, which takes the frame's place from it.
    mSprcan->SetTargetColor(PanCakePickers::SwatchAt(x, y));
    palcan_Paint();
}

/*
 * Runs a modal editor around a two-colour grid. EditStamp turns the text into row data for the
 * grid, waits for the dialog and returns mData, which keeps the given text unless OK replaces it
 * with the grid's rows converted back to hex. The instance is then given up, so the next
 * instance() call builds a new editor.
 */
#include "pancake/stampbwwin.h"

#include "pancake/gridlockindexcolor.h"
#include "pancake/stampbwdata.h"
#include "pancake/stampeditorkeys.h"

#include <QPointer>
#include <QPushButton>

namespace {

constexpr QSize kWindowSize(268, 180);
constexpr QPoint kSprcanAt(10, 10);
constexpr QRect kCancelPBRect(168, 10, 80, 20);
constexpr QRect kOkPBRect(168, 42, 80, 20);
// The grid's two colours: index 0 a clear cell, white; index 1 a set cell, black.
constexpr int kClear = 0;
constexpr int kSet = 1;
constexpr int kDecimalRows = 1;

QPointer<StampBWWin> sStampBWWin;

} // namespace

StampBWWin* StampBWWin::instance()
{
    if (!sStampBWWin)
        sStampBWWin = new StampBWWin();
    return sStampBWWin;
}

StampBWWin* StampBWWin::existing()
{
    return sStampBWWin;
}

StampBWWin::StampBWWin()
{
    setWindowTitle(QStringLiteral("BWStamp"));
    setFixedSize(kWindowSize);
    mSprcan = new GridLockIndexColor(this);
    mSprcan->move(kSprcanAt);
    // Erased cells take index 0 and drawn ones index 1, so a cell's index is also its bit in the
    // stamp.
    mSprcan->Grid().ColorPal[kClear] = 0xFFFFFFFF;
    mSprcan->Grid().ColorPal[kSet] = 0xFF000000;
    mSprcan->SetColorOff(kClear);
    mSprcan->SetTargetColor(kSet);
    mCancelPB = new QPushButton(QStringLiteral("Cancel"), this);
    mCancelPB->setGeometry(kCancelPBRect);
    // Push buttons in a dialog are auto-default, so without this Enter could press Cancel.
    mCancelPB->setAutoDefault(false);
    connect(mCancelPB, &QPushButton::clicked, this, &StampBWWin::CancelPB_Action);
    mOkPB = new QPushButton(QStringLiteral("OK"), this);
    mOkPB->setGeometry(kOkPBRect);
    mOkPB->setAutoDefault(false);
    connect(mOkPB, &QPushButton::clicked, this, &StampBWWin::OkPB_Action);
    StampEditorKeys::Install(this, mSprcan);
}

QString StampBWWin::EditStamp(const QString& text)
{
    mData = text;
    mSprcan->Grid().SetIJData2IndexX(StampBWData::GridData(text));
    mSprcan->update();
    exec();
    const QString edited = mData;
    if (sStampBWWin == this)
        sStampBWWin.clear();
    // The object lives on until the event loop deletes it, which is why the shared pointer is
    // cleared beforehand.
    deleteLater();
    return edited;
}

void StampBWWin::CancelPB_Action()
{
    reject();
}

void StampBWWin::OkPB_Action()
{
    // When the rows do not make a stamp, mData keeps the given text.
    if (const std::optional<QString> stamp = StampBWData::StampFromRows(mSprcan->Grid().GetIndex2IjDataX(kDecimalRows)))
        mData = *stamp;
    accept();
}

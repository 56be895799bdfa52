/*
 * Passes board bytes to the interpreter, which changes the grid, then redraws the cells the grid
 * reports as changed and emits their pixels. The changed area is taken once per chunk, so a chunk
 * that marks no visible cell emits no signal. A reset or a new size replaces the whole picture
 * instead.
 */
#include "monitor/monscreen.h"

#include "boardtext/charmodule.h"
#include "monitor/monscreensize.h"

MonScreen::MonScreen(QObject* parent) : QObject(parent)
{
    mPicture.SetPCG(CharModule::gCPic, mFontBW, mBackColor);
    mPicture.InitPic(mVram.Columns(), mVram.Rows(), mBackColor);
}

void MonScreen::DrawString(const QByteArray& bytes)
{
    mInterpreter.MakeVramPic(mVram, bytes);
    DrawChanged();
}

void MonScreen::DrawEcho(const QByteArray& bytes)
{
    mInterpreter.DrawEcho(mVram, bytes);
    DrawChanged();
}

void MonScreen::DrawChanged()
{
    const QRect pixels = mPicture.DrawCells(mVram, mVram.TakeChanged());
    if (!pixels.isEmpty())
        emit pictureChanged(pixels);
}

void MonScreen::ResetDisplay()
{
    // A pending message holds an older copy of the grid; settling it keeps later bytes from
    // restoring that copy over the emptied screen.
    mInterpreter.ScreenReset();
    mVram.ClearVisible();
    mVram.SetXcp(0);
    mVram.SetYcp(0);
    mVram.TakeChanged();
    mPicture.MakeVramBic();
    emit pictureChanged(Pic().rect());
}

void MonScreen::SetScreenSize(int row)
{
    if (const MonScreenSize* size = MonScreenSize::At(row)) {
        mSizeRow = row;
        mVram.Redimension(size->columns, size->rows);
        mVram.SetShift(size->shift);
        mFontBW = size->fontBW;
        mBackColor = size->backColor;
    } else {
        // Redimensioning to the same size still zeroes the whole grid, where ResetDisplay clears
        // only its visible part.
        mVram.Redimension(mVram.Columns(), mVram.Rows());
    }
    mPicture.SetPCG(CharModule::gCPic, mFontBW, mBackColor);
    mPicture.InitPic(mVram.Columns(), mVram.Rows(), mBackColor);
    ResetDisplay();
}

void MonScreen::SetPCG()
{
    mPicture.SetPCG(CharModule::gCPic, mFontBW, mBackColor);
    RedrawAll();
}

QImage MonScreen::CursorPicture() const
{
    return mPicture.CursorPicture(mVram.Cell(mVram.Xcp(), mVram.Ycp()));
}

void MonScreen::RedrawAll()
{
    mVram.TakeChanged();
    emit pictureChanged(mPicture.DrawCells(mVram, QRect(0, 0, mVram.Columns(), mVram.Rows())));
}

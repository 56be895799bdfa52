// The terminal's two views: the text view of what the board shows (in the
// board display font) and the hex view of the bytes, both fed in batches from
// the terminal core; their font, line spacing, clearing, and the colour that
// shows the emulator application standing in for the board.

#include "terminal/termwin.h"

#include "controls/textareaex.h"
#include "controls/txbbb.h"
#include "prefs/preferclass.h"
#include "terminal/terminalviewbinding.h"

#include <QPlainTextEdit>

namespace {

constexpr QColor kAppModeBackground(0xFE, 0xEB, 0xF7);

} // namespace

void TermWin::ResEF_Open()
{
    QFont font = mResEF->font();
    if (AppModule::gPref) {
        const double size = AppModule::gPref->mFontSize[0].trimmed().toDouble();
        if (size > 0)
            font.setPointSizeF(size);
        if (!AppModule::gPref->mIchigoJamFont[0].isEmpty())
            font.setFamily(AppModule::gPref->mIchigoJamFont[0]);
    }
    mResEF->setFont(font);
    mResEF->clear();
    mTextBinding = new TerminalViewBinding(mCore.textView(), mResEF);
    mHexBinding = new TerminalViewBinding(mCore.hexView(), mHexEF);
    ApplyLineSpacing();
    ChangeAppTermMode(false);
}

void TermWin::ApplyLineSpacing()
{
    mTextBinding->setBlockFormat(mSpacing.Format(mResEF->logicalDpiY()));
    mResEF->viewport()->update();
}

void TermWin::TLSBB_Action(int index)
{
    mSpacing = LineSpacing::ForButton(index, mResEF->font());
    ApplyLineSpacing();
    for (int i = 0; i < LineSpacing::kButtonCount; ++i)
        mTLSBB[size_t(i)]->setChecked(i == index);
}

void TermWin::ClearBB_Action()
{
    mCore.ClearViews();
}

void TermWin::ClearViews()
{
    mCore.ClearViews();
}

void TermWin::SetTextFontSize(int pointSize)
{
    if (pointSize <= 0)
        return;
    QFont font = mResEF->font();
    font.setPointSize(pointSize);
    mResEF->setFont(font);
    if (mSpacing.heightPt > 0) {
        mSpacing = LineSpacing::ForButton(0, pointSize);
        ApplyLineSpacing();
    }
}

void TermWin::ChangeAppTermMode(bool on)
{
    QPalette palette = mResEF->palette();
    palette.setColor(QPalette::Base, on ? kAppModeBackground : QColor(Qt::white));
    palette.setColor(QPalette::Text, Qt::black);
    mResEF->setPalette(palette);
}

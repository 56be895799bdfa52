/*
 * Creates the buttons once and lets InitBtn aim them at a run of codes: a button's index plus m80
 * is its code, from which ChrBtnCodes derives face, tooltip, byte and display character. The faces
 * are blank until InitBtn has run. A click works its code out afresh from m80, so it follows the
 * latest InitBtn.
 */
#include "panels/chrbtncc.h"

#include "controls/locklayout.h"
#include "panels/chrbtncodes.h"
#include "panels/naviboard.h"
#include "prefs/preferclass.h"
#include "services/appmodule.h"

#include <QPushButton>

namespace {
// 16 faces of 25 pixels across and two of 22 down.
constexpr QSize kDesignSize(400, 44);
constexpr int kCreationPixels = 13;
const char kCreationFont[] = "IchigoJam-per-Kesmit 1.4";
}

ChrBtnCC::ChrBtnCC(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    resize(kDesignSize);
    createControls();
}

// Created column by column, the top button before the bottom one, so the
// keyboard goes down each column and then on to the next.
void ChrBtnCC::createControls()
{
    auto* layout = new LockLayout(kDesignSize, this);
    QFont font(QString::fromLatin1(kCreationFont));
    font.setPixelSize(kCreationPixels);
    for (int column = 0; column < ChrBtnCodes::kColumns; ++column) {
        // Column 3 gives button 3, then button 19 below it.
        for (int index : {column, column + ChrBtnCodes::kColumns}) {
            auto* button = new QPushButton(this);
            button->setObjectName(QStringLiteral("Chr80BB%1").arg(index));
            button->setFont(font);
            button->setIconSize(QSize(ChrBtnCodes::kFaceWidth, ChrBtnCodes::kFaceHeight));
            button->setAutoDefault(false);
            button->setFocusPolicy(Qt::StrongFocus);
            // Button 19 is in column 3 of row 1, so it sits at (75, 22).
            const QRect rect(ChrBtnCodes::kFaceWidth * (index % ChrBtnCodes::kColumns),
                             ChrBtnCodes::kFaceHeight * (index / ChrBtnCodes::kColumns), ChrBtnCodes::kFaceWidth,
                             ChrBtnCodes::kFaceHeight);
            layout->Place(button, rect, LockEdge::Left | LockEdge::Top);
            // The index is captured by value, since the loop variable is gone when the click
            // comes.
            connect(button, &QPushButton::clicked, this, [this, index] { Chr80BB_Action(index); });
            mChr80BB[size_t(index)] = button;
        }
    }
}

void ChrBtnCC::InitBtn(int boardType, int base, const NaviTextArea& textArea)
{
    m80 = base;
    mEF = textArea;
    mTargetOS = boardType;
    // Needs AppModule::gPref to be set.
    const QString fontName = NaviBoard::FontName(AppModule::gPref->mIchigoJamFont, boardType);
    for (int index = 0; index < ChrBtnCodes::kButtonCount; ++index) {
        const int code = base + index;
        QPushButton* button = Chr80BB(index);
        // Base 0 disables button 0, and base 96 disables button 31, as 96 + 31 = 127.
        if (ChrBtnCodes::IsDisabled(code))
            button->setEnabled(false);
        QFont font = button->font();
        font.setFamily(fontName);
        button->setFont(font);
        button->setIcon(QIcon(QPixmap::fromImage(ChrBtnCodes::Face(code, fontName))));
        // The glyph is the icon; a caption would be drawn beside it.
        button->setText(QString());
        button->setToolTip(ChrBtnCodes::HelpTag(code));
    }
}

// Changes neither m80 nor the faces, so clicks keep sending the codes that InitBtn set.
void ChrBtnCC::SetHelpTag(int base)
{
    for (int index = 0; index < ChrBtnCodes::kButtonCount; ++index)
        Chr80BB(index)->setToolTip(ChrBtnCodes::HelpTag(base + index));
}

void ChrBtnCC::Chr80BB_Action(int index)
{
    // The host's answer is kept in mEF, so later clicks need not ask again while it stays valid.
    if (mEF.isNull() && mTargetEF)
        mEF = mTargetEF();
    if (mEF.isNull())
        return;
    const int code = m80 + index;
    const QString display = ChrBtnCodes::DisplayChar(code);
    if (mTw)
        mTw->DoSendHexAsc(ChrBtnCodes::RawByte(code), display);
    else
        mEF.ReplaceSelection(display);
}

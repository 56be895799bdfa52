// Typing in the editor: the full-width fold, the caret's place, pasting, the
// wrap switch, the background and colouring switches, and the change check
// a second after the text last changed (unsaved changes, history, free count).

#include "editor/editwin.h"

#include "boardtext/leadinginteger.h"
#include "boardtext/zentohan.h"
#include "controls/ijlistef.h"
#include "controls/locklayout.h"
#include "controls/txbbb.h"
#include "editor/freememory.h"
#include "menus/mainmenumodel.h"
#include "panels/comfunkcc.h"
#include "panels/comlattefunkcc.h"
#include "panels/comquestfunkcc.h"
#include "panels/navicc.h"
#include "prefs/preferclass.h"
#include "services/appmodule.h"
#include "syntax/syntaxhighlighter.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr QRgb kLightText = 0x000000;
constexpr QRgb kLightBack = 0xFFFFFF;

// Where the selection stands after a replacement.
enum class SelectionAfter {
    SameNumbers,  // at the same numbers (a whole program set anew)
    FollowsText,  // with the text around it: after the new text where it
                  // stood after or inside the replaced stretch
};

// A place in the text before a replacement of [head, oldEnd) by text ending
// at newEnd, taken to the text after it.
int Followed(int place, int head, int oldEnd, int newEnd)
{
    if (place <= head)
        return place;
    if (place >= oldEnd)
        return place + newEnd - oldEnd;
    return newEnd;
}

// Replaces the part of the area's text that differs from text, as one edit,
// and puts the selection back as rule says. Returns the replaced stretch:
// its start and the end of the new text there.
std::pair<int, int> ReplaceDifference(QPlainTextEdit* area, const QString& before, const QString& after,
                                      SelectionAfter rule)
{
    qsizetype head = 0;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (head < shorter && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    const QTextCursor selection = area->textCursor();
    int anchor = selection.anchor();
    int position = selection.position();
    QTextCursor edit(area->document());
    edit.setPosition(int(head));
    edit.setPosition(int(before.size() - tail), QTextCursor::KeepAnchor);
    edit.insertText(after.mid(head, after.size() - tail - head));
    const int oldEnd = int(before.size() - tail);
    const int newEnd = int(after.size() - tail);
    if (rule == SelectionAfter::FollowsText) {
        anchor = Followed(anchor, int(head), oldEnd, newEnd);
        position = Followed(position, int(head), oldEnd, newEnd);
    } else {
        // The selection keeps its numbers, start and length, as far as the text reaches.
        const int start = std::min(anchor, position);
        const int length = std::abs(position - anchor);
        anchor = start;
        position = start + length;
    }
    const int end = int(after.size());
    QTextCursor restored(area->document());
    restored.setPosition(std::min(anchor, end));
    restored.setPosition(std::min(position, end), QTextCursor::KeepAnchor);
    area->setTextCursor(restored);
    return {int(head), newEnd};
}

} // namespace

QString EditWin::ProgramText() const
{
    return ListEF->toPlainText();
}

void EditWin::SetProgramText(const QString& text)
{
    ReplaceDifference(ListEF, ProgramText(), text, SelectionAfter::SameNumbers);
}

// At the end of the area in view, wherever its caret stands, which stays.
void EditWin::AppendText(const QString& displayText)
{
    QTextCursor end(ListEF->document());
    end.movePosition(QTextCursor::End);
    end.insertText(displayText);
}

QString EditWin::BoardFontName() const
{
    return AppModule::gPref->mIchigoJamFont.at(size_t(std::clamp(mTargetOS, 0, 3)));
}

double EditWin::EditorFontSize() const
{
    return double(IJPKModule::StrToInteger(AppModule::gPref->mFontSize[1]));
}

// The board's font at the editor's size, no bold, italic or underline.
void EditWin::ApplyPlainAttributes(IjListEF* area)
{
    QFont font(BoardFontName());
    if (const double size = EditorFontSize(); size > 0)
        font.setPointSizeF(size);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    area->setFont(font);
}

void EditWin::ListEFw_SelPos(IjListEF* area, int x, int y)
{
    Q_UNUSED(area)
    mSendProgST->setText(QStringLiteral("%1:%2").arg(y).arg(x));
}

// Every text an area gets is folded, the first one too: full-width input
// becomes the board's characters in place, and the caret stays with the text
// around it, so after a voiced kana typed it stands after the sound mark its
// fold adds (what is typed next must not land between the two).
void EditWin::ListEFw_TextChange(IjListEF* area)
{
    mVlb->setCurrentRow(-1);
    const QString text = area->toPlainText();
    const QString converted = IJPKModule::ZenToHanIJ(text);
    area->mPrevCheck = converted;
    if (converted != text) {
        // The colours follow every edit line by line: only the rewritten
        // stretch is coloured again, never the whole program.
        const auto [start, end] = ReplaceDifference(area, text, converted, SelectionAfter::FollowsText);
        if (mSyntaxBB->isChecked()) {
            mSyntaxTimer->stop();
            ChangeSyntaxColor(false, start, end);
        }
        mSyntaxAnalizeTimer->start();
    }
    mCheckDataTimer->start();
}

bool EditWin::ListEFw_KeyDown(IjListEF* area)
{
    Q_UNUSED(area)
    if (mSyntaxBB->isChecked())
        mSyntaxTimer->start();
    mSyntaxAnalizeTimer->start();
    return false;
}

void EditWin::ListEFw_Paste(IjListEF* area, const QString& text)
{
    QTextCursor cursor = area->textCursor();
    const int start = cursor.selectionStart();
    cursor.insertText(text);
    area->setTextCursor(cursor);
    if (mSyntaxBB->isChecked())
        ChangeSyntaxColor(false, start, start + int(text.size()));
}

void EditWin::ListEFw_RefreshSyntaxColor(IjListEF* area)
{
    Q_UNUSED(area)
    if (mSyntaxBB->isChecked()) {
        mSyntaxTimer->stop();
        ChangeSyntaxColor(true, -1, -1);
    }
    mSyntaxAnalizeTimer->start();
}

void EditWin::WrapBB_Action()
{
    IjListEF* target = mWrapBB->isChecked() ? mListEFw[0] : mListEFw[1];
    IjListEF* source = target == mListEFw[0] ? mListEFw[1] : mListEFw[0];
    if (target == ListEF)
        return;
    target->setFont(source->font());
    target->setPalette(source->palette());
    target->setPlainText(source->toPlainText());
    target->show();
    source->hide();
    ListEF = target;
    mNavi->InitNavi(ListEF, nullptr);
    mNavi->CmdFnCC()->SetEF(ListEF);
    mNavi->CmdLtFnCC()->SetEF(ListEF);
    mNavi->CmdQtFnCC()->SetEF(ListEF);
    ChangeSyntaxColor(true, -1, -1);
    MainMenuBar().NotifyStateChanged();
}

void EditWin::SetEditorBackColor(bool black)
{
    QPalette palette = ListEF->palette();
    palette.setColor(QPalette::Text, QColor::fromRgb(black ? kLightBack : kLightText));
    palette.setColor(QPalette::Base, QColor::fromRgb(black ? kLightText : kLightBack));
    ListEF->setPalette(palette);
}

void EditWin::BwBB_Action()
{
    SetEditorBackColor(mBwBB->isChecked());
    ChangeSyntaxColor(true, -1, -1);
}

void EditWin::SyntaxBB_Action()
{
    ChangeSyntaxColor(true, -1, -1);
}

void EditWin::SyntaxTimer_Action()
{
    ChangeSyntaxColor(false, -1, -1);
}

// Restyles the area in view. The colours are display formats, never edits:
// they reach neither the history nor the change check. With the switch off
// the text shows in the area's one text colour; on, the rules colour the
// whole text, or the lines holding start to end (around the caret when they
// are not given).
void EditWin::ChangeSyntaxColor(bool all, int start, int end)
{
    SyntaxHighlighter* highlighter = mHighlighters[ListEF == mListEFw[0] ? 0 : 1];
    const bool on = mSyntaxBB->isChecked();
    highlighter->setBaseColour(ListEF->palette().color(QPalette::Text));
    if (!on || !highlighter->colouring()) {
        highlighter->setColouring(on);
    } else if (all) {
        highlighter->recolourAll();
    } else {
        QTextDocument* document = ListEF->document();
        const int caret = ListEF->textCursor().selectionStart();
        const QTextBlock caretBlock = document->findBlock(caret);
        const int from = start >= 0 ? start : caretBlock.position();
        const int to = end >= 0 ? end : caretBlock.position() + caretBlock.length() - 1;
        for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= to;
             block = block.next())
            highlighter->rehighlightBlock(block);
    }
    ApplyPlainAttributes(ListEF);
    ListEF->SetLineSpacing(kLineSpacing);
}

void EditWin::CheckDirty()
{
    if (mDocument.CheckDirty(ProgramText()))
        MainMenuBar().NotifyStateChanged();
}

void EditWin::FinishChangeCheck()
{
    if (!mCheckDataTimer->isActive())
        return;
    mCheckDataTimer->stop();
    CheckDataTimer_Action();
}

void EditWin::CheckDataTimer_Action()
{
    CheckDirty();
    RefreshQuestPanesFromBasic();
    const int used = FreeMemory::UsedBytes(mTargetOS, ProgramText(), mQHexEF->toPlainText());
    mFreeLV->setText(FreeMemory::Caption(mMaxMem, used));
}

void EditWin::FreeLV_MouseDown()
{
    mMaxMem = FreeMemory::NextMaxMem(mMaxMem);
    mCheckDataTimer->start();
}

bool EditWin::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        for (IjListEF* area : mListEFw) {
            if (watched == area)
                return ListEFw_KeyDown(area);
        }
    }
    if (mQPrgEF && watched == mQPrgEF->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        return QPrgEF_MouseDown(press->position().toPoint(), press->button());
    }
    if (watched == mFreeLV && event->type() == QEvent::MouseButtonPress) {
        FreeLV_MouseDown();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

/*
 * Builds the find window and ties its buttons to the text of one editor. Searches run on the
 * editor's current text and end as a selection there, which is then what the replace buttons act
 * on. A timer compares that selection with the term to switch those buttons on and off, while the
 * caption of the find button remembers whether the term was searched before. SetEditWin must bind
 * an editor first; without one, or once it is gone, the search and replace actions do nothing.
 * Replacing also restarts the editor's analysis timer so that its lists follow the text.
 */
#include "editor/findwin.h"

#include "controls/ijlistef.h"
#include "controls/locklayout.h"
#include "editor/editwin.h"
#include "prefs/preferclass.h"
#include "services/localize.h"
#include "services/messageservice.h"
#include "syntax/findreplace.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextDocumentFragment>
#include <QTimer>

#include <algorithm>

bool FindWin::lastWrapAroundValue = true;

namespace {

constexpr LockEdges kLT = LockEdge::Left | LockEdge::Top;
constexpr LockEdges kLTR = LockEdge::Left | LockEdge::Top | LockEdge::Right;
constexpr LockEdges kLB = LockEdge::Left | LockEdge::Bottom;
constexpr LockEdges kRB = LockEdge::Right | LockEdge::Bottom;
constexpr LockEdges kTR = LockEdge::Top | LockEdge::Right;
constexpr int kTextPixels = 11;
// Board code n is held as the character 256 + n, so code 5 is character 261 and cannot be confused
// with an ordinary control character.
constexpr char16_t kGlyphOffset = 256;
constexpr int kLastControlCode = 31;
constexpr int kFirstHighCode = 128;

// The control still exists for its accessor. Because it is hidden explicitly, showing the window
// later does not bring it back.
void Park(QWidget* control)
{
    control->hide();
    control->setFocusPolicy(Qt::NoFocus);
}

// Only the wrap choice is set here; the other options keep the defaults of FindOptions. Searching,
// replacing all and the selection test share this, so they agree on what counts as a match.
RegModule::FindOptions Options()
{
    RegModule::FindOptions options;
    options.wrapAround = FindWin::lastWrapAroundValue;
    return options;
}

QString SelectedText(const IjListEF* area)
{
    // toPlainText() gives line breaks as "\n", where selectedText() would give paragraph
    // separators that never equal program text.
    return area->textCursor().selection().toPlainText();
}

} // namespace

FindWin::FindWin(QWidget* parent) : QWidget(parent)
{
    // The window deletes itself when closed, so a plain pointer to it must be dropped by then;
    // closeEvent does that for the editor's.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Localize::kFindAndReplace());
    setMinimumSize(64, 64);
    QFont font = this->font();
    font.setPixelSize(kTextPixels);
    setFont(font);
    createControls();
    resize(kDesignSize);
    show();
}

void FindWin::createControls()
{
    // The rectangles below are measured in a window of kDesignSize; the lock edges tell the layout
    // which sides a control keeps to on resizing.
    auto* layout = new LockLayout(kDesignSize, this);
    const auto place = [layout](QWidget* control, const char* name, const QRect& rect, LockEdges locks) {
        control->setObjectName(QString::fromLatin1(name));
        layout->Place(control, rect, locks);
    };
    mStaticText1 = new QLabel(Localize::kFindC(), this);
    mStaticText1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(mStaticText1, "StaticText1", QRect(12, 11, 70, 20), kLT);
    mStaticText2 = new QLabel(Localize::kReplaceWithC(), this);
    mStaticText2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(mStaticText2, "StaticText2", QRect(12, 41, 70, 20), kLT);
    // Kept out of sight: the window keeps no list of earlier terms.
    mTxtToFindx = new QComboBox(this);
    mTxtToFindx->setEditable(true);
    Park(mTxtToFindx);
    place(mTxtToFindx, "txtToFindx", QRect(66, -155, 269, 20), kLTR);
    mTxtToReplacex = new QComboBox(this);
    mTxtToReplacex->setEditable(true);
    Park(mTxtToReplacex);
    place(mTxtToReplacex, "txtToReplacex", QRect(66, -123, 269, 20), kLTR);
    mIgnoreCase = new QCheckBox(QStringLiteral("Ignore Case"), this);
    mIgnoreCase->setChecked(true);
    Park(mIgnoreCase);
    place(mIgnoreCase, "ignoreCase", QRect(20, -65, 100, 20), kLT);
    mWrapAround = new QCheckBox(Localize::kWrapAround(), this);
    mWrapAround->setChecked(true);
    place(mWrapAround, "wrapAround", QRect(55, 78, 159, 20), kLT);
    const auto button = [&](QPushButton*& control, const char* name, const QString& caption, const QString& tip,
                            const QRect& rect, LockEdges locks) {
        control = new QPushButton(caption, this);
        control->setToolTip(tip);
        // Buttons start disabled: a term enables find and replace all, and a selection equal to
        // the term enables the other two.
        control->setEnabled(false);
        control->setAutoDefault(false);
        place(control, name, rect, locks);
    };
    button(mBtnReplaceAll, "btnReplaceAll", Localize::kReplaceAll(),
           QStringLiteral("Replace all occurrences of the find text"), QRect(14, 110, 80, 20), kLB);
    button(mBtnReplace, "btnReplace", Localize::kReplace(),
           QStringLiteral("Replace selected text with the replacement text"), QRect(101, 110, 70, 20), kLB);
    button(mBtnReplaceAndFind, "btnReplaceAndFind", Localize::kReplaceAndFind(),
           QStringLiteral("Replace selected text and find next occurrence of the find text"),
           QRect(179, 110, 100, 20), kLB);
    button(mBtnNext, "btnNext", Localize::kFind(), QStringLiteral("find next occurrence of the find text"),
           QRect(310, 110, 70, 20), kRB);
    mBtnNext->setDefault(true);
    mResults = new QLabel(this);
    Park(mResults);
    place(mResults, "results", QRect(254, -65, 106, 20), kLT);
    const std::array<QString, 2> charTips = {QStringLiteral("Input PCG charactor to find field..."),
                                             QStringLiteral("Input PCG charactor to replace field...")};
    for (int index = 0; index < 2; ++index) {
        auto* popup = new QComboBox(this);
        popup->setToolTip(charTips[size_t(index)]);
        place(popup, index == 0 ? "CharPM0" : "CharPM1", QRect(367, 10 + 30 * index, 22, 20), kTR);
        // Filled before the signal is connected, as CharPM_Change reads mCharPM, which is set only
        // at the end of this pass.
        CharPM_Open(popup);
        connect(popup, &QComboBox::currentIndexChanged, this, [this, index] { CharPM_Change(index); });
        mCharPM[size_t(index)] = popup;
    }
    mTxtToFind = new QLineEdit(this);
    place(mTxtToFind, "txtToFind", QRect(90, 10, 268, 22), kLTR);
    mTxtToReplace = new QLineEdit(this);
    place(mTxtToReplace, "txtToReplace", QRect(90, 40, 268, 22), kLTR);
    mFindVariable = new QCheckBox(Localize::kFindVariable(), this);
    Park(mFindVariable);
    place(mFindVariable, "findVariable", QRect(172, -65, 126, 20), kLT);
    mReplaceTimer = new QTimer(this);
    mReplaceTimer->setInterval(kReplaceTimerMs);
    // Ticks before SetEditWin has run are harmless, as the handler returns without an editor.
    mReplaceTimer->start();

    connect(mTxtToFind, &QLineEdit::textChanged, this, &FindWin::txtToFind_TextChange);
    connect(mBtnNext, &QPushButton::clicked, this, &FindWin::btnNext_Action);
    connect(mBtnReplace, &QPushButton::clicked, this, &FindWin::btnReplace_Action);
    connect(mBtnReplaceAndFind, &QPushButton::clicked, this, &FindWin::btnReplaceAndFind_Action);
    connect(mBtnReplaceAll, &QPushButton::clicked, this, &FindWin::btnReplaceAll_Action);
    connect(mWrapAround, &QCheckBox::clicked, this, &FindWin::wrapAround_Action);
    connect(mReplaceTimer, &QTimer::timeout, this, &FindWin::ReplaceTimer_Action);
    setTabOrder(mWrapAround, mBtnReplaceAll);
}

void FindWin::CharPM_Open(QComboBox* popup)
{
    if (AppModule::gPref) {
        QFont font = popup->font();
        font.setFamily(AppModule::gPref->mIchigoJamFont[0]);
        popup->setFont(font);
    }
    // The first item added to an empty popup becomes current, which would otherwise count as a
    // pick.
    const QSignalBlocker blocker(popup);
    // Codes 32 to 127 are left out: 0 to 31 give 32 rows and 128 to 255 give 128, together the 160
    // of kCharRows.
    for (int code = 0; code <= kLastControlCode; ++code)
        popup->addItem(QString(QChar(char16_t(kGlyphOffset + code))));
    for (int code = kFirstHighCode; code <= 255; ++code)
        popup->addItem(QString(QChar(char16_t(kGlyphOffset + code))));
    // With no current row, picking the first glyph is a change too and is noticed.
    popup->setCurrentIndex(-1);
}

void FindWin::CharPM_Change(int index)
{
    QComboBox* popup = mCharPM.at(size_t(index));
    // The reset to -1 below calls this method again; the test ends that second call before it
    // inserts anything.
    if (popup->currentIndex() < 0)
        return;
    (index == 0 ? mTxtToFind : mTxtToReplace)->insert(popup->currentText());
    // Without the reset, picking the same glyph twice in a row would give no change and insert it
    // once.
    popup->setCurrentIndex(-1);
}

// editor must not be null, as its title is read. Bind a window once: each call adds a name to the
// present title, so a second call would show two.
void FindWin::SetEditWin(int boardType, EditWin* editor)
{
    mEw = editor;
    if (AppModule::gPref) {
        const QString family = AppModule::gPref->mIchigoJamFont.at(size_t(std::clamp(boardType, 0, 3)));
        for (QLineEdit* field : {mTxtToFind, mTxtToReplace}) {
            QFont font = field->font();
            font.setFamily(family);
            field->setFont(font);
        }
    }
    setWindowTitle(windowTitle() + QStringLiteral(" (") + editor->windowTitle() + u')');
}

void FindWin::txtToFind_TextChange()
{
    const bool term = !mTxtToFind->text().isEmpty();
    mBtnReplaceAll->setEnabled(term);
    mBtnNext->setEnabled(term);
    // A new term counts as not searched yet, so the caption goes back to the one btnNext_Action
    // reads as a first search.
    mBtnNext->setText(Localize::kFind());
}

void FindWin::btnNext_Action()
{
    if (!mEw)
        return;
    const QTextCursor selection = mEw->ListEF->textCursor();
    // The caption is the only record of an earlier search, so it must be read before it is changed
    // below, and the two localized captions must differ.
    const bool searchedBefore = mBtnNext->text() == Localize::kNext();
    const qsizetype start = RegModule::FindStartPosition(
        selection.selectionStart(), selection.selectionEnd() - selection.selectionStart(), searchedBefore);
    mBtnNext->setText(Localize::kNext());
    // A negative start is raised to 0, the beginning of the text.
    findNextWord(int(std::max<qsizetype>(start, 0)));
}

void FindWin::findNextWord(int start)
{
    if (!mEw)
        return;
    IjListEF* area = mEw->ListEF;
    const RegModule::FindMatch match =
        RegModule::FindNextWord(area->toPlainText(), mTxtToFind->text(), start, Options());
    // On a miss the selection and scroll place stay as they were.
    if (!match.found()) {
        AppModule::Beep();
        return;
    }
    QTextCursor cursor(area->document());
    cursor.setPosition(int(match.start));
    cursor.setPosition(int(match.start + match.length), QTextCursor::KeepAnchor);
    area->setTextCursor(cursor);
    mEw->ScrollToPosition(int(match.start));
}

void FindWin::replaceWord()
{
    if (!mEw)
        return;
    QTextCursor cursor = mEw->ListEF->textCursor();
    if (!cursor.hasSelection())
        return;
    // insertText replaces the selection in one step and leaves the caret behind the new text.
    cursor.insertText(mTxtToReplace->text());
    mEw->ListEF->setTextCursor(cursor);
}

void FindWin::btnReplace_Action()
{
    if (!mEw)
        return;
    replaceWord();
    // The editor's token and variable lists are stale after the edit; the timer rebuilds them.
    mEw->SyntaxAnalizeTimer()->start();
}

void FindWin::btnReplaceAndFind_Action()
{
    if (!mEw)
        return;
    QTextCursor cursor = mEw->ListEF->textCursor();
    // The start is taken before the insert, which drops the selection and moves the cursor.
    const int start = cursor.selectionStart();
    const QString replacement = mTxtToReplace->text();
    cursor.insertText(replacement);
    mEw->ListEF->setTextCursor(cursor);
    // The search goes on behind the replacement, so a term inside it is not found at once:
    // replacing "AB" at 10 by "ABAB" continues at 14.
    findNextWord(start + int(replacement.size()));
    mEw->SyntaxAnalizeTimer()->start();
}

void FindWin::btnReplaceAll_Action()
{
    if (!mEw)
        return;
    const RegModule::ReplaceAllResult result =
        RegModule::ReplaceAllWords(mEw->ProgramText(), mTxtToFind->text(), mTxtToReplace->text(), Options());
    // With no occurrence the editor's text is not set again.
    if (result.count > 0)
        mEw->SetProgramText(result.text);
    mEw->SyntaxAnalizeTimer()->start();
}

void FindWin::wrapAround_Action()
{
    // Every open find window reads this value at its next search, not just the one clicked.
    lastWrapAroundValue = mWrapAround->isChecked();
}

// Polling catches a selection changed by mouse, keys, search or edit without watching each; the
// buttons follow within about kReplaceTimerMs.
void FindWin::ReplaceTimer_Action()
{
    if (!mEw)
        return;
    const QString term = mTxtToFind->text();
    // An empty term is ruled out first, so an empty selection cannot pass as a match for it.
    const bool selectionIsTerm =
        !term.isEmpty() && RegModule::SelectionIsTerm(SelectedText(mEw->ListEF), term, Options());
    mBtnReplace->setEnabled(selectionIsTerm);
    mBtnReplaceAndFind->setEnabled(selectionIsTerm);
}

void FindWin::closeEvent(QCloseEvent* event)
{
    // Clears the editor's pointer before this window is deleted. mEw is a QPointer, so it is null
    // if the editor went first.
    if (mEw)
        mEw->mFW = nullptr;
    // No tick should run between closing and the deletion that follows.
    mReplaceTimer->stop();
    QWidget::closeEvent(event);
}

// The renumber bar, and the variable and token lists with the variable search
// and replacement. Each search and replacement works on the text as it
// stands, never on lists an edit has made stale.

#include "editor/editwin.h"

#include "controls/ijlistef.h"
#include "controls/txbbb.h"
#include "prefs/preferclass.h"
#include "services/appmodule.h"
#include "services/messageservice.h"
#include "syntax/asciicase.h"
#include "syntax/renumbering.h"
#include "syntax/renumfield.h"
#include "syntax/syntaxforfind.h"
#include "syntax/variablefind.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QTreeWidget>

namespace {

constexpr int kLabelRow = 1;  // "@" in the jump-style menu
constexpr int kLinesAboveFound = 3;
// Rows of the replace-type menu; ReplaceCharPB_Action takes any later row as "everywhere".
constexpr int kReplaceOne = 0;
constexpr int kReplaceAndFind = 1;

// Shows the outcome of a renumbering: a refusal beeps, and a message (the
// refusal's reason, or the jumps that name no line) is shown.
void Report(const RegModule::RenumResult& result)
{
    if (result.refused)
        AppModule::Beep();
    if (!result.message.isEmpty())
        AppModule::Message(result.message);
}

// A name that begins with "[" is an array element; such a row is not chosen again when the list is
// refilled.
bool IsArrayRow(const QString& name)
{
    return name.startsWith(u'[');
}

} // namespace

// Disabling the box leaves its tick as it is, and RenumBB_Action passes that tick along with the
// label flag.
void EditWin::UseLabelPM_Change()
{
    mRenumDelLabelCB->setEnabled(mUseLabelPM->currentIndex() != kLabelRow);
}

void EditWin::DelnumBB_Action()
{
    const RegModule::RenumResult result =
        RegModule::RegDelnum(ProgramText(), mUseLabelPM->currentIndex() == kLabelRow, mMaxMem);
    if (!result.refused)
        SetProgramText(result.text);
    ChangeSyntaxColor(true, -1, -1);
    Report(result);
}

void EditWin::RenumBB_Action()
{
    const RegModule::RenumResult result = RegModule::RegRenum2(
        ProgramText(), mUseLabelPM->currentIndex() == kLabelRow, RegModule::RenumFieldValue(mRenumStepEF->text()),
        RegModule::RenumFieldValue(mRenumStartEF->text()), RegModule::RenumFieldValue(mRenumAfterEF->text()),
        mRenumDelLabelCB->isChecked(), mMaxMem);
    if (!result.refused)
        SetProgramText(result.text);
    // A refusal leaves the text alone, but colouring and report still run. The report comes last,
    // once the new text is in place.
    ChangeSyntaxColor(true, -1, -1);
    Report(result);
}

void EditWin::ScrollToPosition(int position)
{
    const QTextBlock block = ListEF->document()->findBlock(position);
    if (!block.isValid())
        return;
    // The scroll value is a line number that includes wrapped rows. A block whose first line is
    // 20, with the position in its second row, gives 21 and scrolls to 18; near the top the result
    // is held at 0.
    int line = block.firstLineNumber();
    if (const QTextLayout* layout = block.layout(); layout && layout->lineCount() > 0)
        line += layout->lineForTextPosition(position - block.position()).lineNumber();
    ListEF->verticalScrollBar()->setValue(std::max(0, line - kLinesAboveFound));
}

// The token list, and unless the board is IchigoLatte the variable list,
// from the text in view; a variable chosen before is chosen again.
void EditWin::SyntaxAnalizeTimer_Action()
{
    const QString text = ProgramText();
    mAnalysis = RegModule::SyntaxForFind(mTargetOS, text);
    // EnsureAnalysed compares the editor with this copy, so it must be the same text that
    // mAnalysis was made from.
    mLastSyntaxAnalize = text;
    const RegModule::SyntaxAnalysis& analysis = mAnalysis;
    // clear() loses the scroll place, so it is saved here and put back after the refill.
    const int scroll = mClb->verticalScrollBar()->value();
    {
        // Keeps the refill from emitting change signals that would look like the user choosing a
        // token.
        const QSignalBlocker blocker(mClb);
        mClb->clear();
        QList<QTreeWidgetItem*> rows;
        rows.reserve(analysis.tokens.size());
        for (const RegModule::SyntaxToken& token : analysis.tokens)
            rows << new QTreeWidgetItem(
                QStringList{token.type, RegModule::TokenNumText(token.position), token.data});
        mClb->addTopLevelItems(rows);
    }
    mClb->verticalScrollBar()->setValue(scroll);
    // A board type outside 0 to 3 takes the font of the nearest end instead of indexing past the
    // list.
    const QString font = AppModule::gPref->mIchigoJamFont.at(size_t(std::clamp(mTargetOS, 0, 3)));
    QFont listFont = mClb->font();
    listFont.setFamily(font);
    mClb->setFont(listFont);
    if (mTargetOS == 2)
        return;
    listFont = mVlb->font();
    listFont.setFamily(font);
    mVlb->setFont(listFont);
    // The name is copied before clear(), which deletes the item it comes from.
    const QListWidgetItem* chosen = mVlb->currentItem();
    const QString previous = chosen ? chosen->text() : QString();
    int again = -1;
    {
        const QSignalBlocker blocker(mVlb);
        mVlb->clear();
        mVlb->addItems(analysis.variables);
        // Matches by name, not by row, because rows shift as variables come and go: "a" chosen
        // before finds "A" now. No earlier choice, or an array element, leaves again at -1.
        for (int row = 0; row < mVlb->count() && !previous.isEmpty() && !IsArrayRow(previous); ++row) {
            if (RegModule::EqualIgnoringAsciiCase(mVlb->item(row)->text(), previous)) {
                again = row;
                break;
            }
        }
    }
    mVlb->setCurrentRow(again);
    // The cleared list already has no current row, so setting -1 emits no signal; the direct call
    // is what disables the controls.
    if (again < 0)
        vlb_Change();
    else
        mVlb->scrollToItem(mVlb->item(again));
}

// Closes the gap between an edit and the next timer run: call it before relying on mAnalysis or
// the lists.
void EditWin::EnsureAnalysed()
{
    if (ProgramText() != mLastSyntaxAnalize)
        SyntaxAnalizeTimer_Action();
}

void EditWin::vlb_Change()
{
    const int row = mVlb->currentRow();
    const bool chosen = row >= 0;
    for (QWidget* control : std::initializer_list<QWidget*>{mFindVarPB, mReplaceCharPB, mReplaceCharPM, mReplaceTypePM})
        control->setEnabled(chosen);
    if (!chosen)
        return;
    const QString name = mVlb->item(row)->text();
    const QTextCursor selection = ListEF->textCursor();
    // When the selection already is this name, the caret stays put, so refreshing the list does
    // not move the user to another place.
    if (!RegModule::EqualIgnoringAsciiCase(selection.selection().toPlainText(), name))
        FindVar(row, selection.selectionStart(), name);
}

void EditWin::FindVarPB_Action()
{
    const int row = mVlb->currentRow();
    mFindVarPB->setEnabled(row >= 0);
    if (row < 0)
        return;
    // One past the selection start, so the occurrence now selected is not found again: selected at
    // 10, the search begins at 11.
    FindVar(row, ListEF->textCursor().selectionStart() + 1, mVlb->item(row)->text());
}

// A variable is found at start or after it (at the caret too); an array
// element as text. Only a variable's place can be renamed.
void EditWin::FindVar(int row, int start, const QString& name)
{
    Q_UNUSED(row)
    SetEditorBackColor(mBwBB->isChecked());
    ListEF->viewport()->update();
    AppModule::DoEvents(0);
    // Renaming is switched off before the search, so both early returns below leave it off:
    // nothing found, or an array element that is selected only as text.
    for (QWidget* control : std::initializer_list<QWidget*>{mReplaceCharPB, mReplaceTypePM, mReplaceCharPM})
        control->setEnabled(false);
    mFoundVariable.clear();
    // The text is read after DoEvents, so the match fits whatever the editor holds once pending
    // events have run.
    const RegModule::VariableMatch match = RegModule::FindVar(mTargetOS, ProgramText(), name, start);
    if (!match.found())
        return;
    QTextCursor cursor(ListEF->document());
    // Match offsets serve directly as document positions, so ProgramText() must keep one character
    // per document position. Start 10 and length 1 put the anchor at 10 and the caret at 11.
    cursor.setPosition(int(match.start));
    cursor.setPosition(int(match.start + match.length), QTextCursor::KeepAnchor);
    ListEF->setTextCursor(cursor);
    ScrollToPosition(int(match.start));
    if (!match.variable)
        return;
    // Lets ReplaceCharPB_Action rename this variable even when the list has no current row.
    mFoundVariable = name;
    for (QWidget* control : std::initializer_list<QWidget*>{mReplaceCharPB, mReplaceTypePM, mReplaceCharPM})
        control->setEnabled(true);
}

void EditWin::clb_Change()
{
    const QTreeWidgetItem* item = mClb->currentItem();
    if (!item || item->text(0) == QLatin1String("EOL"))
        return;
    // The list shows positions counted from 1, the document counts from 0: "5" with the data
    // "PRINT" selects 4 to 9.
    const int position = item->text(1).toInt() - 1;
    const int length = int(item->text(2).size());
    const auto select = [position, length](IjListEF* area) {
        // characterCount() includes the closing paragraph mark, hence the 1 taken off. The list
        // may be older than the text, and setPosition needs a place inside it: in a text of 7
        // characters, 4 to 9 becomes 4 to 7.
        const int size = area->document()->characterCount() - 1;
        QTextCursor cursor(area->document());
        cursor.setPosition(std::clamp(position, 0, size));
        cursor.setPosition(std::clamp(position + length, 0, size), QTextCursor::KeepAnchor);
        area->setTextCursor(cursor);
    };
    for (IjListEF* area : mListEFw)
        select(area);
    ScrollToPosition(position);
    select(ListEF);
}

void EditWin::ReplaceTypePM_Change()
{
    QString caption = mReplaceTypePM->currentText().section(u' ', 0, 0);
    // A button reads a single "&" as a shortcut mark; doubled, it is shown as itself. "A&B next"
    // becomes "A&&B" and reads "A&B".
    mReplaceCharPB->setText(caption.replace(u'&', QStringLiteral("&&")));
}

// Renames the chosen variable (the list's row, or the variable the last
// search found) to the chosen letter: at the selection, at the selection and
// then at its next place, or everywhere. Nothing without a variable.
void EditWin::ReplaceCharPB_Action()
{
    const int row = mVlb->currentRow();
    const QString name = row >= 0 ? mVlb->item(row)->text() : mFoundVariable;
    if (name.isEmpty())
        return;
    const QString letter = mReplaceCharPM->currentText();
    const int mode = mReplaceTypePM->currentIndex();
    if (mode == kReplaceOne || mode == kReplaceAndFind) {
        QTextCursor cursor = ListEF->textCursor();
        cursor.insertText(letter);
        ListEF->setTextCursor(cursor);
        // After the insert the cursor has no selection and stands behind the letter: a letter put
        // at 10 leaves it at 11, and the search begins at 12. FindVar reads the text anew, so the
        // edit cannot shift its positions.
        if (mode == kReplaceAndFind)
            FindVar(row, cursor.selectionStart() + 1, name);
    } else {
        const QString text = ProgramText();
        const QString replaced = RegModule::ReplaceAllVariable(mTargetOS, text, name, letter);
        // A rename that changes nothing does not touch the editor's text.
        if (replaced != text)
            SetProgramText(replaced);
    }
    // The edit made the lists stale; starting the timer again delays their rebuild until a full
    // interval has passed since the last change.
    mSyntaxAnalizeTimer->start();
}

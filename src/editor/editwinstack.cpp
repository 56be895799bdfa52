// The memory-stack menu of an editor whose save type is "Memory": one row per
// slot of the editor's file, then Append, Insert and Delete. Choosing a row
// writes nothing the user did not save: a program left unchanged is left as
// it is, and one with changes asks whether to save them into its slot
// first, as closing does. When the user stays, the save did not happen, or
// the chosen slot cannot be read, the editor stays where it was. Insert and
// Delete rewrite a file that holds no stack only when the user agrees.

#include "editor/editwin.h"

#include "boardtext/ijpkmodule.h"
#include "boardtext/programfile.h"
#include "editor/stackfile.h"
#include "prefs/preferclass.h"
#include "services/filereader.h"
#include "services/localize.h"
#include "services/messageservice.h"

#include <QComboBox>
#include <QFileInfo>
#include <QSignalBlocker>

int EditWin::MakeStackMemPopup(const QString& command)
{
    if (mDocument.mFile.isEmpty() || !QFileInfo(mDocument.mFile).isFile())
        return 0;
    int last = StackFile::LastSlotOf(mDocument.mFile);
    const QSignalBlocker blocker(mStackPM);
    mStackPM->clear();
    for (int slot = 0; slot <= last; ++slot)
        mStackPM->addItem(QString::number(slot));
    if (command == Localize::KAppend()) {
        ++last;
        mStackPM->addItem(QString::number(last));
    }
    mStackPM->insertSeparator(mStackPM->count());
    mStackPM->addItems({Localize::KAppend(), Localize::kInsertFwd()});
    if (last > 0) {
        mStackPM->insertSeparator(mStackPM->count());
        mStackPM->addItem(Localize::kDelete());
    }
    return last;
}

// Shows the row without acting on it.
void EditWin::SelectStackRow(int row)
{
    const QSignalBlocker blocker(mStackPM);
    mStackPM->setCurrentIndex(row < mStackPM->count() ? row : -1);
}

void EditWin::StackPM_Change()
{
    const int row = mStackPM->currentIndex();
    const int shown = mProgNum;
    if (row < 0 || row == shown)
        return;
    const QString chosen = mStackPM->itemText(row);
    if (!SlotLeft()) {
        SelectStackRow(shown);
        return;
    }
    if (chosen == Localize::KAppend()) {
        const int added = MakeStackMemPopup(Localize::KAppend());
        SelectStackRow(added);
        mProgNum = added;
        SetProgramText(QString());
        mDocument.Saved(QString());
        mDocument.mHeld = {};
        ChangeSyntaxColor(true, -1, -1);
        return;
    }
    if (chosen == Localize::kInsertFwd() || chosen == Localize::kDelete()) {
        // A file that holds no stack is rewritten only when the user agrees.
        const QString question =
            StackFile::NoStackQuestion(mDocument.mFile, chosen == Localize::kInsertFwd(), shown);
        if (!question.isEmpty() && !AppModule::AskBeforeOverwriting(question)) {
            SelectStackRow(shown);
            return;
        }
        const StackFile::Change change = chosen == Localize::kInsertFwd()
                                             ? StackFile::InsertSlot(mDocument.mFile, shown)
                                             : StackFile::DeleteSlot(mDocument.mFile, shown);
        if (!change.ok) {
            AppModule::Message(change.error);
            SelectStackRow(shown);
            return;
        }
        const int last = MakeStackMemPopup(chosen);
        if (chosen == Localize::kInsertFwd()) {
            SelectStackRow(shown);
            SetProgramText(QString());
            mDocument.Saved(QString());
            mDocument.mHeld = {};
            ChangeSyntaxColor(true, -1, -1);
            return;
        }
        mProgNum = std::min(shown, last);
        SelectStackRow(mProgNum);
        LoadSlot(mProgNum);
        return;
    }
    LoadSlot(row);
}

bool EditWin::SlotLeft()
{
    CheckDirty();
    if (!mDocument.mDirty)
        return true;
    switch (AppModule::AskSave(Localize::kSaveSlotFirst().arg(mProgNum), Localize::kDontSaveWillLost())) {
    case SaveAnswer::Save: return DoSave();
    case SaveAnswer::DontSave: return true;
    case SaveAnswer::Cancel: break;
    }
    return false;
}

// Loads the slot into the editor, which then counts as unchanged; a slot
// that cannot be read leaves the editor on the slot it shows.
void EditWin::LoadSlot(int slot)
{
    const IJPKModule::ProgramLoad load = IJPKModule::LoadIJPK(mDocument.mFile, slot, AppModule::gPref->mBASisText);
    if (!load.isRead()) {
        if (!load.error.isEmpty())
            AppModule::Message(load.error);
        SelectStackRow(mProgNum);
        return;
    }
    mProgNum = slot;
    SelectStackRow(slot);
    SetProgramText(IJPKModule::U16toU8(load.text, true));
    mDocument.Saved(ProgramText());
    TakeHeldLines(slot);
    ChangeSyntaxColor(true, -1, -1);
}

void EditWin::TakeHeldLines(int slot)
{
    const FileReader::WholeFile read = FileReader::ReadWhole(mDocument.mFile);
    mDocument.mHeld = read.isRead() ? IJPKModule::HeldProgram::FromSlot(read.bytes, slot) : IJPKModule::HeldProgram();
}

// The slot list's board commands: reading the board's list of slots into the
// first lines, and Import, SAVE, LOAD and LRUN of the chosen slot, each
// typed after interrupting whatever the board is doing.

#include "editor/romwin.h"

#include "app/commandpieces.h"
#include "app/fetchquestion.h"
#include "app/terminal.h"
#include "app/terminallink.h"
#include "app/windowdirectory.h"
#include "boardtext/boardbreak.h"
#include "editor/slotlist.h"
#include "monitor/moncc.h"
#include "monitor/monwin.h"
#include "prefs/preferclass.h"
#include "services/appmodule.h"
#include "services/localize.h"
#include "services/messageservice.h"

#include <QComboBox>
#include <QDir>
#include <QPointer>
#include <QProgressBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

constexpr int kHeadlineColumn = 1;
constexpr int kIchigoJam = 1;

WindowLink<Terminal> SharedTerminal()
{
    return WindowDirectory::Get<Terminal>();
}

MonCC* OpenMonitor(const WindowLink<Terminal>& terminal)
{
    MonWin* monitor = terminal && terminal->TermMonitor() ? MonWin::existing() : nullptr;
    return monitor ? monitor->mcc() : nullptr;
}

} // namespace

QString RomWin::SelectedSlot() const
{
    const QTreeWidgetItem* row = mRlb->currentItem();
    return row ? row->text(0) : QString();
}

// The board is reached only while the terminal is connected: otherwise a
// beep and "Not connected...", and nothing more.
bool RomWin::ConnectionTest() const
{
    const WindowLink<Terminal> terminal = SharedTerminal();
    if (terminal && terminal->Connected())
        return true;
    AppModule::Beep();
    AppModule::Message(Localize::kNotConnectedP());
    return false;
}

void RomWin::SearchBB_Action()
{
    if (!ConnectionTest())
        return;
    const QString question = Localize::kDoyouwantto1() + QStringLiteral("On Board#") + mOnPM->currentText()
                             + QStringLiteral(" / EEPROM#") + mRomPM->currentText() + Localize::kDoyouwantto2();
    if (AppModule::AskYesNo(question))
        DoSearch();
}

void RomWin::DoSearch()
{
    const WindowLink<Terminal> terminal = SharedTerminal();
    mSearchPW->show();
    mSearchBB->setEnabled(false);
    mSearchChoice = std::make_pair(int(AppModule::gPref->mBoardRom), int(AppModule::gPref->mEepromRom));
    if (!terminal || !terminal->GetRomList(ReceiverRef<SlotListReceiver>(this)))
        SearchROMFailed();
}

// The board's lines go into the rows of the choice the listing was asked
// for, and into that choice's files, whatever the popups show now.
void RomWin::FinishSearchROM(const QByteArray& lines)
{
    const SlotList::Listing listing = SlotList::ParseAnswer(lines);
    const auto current = std::make_pair(int(AppModule::gPref->mBoardRom), int(AppModule::gPref->mEepromRom));
    const auto asked = mSearchChoice.value_or(current);
    mSearchChoice.reset();
    const QString folder = AppModule::gPref->mROMFolder;
    if (asked != current) {
        if (!folder.isEmpty() && QDir(folder).exists()) {
            // A file that could not be read is not written over with the
            // rows of the other one alone.
            SlotList::Loaded loaded = SlotList::Load(folder, asked.first, asked.second);
            QString error = loaded.error;
            if (error.isEmpty()) {
                SlotList::Merge(loaded.rows, listing);
                SlotList::Save(folder, asked.first, asked.second, loaded.rows, &error);
            }
            if (!error.isEmpty())
                TellNotSaved(error);
        }
    } else {
        for (int index = 0; index < mRlb->topLevelItemCount(); ++index) {
            QTreeWidgetItem* item = mRlb->topLevelItem(index);
            for (const auto& [slot, headline] : listing.lines) {
                if (item->text(0) != slot)
                    continue;
                item->setData(kHeadlineColumn, Qt::UserRole, headline);
                item->setText(kHeadlineColumn, headline);
                if (headline.isEmpty())
                    mListedEmpty.insert(slot);
                else
                    mListedEmpty.remove(slot);
            }
        }
        if (mUpdate)
            SaveROMdata();
        // The selected row's first line may have come or gone: LOAD, LRUN
        // and Import follow it at once.
        rlb_Change();
    }
    mSearchBB->setEnabled(true);
    mSearchPW->hide();
}

void RomWin::SearchROMFailed()
{
    mSearchChoice.reset();
    mSearchBB->setEnabled(true);
    mSearchPW->hide();
}

void RomWin::SendAfterBreak(const QString& command, bool runs)
{
    const WindowLink<Terminal> terminal = SharedTerminal();
    if (!terminal)
        return;
    // The break stops what runs (an open screen monitor hears of it at its
    // turn), then the command is typed on an empty line of the board.
    const auto toMonitor = [](void (MonCC::*step)()) {
        return CommandPieces::Step(
            [step] {
                if (MonCC* monitor = OpenMonitor(SharedTerminal()))
                    (monitor->*step)();
            },
            kPauseMs);
    };
    QList<SendPiece> pieces = CommandPieces::Hidden(BoardBreak::kBreakStop, kPauseMs);
    pieces << toMonitor(&MonCC::DoESC) << CommandPieces::Stopped();
    if (runs)
        pieces << toMonitor(&MonCC::DoRUN);
    pieces += CommandPieces::TypedOnEmptyLines(command + u'\n', TerminalLink::kPlainPauseMs, kIchigoJam);
    terminal->SendPieces(pieces);
}

void RomWin::ImportBB_Action()
{
    const QString slot = SelectedSlot();
    if (slot.isEmpty() || !ConnectionTest())
        return;
    const WindowLink<Terminal> terminal = SharedTerminal();
    if (!terminal || (terminal->FetchReplacesProgram() && (!FetchQuestion::Ask(slot, true) || !terminal)))
        return;
    terminal->DoAcquireList(slot);
}

// A slot is written over only when the user says so, unless the board's own
// list showed it empty: an empty first line may only mean "not read yet".
void RomWin::SaveBB_Action()
{
    const QString slot = SelectedSlot();
    if (slot.isEmpty() || !ConnectionTest())
        return;
    const bool knownFree = Headline(mRlb->currentItem()).isEmpty() && mListedEmpty.contains(slot);
    if (!knownFree && !AppModule::AskBeforeOverwriting(slot + QStringLiteral("番に上書きしても良いですか？")))
        return;
    SendAfterBreak(QStringLiteral("SAVE") + slot, false);
    // The list is asked for in the next turn, once the board has saved.
    DoSearch();
}

void RomWin::LoadBB_Action()
{
    const QString slot = SelectedSlot();
    if (slot.isEmpty() || !ConnectionTest())
        return;
    SendAfterBreak(QStringLiteral("LOAD") + slot, false);
}

void RomWin::LrunBB_Action()
{
    const QString slot = SelectedSlot();
    if (slot.isEmpty() || !ConnectionTest())
        return;
    SendAfterBreak(QStringLiteral("LRUN") + slot, true);
}

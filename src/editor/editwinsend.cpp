// Sending the program to the board paced line by line, stopping a transfer,
// and fetching a listing from the board into the editor. Every transfer asks
// the terminal for a connection first and does nothing without one.

#include "editor/editwin.h"

#include "app/terminal.h"
#include "app/windowdirectory.h"
#include "boardtext/boardbreak.h"
#include "boardtext/programimage.h"
#include "boardtext/rbtmodule.h"
#include "controls/ijlistef.h"
#include "controls/txbbb.h"
#include "services/appmodule.h"
#include "services/localize.h"
#include "services/messageservice.h"
#include "terminal/pacedsender.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QTextDocumentFragment>

namespace {

constexpr int kBasicBoard = 1;
constexpr int kLatteBoard = 2;
constexpr int kQuestBoard = 3;
constexpr int kSendAll = 0;
const QByteArray kNew = QByteArrayLiteral("NEW\n");
const QByteArray kLatteUpload = QByteArrayLiteral("cat uart > .\n");

} // namespace

bool EditWin::IsSending() const
{
    return mSending;
}

void EditWin::SendBB_Action(int index)
{
    // IchigonQuest programs go as the board's memory image.
    if (mTargetOS == kQuestBoard) {
        SendToQuest();
        return;
    }
    const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
    if (!terminal)
        return;
    const QString text = index == kSendAll ? ProgramText() : ListEF->textCursor().selection().toPlainText();
    // A line the board would not store as typed is not sent at all: the
    // board's line editor would act on its code (a code 16 splits the line
    // and a NEW after it wipes the program). An IchigoLatte upload is read
    // into a file, where only a line end would cut the line, or the code
    // that ends the file and leaves the rest to the shell as commands.
    if (mTargetOS == kLatteBoard) {
        if (const RbtModule::CodeInLine found = RbtModule::FirstLineCutInUpload(text); found.line >= 0) {
            AppModule::Message(RbtModule::UploadLineRefusal(found));
            return;
        }
    } else if (const RbtModule::CodeInLine found = RbtModule::FirstUntypableLine(text); found.line >= 0) {
        AppModule::Message(RbtModule::UntypableLineRefusal(found));
        return;
    }
    const QPointer<EditWin> self(this);
    if (!terminal->ConnectForTransfer() || !self || !terminal)
        return;
    const QByteArray bytes = PacedSender::ProgramBytes(text);
    // A character the editor keeps but the board has no code for reaches
    // neither board as it stands: the user hears of each, with its line, first.
    if (const QString warning = RbtModule::ChangedCharactersWarning(text); !warning.isEmpty())
        AppModule::Message(warning);
    QList<SendPiece> opening;
    if (mTargetOS == kBasicBoard) {
        // Lines the board will answer with an error are still sent (the user
        // may mean it), but the user hears first which line, counted as the
        // editor shows them; so is a line whose tab in a string or a comment
        // the board will keep as two blanks.
        const QByteArray typed = RbtModule::MakeSendData(text);
        if (const qsizetype line = IJPKModule::FirstLineTooLongToType(typed); line >= 0)
            AppModule::Message(IJPKModule::TooLongToTypeWarning(line));
        if (const QString warning = IJPKModule::NotStoredWarning(typed, mMaxMem); !warning.isEmpty())
            AppModule::Message(warning);
        if (const qsizetype line = RbtModule::FirstLineWithTabInString(text); line >= 0)
            AppModule::Message(RbtModule::TabAsBlanksWarning(line));
        // Typed on an empty line at the start of the last row, so nothing
        // left on the board's line joins the program's first line or NEW.
        opening.append({BoardBreak::kBreak, std::nullopt, kBreakPauseMs, {}});
        if (index == kSendAll)
            opening.append({kNew, std::nullopt, kBreakPauseMs, {}});
    } else if (mTargetOS == kLatteBoard) {
        opening = {terminal->EmptyLineStep(kLatteBoard), {kLatteUpload, std::nullopt, 0, {}}};
    }
    mSending = true;
    mSendBB[size_t(index)]->setEnabled(false);
    ListEF->setReadOnly(true);
    // The opening goes after whatever the terminal is still typing (a
    // panel's command, pasted text, a fetch), never into it, and the program
    // after the opening.
    if (!terminal->SendPiecesInTurn(opening)) {
        EndTransfer(true);
        return;
    }
    while (self && terminal && terminal->IsTyping())
        AppModule::DoEvents(kTypingPollMs);
    if (self && terminal && mSending && mTargetOS == kLatteBoard) {
        terminal->BeginUpload(windowTitle());
        AppModule::DoEvents(kLatteUploadPauseMs);
    }
    if (!self)
        return;
    if (!terminal || mClosed) {
        EndTransfer(true);
        return;
    }
    if (!mSending)
        return;  // stopped meanwhile
    mSendProgBar->setRange(0, int(bytes.size()));
    mSendProgBar->setValue(0);
    mSendProgBar->show();
    mSendProgST->setText(QStringLiteral("0%"));
    mSendProgST->show();
    mStopSendBB->show();
    mSendProgTimer->start(bytes, mSSpeedPU->currentText().toInt(), RbtModule::gSSize);
}

// One tick: the next line, or chunk of a longer line, goes out with its echo.
// A terminal that is gone or no longer reaches the board ends the transfer,
// without a word of its own: the terminal has told of a lost port, and a
// disconnect was the user's.
void EditWin::SendProgTimer_Action(const QByteArray& chunk, const QString& echo)
{
    const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
    if (!terminal || !terminal->CanDeliver()) {
        mSendProgTimer->cancel();
        EndTransfer(true);
        return;
    }
    terminal->DoSendHexAsc(chunk, echo);
    const int sent = mSendProgBar->value() + int(chunk.size());
    mSendProgBar->setValue(sent);
    const int total = std::max(mSendProgBar->maximum(), 1);
    mSendProgST->setText(QString::number(sent * 100 / total) + u'%');
}

void EditWin::StopSendBB_Action()
{
    if (!mSending)
        return;
    // The board keeps a line when its line end comes, whatever went of it
    // before: the break deletes what went of the line under way before its
    // line ends, so no part of it becomes a line of its own.
    mSendProgTimer->cancel();
    const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
    // An IchigonQuest upload is bytes of the program's image: it just stops.
    if (terminal && terminal->CanDeliver() && mTargetOS != kQuestBoard) {
        if (mTargetOS == kLatteBoard)
            terminal->CloseLatteFile();
        else
            terminal->DoSendHide(BoardBreak::kBreakLines);
    }
    EndTransfer(true);
}

// The editor is writable again, both send buttons work, the progress goes;
// a finished IchigoLatte upload is closed with code 4. An upload is over for
// the terminal once its last byte has gone.
void EditWin::EndTransfer(bool stopped)
{
    if (!mSending)
        return;
    mSending = false;
    ListEF->setReadOnly(false);
    for (TxBBB* button : mSendBB)
        button->setEnabled(true);
    mSendProgBar->hide();
    mStopSendBB->hide();
    if (!stopped && mTargetOS == kLatteBoard) {
        const QPointer<EditWin> self(this);
        AppModule::DoEvents(kLatteUploadPauseMs);
        if (!self)
            return;
        if (const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>())
            terminal->CloseLatteFile();
    }
    if (mTargetOS == kBasicBoard)
        return;
    if (const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>())
        terminal->EndUpload();
}

void EditWin::ImportBB_Action()
{
    // An IchigonQuest program comes as a dump of its records, taken in by a
    // window of its own.
    if (mTargetOS == kQuestBoard) {
        ImportQuest();
        return;
    }
    const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
    if (!terminal)
        return;
    const QPointer<EditWin> self(this);
    if (!terminal->ConnectForTransfer() || !self || !terminal)
        return;
    const QString slot = mAcquirePU->currentText();
    MessageRequest question;
    question.icon = MessageIcon::Stop;
    question.message = Localize::kDoYouImportNum1() + slot + Localize::kDoYouImportNum2();
    question.cancelCaption = Localize::kCancel();
    if (AppModule::Messages().show(question) != MessageAnswer::Action || !self || !terminal)
        return;
    mImportBaseline = ProgramText();
    mImportPending = terminal->DoAcquireList(slot, ReceiverRef<ListingReceiver>(this), mTargetOS);
}

// The board's listing replaces the program (it counts as a change: the saved
// copy stays). Edits made while it was on its way are not dropped unasked.
void EditWin::ReceiveListing(const AcquiredListing& listing)
{
    if (mClosed)
        return;
    const bool editedMeanwhile = mImportPending && ProgramText() != mImportBaseline;
    mImportPending = false;
    if (editedMeanwhile
        && !AppModule::AskYesNo(QCoreApplication::translate("EditWin", "The program was changed while the board's "
                                                                       "listing was on its way."),
                                QCoreApplication::translate("EditWin", "Replace it with the listing of slot %1?")
                                    .arg(listing.slot)))
        return;
    ReplaceProgram(listing.text.isEmpty() ? QString() : listing.text + u'\n');
}

void EditWin::ListingNotReceived()
{
    mImportPending = false;
}

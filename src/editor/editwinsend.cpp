// Sending the program to the board paced line by line, stopping a transfer,
// and fetching a listing from the board into the editor. Every transfer asks
// the terminal for a connection first and does nothing without one.

#include "editor/editwin.h"

#include "app/commandpieces.h"
#include "app/fetchquestion.h"
#include "app/pacedpieces.h"
#include "app/terminal.h"
#include "app/windowdirectory.h"
#include "boardtext/boardbreak.h"
#include "boardtext/programimage.h"
#include "boardtext/rbtmodule.h"
#include "controls/ijlistef.h"
#include "controls/txbbb.h"
#include "services/appmodule.h"
#include "services/messageservice.h"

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
const QByteArray kLatteEndOfFile(1, RbtModule::kLatteEndOfFile);

// The terminal hears that an upload, whose bytes the board takes into a
// file or its memory rather than as typed lines, starts or ends.
void UploadStarts(const QString& what)
{
    if (const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>())
        terminal->BeginUpload(what);
}

void UploadEnds()
{
    if (const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>())
        terminal->EndUpload();
}

} // namespace

bool EditWin::IsSending() const
{
    return !mTransfers.isEmpty();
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
    const PacedPieces::Program program = PacedPieces::ProgramOf(text);
    const QByteArray& bytes = program.bytes;
    // A character the editor keeps but the board has no code for reaches
    // neither board as it stands: the user hears of each, with its line, first.
    if (const QString warning = RbtModule::ChangedCharactersWarning(text); !warning.isEmpty())
        AppModule::Message(warning);
    const int periodMs = mSSpeedPU->currentText().toInt();
    const auto progress = [self](qsizetype sentBytes) {
        if (self)
            self->ShowSendProgress(sentBytes);
    };
    const auto waits = [self](bool waiting, qsizetype line) {
        if (self)
            self->ShowBoardWait(waiting, line);
    };
    QList<SendPiece> pieces;
    if (mTargetOS == kBasicBoard) {
        // Lines the board will answer with an error are still sent (the user
        // may mean it), but the user hears first which line, counted as the
        // editor shows them; so is a line whose tab in a string or a comment
        // the board will keep as two blanks.
        const QByteArray typed = RbtModule::MakeTypedData(text);
        if (const qsizetype line = IJPKModule::FirstLineTooLongToType(typed); line >= 0)
            AppModule::Message(IJPKModule::TooLongToTypeWarning(line));
        if (const QString warning = IJPKModule::NotStoredWarning(typed, mMaxMem); !warning.isEmpty())
            AppModule::Message(warning);
        if (const qsizetype line = RbtModule::FirstLineWithTabInString(text); line >= 0)
            AppModule::Message(RbtModule::TabAsBlanksWarning(line));
        // The break stops what runs; NEW and every line of the program are
        // typed on an empty line of the board, so nothing left on its screen
        // joins them.
        pieces += CommandPieces::BreakIn(kBreakPauseMs);
        if (index == kSendAll)
            pieces += CommandPieces::HiddenOnEmptyLines(kNew, kBreakPauseMs, kBasicBoard);
        pieces += PacedPieces::OnEmptyLines(program, periodMs, RbtModule::gSSize, kBasicBoard, progress, waits);
    } else if (mTargetOS == kLatteBoard) {
        // The shell reads the file up to code 4, which closes it once the
        // last line has gone; what the file holds is no line of the shell's.
        const QString title = windowTitle();
        pieces += {CommandPieces::EmptyLine(kLatteBoard), {kLatteUpload, std::nullopt, 0},
                   CommandPieces::Step([title] { UploadStarts(title); }, kLatteUploadPauseMs)};
        pieces += PacedPieces::Chunks(bytes, periodMs, RbtModule::gSSize, progress);
        pieces += {CommandPieces::Step({}, kLatteUploadPauseMs), {kLatteEndOfFile, QString(), 0}};
    }
    if (!self || !terminal)
        return;  // closed while a warning was open
    const int transfer = StartTransfer(index);
    pieces.prepend(TransferBeginsStep(transfer, int(bytes.size())));
    const bool sent = terminal->SendPiecesFor(this, pieces, [self, transfer](bool) {
        if (self)
            self->EndTransfer(transfer);
    });
    if (!sent)
        EndTransfer(transfer);
}

// The editor is read-only and the pressed send button disabled while a
// program goes, with the progress of it and the stop button; an editor whose
// terminal goes meanwhile ends the transfer.
int EditWin::StartTransfer(int index)
{
    const int transfer = ++mNextTransfer;
    const bool first = mTransfers.isEmpty();
    mTransfers.insert(transfer);
    mSendBB[size_t(index)]->setEnabled(false);
    if (!first)
        return transfer;
    ListEF->setReadOnly(true);
    // Until its turn comes, the send waits for those asked for before it.
    mSendProgBar->setRange(0, 1);
    mSendProgBar->setValue(0);
    mSendProgBar->setFormat(QCoreApplication::translate("EditWin", "Waiting for the sends before it"));
    mSendProgBar->setTextVisible(true);
    mSendProgBar->show();
    mSendProgST->setText(QStringLiteral("0%"));
    mSendProgST->show();
    mStopSendBB->show();
    if (const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>())
        mTransferTerminal = terminal.window();
    if (mTransferTerminal)
        mTransferTerminalGone = connect(mTransferTerminal, &QObject::destroyed, this, [this] { EndAllTransfers(); });
    return transfer;
}

SendPiece EditWin::TransferBeginsStep(int transfer, int totalBytes)
{
    const QPointer<EditWin> self(this);
    return CommandPieces::Step(
        [self, transfer, totalBytes] {
            if (self)
                self->TransferBegins(transfer, totalBytes);
        },
        0);
}

void EditWin::TransferBegins(int transfer, int totalBytes)
{
    if (!mTransfers.contains(transfer))
        return;
    mSendProgBar->setTextVisible(false);
    mSendProgBar->setRange(0, std::max(totalBytes, 1));
    mSendProgBar->setValue(0);
    mSendProgST->setText(QStringLiteral("0%"));
}

void EditWin::ShowSendProgress(qsizetype sentBytes)
{
    mSendProgBar->setValue(int(sentBytes));
    const int total = std::max(mSendProgBar->maximum(), 1);
    mSendProgST->setText(QString::number(sentBytes * 100 / total) + u'%');
}

void EditWin::ShowBoardWait(bool waiting, qsizetype line)
{
    if (!IsSending())
        return;
    mSendProgBar->setFormat(
        QCoreApplication::translate("EditWin", "Line %1 waits for the board to finish what it runs").arg(line));
    mSendProgBar->setTextVisible(waiting);
}

void EditWin::StopSendBB_Action()
{
    if (!IsSending())
        return;
    // The board keeps a line when its line end comes, whatever went of it
    // before: the break deletes what went of the line under way before its
    // line ends, so no part of it becomes a line of its own. An IchigoLatte
    // upload is closed with code 4; an IchigonQuest upload is bytes of the
    // program's image: it just stops. Every send of the editor stops, the
    // one under way and those waiting for their turn.
    const QByteArray closing = mTargetOS == kBasicBoard  ? BoardBreak::kBreakLines
                               : mTargetOS == kLatteBoard ? kLatteEndOfFile
                                                          : QByteArray();
    if (mTransferTerminal)
        if (const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>())
            terminal->StopSendsFor(this, closing);
    EndAllTransfers();
}

void EditWin::EndTransfer(int transfer)
{
    if (mTransfers.remove(transfer) && mTransfers.isEmpty())
        EndAllTransfers();
}

// The editor is writable again, both send buttons work, the progress goes.
// An upload is over for the terminal once its last byte has gone.
void EditWin::EndAllTransfers()
{
    mTransfers.clear();
    ListEF->setReadOnly(false);
    for (TxBBB* button : mSendBB)
        button->setEnabled(true);
    mSendProgBar->setTextVisible(false);
    mSendProgBar->hide();
    mStopSendBB->hide();
    const QPointer<QWidget> terminal = std::exchange(mTransferTerminal, nullptr);
    disconnect(mTransferTerminalGone);
    if (mTargetOS != kBasicBoard && terminal)
        UploadEnds();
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
    if (!FetchQuestion::Ask(slot, terminal->FetchReplacesProgram(mTargetOS)) || !self || !terminal)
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
        && !AppModule::AskBeforeOverwriting(QCoreApplication::translate("EditWin", "The program was changed while the "
                                                                                   "board's listing was on its way."),
                                            QCoreApplication::translate("EditWin", "Replace it with the listing of slot %1?")
                                                .arg(listing.slot)))
        return;
    ReplaceProgram(listing.text.isEmpty() ? QString() : listing.text + u'\n');
}

void EditWin::ListingNotReceived()
{
    mImportPending = false;
}

// The web emulator window and the board: the page's program sent through the
// terminal line by line, a program slot of the board loaded into the page.
#include "webemu/ravarwin.h"

#include "app/commandpieces.h"
#include "app/fetchquestion.h"
#include "app/pacedpieces.h"
#include "app/receiverref.h"
#include "app/terminal.h"
#include "app/windowdirectory.h"
#include "boardtext/boardbreak.h"
#include "boardtext/rbtmodule.h"
#include "controls/txbbb.h"
#include "services/appmodule.h"
#include "services/messageservice.h"
#include "webemu/ravarsites.h"
#include "webemu/ravartransfer.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>

namespace {
constexpr int kBreakPauseMs = 20;
constexpr int kIchigoJam = 1;
const QByteArray kNew("NEW\n");

} // namespace

void RAVarWin::SendBB_Action()
{
    if (!mSendBB->isEnabled() || mPageStepRunning)
        return;
    mSendBB->setEnabled(false);
    mSendProgBar->setRange(0, 0);
    mSendProgBar->setValue(0);
    mSendProgBar->show();
    mSendProgST->setText(RAVarTransfer::Percent(0, 0));
    mSendProgST->show();
    ExportThen([this](const QString& address) { RAVarSendTimer_Action(address); }, [this] { EndSend(); });
}

void RAVarWin::RAVarSendTimer_Action(const QString& address)
{
    // A line the board would not store as typed (its line editor acts on a
    // code of it) is not sent, and neither is the NEW before it.
    const QByteArray program = RAVarSites::SendBytes(address, mRAVarURL);
    if (const RbtModule::CodeInLine found = RbtModule::FirstUntypableLineInBytes(program); found.line >= 0) {
        EndSend(RbtModule::UntypableLineRefusal(found));
        return;
    }
    if (const qsizetype line = RbtModule::FirstLineWithTabInStringInBytes(program); line >= 0)
        AppModule::Message(RbtModule::TabAsBlanksWarning(line));
    QPointer<RAVarWin> self(this);
    WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
    if (!terminal || !terminal->ConnectForTransfer()) {
        if (self)
            EndSend();
        return;
    }
    if (!self)
        return;
    // The break stops what runs; NEW and every line of the program are typed
    // on an empty line of the board, so nothing left on its screen joins them.
    const qint64 total = program.size();
    QList<SendPiece> pieces = CommandPieces::BreakIn(kBreakPauseMs);
    pieces += CommandPieces::HiddenOnEmptyLines(kNew, kBreakPauseMs, kIchigoJam);
    const QString lineEnd = QString::fromLatin1(terminal->ReturnCode());
    const auto progress = [self, total](qsizetype sent) {
        if (self)
            self->ShowSendProgress(sent, total);
    };
    const auto waits = [self](bool waiting, qsizetype line) {
        if (self)
            self->ShowBoardWait(waiting, line);
    };
    QList<SendPiece> lines = PacedPieces::OnEmptyLines({program, {}}, mSSpeedPU->currentData().toInt(),
                                                       RbtModule::gSSize, kIchigoJam, progress, waits);
    for (SendPiece& piece : lines) {
        if (!piece.boardStep)
            piece.echo = RAVarTransfer::ChunkDisplay(piece.bytes, lineEnd);
    }
    pieces += lines;
    mSendProgBar->setRange(0, int(total));
    mSendProgBar->setValue(0);
    mSending = true;
    const bool sent = terminal->SendPiecesFor(this, pieces, [self](bool done) {
        if (!self)
            return;
        const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
        if (done || !self->mSending || (terminal && terminal->Connected()))
            self->EndSend();
        else
            self->EndSend(tr("The connection to the board was lost, so the program was sent only in part."));
    });
    if (!sent)
        EndSend();
}

void RAVarWin::ShowBoardWait(bool waiting, qsizetype line)
{
    mSendProgBar->setFormat(tr("Line %1 waits for the board to finish what it runs").arg(line));
    mSendProgBar->setTextVisible(waiting);
}

void RAVarWin::ShowSendProgress(qint64 sent, qint64 total)
{
    mSendProgBar->setValue(int(sent));
    mSendProgST->setText(RAVarTransfer::Percent(sent, total));
}

void RAVarWin::StopSend()
{
    if (!std::exchange(mSending, false))
        return;
    if (const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>())
        terminal->StopSendsFor(this, BoardBreak::kBreakLines);
}

void RAVarWin::EndSend(const QString& failure)
{
    mSending = false;
    mSendBB->setEnabled(true);
    mSendProgBar->hide();
    mSendProgST->hide();
    if (!failure.isEmpty())
        AppModule::Message(failure);
}

void RAVarWin::ImportBB_Action()
{
    QPointer<RAVarWin> self(this);
    WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
    if (!terminal || !terminal->ConnectForTransfer() || !self)
        return;
    // IchigoJam's acquisition, whatever board the terminal's panel shows; the
    // listing comes back to this window alone.
    const QString slot = mAcquirePU->currentText();
    if (!FetchQuestion::Ask(slot, terminal->FetchReplacesProgram(kIchigoJam)) || !self || !terminal)
        return;
    terminal->DoAcquireList(slot, ReceiverRef<ListingReceiver>(this), kIchigoJam);
}

void RAVarWin::ReceiveListing(const AcquiredListing& listing) { SetBoardData(listing.text); }

void RAVarWin::ListingNotReceived() {}

void RAVarWin::SetBoardData(const QString& listing)
{
    mRAVarPrg = RAVarSites::ProgramPage(listing, mRAVarURL);
    ShowAddress(mRAVarPrg);
    show();
    raise();
    activateWindow();
}

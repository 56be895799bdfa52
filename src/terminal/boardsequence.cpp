#include "terminal/boardsequence.h"

#include "app/commandpieces.h"
#include "boardtext/boardbreak.h"
#include "services/appmodule.h"
#include "services/localize.h"
#include "services/messageservice.h"
#include "terminal/terminalcore.h"

#include <QCoreApplication>

namespace {

// The bytes that empty the board's line go a few at a time, so that a board
// still busy with a line it was sent holds them all in its input buffer.
constexpr qsizetype kEmptyLinePieceBytes = 8;

} // namespace

BoardSequence::BoardSequence(TerminalCore& core, QObject* parent) : QObject(parent), mCore(core)
{
    mPause.setSingleShot(true);
    mSilence.setSingleShot(true);
    mStopQuiet.setSingleShot(true);
    mStopQuiet.setInterval(kStopQuietMs);
    mCheck.setSingleShot(true);
    mCheck.setInterval(0);
    mSettle.setSingleShot(true);
    mGuessQuiet.setSingleShot(true);
    mGuessQuiet.setInterval(kGuessQuietMs);
    connect(&mGuessQuiet, &QTimer::timeout, this, [this] {
        if (mState == State::AwaitingBoard && !currentStepIsStop()) {
            mCore.sendPath().boardQuiet();
            startLine(mSteps[mNext - 1].boardStep, false, true);
        }
    });
    // One pause decides: a board that never falls quiet (a program printing
    // on and on) must not hold the line back for good.
    connect(&mSettle, &QTimer::timeout, this, [this] {
        if (mState == State::Settling)
            startLine(mSteps[mNext - 1].boardStep, false);
    });
    connect(&mPause, &QTimer::timeout, this, &BoardSequence::nextStep);
    connect(&mSilence, &QTimer::timeout, this, &BoardSequence::silenceOver);
    connect(&mStopQuiet, &QTimer::timeout, this, &BoardSequence::stopQuietOver);
    connect(&mCheck, &QTimer::timeout, this, [this] {
        if (mState == State::Awaiting)
            checkAnswer();
        else if (mState == State::AwaitingBoard)
            checkBoard();
    });
    connect(&core.pieceQueue(), &SendQueue::drained, this, &BoardSequence::typingOver);
    connect(&core.pieceQueue(), &SendQueue::pieceDue, this, [this] {
        if (mState == State::Typing)
            mAnswer.markRequest();
        if (mState == State::Typing || mState == State::Restoring)
            mSilence.start();
    });
    connect(&core.MySerial(), &SerialLink::stateChanged, this, [this](SerialLink::State state) {
        if (state == SerialLink::State::Closing || state == SerialLink::State::Closed)
            linkClosed();
    });
}

QString BoardSequence::NoAnswerMessage()
{
    return QCoreApplication::translate("BoardSequence", "No complete answer came from the board.");
}

QString BoardSequence::UnsureQuestion()
{
    return QCoreApplication::translate(
        "BoardSequence",
        "Halvick cannot tell whether the board is waiting for a command or is running a program: it was "
        "connected anew, a line was entered that Halvick did not see whole, or a program runs after OK2, "
        "when the board does not say that it has ended.\n\n"
        "If the board runs nothing, choose Type Lines: each line goes on an empty line of the board's screen, "
        "as if typed there.\n"
        "If a program runs and waits for keys, choose Type as Keys: the text goes to the program exactly as "
        "written.\n"
        "Cancel types nothing.");
}

QString BoardSequence::TypeLinesCaption()
{
    return QCoreApplication::translate("BoardSequence", "Type Lines");
}

QString BoardSequence::TypeKeysCaption()
{
    return QCoreApplication::translate("BoardSequence", "Type as Keys");
}

BoardSequence& BoardSequence::add(Step step)
{
    mSteps.append(std::move(step));
    return *this;
}

BoardSequence& BoardSequence::typeHidden(const QByteArray& bytes)
{
    return typePieces(CommandPieces::Hidden(bytes, TerminalCore::kHidePauseMs));
}

BoardSequence& BoardSequence::typeEndedCommand(const QByteArray& command)
{
    return typeHidden(command + '\n').await([command](const BoardAnswer& answer) {
        const std::optional<QByteArray> answered = answer.answerTo(command);
        return answered && answered->contains(BoardAnswer::kEndMark) ? Verdict::Go : Verdict::Wait;
    });
}

BoardSequence& BoardSequence::typePlain(const QString& text)
{
    return typePieces(CommandPieces::Typed(text, TerminalCore::kPlainPauseMs));
}

BoardSequence& BoardSequence::typePieces(const QList<SendPiece>& pieces)
{
    QList<SendPiece> run;
    const auto flush = [this, &run] {
        if (!run.isEmpty())
            add({Kind::TypePieces, std::exchange(run, {})});
    };
    for (const SendPiece& piece : pieces) {
        if (!piece.boardStep) {
            run.append(piece);
            continue;
        }
        flush();
        add({Kind::BoardStep, {}, 0, {}, {}, *piece.boardStep});
    }
    flush();
    return *this;
}

BoardSequence& BoardSequence::startOnEmptyLine(int boardType)
{
    return typePieces({CommandPieces::EmptyLine(boardType)});
}

BoardSequence& BoardSequence::pause(int ms)
{
    return add({Kind::Pause, {}, ms});
}

BoardSequence& BoardSequence::recordOnly()
{
    return add({Kind::RecordOnly});
}

BoardSequence& BoardSequence::await(Check check, const QString& refusal)
{
    mReadsAnswers = true;
    return add({Kind::Await, {}, 0, std::move(check), refusal});
}

BoardSequence& BoardSequence::restoreWith(const QByteArray& bytes)
{
    mRestore = bytes;
    return *this;
}

BoardSequence& BoardSequence::atEnd(Ending ending)
{
    mEnding = std::move(ending);
    return *this;
}

BoardSequence& BoardSequence::ownedBy(QObject* owner)
{
    mOwner = owner;
    if (owner)
        connect(owner, &QObject::destroyed, this, [this] { stop(); });
    return *this;
}

void BoardSequence::start(int answerTimeoutMs)
{
    if (mState != State::Ready)
        return;
    mSilence.setInterval(answerTimeoutMs);
    nextStep();
}

void BoardSequence::stop(const QByteArray& closing)
{
    if (mState == State::Restoring || mState == State::Finished)
        return;
    if (mState == State::Typing)
        mCore.pieceQueue().cancel();
    // A turn that has not started has typed nothing that needs closing.
    end(false, QString(), mState == State::Ready ? QByteArray() : closing);
}

void BoardSequence::typeAsKeys()
{
    if (!waitsForBoard())
        return;
    mToProgram = true;
    setWaiting(false);
    nextStep();
}

void BoardSequence::typeAsLines()
{
    if (!waitsForBoard())
        return;
    mUnsure = Unsure::Lines;
    mCore.sendPath().boardNotRunning();
    startLine(mSteps[mNext - 1].boardStep);
}

void BoardSequence::boardSent(const QByteArray& bytes)
{
    if (mState == State::Ready || mState == State::Finished)
        return;
    // Only a turn that waits for an answer keeps what the board said: a
    // text's turn may wait as long as a program prints.
    if (mReadsAnswers)
        mAnswer.append(bytes);
    if (mState == State::Restoring || mState == State::Asking)
        return;
    mSilence.start();
    if (mStopQuiet.isActive())
        mStopQuiet.start();
    if (mGuessQuiet.isActive())
        mGuessQuiet.start();
    if (mAnswer.isOverlong())
        end(false, NoAnswerMessage(), mRestore);
    else if (mState == State::Awaiting || mState == State::AwaitingBoard)
        mCheck.start();
}

void BoardSequence::nextStep()
{
    mSilence.start();
    if (mNext == mSteps.size()) {
        end(true, QString(), mRestore);
        return;
    }
    const Step& step = mSteps[mNext++];
    switch (step.kind) {
    case Kind::TypePieces:
        mState = State::Typing;
        // A send that finds nothing at the other end has told the user so.
        if (!type(step.pieces))
            end(false, QString(), QByteArray());
        return;
    case Kind::BoardStep:
        takeBoardStep(step.boardStep);
        return;
    case Kind::Pause:
        mState = State::Pausing;
        mPause.start(step.ms);
        return;
    case Kind::RecordOnly:
        mRecording = true;
        mCore.receiver().startRecording();
        nextStep();
        return;
    case Kind::Await:
        mState = State::Awaiting;
        checkAnswer();
        return;
    }
}

bool BoardSequence::type(const QList<SendPiece>& pieces)
{
    if (!mCore.CheckCanSend())
        return false;
    mCore.pieceQueue().enqueue(pieces);
    return true;
}

void BoardSequence::takeBoardStep(const BoardStep& step)
{
    switch (step.kind) {
    case BoardStep::Kind::EmptyLine:
        startLine(step);
        return;
    case BoardStep::Kind::Stopped:
        mState = State::AwaitingBoard;
        mStopQuiet.start();
        checkBoard();
        return;
    }
}

void BoardSequence::startLine(const BoardStep& step, bool mayPause, bool guessQuiet)
{
    // What the user said goes keys to the program: the rest as written.
    if (mToProgram) {
        nextStep();
        return;
    }
    // A guess that has said nothing for kGuessQuietMs tells nothing.
    const auto lineStart = [&] {
        BoardSide::LineStart start = mCore.sendPath().lineStart(step.boardType);
        if (guessQuiet && start.guessed)
            start = {BoardSide::LineStart::Kind::Unsure};
        return start;
    };
    BoardSide::LineStart start = lineStart();
    if (start.kind != BoardSide::LineStart::Kind::AwaitBoard && mayPause && settle())
        return;
    if (start.kind == BoardSide::LineStart::Kind::Unsure) {
        if (!askWhenUnsure())
            return;
        if (mToProgram) {
            nextStep();
            return;
        }
        // The board may have said something meanwhile. Else the line is
        // emptied whether the board waits at its prompt or in INPUT, and the
        // board is taken to wait at its prompt from there, as the user said:
        // a program that got the line as INPUT's answer shows itself again
        // by what it prints.
        start = lineStart();
        if (start.kind == BoardSide::LineStart::Kind::Unsure) {
            start = {BoardSide::LineStart::Kind::Type, mCore.sendPath().emptyRow(), true};
            mCore.sendPath().boardStopped();
        }
    }
    if (start.kind == BoardSide::LineStart::Kind::AwaitBoard) {
        waitForBoard(step.line, start.guessed);
        return;
    }
    setWaiting(false);
    if (start.bytes.isEmpty()) {
        nextStep();
        return;
    }
    // The board holds what follows the last piece in its input buffer as well.
    QList<SendPiece> pieces;
    const QByteArray& bytes = start.bytes;
    for (qsizetype at = 0; at < bytes.size(); at += kEmptyLinePieceBytes) {
        const bool last = at + kEmptyLinePieceBytes >= bytes.size();
        pieces.append({bytes.mid(at, kEmptyLinePieceBytes), std::nullopt, last ? 0 : TerminalCore::kHidePauseMs});
    }
    if (start.emptiesLine)
        pieces.append(CommandPieces::Step([this] { mCore.sendPath().lineEmptied(); }, 0));
    mState = State::Typing;
    if (!type(pieces))
        end(false, QString(), QByteArray());
}

bool BoardSequence::settle()
{
    const qint64 quiet = mCore.msSinceBoardOutput();
    if (quiet >= kSettleMs)
        return false;
    mState = State::Settling;
    mSilence.stop();
    mSettle.start(int(kSettleMs - quiet));
    return true;
}

bool BoardSequence::askWhenUnsure()
{
    // Asked once a turn: the user's answer holds for the rest of it. Nothing
    // is asked of a board no longer connected: the user hears that instead.
    if (mUnsure == Unsure::NotAsked) {
        if (!mCore.CheckCanSend()) {
            end(false, QString(), QByteArray());
            return false;
        }
        MessageRequest question;
        question.icon = MessageIcon::Caution;
        question.message = UnsureQuestion();
        question.actionCaption = TypeLinesCaption();
        question.alternateCaption = TypeKeysCaption();
        question.cancelCaption = Localize::kCancel();
        mState = State::Asking;
        mSilence.stop();
        const QPointer<BoardSequence> self(this);
        const MessageAnswer answer = AppModule::Messages().show(question);
        if (!self || mState != State::Asking)
            return false;  // stopped meanwhile
        if (answer == MessageAnswer::Cancel) {
            end(false, QString(), mRestore);
            return false;
        }
        mUnsure = answer == MessageAnswer::Action ? Unsure::Lines : Unsure::Keys;
    }
    mToProgram = mUnsure == Unsure::Keys;
    return true;
}

void BoardSequence::waitForBoard(qsizetype line, bool guess)
{
    mState = State::AwaitingBoard;
    mSilence.stop();
    mWaitingLine = line;
    if (!guess)
        mGuessQuiet.stop();
    else if (!mGuessQuiet.isActive())
        mGuessQuiet.start();
    setWaiting(true);
}

void BoardSequence::setWaiting(bool waiting)
{
    if (!waiting)
        mGuessQuiet.stop();
    if (std::exchange(mWaiting, waiting) == waiting)
        return;
    if (mNext > 0 && mSteps[mNext - 1].kind == Kind::BoardStep) {
        const BoardStep& step = mSteps[mNext - 1].boardStep;
        if (step.waits)
            step.waits(waiting, step.line);
    }
    emit boardWaitChanged(waiting);
}

bool BoardSequence::currentStepIsStop() const
{
    return mNext > 0 && mSteps[mNext - 1].kind == Kind::BoardStep
           && mSteps[mNext - 1].boardStep.kind == BoardStep::Kind::Stopped;
}

void BoardSequence::checkBoard()
{
    if (mState != State::AwaitingBoard)
        return;
    const BoardStep& step = mSteps[mNext - 1].boardStep;
    if (step.kind == BoardStep::Kind::EmptyLine) {
        // Anything but a wait again (the board has ended what it ran, or
        // shows a prompt, or is not known any more) starts the line; a guess
        // that has said something is waited for as any line.
        const BoardSide::LineStart start = mCore.sendPath().lineStart(step.boardType);
        if (start.kind != BoardSide::LineStart::Kind::AwaitBoard)
            startLine(step);
        else if (!start.guessed)
            mGuessQuiet.stop();
        return;
    }
    if (mCore.sendPath().promptState() == BoardPrompt::State::AtPrompt) {
        mStopQuiet.stop();
        nextStep();
    }
}

void BoardSequence::stopQuietOver()
{
    // A board that says nothing to a break was waiting at its prompt, or has
    // stopped a program that said nothing.
    if (mState != State::AwaitingBoard)
        return;
    mCore.sendPath().boardStopped();
    nextStep();
}

void BoardSequence::checkAnswer()
{
    if (mState != State::Awaiting)
        return;
    const Step& step = mSteps[mNext - 1];
    switch (step.check(mAnswer)) {
    case Verdict::Go:
        nextStep();
        return;
    case Verdict::Refused:
        end(false, step.refusal, mRestore);
        return;
    case Verdict::Wait:
        return;
    }
}

void BoardSequence::typingOver()
{
    if (mState == State::Typing)
        nextStep();
    else if (mState == State::Restoring)
        finish();
}

void BoardSequence::silenceOver()
{
    switch (mState) {
    case State::Restoring:
        finish();
        return;
    case State::AwaitingBoard:
        // The board may run a program for as long as it likes: a clock
        // alone gives up no wait for it.
        if (currentStepIsStop())
            stopQuietOver();
        return;
    case State::Asking:
    case State::Settling:
        return;
    case State::Awaiting:
        if (!mAnswer.acceptsWithoutEcho()) {
            mAnswer.acceptWithoutEcho();
            const qsizetype waitingOn = mNext;
            checkAnswer();
            if (mState != State::Awaiting || mNext != waitingOn)
                return;  // the answer without the echo was enough
        }
        break;
    default:
        break;
    }
    end(false, NoAnswerMessage(), mRestore);
}

void BoardSequence::linkClosed()
{
    // The link says itself when it was lost; a port closed on purpose needs no word.
    if (mState != State::Ready && mState != State::Finished && !mCore.sendPath().canDeliver()) {
        if (mState == State::Restoring)
            finish();
        else
            end(false, QString(), QByteArray());
    }
}

void BoardSequence::end(bool done, const QString& failure, const QByteArray& restore)
{
    if (mState == State::Restoring || mState == State::Finished)
        return;
    mDone = done;
    mFailure = failure;
    mPause.stop();
    mStopQuiet.stop();
    mCheck.stop();
    mSettle.stop();
    setWaiting(false);
    if (std::exchange(mRecording, false))
        mCore.receiver().stopRecording();
    if (!restore.isEmpty() && mCore.sendPath().canDeliver()) {
        mState = State::Restoring;
        mSilence.start();
        mCore.pieceQueue().enqueue(CommandPieces::Hidden(restore, TerminalCore::kHidePauseMs));
        return;
    }
    finish();
}

void BoardSequence::finish()
{
    mState = State::Finished;
    mPause.stop();
    mSilence.stop();
    mStopQuiet.stop();
    mCheck.stop();
    mSettle.stop();
    mGuessQuiet.stop();
    const Ending ending = std::exchange(mEnding, {});
    emit finished();
    if (!mFailure.isEmpty())
        AppModule::Message(mFailure);
    if (ending)
        ending(mDone);
}

#include "terminal/boardsequence.h"

#include "services/messageservice.h"
#include "terminal/terminalcore.h"

#include <QCoreApplication>

BoardSequence::BoardSequence(TerminalCore& core, QObject* parent) : QObject(parent), mCore(core)
{
    mPause.setSingleShot(true);
    mSilence.setSingleShot(true);
    mCheck.setSingleShot(true);
    mCheck.setInterval(0);
    connect(&mPause, &QTimer::timeout, this, &BoardSequence::nextStep);
    connect(&mSilence, &QTimer::timeout, this, &BoardSequence::silenceOver);
    connect(&mCheck, &QTimer::timeout, this, &BoardSequence::checkAnswer);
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

BoardSequence& BoardSequence::add(Step step)
{
    mSteps.append(std::move(step));
    return *this;
}

BoardSequence& BoardSequence::typeHidden(const QByteArray& bytes)
{
    return bytes.isEmpty() ? *this : add({Kind::TypeHidden, bytes, {}, 0, {}, {}});
}

BoardSequence& BoardSequence::typePlain(const QString& text)
{
    return text.isEmpty() ? *this : add({Kind::TypePlain, {}, text, 0, {}, {}});
}

BoardSequence& BoardSequence::startOnEmptyLine(int boardType)
{
    return add({Kind::EmptyLine, {}, {}, 0, {}, {}, boardType});
}

BoardSequence& BoardSequence::pause(int ms)
{
    return add({Kind::Pause, {}, {}, ms, {}, {}});
}

BoardSequence& BoardSequence::recordOnly()
{
    return add({Kind::RecordOnly, {}, {}, 0, {}, {}});
}

BoardSequence& BoardSequence::await(Check check, const QString& refusal)
{
    return add({Kind::Await, {}, {}, 0, std::move(check), refusal});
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

void BoardSequence::start(int answerTimeoutMs)
{
    if (mState != State::Ready)
        return;
    mSilence.setInterval(answerTimeoutMs);
    nextStep();
}

void BoardSequence::boardSent(const QByteArray& bytes)
{
    if (mState == State::Ready || mState == State::Finished)
        return;
    mAnswer.append(bytes);
    if (mState == State::Restoring)
        return;
    mSilence.start();
    if (mAnswer.isOverlong())
        end(false, NoAnswerMessage());
    else if (mState == State::Awaiting)
        mCheck.start();
}

void BoardSequence::nextStep()
{
    mSilence.start();
    if (mNext == mSteps.size()) {
        end(true, QString());
        return;
    }
    const Step& step = mSteps[mNext++];
    switch (step.kind) {
    case Kind::TypeHidden:
    case Kind::TypePlain:
    case Kind::EmptyLine:
        mState = State::Typing;
        // A send that finds nothing at the other end has told the user so.
        if (!typeStep(step))
            end(false, QString());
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

bool BoardSequence::typeStep(const Step& step)
{
    switch (step.kind) {
    case Kind::TypeHidden:
        return mCore.DoSendHide(step.bytes);
    case Kind::TypePlain:
        return mCore.DoSendPlain(step.text);
    default:
        return mCore.SendPieces({mCore.EmptyLineStep(step.boardType)});
    }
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
        end(false, step.refusal);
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
    if (mState == State::Restoring) {
        finish();
        return;
    }
    if (mState == State::Awaiting && !mAnswer.acceptsWithoutEcho()) {
        mAnswer.acceptWithoutEcho();
        const qsizetype waitingOn = mNext;
        checkAnswer();
        if (mState != State::Awaiting || mNext != waitingOn)
            return;  // the answer without the echo was enough
    }
    end(false, NoAnswerMessage());
}

void BoardSequence::linkClosed()
{
    // The link says itself when it was lost; a port closed on purpose needs no word.
    if (mState != State::Ready && mState != State::Finished && !mCore.sendPath().canDeliver()) {
        if (mState == State::Restoring)
            finish();
        else
            end(false, QString());
    }
}

void BoardSequence::end(bool done, const QString& failure)
{
    if (mState == State::Restoring || mState == State::Finished)
        return;
    mDone = done;
    mFailure = failure;
    mPause.stop();
    mCheck.stop();
    if (std::exchange(mRecording, false))
        mCore.receiver().stopRecording();
    if (!mRestore.isEmpty() && mCore.sendPath().canDeliver() && mCore.DoSendHide(mRestore)) {
        mState = State::Restoring;
        mSilence.start();
        return;
    }
    finish();
}

void BoardSequence::finish()
{
    mState = State::Finished;
    mPause.stop();
    mSilence.stop();
    mCheck.stop();
    const Ending ending = std::exchange(mEnding, {});
    emit finished();
    if (!mFailure.isEmpty())
        AppModule::Message(mFailure);
    if (ending)
        ending(mDone);
}

#include "terminal/boardprompt.h"

#include "boardtext/boardmessages.h"
#include "boardtext/boardnumber.h"
#include "boardtext/quietanswers.h"
#include "boardtext/runson.h"
#include "boardtext/statementstart.h"

namespace {

constexpr char kLocate = 21;
// LOCATE takes a code below this as a scroll direction, in place of its column.
constexpr uchar kFirstPlaceCode = 32;
const QByteArray kTooLong = QByteArrayLiteral("Too long");
const QByteArray kOk = QByteArrayLiteral("OK");
// A line of output longer than this is no echo: only its end is kept, for
// what it shows and for the ending the board may print at its end.
constexpr qsizetype kLineBytes = 1024;
// The bytes of a line kept for the board's screen until it is known whether
// the line is an echo; past them, a line that may still be one is lost.
constexpr qsizetype kRawBytes = 4096;

} // namespace

QByteArray BoardPrompt::shownLine() const
{
    if (mState != State::Running || mPromptAnswered || mLine.isEmpty() || !partIsOwn())
        return {};
    return mLine.right(kShownBytes);
}

void BoardPrompt::lineEntered(const std::optional<QByteArray>& line, bool guessed)
{
    mGuessed = false;
    if (!line) {
        mState = State::Unknown;
        mQuietOutput = false;
        mRunsOn = true;
        return;
    }
    const QString units = QString::fromLatin1(*line);
    if (!IJPKModule::RunsAsCommand(units))
        return;  // stored, or passed over: the board stays at its prompt
    mPromptAnswered = false;
    mRunsOn = IJPKModule::MayRunOn(units);
    // The board may end such a line without a word: at its OK statement,
    // where a number begins a statement (the rest is a program line), or at
    // every line once OK2 has quieted it.
    const std::optional<bool> quiet = IJPKModule::QuietAfter(units);
    const bool endsSilently = quiet || mQuiet || IJPKModule::MayStoreALine(units);
    if (quiet)
        mQuiet = *quiet;
    if (!endsSilently) {
        mState = State::Running;
        mQuietOutput = false;
        mGuessed = guessed;
    } else if (mRunsOn) {
        mState = State::Unknown;
        mQuietOutput = false;
    } else {
        mState = State::AtPrompt;
        mQuietOutput = true;
    }
}

qsizetype BoardPrompt::read(QByteArrayView bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        // A run of codes that print, taken whole.
        if (mLocateArguments == 0) {
            qsizetype end = at;
            while (end < bytes.size() && uchar(bytes[end]) >= 32)
                ++end;
            if (end > at) {
                const QByteArrayView run = bytes.sliced(at, end - at);
                takeBytes(run);
                appendToLine(run);
                at = end;
                continue;
            }
        }
        const char byte = bytes[at++];
        const auto code = uchar(byte);
        takeBytes(QByteArrayView(&byte, 1));
        if (mLocateArguments > 0) {
            mLocateArguments = mLocateArguments == 2 && code >= kFirstPlaceCode ? 1 : 0;
        } else if (byte == '\n') {
            if (lineSaid() != LineKind::Echo && !mRawGiven)
                mOwnBytes.append(mRaw);
            mRaw.truncate(0);
            mRawGiven = false;
            mLine.truncate(0);
            mLineCut = false;
            if (mEnded)
                return at;
        } else if (byte == kLocate) {
            mLocateArguments = 2;
        }
        // Other codes below 32 (CR, the screen's codes) show nothing of the line.
    }
    if (!mRaw.isEmpty() && !mayBeEcho()) {
        if (!mLine.isEmpty() && partIsOwn()) {
            mEchoes.ownOutput(BoardEchoes::Output::Part, mLine);
            outputSeen();
        }
        giveHeldAsOwn();
    } else if (mRawGiven && !mLine.isEmpty() && partIsOwn()) {
        mEchoes.ownOutput(BoardEchoes::Output::Part, mLine);
        outputSeen();
    }
    return bytes.size();
}

void BoardPrompt::forget()
{
    mState = State::Unknown;
    mEchoes.clear();
    mLine.clear();
    mLineCut = false;
    mRaw.clear();
    mRawGiven = false;
    mLocateArguments = 0;
    mListing.clear();
    mQuietOutput = false;
    mPromptAnswered = false;
    mRunsOn = true;
    mGuessed = false;
}

void BoardPrompt::notRunning()
{
    mState = State::Unknown;
    mQuietOutput = false;
    mGuessed = false;
}

void BoardPrompt::stopped()
{
    mState = State::AtPrompt;
    mQuietOutput = false;
    mGuessed = false;
}

BoardPrompt::LineKind BoardPrompt::lineSaid()
{
    mPromptAnswered = false;
    // A line cut for its length is no echo and no listed line; the board's
    // ending still stands at its end, however long it is.
    if (!mLineCut && mayBeEcho() && mEchoes.takeLine(echoForm()))
        return LineKind::Echo;
    if (!mListing.isEmpty() && !mLineCut && mLine.startsWith(mListing)) {
        mListing.clear();
        return LineKind::Own;
    }
    mListing.clear();
    const BoardMessages::Ending ending = BoardMessages::Read(mLine);
    if (mLine == kTooLong || !ending.message.isEmpty()) {
        mEchoes.ownOutput(BoardEchoes::Output::Ending, mLine);
        mEchoes.endedRun();
        mGuessed = false;
        mState = State::AtPrompt;
        mQuietOutput = false;
        mListing = ending.listing;
        mEndingLine = mLine;
        mEnded = true;
        // An error stops the board's line: it drops the keys it holds.
        mDroppedKeys = mLine != kTooLong && ending.message != kOk;
        return LineKind::Ending;
    }
    if (mLine.isEmpty())
        return LineKind::Blank;
    mEchoes.ownOutput(BoardEchoes::Output::Line, mLine);
    outputSeen();
    return LineKind::Own;
}

QByteArray BoardPrompt::echoForm() const
{
    QByteArray form = mRaw;
    form.removeIf([](char byte) { return byte == '\r'; });
    if (form.endsWith('\n'))
        form.chop(1);
    return form;
}

bool BoardPrompt::mayBeEcho() const
{
    return !mRawGiven && !mEchoes.awaitsNone() && mEchoes.mayBeEchoing(echoForm());
}

bool BoardPrompt::partIsOwn() const
{
    if (mLineCut)
        return true;
    if (mayBeEcho())
        return false;
    // The listed line after an error, on its way.
    return mListing.isEmpty() || !(mLine.startsWith(mListing) || mListing.startsWith(mLine));
}

void BoardPrompt::outputSeen()
{
    mGuessed = false;  // whatever the board read, it runs
    if (mQuietOutput)
        return;  // what a line the board ends without a word prints
    // Under OK2 the board never says that a program has ended: output after
    // an ending (a program that printed the board's words, a line typed
    // ahead of it) shows something runs that may end without a word.
    if (mQuiet && mState != State::Running) {
        mState = State::Unknown;
        return;
    }
    mState = State::Running;
}

void BoardPrompt::appendToLine(QByteArrayView codes)
{
    mLine.append(codes);
    if (mLine.size() > kLineBytes) {
        mLine.remove(0, mLine.size() - kShownBytes);
        mLineCut = true;
    }
}

void BoardPrompt::takeBytes(QByteArrayView bytes)
{
    // With no echo to come, the line is the board's own from its start.
    if (!mRawGiven && mRaw.isEmpty() && mEchoes.awaitsNone())
        mRawGiven = true;
    if (mRawGiven) {
        mOwnBytes.append(bytes);
        return;
    }
    mRaw.append(bytes);
    if (mRaw.size() <= kRawBytes)
        return;
    if (mayBeEcho())
        mOwnBytesLost = true;
    else
        mOwnBytes.append(mRaw);
    mRaw.truncate(0);
    mRawGiven = true;
}

void BoardPrompt::giveHeldAsOwn()
{
    mOwnBytes.append(mRaw);
    mRaw.truncate(0);
    mRawGiven = true;
}

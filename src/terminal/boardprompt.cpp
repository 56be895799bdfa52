#include "terminal/boardprompt.h"

#include "boardtext/boardmessages.h"
#include "boardtext/boardnumber.h"
#include "boardtext/quietanswers.h"
#include "boardtext/runson.h"
#include "boardtext/statementstart.h"

#include <utility>

namespace {

constexpr char kLocate = 21;
// LOCATE takes a code below this as a scroll direction, in place of its column.
constexpr uchar kFirstPlaceCode = 32;
const QByteArray kTooLong = QByteArrayLiteral("Too long");
// Echoes kept for lines the board has not echoed (one that does not echo at all).
constexpr qsizetype kMostEchoes = 16;

} // namespace

bool BoardPrompt::showsPrompt() const
{
    return mState == State::Running && !mPromptAnswered && partSaid(mLine);
}

void BoardPrompt::keysTyped(const QByteArray& keys)
{
    // Read as the board's echo of them is read: LOCATE's place shows nothing.
    for (const char key : keys) {
        const auto code = uchar(key);
        if (mKeysLocateArguments > 0)
            mKeysLocateArguments = mKeysLocateArguments == 2 && code >= kFirstPlaceCode ? 1 : 0;
        else if (key == kLocate)
            mKeysLocateArguments = 2;
        else if (code >= 32)
            mKeys.append(key);
    }
}

void BoardPrompt::keysTaken()
{
    mKeys.clear();
    mKeysLocateArguments = 0;
}

void BoardPrompt::lineEntered(const QByteArray& held, bool cursorMoved)
{
    mEchoes.append(std::exchange(mKeys, {}));
    if (mEchoes.size() > kMostEchoes)
        mEchoes.removeFirst();
    if (mState == State::Running) {
        // Keys for the program that runs: they answer the prompt it shows.
        mPromptAnswered = true;
        return;
    }
    const QString line = QString::fromLatin1(held);
    if (cursorMoved) {
        mState = State::Unknown;
        mQuietOutput = false;
        return;
    }
    if (!IJPKModule::RunsAsCommand(line))
        return;  // stored, or passed over: the board stays at its prompt
    mEndSeen = false;
    mRunsOn = IJPKModule::MayRunOn(line);
    // The board may end such a line without a word: at its OK statement,
    // where a number begins a statement (the rest is a program line), or at
    // every line once OK2 has quieted it.
    const std::optional<bool> quiet = IJPKModule::QuietAfter(line);
    const bool endsSilently = quiet || mQuiet || IJPKModule::MayStoreALine(line);
    if (quiet)
        mQuiet = *quiet;
    if (!endsSilently) {
        mState = State::Running;
        mQuietOutput = false;
    } else if (mRunsOn) {
        mState = State::Unknown;
        mQuietOutput = false;
    } else {
        mState = State::AtPrompt;
        mQuietOutput = true;
    }
}

bool BoardPrompt::boardSaid(const QByteArray& bytes)
{
    bool own = false;
    for (const char byte : bytes) {
        const auto code = uchar(byte);
        if (mLocateArguments > 0) {
            mLocateArguments = mLocateArguments == 2 && code >= kFirstPlaceCode ? 1 : 0;
            continue;
        }
        if (byte == '\n') {
            own = lineSaid(std::exchange(mLine, {})) || own;
        } else if (byte == kLocate) {
            mLocateArguments = 2;
            own = true;
        } else if (code >= 32) {
            // Codes below 32 (CR, the screen's codes) show nothing of the line.
            mLine.append(byte);
        }
    }
    if (partSaid(mLine)) {
        outputSeen();
        own = true;
    }
    return own;
}

void BoardPrompt::forget()
{
    mState = State::Unknown;
    mQuietOutput = false;
    mEndSeen = false;
    mListing.clear();
}

void BoardPrompt::stopped()
{
    mState = State::AtPrompt;
    mQuietOutput = false;
}

bool BoardPrompt::lineSaid(const QByteArray& line)
{
    mPromptAnswered = false;
    if (const qsizetype echo = mEchoes.indexOf(line); echo >= 0) {
        mEchoes.remove(0, echo + 1);
        return false;
    }
    if (line == mKeys && !line.isEmpty())
        return false;  // a board that echoes a line end before it is typed whole
    if (!mListing.isEmpty() && line.startsWith(mListing)) {
        mListing.clear();
        return true;
    }
    mListing.clear();
    const BoardMessages::Ending ending = BoardMessages::Read(line);
    if (line == kTooLong || !ending.message.isEmpty()) {
        if (mEndSeen && mRunsOn) {
            outputSeen();  // the program's words: the board ends a line once
            return true;
        }
        mState = State::AtPrompt;
        mQuietOutput = false;
        mEndSeen = true;
        mListing = ending.listing;
        return true;
    }
    if (line.isEmpty())
        return false;
    // A whole line of other output: whatever ending came before was the program's.
    mEndSeen = false;
    outputSeen();
    return true;
}

bool BoardPrompt::partSaid(const QByteArray& part) const
{
    if (part.isEmpty() || isEcho(part))
        return false;
    // The listed line after an error, on its way.
    return mListing.isEmpty() || !(part.startsWith(mListing) || mListing.startsWith(part));
}

bool BoardPrompt::isEcho(const QByteArray& part) const
{
    if (mKeys.startsWith(part))
        return true;
    for (const QByteArray& echo : mEchoes) {
        if (echo.startsWith(part))
            return true;
    }
    return false;
}

void BoardPrompt::outputSeen()
{
    if (mQuietOutput)
        return;  // what a line the board ends without a word prints
    mState = State::Running;
}

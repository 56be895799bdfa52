#include "terminal/boardprompt.h"

#include "boardtext/boardmessages.h"
#include "boardtext/boardnumber.h"
#include "boardtext/quietanswers.h"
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

void BoardPrompt::lineEntered(const QByteArray& line, bool cursorMoved)
{
    // Its echo as the board's output is read here: codes below 32 show nothing.
    QByteArray echo;
    for (const char byte : line) {
        if (uchar(byte) >= 32)
            echo.append(byte);
    }
    mEchoes.append(echo);
    if (mEchoes.size() > kMostEchoes)
        mEchoes.removeFirst();
    if (mState == State::Running)
        return;  // a key for the program that runs
    const QString typed = QString::fromLatin1(line);
    if (cursorMoved) {
        mState = State::Unknown;
    } else if (IJPKModule::RunsAsCommand(typed)) {
        // The board may end such a line without a word: at its OK statement,
        // where a number begins a statement (the rest is a program line), or
        // at every line once OK2 has quieted it.
        const std::optional<bool> quiet = IJPKModule::QuietAfter(typed);
        const bool endsSilently = quiet || mQuiet || IJPKModule::MayStoreALine(typed);
        if (quiet)
            mQuiet = *quiet;
        mState = endsSilently ? State::Unknown : State::Running;
    }
}

void BoardPrompt::boardSaid(const QByteArray& bytes)
{
    for (const char byte : bytes) {
        const auto code = uchar(byte);
        if (mLocateArguments > 0) {
            mLocateArguments = mLocateArguments == 2 && code >= kFirstPlaceCode ? 1 : 0;
            continue;
        }
        if (byte == '\n') {
            lineSaid(std::exchange(mLine, {}));
        } else if (byte == kLocate) {
            mLocateArguments = 2;
        } else if (code >= 32) {
            // Codes below 32 (CR, the screen's codes) show nothing of the line.
            mLine.append(byte);
        }
    }
}

void BoardPrompt::lineSaid(const QByteArray& line)
{
    if (const qsizetype echo = mEchoes.indexOf(line); echo >= 0) {
        mEchoes.remove(0, echo + 1);
        return;
    }
    if (line == kTooLong || !BoardMessages::Read(line).message.isEmpty())
        mState = State::AtPrompt;
}

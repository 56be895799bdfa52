#include "terminal/boardanswer.h"

namespace {

// The second code of each pair the board's output loses, by its first.
bool EndsPair(char first, char second)
{
    return (first == 21 && second == 30) || (first == 19 && second == 12);
}

} // namespace

const QByteArray BoardAnswer::kEndMark = QByteArrayLiteral("\nOK\n");

void BoardAnswer::append(const QByteArray& bytes)
{
    // A code that completes a pair takes its first code back out, so a pair
    // split between reads, or left adjacent by removing an inner one, goes too.
    for (const char b : mNormaliser.normalise(bytes)) {
        if (!mText.isEmpty() && EndsPair(mText.back(), b))
            mText.chop(1);
        else
            mText.append(b);
    }
}

std::optional<QByteArray> BoardAnswer::answerTo(const QByteArray& command) const
{
    const qsizetype echo = mText.indexOf(command + '\n');
    if (echo >= 0)
        return mText.mid(echo + command.size());
    if (mWithoutEcho)
        return '\n' + mText.mid(mRequestEnd);
    return std::nullopt;
}

std::optional<QByteArray> BoardAnswer::LinesBeforeEnd(const QByteArray& answer)
{
    const qsizetype end = answer.indexOf(kEndMark);
    if (end < 0)
        return std::nullopt;
    // The answer starts with the echo's line end, which is not a line of its own.
    return answer.mid(1, end);
}

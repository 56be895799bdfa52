#include "terminal/relaylinecheck.h"

#include "boardtext/typedcodes.h"

#include <utility>

namespace {

bool IsDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

// The number a held program line begins with, after its blanks.
QByteArray NumberOf(const QByteArray& line)
{
    const QByteArray text = line.trimmed();
    qsizetype digits = 0;
    while (digits < text.size() && IsDigit(text[digits]))
        ++digits;
    return text.first(digits);
}

} // namespace

QByteArray RelayLineCheck::pass(const QByteArray& bytes)
{
    QByteArray out;
    for (const char byte : bytes) {
        const bool lineEnd = byte == '\n';
        switch (mState) {
        case State::LineStart:
            if (byte == ' ') {
                mHeld.append(byte);
            } else if (IsDigit(byte)) {
                mHeld.append(byte);
                mState = State::Holding;
            } else {
                out += std::exchange(mHeld, {}) + byte;
                mState = lineEnd ? State::LineStart : State::Passing;
            }
            break;
        case State::Holding:
            if (lineEnd) {
                if (const int code = TypedCodes::FirstUntypable(mHeld); code >= 0)
                    mRefused.append({NumberOf(mHeld), code});
                else
                    out += mHeld + byte;
                mHeld.clear();
                mState = State::LineStart;
            } else if (mHeld.size() < kLongestHeld) {
                mHeld.append(byte);
            } else {
                mNumber = NumberOf(mHeld);
                const QByteArray held = std::exchange(mHeld, {});
                if (const int code = TypedCodes::FirstUntypable(held); code >= 0) {
                    dropRest(code, false);  // nothing of it went: no line end to close it
                } else {
                    mState = State::Long;
                    out += held + passLong(byte);
                }
            }
            break;
        case State::Long:
            out += passLong(byte);
            break;
        case State::Dropping:
            if (lineEnd) {
                if (mCloseLine)
                    out += byte;
                mState = State::LineStart;
            }
            break;
        case State::Passing:
            out += byte;
            if (lineEnd)
                mState = State::LineStart;
            break;
        }
    }
    return out;
}

QByteArray RelayLineCheck::passLong(char byte)
{
    if (byte == '\n') {
        mState = State::LineStart;
    } else if (!TypedCodes::Typeable(static_cast<unsigned char>(byte))) {
        dropRest(static_cast<unsigned char>(byte), true);
        return {};
    }
    return QByteArray(1, byte);
}

void RelayLineCheck::dropRest(int code, bool closeLine)
{
    mRefused.append({mNumber, code});
    mCloseLine = closeLine;
    mState = State::Dropping;
}

QList<RelayLineCheck::Refused> RelayLineCheck::takeRefused()
{
    return std::exchange(mRefused, {});
}

void RelayLineCheck::reset()
{
    mState = State::LineStart;
    mHeld.clear();
    mRefused.clear();
}

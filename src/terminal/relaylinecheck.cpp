#include "terminal/relaylinecheck.h"

#include "boardtext/boardnumber.h"
#include "boardtext/typedcodes.h"

#include <QString>

#include <optional>
#include <utility>

namespace {

// Where a number can start: the board's tokenizer reads decimal digits,
// "#" and hexadecimal digits, "`" and binary digits.
bool MayStartNumber(char byte)
{
    return (byte >= '0' && byte <= '9') || byte == '#' || byte == '`';
}

// The number a held line begins with as the board reads a typed line (after
// blanks and colons), as it is written; none when the board takes the line
// as a command.
std::optional<QByteArray> NumberOf(const QByteArray& line)
{
    const QString units = QString::fromLatin1(line);
    const std::optional<IJPKModule::TypedLineNumber> number = IJPKModule::ReadTypedLineNumber(units);
    if (!number)
        return std::nullopt;
    return line.sliced(number->numberStart, number->numberEnd - number->numberStart);
}

} // namespace

QByteArray RelayLineCheck::pass(const QByteArray& bytes)
{
    QByteArray out;
    for (const char byte : bytes) {
        const bool lineEnd = byte == '\n';
        switch (mState) {
        case State::LineStart:
            if (byte == ' ' || byte == ':') {
                mHeld.append(byte);
            } else if (MayStartNumber(byte)) {
                mHeld.append(byte);
                mState = State::Holding;
            } else {
                out += std::exchange(mHeld, {}) + byte;
                mState = lineEnd ? State::LineStart : State::Passing;
            }
            break;
        case State::Holding:
            if (lineEnd) {
                const std::optional<QByteArray> number = NumberOf(mHeld);
                if (const int code = TypedCodes::FirstUntypable(mHeld); number && code >= 0)
                    mRefused.append({*number, code});
                else
                    out += mHeld + byte;
                mHeld.clear();
                mState = State::LineStart;
            } else if (mHeld.size() < kLongestHeld) {
                mHeld.append(byte);
            } else if (const std::optional<QByteArray> number = NumberOf(mHeld); !number) {
                out += std::exchange(mHeld, {}) + byte;
                mState = State::Passing;
            } else {
                mNumber = *number;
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

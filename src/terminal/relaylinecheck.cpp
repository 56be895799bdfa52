/*
 * Goes through one side's output byte by byte and decides, line by line, what may be typed into
 * the other side. pass is a state machine whose state and held bytes last from call to call, so a
 * line may come in pieces. Refusals gather in mRefused until takeRefused collects them, and reset
 * drops whatever an earlier link left.
 */
#include "terminal/relaylinecheck.h"

#include "boardtext/boardnumber.h"
#include "boardtext/typedcodes.h"

#include <QString>

#include <optional>
#include <utility>

namespace {

// What may stand where a statement begins before its first token: the
// board skips blanks (a tab types two) and colons there.
bool SkippedBeforeStatement(char byte)
{
    return byte == ' ' || byte == '\t' || byte == ':';
}

// The number a held line begins with as the board reads it once typed
// (after blanks and colons, a tab typed as two blanks), as it is typed;
// none when the board takes the line as a command.
std::optional<QByteArray> NumberOf(const QByteArray& held)
{
    QByteArray typed = held;
    typed.replace('\t', "  ");
    // Latin-1 gives one character per byte, so positions found in the string fit typed as well: in
    // a tab followed by "10 A" the number stands from 2 to 4, after the two blanks.
    const std::optional<IJPKModule::TypedLineNumber> number =
        IJPKModule::ReadTypedLineNumber(QString::fromLatin1(typed));
    if (!number)
        return std::nullopt;
    return typed.sliced(number->numberStart, number->numberEnd - number->numberStart);
}

} // namespace

QByteArray RelayLineCheck::pass(const QByteArray& bytes)
{
    QByteArray out;
    for (const char byte : bytes) {
        const bool lineEnd = byte == '\n';
        // Asked before the byte is read, as reading it moves mStatements on: the answer is for the
        // place where this byte stands.
        const bool statementHere = mStatements.atStart();
        if (!lineEnd)
            mStatements.read(static_cast<uchar>(byte));
        switch (mState) {
        case State::Open:
            if (lineEnd) {
                out += std::exchange(mHeld, {}) + byte;
                newLine();
            } else if (statementHere && SkippedBeforeStatement(byte)) {
                mHeld.append(byte);
            } else if (statementHere && IJPKModule::MayStartNumber(static_cast<uchar>(byte))) {
                mHeld.append(byte);
                mState = State::Holding;
            } else {
                out += std::exchange(mHeld, {}) + byte;
                mLineWent = true;
            }
            break;
        case State::Holding:
            if (lineEnd) {
                const std::optional<QByteArray> number = NumberOf(mHeld);
                // A refusal needs both: a held line without a number goes on whole, whatever codes
                // it holds.
                if (const int code = TypedCodes::FirstUntypable(mHeld); number && code >= 0) {
                    mRefused.append({*number, code});
                    if (mLineWent)
                        out += byte;
                } else {
                    out += mHeld + byte;
                }
                mHeld.clear();
                newLine();
            } else if (mHeld.size() < kLongestHeld) {
                mHeld.append(byte);
            } else if (const std::optional<QByteArray> number = NumberOf(mHeld); !number) {
                out += std::exchange(mHeld, {}) + byte;
                mLineWent = true;
                mState = State::Open;
            } else {
                // Kept for dropRest, which records the refusal under this number, now or many
                // bytes later, when mHeld no longer has it.
                mNumber = *number;
                const QByteArray held = std::exchange(mHeld, {});
                if (const int code = TypedCodes::FirstUntypable(held); code >= 0) {
                    dropRest(code, mLineWent);  // a line end closes only what went of the line
                } else {
                    // Set before passLong is called, since that moves the state to Dropping when
                    // this very byte is refused; set afterwards, it would undo the refusal.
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
                newLine();
            }
            break;
        }
    }
    return out;
}

QByteArray RelayLineCheck::passLong(char byte)
{
    if (byte == '\n') {
        newLine();
    } else if (!TypedCodes::Typeable(static_cast<unsigned char>(byte))) {
        // The held start of the line has gone by now, so its line end must still follow.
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

// mHeld is not emptied here: pass has done so before each call, and reset does it itself.
void RelayLineCheck::newLine()
{
    mState = State::Open;
    mStatements.reset();
    mLineWent = false;
}

QList<RelayLineCheck::Refused> RelayLineCheck::takeRefused()
{
    return std::exchange(mRefused, {});
}

void RelayLineCheck::reset()
{
    newLine();
    mHeld.clear();
    mRefused.clear();
}

#include "terminal/boardechoes.h"

#include <algorithm>

namespace {

// The codes of keys that print: what an echo shows of them once the codes
// that move the cursor (the row emptied first, Backspace) are left out.
QByteArray Printable(QByteArrayView keys)
{
    QByteArray printable;
    for (const char key : keys) {
        if (quint8(key) >= 32)
            printable.append(key);
    }
    return printable;
}

} // namespace

void BoardEchoes::expect(bool expected)
{
    mExpected = expected;
    mLines.removeIf([](const Line& line) { return line.stage == Stage::Due; });
    mEvidence = Evidence::None;
}

qint64 BoardEchoes::typed(QByteArrayView keys)
{
    if (mLines.isEmpty() || mLines.back().ended)
        mLines.append({mNext++, {}, Stage::Held, false});
    const qint64 first = mLines.back().number;
    for (const char key : keys) {
        Line& line = mLines.back();
        if (key == '\n') {
            line.ended = true;
            mLines.append({mNext++, {}, line.stage, false});
        } else if (key != '\r') {
            line.text.append(key);
        }
    }
    if (!mLines.back().ended && mLines.back().text.isEmpty() && mLines.size() > 1 && mLines.back().number != first)
        mLines.removeLast();  // no key after the last line end yet
    return first;
}

bool BoardEchoes::MustShow(const Line& line)
{
    return line.stage == Stage::Due && !line.text.isEmpty() && line.mayLack < line.text.size();
}

bool BoardEchoes::awaitsDue() const
{
    return mExpected && std::any_of(mLines.begin(), mLines.end(), MustShow);
}

void BoardEchoes::boardQuiet()
{
    if (!awaitsDue())
        return;
    mEvidence = Evidence::Missing;
    mLines.removeIf([](const Line& line) { return line.stage == Stage::Due; });
}

BoardEchoes::Line* BoardEchoes::find(qint64 line)
{
    const auto found =
        std::find_if(mLines.begin(), mLines.end(), [line](const Line& each) { return each.number == line; });
    return found == mLines.end() ? nullptr : &*found;
}

void BoardEchoes::due(qint64 line)
{
    if (Line* found = find(line))
        found->stage = Stage::Due;
}

void BoardEchoes::givenToProgram(qint64 line)
{
    if (Line* found = find(line))
        found->stage = Stage::ToProgram;
}

void BoardEchoes::endedRun()
{
    // The board takes at its prompt what the program left of the keys: a
    // line of them without its line end goes on with the keys typed next.
    for (Line& line : mLines) {
        if (line.stage == Stage::ToProgram) {
            line.stage = Stage::Due;
            line.mayLack = line.text.size() + (line.ended ? 1 : 0);
        }
    }
}

void BoardEchoes::droppedHeld()
{
    mLines.removeIf([](const Line& line) { return line.stage == Stage::Held; });
}

bool BoardEchoes::Echoes(const Line& keys, QByteArrayView sent, bool part)
{
    // A program read what it took from the first key on: what is left is
    // an end of the keys, or none of them when it read their line end too.
    const qsizetype lacked = std::min(keys.mayLack, keys.text.size());
    for (qsizetype from = 0; from <= lacked; ++from) {
        const QByteArrayView left = QByteArrayView(keys.text).sliced(from);
        if (part ? left.startsWith(sent) : left == sent)
            return true;
    }
    return false;
}

bool BoardEchoes::takeLine(QByteArrayView line)
{
    if (!mExpected)
        return false;
    if (line.isEmpty()) {
        // An empty line typed echoes as a line end alone, which the board
        // prints of its own too: only the oldest echo can be it.
        if (mLines.isEmpty() || !mLines.front().ended || !Echoes(mLines.front(), line, false))
            return false;
        mLines.removeFirst();
        return true;
    }
    for (qsizetype at = 0; at < mLines.size(); ++at) {
        if (Echoes(mLines[at], line, false)) {
            mLines.remove(0, at + 1);
            return true;
        }
    }
    return false;
}

bool BoardEchoes::mayBeEchoing(QByteArrayView part) const
{
    return mExpected
           && std::any_of(mLines.begin(), mLines.end(), [part](const Line& line) { return Echoes(line, part, true); });
}

bool BoardEchoes::echoesLastKeys(QByteArrayView printable, Output output) const
{
    // A board that echoes sends keys back as it takes them: by the time
    // more keys are typed, those before them have come back. So only the
    // last keys that print, typed since the board last printed, may be on
    // their way back (a listing of lines typed before is no echo). Keys the
    // board holds while a command runs come back after that command's own
    // ending, which is never their echo.
    for (auto line = mLines.crbegin(); line != mLines.crend(); ++line) {
        const QByteArray keys = Printable(line->text);
        if (keys.isEmpty())
            continue;
        if (output == Output::Ending && line->stage == Stage::Held)
            return false;
        return output == Output::Part ? keys.startsWith(printable) : keys == printable;
    }
    return false;
}

void BoardEchoes::ownOutput(Output output, QByteArrayView printable)
{
    if (!mExpected) {
        // The start of what may be the keys sent back leaves them noted
        // until the line is whole.
        if (echoesLastKeys(printable, output)) {
            if (output == Output::Part)
                return;
            mEvidence = Evidence::Unexpected;
        }
        mLines.clear();
        return;
    }
    if (std::any_of(mLines.begin(), mLines.end(), MustShow))
        mEvidence = Evidence::Missing;
    mLines.removeIf([](const Line& line) { return line.stage == Stage::Due; });
}

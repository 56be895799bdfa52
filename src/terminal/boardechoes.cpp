#include "terminal/boardechoes.h"

#include <algorithm>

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
    // A program that has ended took what it was typed: keys typed next
    // begin a line of their own.
    for (Line& line : mLines) {
        if (line.stage == Stage::ToProgram) {
            line.stage = Stage::Due;
            line.ended = true;
        }
    }
}

void BoardEchoes::droppedHeld()
{
    mLines.removeIf([](const Line& line) { return line.stage == Stage::Held; });
}

bool BoardEchoes::takeLine(QByteArrayView line)
{
    if (line.isEmpty()) {
        // An empty line typed echoes as a line end alone, which the board
        // prints of its own too: only the oldest echo can be it.
        if (mLines.isEmpty() || !mLines.front().text.isEmpty() || !mLines.front().ended)
            return false;
        mLines.removeFirst();
        return true;
    }
    for (qsizetype at = 0; at < mLines.size(); ++at) {
        if (mLines[at].text == line) {
            mLines.remove(0, at + 1);
            return true;
        }
    }
    return false;
}

bool BoardEchoes::mayBeEchoing(QByteArrayView part) const
{
    return std::any_of(mLines.begin(), mLines.end(), [part](const Line& line) { return line.text.startsWith(part); });
}

void BoardEchoes::ownOutput()
{
    mLines.removeIf([](const Line& line) { return line.stage == Stage::Due; });
}

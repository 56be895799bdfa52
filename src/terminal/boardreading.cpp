#include "terminal/boardreading.h"

#include "boardtext/boardbreak.h"
#include "boardtext/boardnumber.h"
#include "boardtext/inputprompts.h"
#include "boardtext/quietanswers.h"
#include "boardtext/runson.h"
#include "boardtext/screenchanges.h"

#include <utility>

namespace {

constexpr char kClearOn = 12;  // clears the screen from the cursor on

// CLS alone: the board's screen is cleared, its cursor in the top left
// corner, whatever it sends of that.
bool ClearsScreen(const QByteArray& line)
{
    return line.trimmed().compare("CLS", Qt::CaseInsensitive) == 0;
}

} // namespace

BoardReading::BoardReading(bool expectsEcho)
{
    mPrompt.echoes().expect(expectsEcho);
    mScreen.forget();
}

void BoardReading::take(const QByteArray& entered)
{
    for (qsizetype from = 0; from < entered.size();) {
        const qsizetype end = entered.indexOf('\n', from);
        const qsizetype next = end < 0 ? entered.size() : end + 1;
        const QByteArray keys = entered.sliced(from, next - from);
        const qint64 echo = mPrompt.echoes().typed(keys);
        // Keys that go on with a line still held are held with it.
        if (!mHeld.isEmpty() && !mHeld.back().keys.endsWith('\n') && mHeld.back().echo == echo)
            mHeld.back().keys += keys;
        else
            mHeld.append({keys, echo});
        from = next;
    }
    takeHeldKeys(false);
}

void BoardReading::boardSaid(const QByteArray& bytes)
{
    const QByteArrayView said(bytes);
    for (qsizetype at = 0; at < said.size();) {
        // What is read up to an ending was printed by what ran until then.
        const bool follows = followsScreen();
        at += mPrompt.read(said.sliced(at));
        if (mPrompt.takeOwnBytesLost())
            mScreen.forget();
        if (const QByteArray own = mPrompt.takeOwnBytes(); !own.isEmpty()) {
            mOnEmptyRow = false;
            if (follows)
                mScreen.print(own);
            else
                mScreen.forget();
        }
        if (!mPrompt.takeEnded())
            continue;
        mSaidAtPrompt = false;
        // The board ends a command where its cursor shows again: a line
        // above the screen showed nothing of the ending.
        if (follows && mScreen.isCursorHidden()) {
            mScreen.revealCursor();
            mScreen.print(mPrompt.endingLine() + '\n');
        }
        if (mPrompt.takeDroppedKeys())
            dropHeldKeys();
        // Keys typed to a program that has ended: one that reads keys took
        // them, and they stand on no line at the prompt; another left them
        // there, as far as anything tells.
        if (std::exchange(mKeysForProgram, false)) {
            if (mProgram.mayReadKeys())
                mLine.clear();
            else
                mLine.lose();
        }
        takeHeldKeys(true);
    }
}

void BoardReading::forget()
{
    mLine.forget();
    mPrompt.forget();
    mScreen.forget();
    mProgram.forget();
    mHeld.clear();
    mLinePrompts.clear();
    mLineChangesScreen = false;
    mLineReadsKeys = true;
    mOnEmptyRow = false;
    mKeysForProgram = false;
    mSaidAtPrompt = false;
}

void BoardReading::lineEmptied()
{
    mLine.clear();
    mOnEmptyRow = true;
}

void BoardReading::stopped()
{
    mPrompt.stopped();
    mSaidAtPrompt = true;
    dropHeldKeys();
    if (std::exchange(mKeysForProgram, false))
        mLine.clear();
}

void BoardReading::notRunning()
{
    // Whatever the board held it has run by now, as the user knows.
    dropHeldKeys();
    mPrompt.notRunning();
    mSaidAtPrompt = true;
}

BoardReading::LineStart BoardReading::lineStart(int boardType) const
{
    using Kind = LineStart::Kind;
    if (!BoardBreak::HasScreenEditor(boardType))
        return {Kind::Type, mLine.knownErasure(), false};
    switch (mPrompt.state()) {
    case BoardPrompt::State::AtPrompt:
        if (mOnEmptyRow && mLine.isClear() && mLine.stayedOnItsRow())
            return {Kind::Type, QByteArray(), false};
        return {Kind::Type, mLine.promptRow(), true};
    case BoardPrompt::State::Unknown:
        return {Kind::Unsure, QByteArray(), false};
    case BoardPrompt::State::Running:
        break;
    }
    if (showsInputPrompt())
        return {Kind::Type, QByteArray(1, kClearOn), false};
    return {Kind::AwaitBoard, QByteArray(), false, mPrompt.runsAGuess() || mPrompt.echoes().awaitsDue()};
}

QByteArray BoardReading::cutLineClosing(int boardType) const
{
    if (mLine.isClear())
        return {};
    return BoardBreak::HasScreenEditor(boardType) ? BoardBreak::kBreakLines : mLine.knownErasure();
}

BoardReading::KeysGo BoardReading::keysGo() const
{
    switch (mPrompt.state()) {
    case BoardPrompt::State::AtPrompt:
    case BoardPrompt::State::Unknown:
        return KeysGo::ToPrompt;
    case BoardPrompt::State::Running:
        break;
    }
    // A program known to read no keys leaves them all in the input buffer,
    // which the board takes at its prompt once the program has ended.
    if (showsInputPrompt())
        return KeysGo::ToProgram;
    const bool leavesKeys = !mLineReadsKeys && mProgram.readsNoKeys();
    return mPrompt.runsAProgram() && !leavesKeys ? KeysGo::ToProgram : KeysGo::Held;
}

void BoardReading::takeHeldKeys(bool atEnding)
{
    while (!mHeld.isEmpty()) {
        const KeysGo go = keysGo();
        if (go == KeysGo::Held)
            return;
        const TypedKeys typed = mHeld.takeFirst();
        if (go == KeysGo::ToPrompt)
            takeAtPrompt(typed, atEnding);
        else
            giveToProgram(typed);
    }
}

void BoardReading::takeAtPrompt(const TypedKeys& typed, bool atEnding)
{
    // Keys held until an ending may have waited for a later one: what ran
    // may have printed the board's words itself; keys typed where the board
    // was only said to wait at its prompt may wait for its ending. So their
    // echo may still come whenever; else it is due now. (Where no echo is
    // expected, the keys the board took last are noted as due all the same.)
    if (!mPrompt.echoes().expected() || (!atEnding && !mSaidAtPrompt))
        mPrompt.echoes().due(typed.echo);
    const bool ends = typed.keys.endsWith('\n');
    const QByteArray keys = ends ? typed.keys.chopped(1) : typed.keys;
    mLine.take(keys);
    for (const char key : keys)
        mScreen.typeKey(key);
    if (ends)
        enterLine();
}

void BoardReading::giveToProgram(const TypedKeys& typed)
{
    // INPUT echoes what it takes at once; another program may take keys
    // unseen, or leave them for the prompt.
    if (showsInputPrompt())
        mPrompt.echoes().due(typed.echo);
    else
        mPrompt.echoes().givenToProgram(typed.echo);
    // They go onto the screen where the program has put its cursor.
    mScreen.forget();
    const bool ends = typed.keys.endsWith('\n');
    const QByteArray keys = ends ? typed.keys.chopped(1) : typed.keys;
    mLine.take(keys);
    if (ends) {
        // Left to the prompt, the line would run once the program ends, and
        // nothing tells whether it did: an OK statement there is taken to
        // have quieted the board, so that its endings are not waited for
        // where they may never come.
        if (mLine.isErasable()) {
            const QByteArray held = mLine.held();
            if (IJPKModule::QuietAfter(QString::fromLatin1(held)))
                mPrompt.mayBeQuiet();
            // A program line the board stores then, or a NEW it runs: taken
            // as known, where an INPUT it holds may ask later.
            mProgram.entered(held);
        }
        mPrompt.answered();
        mLine.take("\n");
        mKeysForProgram = false;
    } else if (!keys.isEmpty()) {
        mKeysForProgram = true;
    }
}

void BoardReading::enterLine()
{
    const bool atPrompt = mPrompt.state() == BoardPrompt::State::AtPrompt;
    const bool erasable = mLine.isErasable();
    // The board reads its line from its screen: as typed where no cursor
    // key moved from it, else as the screen shows it, if that is known.
    std::optional<QByteArray> line = mScreen.enterLine();
    // Where the screen is not known, the line is taken as typed: the row it
    // was typed on may have held more (keys left on it before the board was
    // reached anew, a program's output), so the board may read another line.
    const bool guessed = !line && erasable;
    if (guessed)
        line = mLine.held();
    const bool runs = !line || IJPKModule::RunsAsCommand(QString::fromLatin1(*line));
    // A program line the board stores leaves the cursor at the start of
    // the next row, which the board scrolls up empty on its last row.
    mOnEmptyRow = mOnEmptyRow && atPrompt && erasable && mLine.stayedOnItsRow() && !runs;
    mPrompt.lineEntered(line, guessed);
    if (line)
        mProgram.entered(*line);
    else
        mProgram.forget();
    if (runs) {
        const QString units = line ? QString::fromLatin1(*line) : QString();
        mLinePrompts = IJPKModule::InputPrompts(units);
        mLineReadsKeys = !line || IJPKModule::MayReadKeys(units);
        mLineChangesScreen = !line || IJPKModule::MayChangeScreen(units);
        if (line && ClearsScreen(*line)) {
            mScreen.clear();
            mLineChangesScreen = false;
        }
        if (mLineChangesScreen)
            mScreen.forget();
    }
    mLine.take("\n");
    mKeysForProgram = false;
}

void BoardReading::dropHeldKeys()
{
    mHeld.clear();
    mPrompt.echoes().droppedHeld();
}

bool BoardReading::showsInputPrompt() const
{
    const QByteArray shown = mPrompt.shownLine();
    if (shown.isEmpty())
        return false;
    const auto showsOneOf = [&shown](const QByteArrayList& prompts) {
        for (const QByteArray& prompt : prompts) {
            if (shown.endsWith(prompt))
                return true;
        }
        return false;
    };
    // The program's INPUT prompts only while the program runs.
    return showsOneOf(mLinePrompts) || (mPrompt.runsAProgram() && showsOneOf(mProgram.inputPrompts()));
}

bool BoardReading::followsScreen() const
{
    return !mLineChangesScreen || mPrompt.state() == BoardPrompt::State::AtPrompt;
}

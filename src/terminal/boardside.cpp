#include "terminal/boardside.h"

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

BoardSide::BoardSide()
{
    mScreen.forget();
}

void BoardSide::take(const QByteArray& entered)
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
    takeHeldKeys();
}

void BoardSide::boardSaid(const QByteArray& bytes)
{
    const QByteArrayView said(bytes);
    for (qsizetype at = 0; at < said.size();) {
        // What is read up to an ending was printed by what ran until then.
        const bool follows = followsScreen();
        at += mPrompt.read(said.sliced(at));
        // Keys a program echoed while it ran were taken by its INPUT.
        mForProgram.removeIf([this](const TypedKeys& typed) { return !mPrompt.echoes().awaits(typed.echo); });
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
        // The board ends a command where its cursor shows again: a line
        // above the screen showed nothing of the ending.
        if (follows && mScreen.isCursorHidden()) {
            mScreen.revealCursor();
            mScreen.print(mPrompt.endingLine() + '\n');
        }
        leaveKeysOfProgram(mPrompt.takeDroppedKeys());
        takeHeldKeys();
    }
}

void BoardSide::forget()
{
    mLine.forget();
    mPrompt.forget();
    mScreen.forget();
    mProgram.forget();
    mHeld.clear();
    mLinePrompts.clear();
    mLineChangesScreen = false;
    mOnEmptyRow = false;
    mForProgram.clear();
}

void BoardSide::lineEmptied()
{
    mLine.clear();
    mOnEmptyRow = true;
}

void BoardSide::stopped()
{
    mPrompt.stopped();
    dropHeldKeys();
}

void BoardSide::notRunning()
{
    // Whatever the board held it has run by now, as the user knows; keys
    // a program was typed may stand on the line.
    const bool keysLeft = !mForProgram.isEmpty() && !mForProgram.back().keys.endsWith('\n');
    dropHeldKeys();
    if (keysLeft)
        mLine.lose();
    mPrompt.notRunning();
}

BoardSide::LineStart BoardSide::lineStart(int boardType) const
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
    return {Kind::AwaitBoard, QByteArray(), false};
}

QByteArray BoardSide::cutLineClosing(int boardType) const
{
    if (mLine.isClear())
        return {};
    return BoardBreak::HasScreenEditor(boardType) ? BoardBreak::kBreakLines : mLine.knownErasure();
}

BoardSide::KeysGo BoardSide::keysGo() const
{
    switch (mPrompt.state()) {
    case BoardPrompt::State::AtPrompt:
    case BoardPrompt::State::Unknown:
        return KeysGo::ToPrompt;
    case BoardPrompt::State::Running:
        break;
    }
    return mPrompt.runsAProgram() || showsInputPrompt() ? KeysGo::ToProgram : KeysGo::Held;
}

void BoardSide::takeHeldKeys()
{
    while (!mHeld.isEmpty()) {
        const KeysGo go = keysGo();
        if (go == KeysGo::Held)
            return;
        const TypedKeys typed = mHeld.takeFirst();
        if (go == KeysGo::ToPrompt)
            takeAtPrompt(typed);
        else
            giveToProgram(typed);
    }
}

void BoardSide::takeAtPrompt(const TypedKeys& typed)
{
    mPrompt.echoes().due(typed.echo);
    const bool ends = typed.keys.endsWith('\n');
    const QByteArray keys = ends ? typed.keys.chopped(1) : typed.keys;
    mLine.take(keys);
    for (const char key : keys)
        mScreen.typeKey(key);
    if (ends)
        enterLine();
}

void BoardSide::giveToProgram(const TypedKeys& typed)
{
    // They go onto the screen where the program has put its cursor.
    mScreen.forget();
    const bool ends = typed.keys.endsWith('\n');
    mLine.take(ends ? typed.keys.chopped(1) : typed.keys);
    if (ends)
        mLine.take("\n");
    if (showsInputPrompt()) {
        // INPUT takes them at once, and echoes them.
        mPrompt.echoes().due(typed.echo);
        if (ends)
            mPrompt.answered();
        return;
    }
    // The program may take them unseen, or leave them in the board's input
    // buffer for its prompt.
    mPrompt.echoes().givenToProgram(typed.echo);
    mForProgram.append(typed);
}

void BoardSide::leaveKeysOfProgram(bool dropped)
{
    if (dropped)
        dropHeldKeys();
    if (mForProgram.isEmpty())
        return;
    const QList<TypedKeys> left = std::exchange(mForProgram, {});
    // A program that reads no keys left them all: the board takes them at
    // its prompt, before any typed since.
    mLine.clear();
    if (!mRunReadsKeys && mProgram.readsNoKeys()) {
        mHeld = left + mHeld;
        return;
    }
    // Another may have taken them, or some, or none: what the board runs
    // next is not known, nor what stands on its line. Lines it may run
    // there: an OK statement is taken to have quieted it, so that its
    // endings are not waited for where they may never come; a program
    // line is taken as known, where an INPUT it holds may ask later.
    BoardLine line;
    bool anyLine = false;
    for (const TypedKeys& typed : left) {
        const bool ends = typed.keys.endsWith('\n');
        line.take(ends ? typed.keys.chopped(1) : typed.keys);
        if (!ends)
            continue;
        anyLine = true;
        if (line.isErasable()) {
            const QByteArray held = line.held();
            if (IJPKModule::QuietAfter(QString::fromLatin1(held)))
                mPrompt.mayBeQuiet();
            mProgram.entered(held);
        }
        line.take("\n");
    }
    if (anyLine)
        mPrompt.notRunning();
    // Keys after the last line end: a program that reads keys is taken to
    // have read them (nothing but its echo could tell); after another
    // they may stand on the line.
    if (!left.back().keys.endsWith('\n') && !mRunReadsKeys && !mProgram.mayReadKeys())
        mLine.lose();
}

void BoardSide::enterLine()
{
    const bool atPrompt = mPrompt.state() == BoardPrompt::State::AtPrompt;
    const bool erasable = mLine.isErasable();
    // The board reads its line from its screen: as typed where no cursor
    // key moved from it, else as the screen shows it, if that is known.
    std::optional<QByteArray> line = mScreen.enterLine();
    if (!line && erasable)
        line = mLine.held();
    const bool runs = !line || IJPKModule::RunsAsCommand(QString::fromLatin1(*line));
    // A program line the board stores leaves the cursor at the start of
    // the next row, which the board scrolls up empty on its last row.
    mOnEmptyRow = mOnEmptyRow && atPrompt && erasable && mLine.stayedOnItsRow() && !runs;
    mPrompt.lineEntered(line);
    if (line)
        mProgram.entered(*line);
    else
        mProgram.forget();
    if (runs) {
        const QString units = line ? QString::fromLatin1(*line) : QString();
        mRunReadsKeys = !line || IJPKModule::MayReadKeys(units);
        mLinePrompts = IJPKModule::InputPrompts(units);
        mLineChangesScreen = !line || IJPKModule::MayChangeScreen(units);
        if (line && ClearsScreen(*line)) {
            mScreen.clear();
            mLineChangesScreen = false;
        }
        if (mLineChangesScreen)
            mScreen.forget();
    }
    mLine.take("\n");
}

void BoardSide::dropHeldKeys()
{
    mHeld.clear();
    // What a program was typed stands on no line either.
    if (!std::exchange(mForProgram, {}).isEmpty())
        mLine.clear();
    mPrompt.echoes().droppedHeld();
}

bool BoardSide::showsInputPrompt() const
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

bool BoardSide::followsScreen() const
{
    return !mLineChangesScreen || mPrompt.state() == BoardPrompt::State::AtPrompt;
}

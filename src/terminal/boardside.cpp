#include "terminal/boardside.h"

#include "boardtext/boardbreak.h"
#include "boardtext/boardnumber.h"

#include <utility>

namespace {

constexpr char kClearOn = 12;  // clears the screen from the cursor on

} // namespace

void BoardSide::take(const QByteArray& entered)
{
    // At each line end the board reads its line as its line editor holds it:
    // whether it runs it depends on that.
    qsizetype from = 0;
    for (qsizetype end = entered.indexOf('\n'); end >= 0; end = entered.indexOf('\n', from)) {
        const QByteArray keys = entered.sliced(from, end - from);
        mLine.take(keys);
        mPrompt.keysTyped(keys);
        const bool atPrompt = mPrompt.state() == BoardPrompt::State::AtPrompt;
        const QByteArray held = mLine.held();
        // A program line the board stores leaves the cursor at the start of
        // the next row, which the board scrolls up empty on its last row.
        mOnEmptyRow = mOnEmptyRow && atPrompt && mLine.isErasable() && mLine.stayedOnItsRow()
                      && !IJPKModule::RunsAsCommand(QString::fromLatin1(held));
        mPrompt.lineEntered(held, !mLine.isErasable());
        mLine.take("\n");
        mKeysForProgram = false;
        from = end + 1;
    }
    const QByteArray keys = entered.sliced(from);
    mLine.take(keys);
    mPrompt.keysTyped(keys);
    if (!keys.isEmpty() && mPrompt.runsAProgram())
        mKeysForProgram = true;
}

void BoardSide::boardSaid(const QByteArray& bytes)
{
    const bool running = mPrompt.state() == BoardPrompt::State::Running;
    if (mPrompt.boardSaid(bytes))
        mOnEmptyRow = false;
    // A program that has ended took the keys typed to it: they stand on no
    // line at the prompt.
    if (running && mPrompt.state() != BoardPrompt::State::Running && std::exchange(mKeysForProgram, false)) {
        mLine.clear();
        mPrompt.keysTaken();
    }
}

void BoardSide::forget()
{
    mLine.forget();
    mPrompt.forget();
    mOnEmptyRow = false;
}

void BoardSide::lineEmptied()
{
    mLine.clear();
    mOnEmptyRow = true;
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
    if (mPrompt.showsPrompt())
        return {Kind::Type, QByteArray(1, kClearOn), false};
    return {Kind::AwaitBoard, QByteArray(), false};
}

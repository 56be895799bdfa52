#include "terminal/boardline.h"

#include "boardtext/boardbreak.h"
#include "boardtext/typedcodes.h"

namespace {

constexpr char kBackspace = 8;

// What a byte does to the line at the board's prompt, its cursor at the
// line's end.
enum class Effect {
    EntersLine,   // LF: the board takes the line; a new one starts
    TypesCell,    // the code's character stands in the next cell
    TypesTwo,     // a tab: two blanks
    TakesBack,    // Backspace: the cell before the cursor goes
    ClearsLine,   // the board's line delete (code 24)
    Nothing,      // nothing changes on the line
    MovesCursor,  // the cursor or the screen changes elsewhere
};

Effect EffectOf(uchar code)
{
    switch (code) {
    case 10:
        return Effect::EntersLine;
    case 9:
        return Effect::TypesTwo;
    case 8:
        return Effect::TakesBack;
    case BoardBreak::kLineDelete:
        return Effect::ClearsLine;
    case 13:   // ignored at the prompt
    case 27:   // ESC: stops a program, ignored at the prompt
    case 12:   // clears after the cursor: nothing stands there
    case 15:   // kana on or off
    case 17:   // insert or overwrite
    case 23:   // End: the cursor is there
    case 127:  // Delete: nothing after the cursor
        return Effect::Nothing;
    default:
        // The line editor's other codes (Home, the arrows, page up and down,
        // LOCATE, the line split, code 0, code 14) move the cursor or edit
        // the screen elsewhere.
        return TypedCodes::EffectOf(code) == TypedCodes::Effect::Stored ? Effect::TypesCell : Effect::MovesCursor;
    }
}

} // namespace

void BoardLine::take(const QByteArray& bytes)
{
    for (const char byte : bytes) {
        const Effect effect = EffectOf(uchar(byte));
        if (effect == Effect::EntersLine) {
            clear();
            continue;
        }
        mTyped.append(byte);
        switch (effect) {
        case Effect::TypesCell:
            ++mCells;
            break;
        case Effect::TypesTwo:
            mCells += 2;
            break;
        case Effect::TakesBack:
            // At the line's start the board's Backspace does nothing: the row
            // above never ends in its last cell after a line end.
            mCells = qMax(0, mCells - 1);
            break;
        case Effect::ClearsLine:
            // The whole line goes, wherever the cursor stood on it.
            mCells = 0;
            mErasable = true;
            mKnown = true;
            break;
        case Effect::MovesCursor:
            mErasable = false;
            break;
        case Effect::Nothing:
        case Effect::EntersLine:
            break;
        }
    }
}

void BoardLine::clear()
{
    mTyped.clear();
    mCells = 0;
    mErasable = true;
    mKnown = true;
}

void BoardLine::forget()
{
    clear();
    mKnown = false;
}

QByteArray BoardLine::erasure() const
{
    return mErasable ? QByteArray(mCells, kBackspace) : QByteArray();
}

QByteArray BoardLine::clearing(bool lineDelete) const
{
    if (mKnown && mErasable)
        return erasure();
    return lineDelete ? QByteArray(1, BoardBreak::kLineDelete) : QByteArray();
}

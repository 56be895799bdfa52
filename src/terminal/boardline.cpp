#include "terminal/boardline.h"

#include "boardtext/boardbreak.h"
#include "boardtext/rbtmodule.h"
#include "boardtext/typedcodes.h"

namespace {

constexpr char kBackspace = 8;
constexpr char kClearOn = 12;   // clears from the cursor to the screen's end
constexpr char kPageDown = 20;  // to the start of the last row
constexpr char kPageUp = 19;    // to the start of the first row
constexpr char kUp = 30;
constexpr char kEnd = 23;
constexpr char kLeft = 28;
constexpr char kDown = 31;
constexpr uchar kLocate = 21;
// LOCATE takes a code below this as a scroll direction, in place of its column.
constexpr uchar kFirstPlaceCode = 32;
// The board's screen, 32 by 24: Down stops at the last row.
constexpr int kColumns = 32;
constexpr int kRows = 24;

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
        const auto code = uchar(byte);
        const Effect effect = EffectOf(code);
        if (effect == Effect::EntersLine) {
            clear();
            continue;
        }
        mTyped.append(byte);
        if (mLocateArguments > 0) {
            // LOCATE's column (or a scroll direction, which is all it takes),
            // then its row: the cursor goes there.
            mLocateArguments = mLocateArguments == 2 && code >= kFirstPlaceCode ? 1 : 0;
            mErasable = false;
            mMoved = true;
            continue;
        }
        if (code == kLocate)
            mLocateArguments = 2;
        // Page up takes the cursor to the screen's start, where Left and Up
        // leave it: a clear from there empties the whole screen, the line
        // with it.
        if (code == kPageUp) {
            mAtScreenStart = true;
            mErasable = false;
            mMoved = true;
            continue;
        }
        if (mAtScreenStart && code == kClearOn) {
            const QByteArray typed = mTyped;
            clear();
            mTyped = typed;
            continue;
        }
        if (code != kLeft && code != kUp)
            mAtScreenStart = false;
        switch (effect) {
        case Effect::TypesCell:
            mHeld.append(byte);
            break;
        case Effect::TypesTwo:
            mHeld.append("  ");
            break;
        case Effect::TakesBack:
            // At the line's start the board's Backspace does nothing: the row
            // above never ends in its last cell after a line end.
            mHeld.chop(1);
            break;
        case Effect::ClearsLine:
            // The whole line goes while the cursor stands on what was typed;
            // where it went elsewhere, the text there goes instead.
            if (mMoved) {
                mErasable = false;
                break;
            }
            mHeld.clear();
            mErasable = true;
            mKnown = true;
            break;
        case Effect::MovesCursor:
            mErasable = false;
            mMoved = true;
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
    mHeld.clear();
    mAtScreenStart = false;
    mMoved = false;
    mErasable = true;
    mKnown = true;
    mLocateArguments = 0;
}

void BoardLine::forget()
{
    clear();
    mKnown = false;
}

void BoardLine::lose()
{
    mErasable = false;
    mMoved = true;
}

QByteArray BoardLine::erasure() const
{
    return mErasable ? QByteArray(mHeld.size(), kBackspace) : QByteArray();
}

QByteArray BoardLine::knownErasure() const
{
    if (!mKnown)
        return QByteArray();
    // The shell's input ends at code 4 (closing a file written with "cat
    // uart"): what was typed before it left the line with it.
    const qsizetype endOfInput = mTyped.lastIndexOf(RbtModule::kLatteEndOfFile);
    if (endOfInput < 0)
        return erasure();
    BoardLine shellLine;
    shellLine.take(mTyped.mid(endOfInput + 1));
    return shellLine.erasure();
}

QByteArray BoardLine::locateFinished() const
{
    // A LOCATE still waiting for its place takes End as a scroll direction
    // that scrolls nothing, or the row code as the last row.
    if (mLocateArguments == 2)
        return QByteArray(1, kEnd);
    if (mLocateArguments == 1)
        return QByteArray(1, char(kFirstPlaceCode + kRows - 1));
    return QByteArray();
}

QByteArray BoardLine::promptRow() const
{
    constexpr char kToEmptyRow[] = {kPageDown, kClearOn, kLeft, kClearOn, kPageDown};
    return locateFinished() + QByteArray(kToEmptyRow, sizeof kToEmptyRow);
}

QByteArray BoardLine::emptyRow() const
{
    const QByteArray toLastRow(kRows - 1, kDown);
    // However far along the last row Down left the cursor, a row's width of
    // Backspaces reaches its start and, when the row above's last cell holds
    // text, one row up: clearing from there leaves that cell empty too.
    const QByteArray backOverRow(kColumns, kBackspace);
    return locateFinished() + toLastRow + backOverRow + kClearOn + kDown + backOverRow;
}

#include "monitor/moninterpreter.h"

#include "monitor/monediting.h"
#include "boardtext/boardmessages.h"

#include <algorithm>
#include <utility>

namespace {

// The board's screen control codes.
enum Code : quint8 {
    kBackspace = 8,
    kTab = 9,
    kLineFeed = 10,
    kClearAfter = 12,
    kReturn = 13,
    kOpenSpace = 14,
    kKanaKey = 15,
    kSplitLine = 16,
    kInsertKey = 17,  // the monitor follows insert mode through DoINS instead
    kTextStart = 18,
    kHome = 19,
    kLastRowStart = 20,
    kLocate = 21,
    kTextEnd = 23,
    kClearLine = 24,
    kEscape = 27,
    kLeft = 28,
    kRight = 29,
    kUp = 30,
    kDown = 31,
    kDelete = 127,
};

// A locate sequence is 21, column + 32, row + 32; an argument below 32 makes
// it a view scroll of that one byte instead.
constexpr int kLocateOffset = 32;
constexpr quint8 kSpace = 32;

// A code the board shows as a character rather than acts on; the codes
// below 32 without a control meaning are written by the switch below.
bool IsText(quint8 code)
{
    return code >= kSpace && code != kDelete;
}

} // namespace

void MonInterpreter::MakeVramPic(MonVram& vram, const QByteArray& chunk)
{
    Interpret(vram, chunk, false);
}

void MonInterpreter::DrawEcho(MonVram& vram, const QByteArray& chunk)
{
    Interpret(vram, chunk, true);
}

void MonInterpreter::Interpret(MonVram& vram, const QByteArray& chunk, bool localEcho)
{
    // The bytes held back were told from the echo, and checked against a
    // message shown, when they came.
    const qsizetype held = mRemain.size();
    const QByteArray text = mRemain + chunk;
    QList<Source> sources = std::exchange(mRemainSources, {});
    sources.resize(held + chunk.size(), localEcho ? Source::LocalEcho : Source::Output);
    // Once a byte is no echo, nothing sent before is awaited any more.
    for (qsizetype i = 0; !localEcho && i < chunk.size() && mEcho.Awaits(); ++i) {
        if (mEcho.Echoes(quint8(chunk[i])))
            sources[held + i] = Source::BoardEcho;
    }
    mRemain.clear();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const quint8 code = quint8(text[i]);
        const bool echo = sources[i] != Source::Output;
        if (i >= held && mEnding.Pending() && mEnding.TakesBack(code, echo))
            TakeBackEnding(vram);
        // The board echoes only at its prompt, where its cursor is never
        // above the screen: the command that left it there has ended, and
        // the board has put it back on row 0 without a word.
        if (vram.Ycp() == MonVram::kAboveScreen && sources[i] == Source::BoardEcho && code != kReturn) {
            vram.SetYcp(0);
            mHiddenLine.clear();
        }
        // The board's own LOCATE, SCROLL and CLS move its cursor from above
        // the screen too, so the codes they send (21, and 19 with 12) still
        // act there.
        if (vram.Ycp() == MonVram::kAboveScreen && code == kHome && i + 1 == n) {
            mRemain = text.mid(i);
            mRemainSources = sources.mid(i);
            break;
        }
        const bool clears = code == kHome && i + 1 < n && quint8(text[i + 1]) == kClearAfter;
        if (vram.Ycp() == MonVram::kAboveScreen && code != kLocate && !clears) {
            Hidden(vram, code);
            continue;
        }
        // Most of what the board writes is its own text: characters go
        // straight on, a run of them into the cursor row at once, up to its
        // last column.
        if (IsText(code) && !KeepsToText(echo) && !mEnding.Pending()) {
            const qsizetype room = vram.LastColumn() - vram.Xcp() + 1;
            qsizetype end = i + 1;
            while (end < n && end - i < room && IsText(quint8(text[end])) && sources[end] == Source::Output)
                ++end;
            const int count = int(end - i);
            vram.WriteRun(vram.Xcp(), vram.Ycp(), text.constData() + i, count);
            AdvanceCursor(vram, count);
            i = end - 1;
            continue;
        }
        if (!Code(vram, text, echo, i)) {
            mRemain = text.mid(i);
            mRemainSources = sources.mid(i);
            break;
        }
    }
}

bool MonInterpreter::Code(MonVram& vram, const QByteArray& text, bool echo, qsizetype& i)
{
    const quint8 code = quint8(text[i]);
    switch (code) {
    case kBackspace:
        MonEditing::BackspaceVram(vram);
        break;
    case kTab:
        // The board shows a tab as two blanks.
        Character(vram, kSpace, echo);
        Character(vram, kSpace, echo);
        break;
    case kLineFeed:
        MonEditing::LineEnd(vram);
        break;
    case kClearAfter:
        MonEditing::DeleteAfter(vram);
        break;
    case kOpenSpace:
        MonEditing::ShiftSpace(vram);
        break;
    case kSplitLine:
        MonEditing::ShiftEnter(vram);
        break;
    // The board's screen takes no notice of a CR: CR LF is one line end.
    case kReturn:
    case kKanaKey:
    case kInsertKey:
        break;
    case kEscape:
        // A typed ESC is the board's stop key; printed, it is a glyph.
        if (!echo)
            Character(vram, code, false);
        break;
    case kTextStart:
        MonEditing::TextStart(vram);
        break;
    case kHome:
        vram.SetXcp(0);
        vram.SetYcp(0);
        mHiddenLine.clear();
        break;
    case kLastRowStart:
        vram.SetXcp(0);
        vram.SetYcp(vram.LastRow());
        break;
    case kLocate: {
        const qsizetype n = text.size();
        if (i + 1 >= n)
            return false;
        if (quint8(text[i + 1]) < kLocateOffset) {
            MonEditing::ScrollView(vram, quint8(text[i + 1]));
            i += 1;
            break;
        }
        if (i + 2 >= n)
            return false;
        // A negative row puts the cursor above the screen, where the board
        // shows nothing of what it prints.
        const int row = quint8(text[i + 2]) - kLocateOffset;
        vram.SetXcp(quint8(text[i + 1]) - kLocateOffset);
        vram.SetYcp(row < 0 ? MonVram::kAboveScreen : std::min(row, vram.LastRow()));
        mHiddenLine.clear();
        i += 2;
        break;
    }
    case kTextEnd:
        MonEditing::TextEnd(vram);
        break;
    case kClearLine:
        MonEditing::DeleteLine(vram);
        break;
    case kLeft:
        MonEditing::CursorLeft(vram, KeepsToText(echo));
        break;
    case kRight:
        MonEditing::CursorRight(vram, KeepsToText(echo));
        break;
    case kUp:
        MonEditing::CursorUp(vram, KeepsToText(echo));
        break;
    case kDown:
        MonEditing::CursorDown(vram, KeepsToText(echo));
        break;
    case kDelete:
        MonEditing::DeleteVram(vram);
        break;
    default:
        Character(vram, code, echo);
        break;
    }
    return true;
}

void MonInterpreter::Character(MonVram& vram, quint8 code, bool echo)
{
    if (KeepsToText(echo)) {
        MonEditing::InsertChar(vram, code);
        return;
    }
    vram.SetCell(vram.Xcp(), vram.Ycp(), code);
    AdvanceCursor(vram, 1);
}

void MonInterpreter::AdvanceCursor(MonVram& vram, int written)
{
    // The last column wraps at once, before any further byte arrives.
    const int x = vram.Xcp() + written;
    if (x <= vram.LastColumn())
        vram.SetXcp(x);
    else
        MonEditing::NewLine(vram);
}

void MonInterpreter::Hidden(MonVram& vram, quint8 code)
{
    if (code == kReturn)
        return;
    if (code != kLineFeed) {
        KeepHidden(char(code));
        return;
    }
    const BoardMessages::Ending ending = BoardMessages::Read(std::exchange(mHiddenLine, {}));
    if (ending.message.isEmpty())
        return;
    // The board puts its cursor back on row 0, in its column, before it
    // prints the message; a program's own line of the same words shows
    // nothing, which the bytes after it tell.
    mEnding.Shown(vram, ending.listing);
    vram.SetYcp(0);
    for (const char c : ending.message) {
        vram.SetCell(vram.Xcp(), vram.Ycp(), quint8(c));
        AdvanceCursor(vram, 1);
    }
    MonEditing::LineEnd(vram);
}

void MonInterpreter::TakeBackEnding(MonVram& vram)
{
    vram.Restore(mEnding.Before());
    // What came after the message was printed above the screen too.
    const QByteArray& after = mEnding.After();
    for (const char c : after.sliced(after.lastIndexOf(char(kLineFeed)) + 1))
        KeepHidden(c);
    mEnding.Settle();
}

void MonInterpreter::KeepHidden(char code)
{
    mHiddenLine.append(code);
    if (mHiddenLine.size() > BoardMessages::LongestMessage())
        mHiddenLine.remove(0, 1);
}

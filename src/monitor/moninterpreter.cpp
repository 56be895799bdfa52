#include "monitor/moninterpreter.h"

#include "monitor/monediting.h"
#include "monitor/monvram.h"

#include <algorithm>

namespace {

// The board's screen control codes.
enum Code : quint8 {
    kBackspace = 8,
    kTab = 9,
    kLineFeed = 10,
    kClearAfter = 12,
    kReturn = 13,
    kOpenSpace = 14,
    kUnused15 = 15,
    kSplitLine = 16,
    kInsertKey = 17,  // the monitor follows insert mode through DoINS instead
    kRowStart = 18,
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

// The line the board prints when a command has ended, with either line end,
// and how much of a line printed above the screen is kept to tell it.
constexpr char kOkLine[] = "OK";
constexpr char kOkLineCr[] = "OK\r";
constexpr qsizetype kHiddenLineKept = 4;

// A code the board shows as a character rather than acts on; the codes
// below 32 without a control meaning are written by the switch below.
bool IsText(quint8 code)
{
    return code >= kSpace && code != kDelete;
}

} // namespace

void MonInterpreter::MakeVramPic(MonVram& vram, const QByteArray& chunk)
{
    const QByteArray text = mRemain.isEmpty() ? chunk : mRemain + chunk;
    mRemain.clear();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const quint8 code = quint8(text[i]);
        // The board's own LOCATE, SCROLL and CLS move its cursor from above
        // the screen too, so the codes they send still act there.
        if (vram.Ycp() == MonVram::kAboveScreen && code != kLocate && code != kHome) {
            Hidden(vram, code);
            continue;
        }
        // Most of what the board writes is text: characters go straight on,
        // a run of them into the cursor row at once, up to its last column.
        if (IsText(code)) {
            if (KeepsToText()) {
                Character(vram, code);
                continue;
            }
            const qsizetype room = vram.LastColumn() - vram.Xcp() + 1;
            qsizetype end = i + 1;
            while (end < n && end - i < room && IsText(quint8(text[end])))
                ++end;
            const int count = int(end - i);
            vram.WriteRun(vram.Xcp(), vram.Ycp(), text.constData() + i, count);
            AdvanceCursor(vram, count);
            i = end - 1;
            continue;
        }
        const int x = vram.Xcp();
        const int y = vram.Ycp();
        switch (code) {
        case kBackspace:
            if (x >= 1)
                MonEditing::BackspaceVram(vram);
            vram.SetXcp(x - 1);
            break;
        case kTab:
            // The board shows a tab as two blanks.
            Character(vram, kSpace);
            Character(vram, kSpace);
            break;
        case kLineFeed:
            LineEnd(vram);
            break;
        case kClearAfter:
            MonEditing::DeleteAfter(vram);
            break;
        case kOpenSpace:
            MonEditing::ShiftSpace(vram);
            break;
        case kSplitLine:
            SplitLine(vram);
            break;
        // The board's screen takes no notice of a CR: CR LF is one line end.
        case kReturn:
        case kUnused15:
        case kInsertKey:
        case kEscape:
            break;
        case kRowStart:
            vram.SetXcp(0);
            break;
        case kHome:
            vram.SetXcp(0);
            vram.SetYcp(0);
            break;
        case kLastRowStart:
            vram.SetXcp(0);
            vram.SetYcp(vram.LastRow());
            break;
        case kLocate:
            if (i + 1 < n && quint8(text[i + 1]) < kLocateOffset) {
                MonEditing::ScrollView(vram, quint8(text[i + 1]));
                i += 1;
            } else if (i + 2 < n) {
                // A negative row puts the cursor above the screen, where the
                // board shows nothing of what it prints.
                const int row = quint8(text[i + 2]) - kLocateOffset;
                vram.SetXcp(quint8(text[i + 1]) - kLocateOffset);
                vram.SetYcp(row < 0 ? MonVram::kAboveScreen : std::min(row, vram.LastRow()));
                mHiddenLine.clear();
                i += 2;
            } else {
                mRemain = text.mid(i);
                i = n;
            }
            break;
        case kTextEnd:
            while (vram.Cell(vram.Xcp(), y) != 0 && vram.Xcp() < vram.LastColumn())
                vram.SetXcp(vram.Xcp() + 1);
            break;
        case kClearLine:
            MonEditing::DeleteLine(vram);
            vram.SetXcp(0);
            break;
        case kLeft:
            Left(vram);
            break;
        case kRight:
            Right(vram);
            break;
        case kUp:
            if (y > 0)
                UpOrDown(vram, y - 1);
            break;
        case kDown:
            // Not past the last row; from a spare row below it, back onto it.
            if (y != vram.LastRow())
                UpOrDown(vram, std::min(y + 1, vram.LastRow()));
            break;
        case kDelete:
            // The board deletes nothing in the first and the last column.
            if (x >= 1 && x < vram.LastColumn())
                MonEditing::DeleteVram(vram);
            break;
        default:
            Character(vram, code);
            break;
        }
    }
    mKeyDw = false;
}

void MonInterpreter::Character(MonVram& vram, quint8 code)
{
    if (KeepsToText())
        MonEditing::InsertChar(vram, code);
    else
        vram.SetCell(vram.Xcp(), vram.Ycp(), code);
    AdvanceCursor(vram, 1);
}

void MonInterpreter::AdvanceCursor(MonVram& vram, int written)
{
    // The last column wraps at once, before any further byte arrives.
    const int x = vram.Xcp() + written;
    if (x <= vram.LastColumn()) {
        vram.SetXcp(x);
    } else {
        vram.SetXcp(0);
        NextRow(vram);
    }
}

void MonInterpreter::LineEnd(MonVram& vram)
{
    // A line that runs on over the following rows ends below the last of
    // them, wherever on it the cursor stands.
    while (vram.Ycp() < vram.LastRow() && vram.Cell(vram.LastColumn(), vram.Ycp()) != 0)
        vram.SetYcp(vram.Ycp() + 1);
    vram.SetXcp(0);
    NextRow(vram);
}

void MonInterpreter::SplitLine(MonVram& vram)
{
    // The cursor goes on to the start of the part split off; on the last row
    // the screen scrolls up first, so that part stays in sight.
    if (vram.Ycp() == vram.LastRow() && vram.Shift() && vram.LastRow() > 0) {
        MonEditing::ScrollVram(vram);
        vram.SetYcp(vram.Ycp() - 1);
    }
    MonEditing::ShiftEnter(vram);
    vram.SetXcp(0);
    NextRow(vram);
}

void MonInterpreter::NextRow(MonVram& vram)
{
    // Without scrolling the cursor runs on into the spare rows, and stays in
    // the last of them.
    vram.SetYcp(vram.Ycp() + 1);
    if (vram.Ycp() > vram.LastRow())
        MonEditing::ScrollVram(vram);
}

void MonInterpreter::Left(MonVram& vram) const
{
    const int x = vram.Xcp();
    const int y = vram.Ycp();
    if (x > 0) {
        vram.SetXcp(x - 1);
        return;
    }
    // From column 0 to the end of the row above; a typed key only when the
    // line runs on from there.
    if (y > 0 && (!KeepsToText() || vram.Cell(vram.LastColumn(), y - 1) != 0)) {
        vram.SetYcp(y - 1);
        vram.SetXcp(vram.LastColumn());
    }
}

void MonInterpreter::Right(MonVram& vram) const
{
    const int x = vram.Xcp();
    const int y = vram.Ycp();
    // Never past the screen's last cell, and a typed key never past the text.
    if ((x == vram.LastColumn() && y == vram.LastRow()) || (KeepsToText() && vram.Cell(x, y) == 0))
        return;
    if (x < vram.LastColumn()) {
        vram.SetXcp(x + 1);
    } else {
        vram.SetXcp(0);
        vram.SetYcp(y + 1);
    }
}

void MonInterpreter::UpOrDown(MonVram& vram, int row) const
{
    vram.SetYcp(row);
    // A typed key that lands past the end of the row's text goes back to it.
    if (!KeepsToText() || vram.Cell(vram.Xcp(), row) != 0)
        return;
    while (vram.Xcp() >= 1 && vram.Cell(vram.Xcp() - 1, row) == 0)
        vram.SetXcp(vram.Xcp() - 1);
}

void MonInterpreter::Hidden(MonVram& vram, quint8 code)
{
    if (code != kLineFeed) {
        if (mHiddenLine.size() < kHiddenLineKept)
            mHiddenLine.append(char(code));
        return;
    }
    // The board answers "OK" once the command has ended, and has put its
    // cursor back on row 0 in its column first: the OK shows there.
    const bool commandEnded = mHiddenLine == kOkLine || mHiddenLine == kOkLineCr;
    mHiddenLine.clear();
    if (!commandEnded)
        return;
    vram.SetYcp(0);
    for (const char c : QByteArrayView(kOkLine)) {
        vram.SetCell(vram.Xcp(), vram.Ycp(), quint8(c));
        AdvanceCursor(vram, 1);
    }
    LineEnd(vram);
}

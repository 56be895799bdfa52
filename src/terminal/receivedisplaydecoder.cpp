#include "terminal/receivedisplaydecoder.h"

#include "boardtext/ijpkmodule.h"
#include "terminal/boardscreencodes.h"

#include <utility>

namespace {

constexpr char kClearStart = 19;
const QByteArray kClearPair("\x13\x0c", 2);
// A carried line longer than this is replaced by its short stand-in.
constexpr qsizetype kLongestCarriedLine = 64;

QString Display(const QByteArray& bytes)
{
    return IJPKModule::U16toU8(IJPKModule::ASCIItoIJPK(bytes, true), true);
}

// The codes the board's screen acts on without printing a cell (a tab
// prints two blanks, a line end starts a row: they stay). A typed ESC never
// reaches the screen: the board echoes it and drops it.
bool IsScreenCode(char16_t unit)
{
    using namespace BoardScreenCodes;
    switch (unit) {
    case kBackspace:
    case kClearToEnd:
    case kBlankIn:
    case kKana:
    case kSplitLine:
    case kInsertToggle:
    case kHome:
    case kPageUp:
    case kPageDown:
    case kEnd:
    case kLineDelete:
    case kEscape:
    case kLeft:
    case kRight:
    case kUp:
    case kDown:
        return true;
    default:
        return false;
    }
}

bool IsAsciiLetter(char b)
{
    const char lower = char(b | 0x20);
    return lower >= 'a' && lower <= 'z';
}

} // namespace

QString ReceiveDisplayDecoder::decode(const QByteArray& normalised)
{
    QByteArray bytes = mHeldClearStart.isEmpty() ? normalised : mHeldClearStart + normalised;
    mHeldClearStart.clear();
    // Only the read's own last byte can wait for a 12: a 19 that the removal
    // of a pair leaves at the end had its following byte in this read.
    if (bytes.endsWith(kClearStart)) {
        mHeldClearStart = QByteArray(1, kClearStart);
        bytes.chop(1);
    }
    if (bytes.contains(kClearStart))
        bytes.replace(kClearPair, QByteArray());
    return continueLine(bytes);
}

QString ReceiveDisplayDecoder::releaseClearStart()
{
    if (mHeldClearStart.isEmpty())
        return {};
    return continueLine(std::exchange(mHeldClearStart, QByteArray()));
}

QString ReceiveDisplayDecoder::continueLine(const QByteArray& bytes)
{
    // With LF line ends and no CR, the conversions give one character per
    // byte, so the carried line's characters are exactly the first ones.
    const QByteArray withLine = mLine.isEmpty() ? bytes : mLine + bytes;
    // The carried line's characters go in place: a read is converted with
    // no copy beyond the conversions' own.
    QString display = Display(withLine);
    display.remove(0, mLine.size());
    mLine = withLine.mid(withLine.lastIndexOf('\n') + 1);
    if (mLine.size() > kLongestCarriedLine)
        shortenLine();
    leaveOutScreenCodes(display);
    return display;
}

void ReceiveDisplayDecoder::leaveOutScreenCodes(QString& display)
{
    // A control code that stands in a string or a comment has its glyph by
    // now: what is left below 32 stands in code.
    using namespace BoardScreenCodes;
    qsizetype kept = 0;
    for (qsizetype i = 0; i < display.size(); ++i) {
        const char16_t unit = display[i].unicode();
        if (mLocatePlaces > 0 && unit != kLineFeed) {
            // LOCATE's column (or a scroll direction, which is all it takes),
            // then its row.
            mLocatePlaces = mLocatePlaces == 2 && unit >= kArgumentOffset ? 1 : 0;
            continue;
        }
        if (unit == kLocate) {
            mLocatePlaces = 2;
            continue;
        }
        // A line end comes in its own right: the place it cut short is lost.
        if (unit == kLineFeed)
            mLocatePlaces = 0;
        if (!IsScreenCode(unit))
            display[kept++] = unit;
    }
    display.truncate(kept);
}

void ReceiveDisplayDecoder::shortenLine()
{
    // What the rest of a line looks like depends on two things only: the
    // place the line has reached (code, a string, a comment: a control code
    // shows as itself only in code, a quote ends a string but not a comment)
    // and, in code, its last two letters (REM starts a comment). Control
    // codes added to the line tell the place.
    const QByteArray control(1, char(1));
    if (Display(mLine + control).back() == QChar(1)) {
        qsizetype letters = 0;
        while (letters < 2 && letters < mLine.size() && IsAsciiLetter(mLine[mLine.size() - 1 - letters]))
            ++letters;
        mLine = mLine.right(letters);
        return;
    }
    const bool inString = Display(mLine + '"' + control).back() == QChar(1);
    mLine = inString ? QByteArray("\"") : QByteArray("'");
}

/*
 * Gathers the typed codes into one line and has LineReadings tell, before a digit is read, whether
 * a number there would begin a statement.
 */
#include "boardtext/statementstart.h"

namespace IJPKModule {
namespace {

constexpr char16_t kTab = u'\t';

} // namespace

bool StatementStarts::atStart() const
{
    // A digit typed next would begin a number where a statement begins.
    mLine += u'0';
    const bool start = mReadings.numberBeginsStatement(mLine, mLine.size() - 1);
    mLine.chop(1);
    return start;
}

void StatementStarts::read(uchar code)
{
    if (code == kTab)
        mLine += QStringLiteral("  ");
    else
        mLine += QChar(char16_t(code));
    mReadings.readOn(mLine);
}

bool MayStoreALine(QStringView line)
{
    StatementStarts starts;
    for (const QChar unit : line) {
        const char16_t code = unit.unicode();
        // atStart must be asked before read takes the digit in, since it puts a trial digit of its
        // own after the codes read so far.
        if (code >= u'0' && code <= u'9' && starts.atStart())
            return true;
        starts.read(uchar(code));
    }
    return false;
}

void StatementStarts::reset()
{
    mLine.clear();
    mReadings = LineReadings();
}

} // namespace IJPKModule

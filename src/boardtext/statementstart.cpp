#include "boardtext/statementstart.h"

#include "boardtext/boardkeywords.h"
#include "boardtext/boardlabels.h"
#include "boardtext/boardnumber.h"

#include <utility>

namespace IJPKModule {
namespace {

constexpr char16_t kTab = u'\t';
// A number under way is kept to its prefix and its last digit beyond this
// length: what reads on after it depends on no more.
constexpr qsizetype kLongestPendingNumber = 8;

} // namespace

void StatementStarts::read(uchar code)
{
    const char16_t unit = code == kTab ? kBlank : char16_t(code);
    switch (mPlace) {
    case Place::Code:
        readCode(unit);
        return;
    case Place::String:
        if (unit == u'"')
            mPlace = Place::Code;
        return;
    case Place::Comment:
        return;
    case Place::LabelStatement:
        if (unit == u':') {
            mPlace = Place::Code;
            mStatementStart = true;
        }
        return;
    case Place::LabelName:
        if (!IsLabelNameUnit(unit)) {
            mPlace = Place::Code;
            readCode(unit);
        }
        return;
    }
}

void StatementStarts::readCode(char16_t unit)
{
    if (!mPending.isEmpty()) {
        if (unit != kBlank || mPending.back() != kBlank)
            mPending += QChar(unit);
        settlePending();
        return;
    }
    if (unit == kBlank)
        return;
    if (unit == u':') {
        mStatementStart = true;
        return;
    }
    const bool atStatementStart = std::exchange(mStatementStart, false);
    if (unit == u'"') {
        mPlace = Place::String;
    } else if (unit == u'\'') {
        mPlace = Place::Comment;
    } else if (unit == u'@') {
        mPlace = atStatementStart ? Place::LabelStatement : Place::LabelName;
    } else if (MayStartNumber(unit) || IsAsciiLetter(unit)) {
        // A number where a statement begins is the line's number: the
        // line's content follows it.
        mStatementStart = atStatementStart && MayStartNumber(unit);
        mPending = QChar(unit);
        settlePending();
    }
}

void StatementStarts::settlePending()
{
    if (IsAsciiLetter(mPending.front().unicode())) {
        if (const std::optional<BoardKeyword> keyword = ReadBoardKeyword(mPending, 0)) {
            mPending.clear();
            if (keyword->kind == BoardKeyword::Comment)
                mPlace = Place::Comment;
            mStatementStart = keyword->startsStatement();
            return;
        }
        if (KeywordCutShort(mPending, 0))
            return;
        // A variable.
        readAgain(mPending.sliced(1));
        return;
    }
    const std::optional<BoardNumber> number = ReadBoardNumber(mPending, 0);
    if (!number) {
        // A "#" or "`" that no digit of its own follows yet.
        if (mPending.size() == 1 || (mPending.size() == 2 && mPending.back() == kBlank))
            return;
        mStatementStart = false;
        readAgain(mPending.sliced(1));
        return;
    }
    if (number->end < mPending.size()) {
        readAgain(mPending.sliced(number->end));
        return;
    }
    if (mPending.size() > kLongestPendingNumber) {
        const bool prefixed = !(mPending.front() >= u'0' && mPending.front() <= u'9');
        const qsizetype digit = mPending.back() == kBlank ? mPending.size() - 2 : mPending.size() - 1;
        mPending = (prefixed ? mPending.first(1) : QString()) + mPending.sliced(digit);
    }
}

void StatementStarts::readAgain(const QString& units)
{
    mPending.clear();
    for (const QChar unit : units)
        readCode(unit.unicode());
}

void StatementStarts::reset()
{
    *this = StatementStarts();
}

} // namespace IJPKModule

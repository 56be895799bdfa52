#include "boardtext/linereadings.h"

#include "boardtext/boardlabels.h"

#include <algorithm>

namespace IJPKModule {
namespace {

// Whether a run stands where a statement begins with nothing before it that
// the next token's reading depends on: every run there reads on alike.
bool Afresh(const LineReadState& state)
{
    return state.statementStart && !state.condition && !state.afterValue;
}

// Whether a token of a line being typed stays as it is whatever follows.
bool Settled(QStringView line, const LineToken& token)
{
    switch (token.kind) {
    case LineToken::String:
        return token.end - token.start > 1 && line[token.end - 1] == u'"';
    case LineToken::Comment:
    case LineToken::Word:
        return true;
    case LineToken::Label:
    case LineToken::LabelStatement:
        return token.end < line.size();
    case LineToken::Number:
        return token.number->end < line.size();
    case LineToken::Variable:
        return !KeywordCutShort(line, token.start);
    case LineToken::Sign:
        break;
    }
    // A prefix alone may still take a digit.
    const char16_t unit = line[token.start].unicode();
    return !(unit == u'#' || unit == u'`') || SkipBlanks(line, token.start + 1) < line.size();
}

// Whether a number of the base its text begins with reads on over the unit.
bool ReadsOnOver(QStringView number, char16_t unit)
{
    if (IsBlank(unit) || (unit >= u'0' && unit <= u'1'))
        return true;
    const char16_t prefix = number.front().unicode();
    if (prefix == u'`')
        return false;
    if (unit >= u'0' && unit <= u'9')
        return true;
    const char16_t lower = unit | 0x20;
    return prefix == u'#' && lower >= u'a' && lower <= u'f';
}

} // namespace

LineReadings::Starts LineReadings::StartsOf(QStringView line)
{
    LineReadings readings;
    readings.readOn(line, true, nullptr, nullptr);
    Starts starts;
    for (const Reading& reading : readings.mReadings)
        (reading.mode == Run ? starts.runs : starts.searches).append(reading.from);
    return starts;
}

void LineReadings::readOn(QStringView line, bool complete, Visitor visitor, void* visit)
{
    // Readings added on the way are read in turn.
    for (qsizetype index = 0; index < mReadings.size(); ++index)
        readOn(index, line, complete, visitor, visit);
    mSeen = line.size();
}

void LineReadings::readOn(qsizetype index, QStringView line, bool complete, Visitor visitor, void* visit)
{
    Reading reading = mReadings[index];
    if (reading.ended || (!complete && keepsTail(reading, line)))
        return;
    reading.hasTail = false;
    const bool search = reading.mode == ElseSearch;
    LineToken token;
    for (LineReadState after = reading.state; ReadLineToken(line, after, token, search);) {
        if (!complete && !Settled(line, token)) {
            reading.hasTail = true;
            reading.tail = token;
            // What begins the token may end an IF's condition for good,
            // though the token goes on ("IF 0 @LABELSE" ends it at "@"):
            // the search for ELSE reads on from there in the meantime.
            // Letters may still turn out to be AND, OR or MOD.
            if (!search && reading.searchAtConditionEnd && !after.condition
                && !IsAsciiLetter(line[token.start].unicode())) {
                reading.searchAtConditionEnd = false;
                addSearch(token.start);
            }
            break;
        }
        reading.state = after;
        if (visitor)
            visitor(visit, token, reading.mode, reading.from);
        if (search) {
            if (token.kind == LineToken::Word && token.word == BoardKeyword::Else)
                addRun(token.end);
            reading.ended = token.kind == LineToken::Comment
                            || (token.kind == LineToken::Word
                                && (token.word == BoardKeyword::Else || token.word == BoardKeyword::If));
        } else {
            reading.ended = token.kind == LineToken::Comment;
            if (reading.searchAtConditionEnd && !after.condition) {
                reading.searchAtConditionEnd = false;
                addSearch(token.start);
            }
            if (token.kind == LineToken::Word && token.word == BoardKeyword::If)
                reading.searchAtConditionEnd = true;
            if (Afresh(after) && !mRunPlaces.take(after.at) && index > 0)
                reading.ended = true;
        }
        if (reading.ended)
            break;
    }
    mReadings[index] = reading;
}

bool LineReadings::keepsTail(const Reading& reading, QStringView line) const
{
    const QStringView added = line.sliced(mSeen);
    if (!reading.hasTail)
        return SkipBlanks(added, 0) == added.size();
    const LineToken& tail = reading.tail;
    switch (tail.kind) {
    case LineToken::String:
        return !added.contains(u'"');
    case LineToken::LabelStatement:
        return !added.contains(u':');
    case LineToken::Label:
        return std::all_of(added.begin(), added.end(), [](QChar unit) { return IsLabelNameUnit(unit.unicode()); });
    case LineToken::Number: {
        const QStringView number = line.sliced(tail.start);
        return std::all_of(added.begin(), added.end(),
                           [number](QChar unit) { return ReadsOnOver(number, unit.unicode()); });
    }
    default:
        // A keyword, a number and a label statement read on across blanks.
        return SkipBlanks(added, 0) == added.size();
    }
}

bool LineReadings::numberBeginsStatement(QStringView line, qsizetype at) const
{
    for (const Reading& reading : mReadings) {
        if (reading.mode != Run || reading.ended)
            continue;
        // A digit goes on with a string, a label, a number or what a label
        // statement passes over.
        if (reading.hasTail && reading.tail.kind != LineToken::Word && reading.tail.kind != LineToken::Variable
            && reading.tail.kind != LineToken::Sign)
            continue;
        LineReadState state = reading.state;
        for (LineToken token; ReadLineToken(line, state, token);) {
            if (token.start == at) {
                if (token.kind == LineToken::Number && token.beginsStatement)
                    return true;
                break;
            }
            if (token.end > at)
                break;
        }
    }
    return false;
}

void LineReadings::addRun(qsizetype at)
{
    if (!mRunPlaces.take(at))
        return;
    Reading run;
    run.from = at;
    run.state.at = at;
    mReadings.append(run);
}

void LineReadings::addSearch(qsizetype at)
{
    if (!mSearches.take(at))
        return;
    Reading search;
    search.mode = ElseSearch;
    search.from = at;
    search.state = {at, false, false, false};
    mReadings.append(search);
}

} // namespace IJPKModule

/*
 * Fills one command record from the tokens of one statement, by token position. A command's reader
 * sets the code first, then passes token indexes to the field readers, which write their argument
 * into mem and note what had to be changed. The order matters, because box() looks at the code in
 * mem[0] to learn how large a box number the field can hold. A note does not stop the reading, but
 * a missing token found by need() ends most command readers early, with the fields not yet read
 * left at 0.
 */
#include "quest/queststatementreader.h"

#include "quest/questjamtoquest.h"
#include "syntax/asciicase.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

using namespace QuestModule;

// The largest signed 16-bit number; a larger one would read as negative where a record's words are
// taken as signed.
constexpr int kMaxValue = 32767;
constexpr int kLastLine = kImageRecords;
constexpr int kRows = 5;

QString tr(const char* text)
{
    return QCoreApplication::translate("QuestModule", text);
}

bool IsComparison(const QString& token)
{
    return token == u"=" || token == u">" || token == u"<" || token == u"!=";
}

} // namespace

QuestStatementReader::QuestStatementReader(const QStringList& tokens, QStringList* problems)
    : mTokens(tokens), mProblems(problems)
{
}

void QuestStatementReader::note(const QString& problem)
{
    if (mProblems)
        mProblems->append(problem);
}

bool QuestStatementReader::need(int n)
{
    if (count() >= n)
        return true;
    note(tr("%1 lacks an argument.").arg(t(0)));
    return false;
}

void QuestStatementReader::rest(int index)
{
    if (count() > index)
        note(tr("\"%1\" was left out.").arg(mTokens.mid(index).join(u' ')));
}

void QuestStatementReader::comma(int index)
{
    if (t(index) != u",")
        note(tr("A comma was expected, not \"%1\".").arg(t(index)));
}

// QuestNumRange decides whether the token counts as a box. Only then may box() lower the value to
// what the field holds; the returned value is the one written, not the one given.
int QuestStatementReader::numberOrBox(int index, int min, int max, int n)
{
    const QString token = t(index);
    bool isBox = false;
    int value = QuestNumRange(token, min, max, isBox);
    if (isBox)
        value = box(token, value, n);
    else
        checkRange(token, min, max, value);
    QuestSetBoxValue(mem, value, isBox, n);
    return value;
}

// The token's kind is asked only to choose the note: a number may be out of range, a box name is
// refused here, and anything else is no number. In all three cases the value from QuestNumRange is
// used. With n below 1 the record stays untouched and the caller places the value itself.
int QuestStatementReader::number(int index, int min, int max, int n)
{
    const QString token = t(index);
    const int value = QuestNumRange(token, min, max);
    if (IsQuestNumber(token))
        checkRange(token, min, max, value);
    else if (IsBoxName(token))
        note(tr("%1 takes a number here, not the box %2: written as %3.").arg(t(0), token).arg(value));
    else
        note(tr("\"%1\" is no number: written as %2.").arg(token).arg(value));
    if (n >= 1)
        QuestSetBoxValue(mem, value, false, n);
    return value;
}

void QuestStatementReader::lowest(int n, int min)
{
    QuestSetBoxValue(mem, min, false, n);
}

void QuestStatementReader::line(int index, int n)
{
    const QString token = t(index);
    const int target = QuestLineRange(token);
    if (!IsQuestNumber(token))
        note(tr("%1 jumps to a line number, not to \"%2\": written as line 1.").arg(t(0), token));
    else if (QuestTokenValue(token) < 1)
        note(tr("There is no line %1: written as line 1.").arg(token));
    else if (target >= kLastLine)
        note(tr("Line %1 lies beyond the program's %2 lines.").arg(token).arg(kLastLine));
    QuestSetBoxValue(mem, target, false, n);
}

void QuestStatementReader::checkRange(const QString& token, int min, int max, int value)
{
    // The fraction is cut before the limits are tested, so 255.5 against a limit of 255 is noted
    // as no whole number, not as out of range; -0.5 against a minimum of 0 is treated the same
    // way.
    const double given = QuestTokenValue(token);
    if (std::trunc(given) < min || std::trunc(given) > max)
        note(tr("%1 lies beyond %2 to %3: written as %4.").arg(token).arg(min).arg(max).arg(value));
    else if (std::trunc(given) != given)
        note(tr("%1 is no whole number: written as %2.").arg(token).arg(value));
}

int QuestStatementReader::box(const QString& token, int named, int n)
{
    // Needs mem[0] to be set already: with the code still 0 no field counts as a byte field, and a
    // box too large for the low byte would pass without a note.
    const int last = IsByteArgument(mem[0], n) ? kLastByteBox : kLastNumberedBox;
    const int held = std::min(named, last);
    if (!IsBoxName(token))
        note(tr("\"%1\" is neither a number nor a box: read as box %2.").arg(token).arg(held));
    else if (IsBoxBeyond(token, last))
        note(tr("%1 lies beyond boxes 0 to %2: written as box %3.").arg(token).arg(last).arg(held));
    return held;
}

// The dot rows of DRAW: a quoted text of ten hex digits, two a row.
void QuestStatementReader::ReadDrawing()
{
    QString pattern = t(1);
    static const QRegularExpression quotedRows(QStringLiteral(R"(^"[0-9A-Fa-f]{10}"$)"));
    if (!quotedRows.match(pattern).hasMatch())
        note(tr("DRAW takes ten hex digits in quotes, not %1.").arg(pattern));
    pattern.remove(u'"');
    int rows[kRows];
    for (int row = 0; row < kRows; ++row) {
        // A pattern that failed the test above is still read: pairs that are missing or not hex
        // give 0.
        rows[row] = HexPairValue(pattern, 2 * row);
        if (rows[row] > 31)
            note(tr("DRAW's row %1 holds more than five dots.").arg(row + 1));
    }
    // Two rows share an argument, five bits each, the first row in the low bits: rows 1F and 01
    // give 31 + 32 = 63. The fifth row has argument 3 to itself.
    QuestSetBoxValue(mem, std::clamp(rows[0] + 32 * rows[1], 0, 1023), false, 1);
    QuestSetBoxValue(mem, std::clamp(rows[2] + 32 * rows[3], 0, 1023), false, 2);
    QuestSetBoxValue(mem, std::clamp(rows[4], 0, 31), false, 3);
}

// Leaves the code to the caller, who must set it to kPRINT first, since box() reads it.
void QuestStatementReader::ReadPrint()
{
    const QString token = t(1);
    bool isBox = false;
    int value = QuestStrRange(token, isBox);
    if (isBox) {
        if (IsQuestNumber(token))
            note(tr("PRINT takes a character in quotes or a box, not %1: read as box %2.").arg(token).arg(value));
        else
            value = box(token, value, 1);
    } else if (token.size() > 3) {
        note(tr("PRINT shows one character: only the first of %1 is kept.").arg(token));
    }
    QuestSetBoxValue(mem, value, isBox, 1);
}

void QuestStatementReader::ReadWait(bool milliseconds)
{
    code(kWAIT);
    if (!need(2))
        return;
    numberOrBox(1, 0, kMaxValue, 1);
    // Argument 2 is the unit: 0 counts in 1000ths, 1 in 60ths of a second. It is still 0 here, so
    // the millisecond form has nothing more to write.
    if (milliseconds) {
        rest(2);
        return;
    }
    // WAIT without a unit counts in 60ths, so the 1 must be written.
    if (count() == 2) {
        QuestSetBoxValue(mem, 1, false, 2);
        return;
    }
    comma(2);
    if (!need(4))
        return;
    const QString unit = t(3);
    if (unit == u"60")
        QuestSetBoxValue(mem, 1, false, 2);
    else if (unit != u"1000")
        note(tr("WAIT counts in 60ths or 1000ths of a second, not in %1ths: counted in 1000ths.").arg(unit));
    rest(4);
}

void QuestStatementReader::ReadGoif()
{
    code(kGOIF);
    if (!need(6))
        return;
    // The tokens stand as IF, box, comparison, number, GOTO, line, at indexes 0 to 5. A wrong word
    // is noted, yet the fields are still taken from their places.
    if (!IsBoxZero(t(1)))
        note(tr("IF compares box 0 only, not %1.").arg(t(1)));
    if (!IsComparison(t(2)))
        note(tr("\"%1\" is no comparison (=, >, <, !=): written as =.").arg(t(2)));
    if (!RegModule::EqualIgnoringAsciiCase(t(4), u"GOTO"))
        note(tr("IF is followed by GOTO and a line, not by %1.").arg(t(4)));
    line(5, 1);
    // The comparison is a bare byte in argument 2 and never a box, so it is written past
    // QuestSetBoxValue.
    mem[4] = quint8(QuestCompRange(t(2)));
    number(3, 0, kMaxValue, 3);
    rest(6);
}

void QuestStatementReader::ReadButton()
{
    code(kBTN);
    const QString token = t(1);
    const int button = QuestBtnRange(token);
    // An empty token and "0" are the proper ways to ask for button 0, so they get no note.
    if (button == 0 && !token.isEmpty() && token != u"0")
        note(tr("\"%1\" is no button: written as BTN().").arg(token));
    QuestSetBoxValue(mem, button, false, 1);
    rest(2);
}

// ACCEL and MAGNET: the axis as the word's last letter (AccelX) or as a number.
void QuestStatementReader::ReadAxis(int commandCode, const QString& word)
{
    code(commandCode);
    const QString t0 = t(0);
    // Only the length of word counts: one letter more means the axis is part of the name, and X,
    // Y, Z become 0, 1, 2. The caller must have made sure that the letter is one of these.
    if (t0.size() == word.size() + 1) {
        QuestSetBoxValue(mem, RegModule::AsciiLower(t0.back().unicode()) - u'x', false, 1);
        rest(1);
    } else if (need(2)) {
        number(1, 0, 2, 1);
        rest(2);
    }
}

// LET and the box arithmetic: the target box first, then the operator.
void QuestStatementReader::ReadBoxArithmetic(int commandCode)
{
    code(commandCode);
    const QString target = t(0);
    int targetBox = ConvHakoToNum(target);
    if (!IsBoxName(target))
        note(tr("\"%1\" is no box: read as box %2.").arg(target).arg(targetBox));
    else
        targetBox = box(target, targetBox, 1);
    // The target is checked before this test, so its notes appear even for an incomplete
    // statement, but it is written only after it. It carries no box flag, since argument 1 of
    // these commands is a box in any case.
    if (!need(3))
        return;
    QuestSetBoxValue(mem, targetBox, false, 1);
    numberOrBox(2, 0, kMaxValue, 2);
    rest(3);
}

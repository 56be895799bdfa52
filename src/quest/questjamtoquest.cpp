#include "quest/questjamtoquest.h"

#include "boardtext/ijpkmodule.h"
#include "syntax/asciicase.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cmath>

namespace QuestModule {

namespace {

constexpr int kMaxValue = 32767;
constexpr int kLastLine = kImageRecords;

QString tr(const char* text)
{
    return QCoreApplication::translate("QuestModule", text);
}

bool Is(const QString& token, QStringView word)
{
    return RegModule::EqualIgnoringAsciiCase(token, word);
}

bool IsAnyOf(const QString& token, std::initializer_list<QStringView> words)
{
    for (QStringView word : words)
        if (Is(token, word))
            return true;
    return false;
}

const QRegularExpression& LeadingNumber()
{
    static const QRegularExpression pattern(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)"));
    return pattern;
}

const QRegularExpression& NumberedBox()
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\[(\d{1,5})\]$)"));
    return pattern;
}

bool IsBoxZero(const QString& token)
{
    return token == u"[0]" || token == u"#";
}

// A token that names a box as BASIC writes boxes: box 0, a letter, "[n]".
bool IsBoxName(const QString& token)
{
    if (IsBoxZero(token) || NumberedBox().match(token).hasMatch())
        return true;
    return token.size() == 1 && RegModule::AsciiLower(token.at(0).unicode()) >= u'a'
           && RegModule::AsciiLower(token.at(0).unicode()) <= u'z';
}

// The value of a number token, truncated toward zero and held to min..max.
int Held(double value, int min, int max)
{
    const double whole = std::trunc(value);
    if (!(whole >= min))
        return min;
    if (whole > max)
        return max;
    return int(whole);
}

// Reads one statement's tokens into a record, noting what it cannot hold.
class StatementReader {
public:
    StatementReader(const QStringList& tokens, QStringList* problems) : mTokens(tokens), mProblems(problems) {}

    QuestMem mem{};

    QString t(int index) const { return mTokens.value(index); }
    int count() const { return int(mTokens.size()); }
    void code(int value) { mem[0] = quint8(value); }

    void note(const QString& problem)
    {
        if (mProblems)
            mProblems->append(problem);
    }

    // Whether the statement has at least n tokens; when not, says so.
    bool need(int n)
    {
        if (count() >= n)
            return true;
        note(tr("%1 lacks an argument.").arg(t(0)));
        return false;
    }

    // Tokens from index on that no field reads.
    void rest(int index)
    {
        if (count() > index)
            note(tr("\"%1\" was left out.").arg(mTokens.mid(index).join(u' ')));
    }

    void comma(int index)
    {
        if (t(index) != u",")
            note(tr("A comma was expected, not \"%1\".").arg(t(index)));
    }

    // A number held to min..max; a box where one may stand. Written into
    // argument n (box flag included) when n is 1 to 3.
    int numberOrBox(int index, int min, int max, int n)
    {
        const QString token = t(index);
        bool isBox = false;
        const int value = QuestNumRange(token, min, max, isBox);
        if (isBox)
            checkBoxName(token, value);
        else
            checkRange(token, min, max, value);
        QuestSetBoxValue(mem, value, isBox, n);
        return value;
    }

    // A plain number held to min..max, written without a flag into argument
    // n when n is 1 to 3.
    int number(int index, int min, int max, int n)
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

    // A jump target: a line number 1 to 64, written as its command index.
    void line(int index, int n)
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

    void checkRange(const QString& token, int min, int max, int value)
    {
        const double given = QuestTokenValue(token);
        if (std::trunc(given) < min || std::trunc(given) > max)
            note(tr("%1 lies beyond %2 to %3: written as %4.").arg(token).arg(min).arg(max).arg(value));
        else if (std::trunc(given) != given)
            note(tr("%1 is no whole number: written as %2.").arg(token).arg(value));
    }

    void checkBoxName(const QString& token, int box)
    {
        if (!IsBoxName(token))
            note(tr("\"%1\" is neither a number nor a box: read as box %2.").arg(token).arg(box));
    }

private:
    QStringList mTokens;
    QStringList* mProblems;
};

// The dot rows of DRAW: a quoted text of ten hex digits, two a row.
void ReadDrawing(StatementReader& reader)
{
    QString pattern = reader.t(1);
    static const QRegularExpression quotedRows(QStringLiteral(R"(^"[0-9A-Fa-f]{10}"$)"));
    if (!quotedRows.match(pattern).hasMatch())
        reader.note(tr("DRAW takes ten hex digits in quotes, not %1.").arg(pattern));
    pattern.remove(u'"');
    int rows[5];
    for (int row = 0; row < 5; ++row)
        rows[row] = HexPairValue(pattern, 2 * row);
    for (int row = 0; row < 5; ++row)
        if (rows[row] > 31)
            reader.note(tr("DRAW's row %1 holds more than five dots.").arg(row + 1));
    QuestSetBoxValue(reader.mem, std::clamp(rows[0] + 32 * rows[1], 0, 1023), false, 1);
    QuestSetBoxValue(reader.mem, std::clamp(rows[2] + 32 * rows[3], 0, 1023), false, 2);
    QuestSetBoxValue(reader.mem, std::clamp(rows[4], 0, 31), false, 3);
}

void ReadPrint(StatementReader& reader)
{
    const QString token = reader.t(1);
    bool isBox = false;
    const int value = QuestStrRange(token, isBox);
    if (isBox) {
        if (IsQuestNumber(token))
            reader.note(tr("PRINT takes a character in quotes or a box, not %1: read as box %2.").arg(token).arg(value));
        else
            reader.checkBoxName(token, value);
    } else if (token.size() > 3) {
        reader.note(tr("PRINT shows one character: only the first of %1 is kept.").arg(token));
    }
    QuestSetBoxValue(reader.mem, value, isBox, 1);
}

void ReadWait(StatementReader& reader, bool milliseconds)
{
    reader.code(kWAIT);
    if (!reader.need(2))
        return;
    reader.numberOrBox(1, 0, kMaxValue, 1);
    if (milliseconds) {
        reader.rest(2);
        return;
    }
    if (reader.count() == 2) {
        QuestSetBoxValue(reader.mem, 1, false, 2);
        return;
    }
    reader.comma(2);
    if (!reader.need(4))
        return;
    const QString unit = reader.t(3);
    if (unit == u"60")
        QuestSetBoxValue(reader.mem, 1, false, 2);
    else if (unit != u"1000")
        reader.note(tr("WAIT counts in 60ths or 1000ths of a second, not in %1ths: counted in 1000ths.").arg(unit));
    reader.rest(4);
}

void ReadGoif(StatementReader& reader)
{
    reader.code(kGOIF);
    if (!reader.need(6))
        return;
    if (!IsBoxZero(reader.t(1)))
        reader.note(tr("IF compares box 0 only, not %1.").arg(reader.t(1)));
    if (!IsAnyOf(reader.t(2), {u"=", u">", u"<", u"!="}))
        reader.note(tr("\"%1\" is no comparison (=, >, <, !=): written as =.").arg(reader.t(2)));
    if (!Is(reader.t(4), u"GOTO"))
        reader.note(tr("IF is followed by GOTO and a line, not by %1.").arg(reader.t(4)));
    reader.line(5, 1);
    reader.mem[4] = quint8(QuestCompRange(reader.t(2)));
    reader.number(3, 0, kMaxValue, 3);
    reader.rest(6);
}

void ReadButton(StatementReader& reader)
{
    reader.code(kBTN);
    const QString token = reader.t(1);
    const int button = QuestBtnRange(token);
    if (button == 0 && !token.isEmpty() && token != u"0")
        reader.note(tr("\"%1\" is no button: written as BTN().").arg(token));
    QuestSetBoxValue(reader.mem, button, false, 1);
    reader.rest(2);
}

void ReadAxis(StatementReader& reader, int code, const QString& word)
{
    reader.code(code);
    const QString t0 = reader.t(0);
    if (t0.size() == word.size() + 1) {
        QuestSetBoxValue(reader.mem, RegModule::AsciiLower(t0.back().unicode()) - u'x', false, 1);
        reader.rest(1);
    } else if (reader.need(2)) {
        reader.number(1, 0, 2, 1);
        reader.rest(2);
    }
}

void ReadBoxArithmetic(StatementReader& reader, int code)
{
    reader.code(code);
    const QString target = reader.t(0);
    if (!IsBoxName(target))
        reader.note(tr("\"%1\" is no box: read as box %2.").arg(target).arg(ConvHakoToNum(target)));
    if (!reader.need(3))
        return;
    QuestSetBoxValue(reader.mem, ConvHakoToNum(target), false, 1);
    reader.numberOrBox(2, 0, kMaxValue, 2);
    reader.rest(3);
}

int OperatorCode(const QString& token)
{
    static const QStringList operators{QStringLiteral("="), QStringLiteral("+"), QStringLiteral("-"),
                                       QStringLiteral("*"), QStringLiteral("/"), QStringLiteral("%")};
    const qsizetype index = operators.indexOf(token);
    return index < 0 ? 0 : kLET + int(index);
}

} // namespace

bool IsQuestNumber(const QString& token)
{
    const QRegularExpressionMatch match = LeadingNumber().match(token);
    return match.hasMatch() && match.capturedLength() == token.size();
}

double QuestTokenValue(const QString& token)
{
    const QRegularExpressionMatch match = LeadingNumber().match(token);
    if (!match.hasMatch())
        return 0;
    const double value = match.captured().toDouble();
    return std::isfinite(value) ? value : 0;
}

int QuestNumRange(const QString& token, int min, int max)
{
    return IsQuestNumber(token) ? Held(QuestTokenValue(token), min, max) : min;
}

int QuestNumRange(const QString& token, int min, int max, bool& isBox)
{
    isBox = !IsQuestNumber(token);
    return isBox ? ConvHakoToNum(token) : QuestNumRange(token, min, max);
}

int ConvHakoToNum(const QString& token)
{
    if (IsBoxZero(token) || token.isEmpty())
        return 0;
    const QRegularExpressionMatch numbered = NumberedBox().match(token);
    if (numbered.hasMatch())
        return std::min(numbered.captured(1).toInt(), 0xFFFF);
    const char16_t first = RegModule::AsciiLower(token.at(0).unicode());
    return first >= u'a' && first <= u'z' ? first - u'a' + 1 : 0;
}

int QuestLineRange(const QString& token)
{
    return std::max(0, Held(QuestTokenValue(token) - 1, INT_MIN, INT_MAX));
}

int QuestCompRange(const QString& token)
{
    if (token == u">")
        return 1;
    if (token == u"<")
        return 2;
    if (token == u"!=")
        return 3;
    return 0;
}

int QuestBtnRange(const QString& token)
{
    if (IsAnyOf(token, {u"1", u"UP", u"30", u"&h1E"}))
        return 1;
    if (IsAnyOf(token, {u"2", u"DOWN", u"31", u"&h1F"}))
        return 2;
    if (IsAnyOf(token, {u"3", u"LEFT", u"28", u"&h1C"}))
        return 3;
    if (IsAnyOf(token, {u"4", u"RIGHT", u"29", u"&h1D"}))
        return 4;
    if (IsAnyOf(token, {u"5", u"RETURN", u"ENTER", u"10", u"&hA"}))
        return 5;
    return 0;
}

int QuestStrRange(const QString& token, bool& isBox)
{
    const QByteArray bytes = IJPKModule::U8toASCII(token);
    if (!bytes.isEmpty() && bytes.front() == '"' && bytes.back() == '"') {
        isBox = false;
        const QByteArray inner = bytes.size() > 2 ? bytes.mid(1, bytes.size() - 2) : QByteArray();
        return inner.isEmpty() ? 0 : quint8(inner.front());
    }
    isBox = true;
    return ConvHakoToNum(QString::fromLatin1(bytes));
}

void QuestSetBoxValue(QuestMem& record, int value, bool isBox, int n)
{
    const auto word = quint16(value);
    record[size_t(2 * n)] = quint8(word & 0xFF);
    record[size_t(2 * n + 1)] = quint8(word >> 8);
    if (isBox)
        record[1] |= quint8(1 << (2 * n - 2));
}

QuestMem JamToQuest(const QStringList& tokens, QStringList* problems)
{
    StatementReader r(tokens, problems);
    const QString t0 = r.t(0);
    const auto is = [&t0](QStringView word) { return Is(t0, word); };

    if (is(u"LED")) {
        r.code(kLED);
        if (r.need(2))
            r.numberOrBox(1, 0, 1, 1);
        r.rest(2);
    } else if (is(u"OUT") || is(u"OUTP")) {
        if (r.count() == 4) {
            r.code(kOUTP);
            r.number(1, 0, 6, 1);
            r.comma(2);
            r.numberOrBox(3, 0, 1, 2);
        } else if (r.count() == 2) {
            r.code(kOUT);
            r.numberOrBox(1, 0, 1024, 1);
        } else {
            r.note(tr("OUT takes a value, or a port, a comma and a level."));
        }
    } else if (is(u"PWM")) {
        r.code(kPWM);
        if (r.need(4)) {
            r.number(1, 2, 5, 1);
            r.comma(2);
            r.numberOrBox(3, 0, kMaxValue, 2);
            r.rest(4);
        }
    } else if (is(u"WAIT")) {
        ReadWait(r, false);
    } else if (is(u"WAITMS")) {
        ReadWait(r, true);
    } else if (is(u"GOTO")) {
        r.code(kGOTO);
        if (r.need(2))
            r.line(1, 1);
        r.rest(2);
    } else if (is(u"IF")) {
        ReadGoif(r);
    } else if (is(u"RND")) {
        r.code(kRND);
        if (r.need(2))
            r.numberOrBox(1, 1, 4, 1);
        r.rest(2);
    } else if (is(u"BTN")) {
        ReadButton(r);
    } else if (is(u"IN")) {
        if (r.need(2)) {
            r.code(kIN);
            r.number(1, 1, 4, 1);
            r.rest(2);
        }
    } else if (is(u"ANA")) {
        r.code(kANA);
        if (r.need(2))
            r.number(1, 0, 2, 1);
        r.rest(2);
    } else if (is(u"PRINT") || is(u"?")) {
        r.code(kPRINT);
        if (r.need(2))
            ReadPrint(r);
        r.rest(2);
    } else if (is(u"LOCATE") || is(u"LC") || is(u"SCR")) {
        r.code(is(u"SCR") ? kSCR : kLC);
        if (r.need(4)) {
            r.numberOrBox(1, 0, 31, 1);
            r.comma(2);
            r.numberOrBox(3, 0, 23, 2);
            r.rest(4);
        }
    } else if (is(u"LRUN")) {
        r.code(kLRUN);
        if (r.need(2))
            r.number(1, 0, 7, 1);
        r.rest(2);
    } else if (is(u"CLS") || is(u"CLT") || is(u"TICK") || is(u"END") || is(u"TEMP") || is(u"RadioR")) {
        r.code(CmdToNum(t0));
        r.rest(1);
    } else if (is(u"BEEP")) {
        r.code(kBEEP);
        QuestSetBoxValue(r.mem, 523, false, 1);
        QuestSetBoxValue(r.mem, 3, false, 2);
        r.rest(1);
    } else if (IsAnyOf(t0, {u"AccelX", u"AccelY", u"AccelZ", u"Accel"})) {
        ReadAxis(r, kACCEL, QStringLiteral("Accel"));
    } else if (IsAnyOf(t0, {u"MagnetX", u"MagnetY", u"MagnetZ", u"Magnet"})) {
        ReadAxis(r, kMAGNET, QStringLiteral("Magnet"));
    } else if (is(u"RadioT") || is(u"CHANNEL") || is(u"CH")) {
        r.code(is(u"RadioT") ? kRADIOT : kCH);
        if (r.need(2))
            r.numberOrBox(1, 0, is(u"RadioT") ? kMaxValue : 24, 1);
        r.rest(2);
    } else if (is(u"DRAW")) {
        r.code(kDRAW);
        if (r.need(2))
            ReadDrawing(r);
        r.rest(2);
    } else if (const int code = OperatorCode(r.t(1)); code != 0) {
        ReadBoxArithmetic(r, code);
    } else {
        r.note(tr("\"%1\" is no IchigonQuest command.").arg(tokens.join(u' ')));
    }
    return r.mem;
}

} // namespace QuestModule

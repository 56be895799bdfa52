/*
 * Translates the tokens of one IchigonQuest statement into an eight-byte record. JamToQuest
 * chooses a branch by the first token and lets a QuestStatementReader fill its mem and note
 * problems; the helpers recognise numbers and boxes, hold values to a range and write arguments.
 * Values out of range or unreadable are replaced by a limit or a default instead of stopping the
 * conversion, so a record comes back even when problems were noted.
 */
#include "quest/questjamtoquest.h"

#include "boardtext/ijpkmodule.h"
#include "quest/queststatementreader.h"
#include "syntax/asciicase.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cmath>

namespace QuestModule {

namespace {

constexpr int kMaxValue = 32767;
constexpr int kLastChannel = 24;
constexpr int kFirstPwmPort = 2;
constexpr int kLastPwmPort = 5;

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
    // The pattern is anchored only at the start, so 12AB matches as 12. QuestTokenValue accepts
    // that prefix, while IsQuestNumber also requires the match to cover the whole token.
    static const QRegularExpression pattern(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)"));
    return pattern;
}

const QRegularExpression& NumberedBox()
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\[(\d+)\]$)"));
    return pattern;
}

// The number of a box "[n]", or kLastNumberedBox + 1 for any larger one.
qint64 NumberedBoxValue(const QString& digits)
{
    // Leading zeros go first, so [0000003] is still box 3. Longer numbers are answered without
    // conversion, since toLongLong gives 0 on overflow and that would mean box 0.
    constexpr qsizetype kEnoughDigits = 6;
    QStringView significant(digits);
    while (significant.size() > 1 && significant.front() == u'0')
        significant = significant.sliced(1);
    if (significant.size() > kEnoughDigits)
        return kLastNumberedBox + 1;
    return std::min<qint64>(significant.toLongLong(), kLastNumberedBox + 1);
}

// The value of a number token, truncated toward zero and held to min..max.
int Held(double value, int min, int max)
{
    const double whole = std::trunc(value);
    // The negated test also sends a NaN to min, which a plain "whole < min" would let through to
    // the cast.
    if (!(whole >= min))
        return min;
    if (whole > max)
        return max;
    return int(whole);
}

int OperatorCode(const QString& token)
{
    // The order must match the consecutive codes from kLET: = gives kLET, + gives kLET + 1 and %
    // gives kLET + 5. A result of 0 means no operator.
    static const QStringList operators{QStringLiteral("="), QStringLiteral("+"), QStringLiteral("-"),
                                       QStringLiteral("*"), QStringLiteral("/"), QStringLiteral("%")};
    const qsizetype index = operators.indexOf(token);
    return index < 0 ? 0 : kLET + int(index);
}

} // namespace

bool IsBoxZero(const QString& token)
{
    return token == u"[0]" || token == u"#";
}

bool IsBoxName(const QString& token)
{
    // Only the form is tested: the number in brackets may lie beyond the last box.
    if (IsBoxZero(token) || NumberedBox().match(token).hasMatch())
        return true;
    return token.size() == 1 && RegModule::AsciiLower(token.at(0).unicode()) >= u'a'
           && RegModule::AsciiLower(token.at(0).unicode()) <= u'z';
}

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
    // An exponent such as 1e999 overflows to infinity and counts as 0.
    return std::isfinite(value) ? value : 0;
}

bool IsBoxBeyond(const QString& token, int last)
{
    const QRegularExpressionMatch numbered = NumberedBox().match(token);
    // The value stops at kLastNumberedBox + 1, which is still enough to exceed a limit of
    // kLastNumberedBox. Letters and # do not match the pattern, so they are not beyond.
    return numbered.hasMatch() && NumberedBoxValue(numbered.captured(1)) > last;
}

int QuestNumRange(const QString& token, int min, int max)
{
    // A token that is not a number from end to end gives min.
    return IsQuestNumber(token) ? Held(QuestTokenValue(token), min, max) : min;
}

int QuestNumRange(const QString& token, int min, int max, bool& isBox)
{
    // What is not a number is taken as a box. With a range of 0 to 31, 40 becomes the value 31 and
    // C becomes box 3.
    isBox = !IsQuestNumber(token);
    return isBox ? ConvHakoToNum(token) : QuestNumRange(token, min, max);
}

int ConvHakoToNum(const QString& token)
{
    if (IsBoxZero(token) || token.isEmpty())
        return 0;
    const QRegularExpressionMatch numbered = NumberedBox().match(token);
    if (numbered.hasMatch())
        return int(std::min<qint64>(NumberedBoxValue(numbered.captured(1)), kLastNumberedBox));
    // Only the first character counts from here on: A or a is 1, Z is 26, and a token that starts
    // with no letter falls back to box 0.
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
    // Everything else, = included, is 0.
    return 0;
}

int QuestBtnRange(const QString& token)
{
    // A button may be given by number, by name or by a code in decimal or hex. Tokens compare as
    // text, so 30 and &h1E, the same number, are both listed.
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
        // Only the first byte is kept: "AB" gives 65. An empty literal, or a lone quote that is
        // both front and back, gives 0.
        const QByteArray inner = bytes.size() > 2 ? bytes.mid(1, bytes.size() - 2) : QByteArray();
        return inner.isEmpty() ? 0 : quint8(inner.front());
    }
    isBox = true;
    return ConvHakoToNum(QString::fromLatin1(bytes));
}

void QuestSetBoxValue(QuestMem& record, int value, bool isBox, int n)
{
    const auto word = quint16(value);
    // Argument n takes bytes 2n and 2n + 1, low byte first, so n must be 1 to 3; bytes 0 and 1
    // hold the code and the flags. With n = 1, 523 (hex 020B) puts 0B in byte 2 and 02 in byte 3.
    record[size_t(2 * n)] = quint8(word & 0xFF);
    record[size_t(2 * n + 1)] = quint8(word >> 8);
    // The box flags are 1, 4 and hex 10 for arguments 1, 2 and 3. The bit is set but not cleared,
    // so a plain number written later to the same argument would keep it.
    if (isBox)
        record[1] |= quint8(1 << (2 * n - 2));
}

QuestMem JamToQuest(const QStringList& tokens, QStringList* problems)
{
    QuestStatementReader r(tokens, problems);
    const QString t0 = r.t(0);
    const auto is = [&t0](QStringView word) { return Is(t0, word); };

    if (is(u"LED")) {
        r.code(kLED);
        if (r.need(2))
            r.numberOrBox(1, 0, 1, 1);
        r.rest(2);
    } else if (is(u"OUT") || is(u"OUTP")) {
        // The token count decides, not the word: OUT 3,1 has four tokens and becomes OUTP, while
        // OUTP 5 has two and becomes OUT.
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
            r.number(1, kFirstPwmPort, kLastPwmPort, 1);
            r.comma(2);
            r.numberOrBox(3, 0, kMaxValue, 2);
            r.rest(4);
        } else if (r.count() >= 2) {
            // An incomplete PWM still keeps the port that was given.
            r.number(1, kFirstPwmPort, kLastPwmPort, 1);
        } else {
            r.lowest(1, kFirstPwmPort);
        }
    } else if (is(u"WAIT")) {
        r.ReadWait(false);
    } else if (is(u"WAITMS")) {
        r.ReadWait(true);
    } else if (is(u"GOTO")) {
        r.code(kGOTO);
        if (r.need(2))
            r.line(1, 1);
        r.rest(2);
    } else if (is(u"IF")) {
        r.ReadGoif();
    } else if (is(u"RND")) {
        r.code(kRND);
        if (r.need(2))
            r.numberOrBox(1, 1, 4, 1);
        else
            r.lowest(1, 1);
        r.rest(2);
    } else if (is(u"BTN")) {
        r.ReadButton();
    } else if (is(u"IN")) {
        // Unlike ANA or RND, IN sets its code only when the argument is there.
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
            r.ReadPrint();
        r.rest(2);
    } else if (is(u"LOCATE") || is(u"LC") || is(u"SCR")) {
        // LOCATE, LC and SCR share their argument ranges and differ only in the code.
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
        // 523 and 3 must stay equal to the BEEP record in QSpelIWin, 17000B0203000000.
        QuestSetBoxValue(r.mem, 523, false, 1);
        QuestSetBoxValue(r.mem, 3, false, 2);
        r.rest(1);
    } else if (IsAnyOf(t0, {u"AccelX", u"AccelY", u"AccelZ", u"Accel"})) {
        r.ReadAxis(kACCEL, QStringLiteral("Accel"));
    } else if (IsAnyOf(t0, {u"MagnetX", u"MagnetY", u"MagnetZ", u"Magnet"})) {
        r.ReadAxis(kMAGNET, QStringLiteral("Magnet"));
    } else if (is(u"RadioT") || is(u"CHANNEL") || is(u"CH")) {
        r.code(is(u"RadioT") ? kRADIOT : kCH);
        if (r.need(2))
            r.numberOrBox(1, 0, is(u"RadioT") ? kMaxValue : kLastChannel, 1);
        r.rest(2);
    } else if (is(u"DRAW")) {
        r.code(kDRAW);
        if (r.need(2))
            r.ReadDrawing();
        r.rest(2);
    } else if (const int code = OperatorCode(r.t(1)); code != 0) {
        // Reached only when the first token is no command word, so a box named first is expected:
        // A=5 arrives with kLET.
        r.ReadBoxArithmetic(code);
    } else {
        r.note(tr("\"%1\" is no IchigonQuest command.").arg(tokens.join(u' ')));
    }
    return r.mem;
}

} // namespace QuestModule

#include "syntax/programlines.h"

#include "boardtext/ijpkmodule.h"
#include "syntax/asciicase.h"

#include <QRegularExpression>

namespace RegModule {
namespace {

constexpr char16_t kLineEnd = BoardText::kLineEnd;
constexpr char16_t kBlank = u' ';
// A number past every line number the board takes is held as this value,
// so no number however long is read as another.
constexpr qint64 kBeyondAnyLine = kLargestLineNumber + 1;

bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

int HexDigitValue(char16_t unit)
{
    if (IsDigit(unit))
        return unit - u'0';
    const char16_t lower = AsciiLower(unit);
    return lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : -1;
}

bool IsWordCharacter(char16_t unit)
{
    return IsDigit(unit) || unit == u'_' || (AsciiLower(unit) >= u'a' && AsciiLower(unit) <= u'z');
}

// The value of digits in a base (10, 16 or 2), or kBeyondAnyLine.
qint64 ValueOfDigits(QStringView digits, int base = 10)
{
    qint64 value = 0;
    for (QChar digit : digits) {
        value = value * base + HexDigitValue(digit.unicode());
        if (value > kLargestLineNumber)
            return kBeyondAnyLine;
    }
    return value;
}

// The value of a jump target as written: decimal, "#" hexadecimal or "`"
// binary, blanks between its digits.
qint64 ValueOfTarget(QStringView target)
{
    QString digits = target.toString();
    digits.remove(kBlank);
    if (digits.startsWith(u'#'))
        return ValueOfDigits(QStringView(digits).sliced(1), 16);
    if (digits.startsWith(u'`'))
        return ValueOfDigits(QStringView(digits).sliced(1), 2);
    return ValueOfDigits(digits);
}

// How much of a hexadecimal target belongs to it. The board gives back the
// last digit when L or N follows (after blanks), so that "#1EELSE" is #1E
// before ELSE and "#A AND" is #A before AND.
qsizetype HexTargetLength(QStringView target, QStringView after)
{
    while (after.startsWith(kBlank))
        after = after.sliced(1);
    const char16_t next = after.isEmpty() ? 0 : AsciiLower(after.front().unicode());
    if (next != u'l' && next != u'n')
        return target.size();
    qsizetype length = target.size() - 1;
    while (length > 1 && target[length - 1] == kBlank)
        --length;
    return length;
}

// The label at the start of text ("@" and at least one word character), or
// an empty text.
QString LeadingLabel(QStringView text)
{
    if (!text.startsWith(u'@'))
        return {};
    qsizetype end = 1;
    while (end < text.size() && IsWordCharacter(text[end].unicode()))
        ++end;
    return end > 1 ? text.first(end).toString() : QString();
}

// Whether each unit stands in code, not in a string literal, a comment or
// the name of a label.
QList<bool> CodePlaces(QStringView units)
{
    QList<bool> code(units.size(), false);
    bool inString = false;
    for (qsizetype i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i].unicode();
        if (inString) {
            inString = unit != u'"';
            continue;
        }
        if (unit == u'@') {
            // A label is a name to its end: the letters of a jump word or of
            // REM inside it are neither a jump nor a comment.
            code[i] = true;
            while (i + 1 < units.size() && IsWordCharacter(units[i + 1].unicode()))
                ++i;
            continue;
        }
        const bool remAt = AsciiLower(unit) == u'r' && i + 2 < units.size()
                           && AsciiLower(units[i + 1].unicode()) == u'e'
                           && AsciiLower(units[i + 2].unicode()) == u'm';
        if (unit == u'\'' || remAt)
            break;  // a comment runs to the line end
        code[i] = true;
        inString = unit == u'"';
    }
    return code;
}

// What the jump pattern reads: each unit's board code as a Latin-1
// character, so offsets are unit positions and no glyph reads as a letter.
QString Subject(QStringView units)
{
    QString subject(units.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(subject.data());
    for (QChar unit : units)
        *out++ = unit.unicode() & 0xFF;
    return subject;
}

} // namespace

QList<ProgramLine> ReadProgramLines(const QString& displayText)
{
    const QString units = IJPKModule::U8toIJPK(displayText).units();
    QList<ProgramLine> lines;
    qsizetype start = 0;
    while (start < units.size()) {
        qsizetype end = units.indexOf(QChar(kLineEnd), start);
        if (end < 0)
            end = units.size();
        ProgramLine line;
        line.units = units.sliced(start, end - start);
        qsizetype at = 0;
        while (at < line.units.size() && line.units[at] == kBlank)
            ++at;
        line.numberStart = at;
        while (at < line.units.size() && IsDigit(line.units[at].unicode()))
            ++at;
        line.numberEnd = at;
        if (line.numberEnd > line.numberStart) {
            line.number = ValueOfDigits(QStringView(line.units).sliced(line.numberStart, at - line.numberStart));
            line.restStart = at < line.units.size() && line.units[at] == kBlank ? at + 1 : at;
        }
        lines.append(line);
        start = end + 1;
    }
    return lines;
}

QString ProgramLine::numberText() const
{
    QStringView digits = QStringView(units).sliced(numberStart, numberEnd - numberStart);
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.sliced(1);
    return digits.toString();
}

QString WriteProgramLines(const QStringList& lines)
{
    QString units;
    for (const QString& line : lines)
        units += line + QChar(kLineEnd);
    return IJPKModule::U16toU8(BoardText(units), true);
}

LineLabel LabelOf(QStringView content)
{
    LineLabel result;
    const bool comment = content.startsWith(u'\'');
    result.label = LeadingLabel(comment ? content.sliced(1) : content);
    if (result.label.isEmpty())
        return result;
    result.kind = comment ? LineLabel::Comment : LineLabel::Statement;
    QStringView after = content.sliced(result.label.size() + (comment ? 1 : 0)).trimmed();
    if (!comment) {
        for (;;) {
            if (after.startsWith(u':'))
                after = after.sliced(1).trimmed();
            const QString next = LeadingLabel(after);
            if (next.isEmpty())
                break;
            after = after.sliced(next.size()).trimmed();
        }
    }
    result.code = comment ? QString() : after.toString();
    result.pure = after.isEmpty();
    return result;
}

QString JumpTarget::written() const
{
    return word + QChar(kBlank) + text;
}

QList<JumpTarget> JumpTargets(QStringView units)
{
    // The board reads a keyword or a number over blanks inside it: "GO TO",
    // "G S B" and "GOSUB 1 0" are jumps to line 10.
    static const QRegularExpression pattern(
        QStringLiteral(R"((G *O *T *O|G *O *S *U *B|G *S *B)[ \t]*)"
                       R"((?:([0-9](?: *[0-9])*|# *[0-9A-F](?: *[0-9A-F])*|` *[01](?: *[01])*)|(@\w+)))"),
        QRegularExpression::CaseInsensitiveOption);
    QList<JumpTarget> targets;
    if (!units.contains(u'G') && !units.contains(u'g'))
        return targets;
    const QList<bool> code = CodePlaces(units);
    const QString subject = Subject(units);
    QRegularExpressionMatchIterator matches = pattern.globalMatch(subject);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (!code[match.capturedStart(1)])
            continue;
        JumpTarget target;
        const int group = match.capturedStart(2) >= 0 ? 2 : 3;
        target.start = match.capturedStart(group);
        target.length = match.capturedLength(group);
        if (group == 2 && subject[target.start] == u'#')
            target.length = HexTargetLength(QStringView(subject).sliced(target.start, target.length),
                                            QStringView(subject).sliced(target.start + target.length));
        target.word = units.sliced(match.capturedStart(1), match.capturedLength(1)).toString();
        target.text = units.sliced(target.start, target.length).toString();
        if (group == 3)
            target.label = target.text;
        else if ((target.number = ValueOfTarget(QStringView(subject).sliced(target.start, target.length))) == 0)
            continue;
        targets.append(target);
    }
    return targets;
}

bool SameLabel(QStringView a, QStringView b)
{
    return EqualIgnoringAsciiCase(a, b);
}

} // namespace RegModule

#include "syntax/programlines.h"

#include "boardtext/ijpkmodule.h"
#include "syntax/asciicase.h"

#include <QRegularExpression>

#include <algorithm>

namespace RegModule {
namespace {

constexpr char16_t kLineEnd = BoardText::kLineEnd;
constexpr char16_t kBlank = u' ';
// A number this long is past every line number; its value is held here.
constexpr qint64 kBeyondAnyLine = 999'999'999'999;

bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

bool IsWordCharacter(char16_t unit)
{
    return IsDigit(unit) || unit == u'_' || (AsciiLower(unit) >= u'a' && AsciiLower(unit) <= u'z');
}

qint64 ValueOfDigits(QStringView digits)
{
    qint64 value = 0;
    for (QChar digit : digits) {
        value = value * 10 + (digit.unicode() - u'0');
        if (value > kBeyondAnyLine)
            return kBeyondAnyLine;
    }
    return value;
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

// Whether each unit stands in code, not in a string literal or a comment.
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
        const qsizetype blank = line.units.indexOf(QChar(kBlank));
        const QStringView field = QStringView(line.units).first(blank < 0 ? line.units.size() : blank);
        if (!field.isEmpty() && std::all_of(field.begin(), field.end(), [](QChar ch) { return IsDigit(ch.unicode()); })) {
            line.number = ValueOfDigits(field);
            line.restStart = blank < 0 ? line.units.size() : blank + 1;
        }
        lines.append(line);
        start = end + 1;
    }
    return lines;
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
    if (!comment && after.startsWith(u':'))
        after = after.sliced(1).trimmed();
    result.code = comment ? QString() : after.toString();
    result.pure = after.isEmpty();
    return result;
}

QString JumpTarget::written() const
{
    return word + QChar(kBlank) + (label.isEmpty() ? QString::number(number) : label);
}

QList<JumpTarget> JumpTargets(QStringView units)
{
    static const QRegularExpression pattern(QStringLiteral(R"((GOTO|GOSUB|GSB)[ \t]*(?:([1-9][0-9]*)|(@\w+)))"),
                                            QRegularExpression::CaseInsensitiveOption);
    QList<JumpTarget> targets;
    if (!units.contains(u'G') && !units.contains(u'g'))
        return targets;
    const QList<bool> code = CodePlaces(units);
    QRegularExpressionMatchIterator matches = pattern.globalMatch(Subject(units));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (!code[match.capturedStart(1)])
            continue;
        JumpTarget target;
        const int group = match.capturedStart(2) >= 0 ? 2 : 3;
        target.start = match.capturedStart(group);
        target.length = match.capturedLength(group);
        target.word = units.sliced(match.capturedStart(1), match.capturedLength(1)).toString();
        if (group == 2)
            target.number = ValueOfDigits(units.sliced(target.start, target.length));
        else
            target.label = units.sliced(target.start, target.length).toString();
        targets.append(target);
    }
    return targets;
}

bool SameLabel(QStringView a, QStringView b)
{
    return EqualIgnoringAsciiCase(a, b);
}

} // namespace RegModule

#include "syntax/numberselection.h"

#include "boardtext/boardnumber.h"
#include "boardtext/numberrewriting.h"
#include "syntax/boardlimitwarnings.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

namespace RegModule {
namespace {

bool IsLineEnd(QChar unit)
{
    return unit == u'\n' || unit == u'\r';
}

// A number left as written, and why, with its line.
struct LeftInLine {
    QStringView line;
    IJPKModule::LeftNumber number;
};

// At most so many left numbers are named; a count tells of the rest.
constexpr qsizetype kNamedLeftNumbers = 10;

// "in line 20", or "in a line without number".
QString WhereInProgram(QStringView line)
{
    const std::optional<IJPKModule::TypedLineNumber> number = IJPKModule::ReadTypedLineNumber(line);
    if (!number)
        return QCoreApplication::translate("RegModule", "in a line without number");
    const bool boardLine = number->line >= 1 && number->line <= IJPKModule::kLargestLineNumber;
    return QCoreApplication::translate("RegModule", "in line %1")
        .arg(boardLine ? QString::number(number->line)
                       : line.sliced(number->numberStart, number->numberEnd - number->numberStart).toString());
}

QString Why(IJPKModule::LeftNumber::Why why)
{
    switch (why) {
    case IJPKModule::LeftNumber::PartlySelected:
        return QCoreApplication::translate("RegModule", "only part of it is selected");
    case IJPKModule::LeftNumber::TooLarge:
        return QCoreApplication::translate("RegModule", "its value is too large to be written anew");
    case IJPKModule::LeftNumber::ReadDifferently:
        break;
    }
    return QCoreApplication::translate("RegModule", "written anew, it would change how the board reads the line");
}

QString LeftMessage(const QList<LeftInLine>& left)
{
    if (left.isEmpty())
        return {};
    QStringList named;
    for (const LeftInLine& inLine : left.first(qMin(left.size(), kNamedLeftNumbers))) {
        const IJPKModule::LeftNumber& number = inLine.number;
        named << QCoreApplication::translate("RegModule", "%1 %2: %3")
                     .arg(inLine.line.sliced(number.start, number.end - number.start).toString(),
                          WhereInProgram(inLine.line), Why(number.why));
    }
    if (left.size() > kNamedLeftNumbers)
        named << QCoreApplication::translate("RegModule", "and %1 more").arg(left.size() - kNamedLeftNumbers);
    return QCoreApplication::translate("RegModule", "These numbers were left as they are:\n%1").arg(named.join(u'\n'));
}

} // namespace

SelectedNumbers ConvertSelectedNumbers(const QString& program, qsizetype start, qsizetype end, int mode,
                                       int programArea)
{
    start = qBound<qsizetype>(0, start, program.size());
    end = qBound(start, end, program.size());
    SelectedNumbers result;
    if (!IJPKModule::IsNumberNotation(mode) || start == end) {
        result.text = program.sliced(start, end - start);
        return result;
    }
    // The lines the selection touches, each read whole: whether a digit is a
    // number, or part of a string, a comment or a name, depends on what
    // stands before it in its line.
    qsizetype first = start;
    while (first > 0 && !IsLineEnd(program[first - 1]))
        --first;
    qsizetype last = end;
    while (last < program.size() && !IsLineEnd(program[last]))
        ++last;
    QString converted;
    converted.reserve(last - first + (last - first) / 2);
    IJPKModule::NumberRewriting rewriting(mode, IJPKModule::LabelsBeyondNames::Of(program));
    QList<IJPKModule::LeftNumber> leftInLine;
    QList<LeftInLine> left;
    for (qsizetype lineStart = first; lineStart <= last;) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < last && !IsLineEnd(program[lineEnd]))
            ++lineEnd;
        const QStringView line = QStringView(program).sliced(lineStart, lineEnd - lineStart);
        rewriting.convert(line, start - lineStart, end - lineStart, converted, leftInLine);
        for (const IJPKModule::LeftNumber& number : leftInLine)
            left.append({line, number});
        leftInLine.clear();
        if (lineEnd < last)
            converted += program[lineEnd];
        lineStart = lineEnd + 1;
    }
    // Every rewrite lies inside the selection: the text around it in its
    // first and last lines is as it was.
    result.text = converted.sliced(start - first, converted.size() - (start - first) - (last - end));
    QStringList told{LeftMessage(left)};
    told << BoardLimitWarnings(program, program.first(start) + result.text + program.sliced(end), programArea);
    told.removeAll(QString());
    result.message = told.join(QStringLiteral("\n\n"));
    return result;
}

} // namespace RegModule

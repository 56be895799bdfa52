#include "syntax/numberselection.h"

#include "boardtext/linestretches.h"
#include "boardtext/numbernotation.h"
#include "boardtext/readalikerewrites.h"
#include "syntax/boardtokens.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

namespace RegModule {
namespace {

using IJPKModule::NumberRewrite;

bool IsLineEnd(QChar unit)
{
    return unit == u'\n' || unit == u'\r';
}

// A number left as written, and why.
struct LeftNumber {
    enum Why { PartlySelected, TooLarge, ReadDifferently };
    QStringView line;
    QStringView number;
    Why why;
};

// At most so many left numbers are named; a count tells of the rest.
constexpr qsizetype kNamedLeftNumbers = 10;

// "in line 20", or "in a line without number".
QString WhereInProgram(QStringView line)
{
    const std::optional<IJPKModule::TypedLineNumber> number = IJPKModule::ReadTypedLineNumber(line);
    if (!number)
        return QCoreApplication::translate("RegModule", "in a line without number");
    const bool boardLine = number->line >= 1 && number->line <= kLargestLineNumber;
    return QCoreApplication::translate("RegModule", "in line %1")
        .arg(boardLine ? QString::number(number->line)
                       : line.sliced(number->numberStart, number->numberEnd - number->numberStart).toString());
}

QString Why(LeftNumber::Why why)
{
    switch (why) {
    case LeftNumber::PartlySelected:
        return QCoreApplication::translate("RegModule", "only part of it is selected");
    case LeftNumber::TooLarge:
        return QCoreApplication::translate("RegModule", "its value is too large to be written anew");
    case LeftNumber::ReadDifferently:
        break;
    }
    return QCoreApplication::translate("RegModule", "written anew, it would change how the board reads the line");
}

QString LeftMessage(const QList<LeftNumber>& left)
{
    if (left.isEmpty())
        return {};
    QStringList named;
    for (const LeftNumber& number : left.first(qMin(left.size(), kNamedLeftNumbers))) {
        named << QCoreApplication::translate("RegModule", "%1 %2: %3")
                     .arg(number.number.toString(), WhereInProgram(number.line), Why(number.why));
    }
    if (left.size() > kNamedLeftNumbers)
        named << QCoreApplication::translate("RegModule", "and %1 more").arg(left.size() - kNamedLeftNumbers);
    return QCoreApplication::translate("RegModule", "These numbers were left as they are:\n%1").arg(named.join(u'\n'));
}

// The lines of a selection with their numbers rewritten, one by one.
class LineConversion {
public:
    LineConversion(int mode, QString& out, QList<LeftNumber>& left) : mMode(mode), mOut(out), mLeft(left) {}

    // Appends the line to the text with the numbers of the selection
    // [selectionStart, selectionEnd) (in the line's places) rewritten.
    void convert(QStringView line, qsizetype selectionStart, qsizetype selectionEnd)
    {
        ReadLineTokens(line, mTokens);
        // Other runs than the one from the line's start read otherwise only
        // where a label statement or a label's name holds an ELSE.
        const bool otherRuns = line.contains(u'@');
        if (otherRuns)
            IJPKModule::ReadLineStretches(line, mStretches);
        mRewrites.clear();
        for (qsizetype index = 0; index < mTokens.size(); ++index) {
            const LineToken& token = mTokens[index];
            if (!token.number || token.end <= selectionStart || token.start >= selectionEnd)
                continue;
            const QStringView number = line.sliced(token.start, token.end - token.start);
            const std::optional<IJPKModule::WrittenNumber> rewritten = IJPKModule::NumberIn(*token.number, mMode);
            if (!rewritten) {
                mLeft.append({line, number, LeftNumber::TooLarge});
            } else if (QLatin1StringView(rewritten->view()) == number) {
                continue;
            } else if (token.start < selectionStart || token.end > selectionEnd) {
                mLeft.append({line, number, LeftNumber::PartlySelected});
            } else if (otherRuns && !IJPKModule::IsCodeInEveryRun(mStretches, token.start, token.end)) {
                mLeft.append({line, number, LeftNumber::ReadDifferently});
            } else {
                const bool mayTakeIn = index > 0 && IJPKModule::MayTakeInADigit(line, mTokens[index - 1]);
                mRewrites.append({token.start, *token.number, *rewritten, mayTakeIn});
            }
        }
        for (const qsizetype index : IJPKModule::RewriteReadingAlike(line, mTokens, mRewrites, mOut)) {
            const NumberRewrite& rewrite = mRewrites[index];
            mLeft.append({line, line.sliced(rewrite.start, rewrite.number.textEnd - rewrite.start),
                          LeftNumber::ReadDifferently});
        }
    }

private:
    const int mMode;
    QString& mOut;
    QList<LeftNumber>& mLeft;
    QList<LineToken> mTokens;
    IJPKModule::LineStretches mStretches;
    QList<NumberRewrite> mRewrites;
};

} // namespace

SelectedNumbers ConvertSelectedNumbers(const QString& program, qsizetype start, qsizetype end, int mode)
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
    QList<LeftNumber> left;
    LineConversion lines(mode, converted, left);
    for (qsizetype lineStart = first; lineStart <= last;) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < last && !IsLineEnd(program[lineEnd]))
            ++lineEnd;
        const QStringView line = QStringView(program).sliced(lineStart, lineEnd - lineStart);
        lines.convert(line, start - lineStart, end - lineStart);
        if (lineEnd < last)
            converted += program[lineEnd];
        lineStart = lineEnd + 1;
    }
    // Every rewrite lies inside the selection: the text around it in its
    // first and last lines is as it was.
    result.text = converted.sliced(start - first, converted.size() - (start - first) - (last - end));
    result.message = LeftMessage(left);
    return result;
}

} // namespace RegModule

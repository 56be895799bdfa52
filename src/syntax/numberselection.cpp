#include "syntax/numberselection.h"

#include "boardtext/numbernotation.h"
#include "boardtext/readalikerewrites.h"
#include "syntax/linetokens.h"

#include <QCoreApplication>
#include <QStringList>

namespace RegModule {
namespace {

using IJPKModule::TextRewrite;

bool IsLineEnd(QChar unit)
{
    return unit == u'\n' || unit == u'\r';
}

// The tokens of a line as the board reads them: numbers by their value,
// everything else by its text.
struct LineReading {
    struct Token {
        LineToken::Kind kind = LineToken::Sign;
        QStringView text;  // empty for a number
        std::optional<quint64> written;
        qint64 line = 0;
        bool operator==(const Token&) const = default;
    };
    QList<Token> tokens;
    bool operator==(const LineReading&) const = default;
};

LineReading ReadingOf(QStringView line, const QList<LineToken>& tokens)
{
    LineReading reading;
    reading.tokens.reserve(tokens.size());
    for (const LineToken& token : tokens) {
        if (token.number)
            reading.tokens.append({token.kind, {}, token.number->written, token.number->line});
        else
            reading.tokens.append({token.kind, line.sliced(token.start, token.end - token.start), {}, 0});
    }
    return reading;
}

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

class LineConversion {
public:
    LineConversion(QStringView line, qsizetype selectionStart, qsizetype selectionEnd, int mode, QStringList& left)
        : mLine(line), mLeft(left)
    {
        const QList<LineToken> tokens = ReadLineTokens(line);
        QList<QStringView> written; // the numbers rewritten, as they were written
        for (const LineToken& token : tokens) {
            if (!token.number || token.end <= selectionStart || token.start >= selectionEnd)
                continue;
            const QStringView number = line.sliced(token.start, token.end - token.start);
            if (token.start < selectionStart || token.end > selectionEnd) {
                Leave(number, QCoreApplication::translate("RegModule", "only part of it is selected"));
                continue;
            }
            const std::optional<IJPKModule::WrittenNumber> rewritten = IJPKModule::NumberIn(*token.number, mode);
            if (!rewritten) {
                Leave(number, QCoreApplication::translate("RegModule", "its value is too large to be written anew"));
                continue;
            }
            const QString text = rewritten->toString();
            if (text != number) {
                mRewrites.append({token.start, token.end, text});
                written << number;
            }
        }
        const LineReading before = ReadingOf(line, tokens);
        const IJPKModule::RewrittenLine result = IJPKModule::RewriteReadingAlike(
            line, mRewrites, [&before](QStringView text) { return ReadingOf(text, ReadLineTokens(text)) == before; });
        for (const qsizetype index : result.left) {
            Leave(written[index], QCoreApplication::translate(
                                      "RegModule", "written anew, it would change how the board reads the line"));
        }
        mText = result.text;
    }

    const QString& text() const { return mText; }

private:
    void Leave(QStringView number, const QString& why)
    {
        if (mWhere.isEmpty())
            mWhere = WhereInProgram(mLine);
        mLeft << QCoreApplication::translate("RegModule", "%1 %2: %3").arg(number.toString(), mWhere, why);
    }

    QStringView mLine;
    QStringList& mLeft;
    QList<TextRewrite> mRewrites;
    QString mWhere;
    QString mText;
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
    QStringList left;
    for (qsizetype lineStart = first; lineStart <= last;) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < last && !IsLineEnd(program[lineEnd]))
            ++lineEnd;
        const QStringView line = QStringView(program).sliced(lineStart, lineEnd - lineStart);
        converted += LineConversion(line, start - lineStart, end - lineStart, mode, left).text();
        if (lineEnd < last)
            converted += program[lineEnd];
        lineStart = lineEnd + 1;
    }
    // Every rewrite lies inside the selection: the text around it in its
    // first and last lines is as it was.
    result.text = converted.sliced(start - first, converted.size() - (start - first) - (last - end));
    if (!left.isEmpty()) {
        result.message = QCoreApplication::translate("RegModule", "These numbers were left as they are:\n%1")
                             .arg(left.join(u'\n'));
    }
    return result;
}

} // namespace RegModule

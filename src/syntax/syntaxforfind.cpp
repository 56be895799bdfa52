/*
 * Cuts program text into typed tokens and lists the variables among them. SyntaxTokens goes line
 * by line, and within a line neighbouring characters with the same TokenKey become one token.
 * SyntaxForFind then picks the variables out of the finished tokens, except for one board type.
 * Token positions count from 1.
 */
#include "syntax/syntaxforfind.h"

#include "syntax/asciicase.h"
#include "syntax/syntaxmarks.h"
#include "syntax/syntaxrules.h"
#include "syntax/syntaxtypes.h"

#include <algorithm>

namespace RegModule {
namespace {

constexpr int kIchigoLatteBoard = 2;
constexpr int kNoType = -1;  // text that no rule marks

// Characters of one token share the token type and the alternation bit of
// the rule matches that marked them.
struct TokenKey {
    int type = kNoType;
    quint8 alternate = 0;
    friend bool operator==(const TokenKey&, const TokenKey&) = default;
};

TokenKey KeyOf(int boardType, SyntaxMark mark)
{
    if (mark.statement == SyntaxMark::kUnmarked)
        return {};
    return {gSyc(boardType, 2 * mark.statement).mType, mark.alternate};
}

// The text is looked at before the type, so quotes, apostrophes and delimiters get their names
// even where no rule marked them. A single unmarked blank is SPACE, but two in a row form one
// token that equals no case here and ends as N.A.
QString TypeName(int type, QStringView text)
{
    if (text.startsWith(u'"'))
        return QStringLiteral("STRING");
    if (text.startsWith(u'\''))
        return QStringLiteral("REM");
    if (text == u"\r")
        return QStringLiteral("EOL");
    if (text == u" ")
        return QStringLiteral("SPACE");
    if (text == u":" || text == u",")
        return QStringLiteral("DELIM");
    if (type == kNoType)
        return QStringLiteral("N.A.");
    const QString name = GetSyntaxTypeName(GetForeSyntaxColor(type));
    if (name == u"DEC" && text.startsWith(u'@'))
        return QStringLiteral("LABEL");
    return name;
}

void AppendToken(QList<SyntaxToken>& tokens, int type, QStringView text, qsizetype position)
{
    // Two letters marked as one variable are two variables.
    if (type == kSyntaxVar && text.size() == 2 && !text.startsWith(u'"') && !text.startsWith(u'\'')) {
        // "AB" at position 5 becomes A at 5 and B at 6.
        tokens.append({QStringLiteral("VAR"), position, text.first(1).toString()});
        tokens.append({QStringLiteral("VAR"), position + 1, text.last(1).toString()});
        return;
    }
    tokens.append({TypeName(type, text), position, text.toString()});
}

void AppendLineTokens(QList<SyntaxToken>& tokens, int boardType, QStringView line, qsizetype offset,
                      int ignoredType)
{
    const QList<SyntaxMark> marks = MarkLine(boardType, line, 0, -1, ignoredType);
    qsizetype start = 0;
    // Each token starts where the one before ended, so the tokens of a line joined together give
    // the line back.
    while (start < line.size()) {
        const TokenKey key = KeyOf(boardType, marks[start]);
        qsizetype end = start + 1;
        while (end < line.size() && KeyOf(boardType, marks[end]) == key)
            ++end;
        AppendToken(tokens, key.type, line.sliced(start, end - start), offset + start + 1);
        start = end;
    }
}

// An array element as written: an "ARRAY" token, joined with the tokens up
// to the next "ARRAY" token of the line when a string or comment cut it.
QString ArrayElement(const QList<SyntaxToken>& tokens, qsizetype& index)
{
    QString element = tokens[index].data;
    if (element.endsWith(u']'))
        return element;
    // Looks no further than the line end. When no other ARRAY token follows, the piece is returned
    // as it stands and `index` does not move.
    for (qsizetype next = index + 1; next < tokens.size() && tokens[next].type != u"EOL"; ++next) {
        if (tokens[next].type == u"ARRAY") {
            for (qsizetype part = index + 1; part <= next; ++part)
                element += tokens[part].data;
            // Moves the caller's loop past the joined tokens, so the closing piece is not listed
            // again as an element of its own.
            index = next;
            break;
        }
    }
    return element;
}

// Names that are equal once folded are listed once, in the spelling met first.
QStringList Variables(const QList<SyntaxToken>& tokens)
{
    QStringList variables;
    QStringList folded;
    const auto add = [&](const QString& name) {
        const QString key = AsciiFolded(name);
        if (!folded.contains(key)) {
            folded << key;
            variables << name;
        }
    };
    for (qsizetype index = 0; index < tokens.size(); ++index) {
        if (tokens[index].type == u"VAR")
            add(tokens[index].data);
        else if (tokens[index].type == u"ARRAY")
            add(ArrayElement(tokens, index));
    }
    std::sort(variables.begin(), variables.end(), [](const QString& a, const QString& b) {
        const QString foldedA = AsciiFolded(a);
        const QString foldedB = AsciiFolded(b);
        return foldedA != foldedB ? foldedA < foldedB : a < b;
    });
    return variables;
}

} // namespace

// "A" and "B" on two lines give A at 1, EOL at 2 and B at 3. The last line gets no EOL, and an
// empty line adds no token besides its EOL.
QList<SyntaxToken> SyntaxTokens(int type, const QString& text, int ignoredType)
{
    QList<SyntaxToken> tokens;
    qsizetype lineStart = 0;
    while (lineStart <= text.size()) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        const bool lastLine = lineEnd < 0;
        if (lastLine)
            lineEnd = text.size();
        AppendLineTokens(tokens, type, QStringView(text).sliced(lineStart, lineEnd - lineStart), lineStart,
                         ignoredType);
        if (lastLine)
            break;
        tokens.append({QStringLiteral("EOL"), lineEnd + 1, QString::fromUtf16(kEndOfLineData)});
        lineStart = lineEnd + 1;
    }
    return tokens;
}

SyntaxAnalysis SyntaxForFind(int type, const QString& text)
{
    SyntaxAnalysis analysis;
    analysis.tokens = SyntaxTokens(type, text);
    // For this board type the list stays empty; the tokens are still given.
    if (type != kIchigoLatteBoard)
        analysis.variables = Variables(analysis.tokens);
    return analysis;
}

QString TokenNumText(qsizetype position)
{
    // Pads to at least five digits, so 42 gives "00042"; longer numbers are not cut.
    return QStringLiteral("%1").arg(position, 5, 10, QChar(u'0'));
}

} // namespace RegModule

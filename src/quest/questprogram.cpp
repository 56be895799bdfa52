/*
 * Turns BASIC text into command records with a list of problems, and records into hex text and
 * bytes. FromTokens gathers the tokens of one text line in a Line, and Convert passes them through
 * a QuestClass to get one record. Tokens must come in text order, since Line joins split pieces by
 * looking at the token before. AcceptRecords then decides, with the user where needed, whether a
 * conversion is used.
 */
#include "quest/questprogram.h"

#include "quest/questclass.h"
#include "quest/questrecord.h"
#include "services/messageservice.h"
#include "syntax/asciicase.h"
#include "syntax/syntaxrules.h"

#include <QCoreApplication>

namespace QuestProgram {

namespace {

constexpr int kIchigonQuest = 3;
constexpr int kShownProblems = 12;

QString tr(const char* text)
{
    return QCoreApplication::translate("QuestProgram", text);
}

bool IsLineEnd(const RegModule::SyntaxToken& token)
{
    return token.type == u"EOL" && token.data == QStringView(RegModule::kEndOfLineData);
}

// Tokens no statement holds: blanks, comments, brackets and THEN.
bool IsLeftOut(const RegModule::SyntaxToken& token)
{
    if (token.type == u"SPACE" || token.type == u"REM" || token.data.trimmed().isEmpty())
        return true;
    return token.data == u"(" || token.data == u")" || RegModule::EqualIgnoringAsciiCase(token.data, u"THEN");
}

// One line of the text on its way to a statement.
struct Line {
    // Counts lines of the text for the problem messages. It runs apart from the command count,
    // because a blank line gives no record.
    int textLine = 1;
    bool numbered = false;
    QString number;
    QStringList tokens;
    // Also set by tokens that are left out, so a blank between two string literals keeps them from
    // being joined.
    QString lastType;
    QString leftOutCode;  // brackets and THEN, which no record holds

    void take(const RegModule::SyntaxToken& token)
    {
        if (token.type == u"LINE") {
            numbered = true;
            number = token.data.trimmed();
            return;
        }
        // The colouring cuts a string at a quote or an apostrophe inside it
        // (""" and "'" come in two pieces), and "!=" after its "!".
        if (InOpenString() || (token.type == u"STRING" && lastType == u"STRING")) {
            // An open literal takes the next token whatever its type, even a comment's. Setting
            // the type back to STRING lets further pieces join as well.
            tokens.back() += token.data;
            lastType = QStringLiteral("STRING");
            return;
        }
        // Blanks are not kept in tokens, so "! =" is joined just as "!=" is.
        if (token.data == u"=" && !tokens.isEmpty() && tokens.back() == u"!") {
            tokens.back() += token.data;
        } else if (IsLeftOut(token)) {
            if (token.type != u"SPACE" && token.type != u"REM")
                leftOutCode += token.data.trimmed();
            lastType = token.type;
            return;
        } else {
            tokens << token.data;
        }
        lastType = token.type;
    }

    // Whether the last token is a string literal still waiting for its
    // closing quote.
    bool InOpenString() const
    {
        if (lastType != u"STRING" || tokens.isEmpty())
            return false;
        const QString& literal = tokens.back();
        // A lone quote both begins and ends with a quote, so the length has to tell that it is
        // still open.
        return literal.size() < 2 || !literal.endsWith(u'"');
    }
};

// numberingNoted: whether the text's line numbers were already found to
// differ from the commands' places (said once).
void Convert(const Line& line, Conversion& conversion, bool& numberingNoted)
{
    // Brackets or THEN with no statement: what was written is no command.
    if (line.tokens.isEmpty() && !line.leftOutCode.isEmpty())
        conversion.problems.append({line.textLine, tr("\"%1\" is no IchigonQuest command.").arg(line.leftOutCode)});
    // A line with only a number goes on and gets a record, so it takes a place among the commands;
    // a blank line without a number takes none.
    if (line.tokens.isEmpty() && !line.numbered)
        return;
    QuestClass statement;
    if (!line.tokens.isEmpty()) {
        statement.mData = line.tokens;
        statement.ConvQuest();
    } else {
        statement.ConvQuestHex();
    }
    const int command = int(conversion.records.size()) + 1;
    // Compared as text, so "01" also differs from "1". A first line numbered 10 is command 1 and
    // gives the note.
    if (line.numbered && line.number != QString::number(command) && !numberingNoted) {
        numberingNoted = true;
        statement.mProblems << tr("Line %1 is command %2 of the program: jumps go to commands, counted from 1.")
                                   .arg(line.number)
                                   .arg(command);
    }
    for (const QString& problem : std::as_const(statement.mProblems))
        conversion.problems.append({line.textLine, problem});
    // Added even when there were problems, so that the commands after it keep their places.
    conversion.records << statement.mHex;
}

} // namespace

Conversion FromBasic(const QString& basicText)
{
    // The tokens follow the colouring rules, which start-up builds; a
    // conversion before that builds them itself.
    if (RegModule::gSyncCount(kIchigonQuest) < 0)
        RegModule::MakeSyntaxColor();
    return FromTokens(RegModule::SyntaxTokens(kIchigonQuest, basicText));
}

Conversion FromTokens(const QList<RegModule::SyntaxToken>& tokens)
{
    Conversion conversion;
    bool numberingNoted = false;
    Line line;
    for (const RegModule::SyntaxToken& token : tokens) {
        if (IsLineEnd(token)) {
            Convert(line, conversion, numberingNoted);
            const int next = line.textLine + 1;
            // A fresh Line also ends a string left open, so it cannot swallow the next line's
            // tokens.
            line = Line();
            line.textLine = next;
        } else {
            line.take(token);
        }
    }
    // The last line may have no line end. When the text does end with one, this Line is empty and
    // Convert adds nothing.
    Convert(line, conversion, numberingNoted);
    return conversion;
}

QString HexText(const QStringList& records)
{
    // One end code and then zeros, unlike the end records of QuestLineEdit::PaneText. 63 records
    // give 1008 digits, "FF" makes 1010, and 14 zeros fill up to 1024. Longer text is not cut, so
    // the count has to be checked separately.
    QString hex = records.join(QString()) + QStringLiteral("FF");
    if (hex.size() < QuestModule::kImageDigits)
        hex += QString(QuestModule::kImageDigits - hex.size(), u'0');
    return hex;
}

QByteArray HexBytes(const QString& hex)
{
    QByteArray bytes;
    bytes.reserve(hex.size() / 2 + 1);
    for (qsizetype i = 0; i < hex.size(); i += 2)
        bytes += char(QuestModule::HexPairValue(hex, i));
    return bytes;
}

QByteArray ImageBytes(const QStringList& records)
{
    return HexBytes(HexText(records));
}

bool Fits(qsizetype recordCount)
{
    return recordCount <= QuestModule::kMaxCommands;
}

// Tells the user itself, so a caller that gets false can simply stop.
bool CheckFits(qsizetype recordCount)
{
    if (Fits(recordCount))
        return true;
    AppModule::Message(tr("An IchigonQuest program holds at most %1 commands.").arg(QuestModule::kMaxCommands),
                       tr("This program has %1: it does not fit the board's %2 bytes.")
                           .arg(recordCount)
                           .arg(QuestModule::kImageBytes));
    return false;
}

QString ProblemText(const QList<Problem>& problems)
{
    QStringList lines;
    for (const Problem& problem : problems.mid(0, kShownProblems))
        lines << tr("Line %1: %2").arg(problem.line).arg(problem.text);
    // With 15 problems, 12 are listed and the last line says "... and 3 more."
    if (problems.size() > kShownProblems)
        lines << tr("... and %1 more.").arg(problems.size() - kShownProblems);
    return lines.join(u'\n');
}

bool AcceptRecords(const Conversion& conversion)
{
    // The size comes first because the user cannot overrule it; the question about problems is
    // asked only for a program that fits.
    if (!CheckFits(conversion.records.size()))
        return false;
    if (conversion.problems.isEmpty())
        return true;
    return AppModule::AskYesNo(tr("Some statements cannot be kept as written. Go on with the commands as the "
                                  "records hold them?"),
                               ProblemText(conversion.problems));
}

} // namespace QuestProgram

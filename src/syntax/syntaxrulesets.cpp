#include "syntax/syntaxcolorpairs.h"
#include "syntax/syntaxkeywords.h"
#include "syntax/syntaxrules.h"
#include "syntax/syntaxtypes.h"

#include <QMap>

#include <optional>
#include <vector>

namespace RegModule {

namespace {

constexpr int kIchigoJamBoard = 1;
constexpr int kIchigoLatteBoard = 2;
constexpr int kIchigonQuestBoard = 3;

// "^" and "$" must match at every line start and end: line numbers,
// comments and unterminated strings are found line by line. BASIC compares
// letters without case, as the board does; JavaScript keeps case. Unicode
// properties stay off: the subject is board bytes read as Latin-1, where
// \s, \w and \d must stay ASCII (code 160 is the yen sign, not a no-break
// space) and a letter folds to its ASCII partner only.
constexpr QRegularExpression::PatternOptions kBasicOptions =
    QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption;
constexpr QRegularExpression::PatternOptions kJavaScriptOptions = QRegularExpression::MultilineOption;

// A string runs to its closing quote or, unterminated, to the line end.
const char* const kStringPattern = R"re(".*?("|$))re";

struct FixedColours {
    QRgb light;
    QRgb dark;
};

struct RuleStatement {
    QRegularExpression pattern;
    int type;
    int match;
    std::optional<FixedColours> fixedColours; // none: the colour pair of the type
};

// "(?<=" + keywords + ")" in a form that matches at exactly the same places
// in far less time: the alternatives are grouped by their last character,
// and each group is tried only behind that character. A look-behind with
// some two hundred words otherwise tries every word at every letter.
QString KeywordLookBehind(const QString& keywords)
{
    QList<QString> lastCharacters;
    QMap<QString, QStringList> wordsByLast;
    for (const QString& word : keywords.split(u'|')) {
        // An escaped last character ("\?", "BIN\$", "\s") stays escaped.
        const bool escaped = word.size() >= 2 && word.at(word.size() - 2) == u'\\';
        // A letter in either case, so one group serves both.
        const QChar letter = word.back();
        const QString last = escaped ? word.right(2)
                             : letter.isLetter()
                                 ? QStringLiteral("[%1%2]").arg(letter.toUpper(), letter.toLower())
                                 : word.right(1);
        if (!wordsByLast.contains(last))
            lastCharacters << last;
        wordsByLast[last] << word;
    }
    QStringList groups;
    for (const QString& last : lastCharacters)
        groups << QStringLiteral("(?<=%1)(?<=%2)").arg(last, wordsByLast[last].join(u'|'));
    return QStringLiteral("(?:") + groups.join(u'|') + QStringLiteral(")");
}

RuleStatement Rule(const QString& pattern, int type, int match = 0)
{
    return {QRegularExpression(pattern), type, match, std::nullopt};
}

RuleStatement Fixed(const QString& pattern, int type, QRgb light, QRgb dark)
{
    return {QRegularExpression(pattern), type, 0, FixedColours{light, dark}};
}

// The set's options on every pattern. Nothing is compiled here: each
// pattern compiles, with the JIT, when colouring first needs it, and the
// rules share the compiled form, so a rebuild with new colours never
// compiles again.
std::vector<RuleStatement> WithOptions(std::vector<RuleStatement> statements,
                                       QRegularExpression::PatternOptions options)
{
    for (RuleStatement& statement : statements)
        statement.pattern.setPatternOptions(options);
    return statements;
}

// Delimiters and white space, after the words they separate.
std::vector<RuleStatement> SeparatorRules()
{
    return {
        Fixed(R"re(:|;|,)re", kSyntaxDelim, 0x050505, 0xFAFAFA),
        Fixed(R"re(\s)re", kSyntaxEol, 0x000000, 0xFFFFFF),
    };
}

// The BASIC rule set. Numbers come first, then line numbers, variables,
// number forms, operators, signed numbers and jump labels, the keyword
// classes and separators, and last arrays, labels, strings and comments,
// which so win over everything inside them. `microBitWords` is empty for a
// firmware without them.
std::vector<RuleStatement> BasicRuleSet(const QString& keywords, const QString& commands,
                                        const QString& microBitWords)
{
    // A rule of the form "(?<=X)\s*(G)" where X also matches a blank marks
    // the same groups as "(?<=X)(G)": the look-behind can always be taken
    // right before G. The form without the leading blanks stays linear in
    // a run of blanks, which the other form rescans from every blank.
    const QString afterKeyword = KeywordLookBehind(keywords);
    std::vector<RuleStatement> statements{
        Rule(R"re([0-9]\d*)re", kSyntaxDec),
        Rule(R"re(^[1-9]\d*\s)re", kSyntaxLine),
        Rule(R"re((?<=[^A-Z#])([A-Z])\s*([^A-Z]))re", kSyntaxVar, 1),
        Rule(afterKeyword + R"re(([A-Z]))re", kSyntaxVar, 1),
        Rule(R"re((?<=[^A-Z#])([A-Z])\s*()re" + keywords + QStringLiteral(")"), kSyntaxVar, 1),
        Rule(R"re(([A-Z][A-Z])\s*(?=\=))re", kSyntaxVar),
        Rule(R"re(#[0-9A-F]*)re", kSyntaxHex),
        Rule(R"re(`[01]*)re", kSyntaxBin),
        Rule(R"re(AND|OR|NOT|MOD)re", kSyntaxOpcode),
        Rule(R"re([\=\+\-\*\/\%\^\&\~\|\<\>\!\(\)])re", kSyntaxOpcode),
        Rule(afterKeyword + R"re((\-[0-9]\d*))re", kSyntaxDec, 1),
        Rule(R"re((?<=AND|OR|NOT|MOD)\s*(\-[0-9]\d*))re", kSyntaxDec, 1),
        Rule(R"re((?<=[\=\+\,\*\/\%\^\&\~\!])\s*(\-[0-9]\d*))re", kSyntaxDec, 1),
        Rule(R"re((?<=GOTO|GOSUB|GSB)\s*(@\w+))re", kSyntaxDec, 1),
        Rule(R"re(IF|THEN|ELSE|ELIF)re", kSyntaxComp),
        Rule(R"re(FOR|TO|STEP|NEXT)re", kSyntaxLoop),
        Rule(R"re(GOTO|GOSUB|GSB|RETURN|RTN)re", kSyntaxJump),
        Fixed(R"re(IN)re", kSyntaxCmd, 0x000000, 0xFFFFFF),
        Fixed(R"re(FILES)re", kSyntaxCmd, 0x000000, 0xFFFFFF),
        Fixed(commands, kSyntaxCmd, 0x0F0F0F, 0xF0F0F0),
    };
    if (!microBitWords.isEmpty())
        statements.push_back(Fixed(microBitWords, kSyntaxMicroBit, 0xCD6906, 0xCD6906));
    for (RuleStatement& separator : SeparatorRules())
        statements.push_back(std::move(separator));
    statements.push_back(Rule(R"re(\[.+?\])re", kSyntaxArray));
    statements.push_back(Rule(R"re(@\w+)re", kSyntaxDec));
    statements.push_back(Rule(kStringPattern, kSyntaxString));
    statements.push_back(Rule(R"re(('|REM).*$)re", kSyntaxRem));
    return statements;
}

// The IchigoLatte (JavaScript) rule set.
std::vector<RuleStatement> LatteRuleSet()
{
    std::vector<RuleStatement> statements{
        Rule(R"re([0-9]\d*)re", kSyntaxDec),
        Rule(R"re(var|multiple|Array)re", kSyntaxVar),
        Rule(R"re(0x[0-9A-F]*)re", kSyntaxHex),
        Rule(R"re([\=\+\-\*\/\%\^\&\~\|\<\>\!])re", kSyntaxOpcode),
        Rule(R"re(\>\>|\<\<|\<\=|\>\=|\<\>|\!\=)re", kSyntaxOpcode),
        Rule(R"re(new|this)re", kSyntaxOpcode),
        Rule(KeywordLookBehind(kLatteKeywords) + R"re((\-[0-9]\d*))re", kSyntaxDec, 1),
        Rule(R"re((?<=[\=\+\,\*\/\%\^\&\~\!])\s*(\-[0-9]\d*))re", kSyntaxDec, 1),
        Rule(R"re(if|else)re", kSyntaxComp),
        Rule(R"re(try|catch|throw)re", kSyntaxLoop),
        Rule(R"re(function|return)re", kSyntaxJump),
        Rule(R"re(while|break)re", kSyntaxLoop),
        Fixed(R"re(IN)re", kSyntaxCmd, 0x000000, 0xFFFFFF),
        Fixed(kLatteCommands, kSyntaxCmd, 0x0F0F0F, 0xF0F0F0),
    };
    for (RuleStatement& separator : SeparatorRules())
        statements.push_back(std::move(separator));
    statements.push_back(Rule(kStringPattern, kSyntaxString));
    statements.push_back(Rule(R"re((//).*$)re", kSyntaxRem));
    return statements;
}

void AppendRuleSet(int boardType, const std::vector<RuleStatement>& statements)
{
    gSyncTarget = boardType;
    for (const RuleStatement& statement : statements) {
        if (statement.fixedColours) {
            MakeSyntaxColor(statement.pattern, QColor(statement.fixedColours->light),
                            QColor(statement.fixedColours->dark), statement.type, statement.match);
        } else {
            const SyntaxColorPair& pair = SyntaxColorPairOf(statement.type);
            MakeSyntaxColor(statement.pattern, pair[kLightBackground], pair[kBlackBackground],
                            statement.type, statement.match);
        }
    }
}

} // namespace

void MakeSyntaxColorJam()
{
    static const std::vector<RuleStatement> statements =
        WithOptions(BasicRuleSet(kJamKeywords, kJamCommands, kMicroBitWords), kBasicOptions);
    AppendRuleSet(kIchigoJamBoard, statements);
}

void MakeSyntaxColorLatte()
{
    static const std::vector<RuleStatement> statements = WithOptions(LatteRuleSet(), kJavaScriptOptions);
    AppendRuleSet(kIchigoLatteBoard, statements);
}

void MakeSyntaxColorQuest()
{
    static const std::vector<RuleStatement> statements =
        WithOptions(BasicRuleSet(kQuestKeywords, kQuestCommands, QString()), kBasicOptions);
    AppendRuleSet(kIchigonQuestBoard, statements);
}

} // namespace RegModule

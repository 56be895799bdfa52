/*
 * Builds the colouring rules of three boards from regular expressions and adds them to the rows
 * kept by syntaxrules. Each board's function compiles its rule set on the first call and keeps it;
 * every call then attaches colours through AppendRuleSet, either fixed ones or the present pair of
 * the rule's kind. The order within a set carries meaning, because a later rule paints over an
 * earlier one. The patterns ask for no word boundaries and lean on that order instead.
 */
#include "editor/syntaxcolorpairs.h"
#include "editor/syntaxrules.h"
#include "editor/syntaxtypes.h"

#include <optional>
#include <vector>

namespace RegModule {

namespace {

// These numbers are also the indexes of the rows the rules are stored in.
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

// Words and signs after which a variable or a negative number may stand.
const char* const kJamKeywords =
    R"(IF|THEN|ELSE|ELIF|FOR|TO|STEP|NEXT|GOTO|GOSUB|GSB|RETURN|RTN|CONT|END|FILE|FILES|)"
    R"(FREE|INKEY|INPUT|LANG|LET|LINE|LOCATE|LC|PRINT|\?|RESET|SCROLL|SLEEP|TICK|WAIT|BPS|)"
    R"(I2CR|I2CW|UART|HELP|LIST|LOAD|LRUN|NEW|RENUM|RUN|SAVE|STOP|PEEK|POKE|USR|VER|VIDEO|)"
    R"(VPEEK|SCR|BEEP|PLAY|SOUND|TEMPO|ABS|ASC|BIN\$|CHR\$|DEC\$|HEX\$|RND|SRND|SIN|COS|)"
    R"(SWITCH|BTN|ANA|IN|LED|OUT|PWM|CLK|CLP|CLS|CLV|CLT|CLO|CLEAR|OK|UP|DOWN|LEFT|RIGHT|)"
    R"(SPACE|AND|OR|NOT|MOD|POS|DRAW|POINT|pouse|showNumber|showString|clearScreen|)"
    R"(showLeds|showIcon|showArrow|accel_X|accel_Y|accel_Z|accel_Strength|lightLevel|)"
    R"(compassHeading|temperature|rot_pitch|rot_roll|mag_x|mag_y|mag_z|mag_Strength|)"
    R"(runningTime|runningTimeMicros|calibrateCompass|buttonAIsPressed|buttonBIsPressed|)"
    R"(buttonABIsPressed|IsBtnA|IsBtnB|IsBtnAB|Unplot|Toggle|PlotBrightness|Brightness|)"
    R"(StopAnimation|PlotBarGraph|SetBrightness|Plot|ledUnplot|ledToggle|ledPoint|)"
    R"(ledPlotBrightness|ledBrightness|ledStopAnimation|ledPlotBarGraph|ledSetBrightness|)"
    R"(ledEnable|ledDisable|ledPlot|radioSendNumber|radioSendValue|radioSendString|)"
    R"(radioSetGroup|radioSetTransmitPower|radioSetTransmitSerialNumberTrue|)"
    R"(radioSetTransmitSerialNumberFalse|radioWriteReceivedPacketToSerial|receivedNumber|)"
    R"(receivedString|rcvdNum|rcvdStr|serialRedirect|serialWriteLine|serialWriteNumber|)"
    R"(serialWriteValue|serialWriteString|serialReadLine|serialReadUntilNewLine|)"
    R"(serialReadUntilComma|serialReadUntilDollar|serialReadUntilColon|serialReadUntilHash|)"
    R"(serialReadString|serialReadBuffer|serialWriteBuffer|RingTone|Rest|PlayTone|)"
    R"(BeginMelody|SetTempo|ChangeTempoBy|musicRingTone|musicRest|musicPlayTone|)"
    R"(musicBeginMelody|musicSetTempo|musicChangeTempoBy|Map|AnalogPitch|SetPullup|)"
    R"(SetPullDown|SetPullNone|pinsMap|pinsAnalogPitch|pinsSetPullup|pinsSetPullDown|)"
    R"(pinsSetPullNone|DigitalWrite|DigitalRead|AnalogWrite|AnalogRead|AnalogSetPeriod|)"
    R"(ServoWrite|ServoSetPulse|pinsDigitalWritePin|pinsDigitalReadPin|pinsAnalogWritePin|)"
    R"(pinsAnalogReadPin|pinsAnalogSetPeriod|pinsServoWritePin|pinsServoSetPulse|GameOver|)"
    R"(AddScore|SetScore|StartCountdown|gameGameOver|gameAddScore|gameSetScore|)"
    R"(gameStartCountdown|gamePause|gameResume|WS.LED|IoT.IN|IoT.OUT|COPY|LEN|STR\$|:|;|,|)"
    R"(\s)";

// This list goes inside a lookbehind, where PCRE needs a limited length for each alternative: a
// word with + or * in it would make the whole pattern invalid. The closing \s lets a variable or a
// negative number follow any white space.
const char* const kQuestKeywords =
    R"(IF|THEN|GOTO|END|LOCATE|LC|PRINT|\?|TICK|WAITMS|WAIT|LRUN|VPEEK|SCR|BEEP|RND|BTN|)"
    R"(ANA|IN|LED|OUTP|OUT|PWM|CLS|CLT|UP|DOWN|LEFT|RIGHT|SPACE|MOD|AccelX|AccelY|AccelZ|)"
    R"(Accel|MagnetX|MagnetY|MagnetZ|Magnet|TEMP|RadioT|RadioR|Channel|CH|DRAW|:|;|,|\s)";

// Used only in the lookbehind for negative numbers, so a word belongs here when a minus after it
// is a sign: in log-5 the number is -5.
const char* const kLatteKeywords =
    R"(log|led|btn|gpin|out|cls|lc|sleep|inkey|rnd|chr|sin8|tick|ana|scr|pwm|pwmt|scroll|)"
    R"(video|setTout|setTout|setKprs|setBprs|input|bps|uart|i2cw|i2cr|exit|lrun|env|mem|)"
    R"(ver|main|lash|ms|ls|vi|echo|cat|:|;|,|\s)";

// Command words.
const char* const kJamCommands =
    R"(UP|DOWN|LEFT|RIGHT|SPACE|BTN|ANA|LED|OUT|PWM|CONT|END|FILE|FREE|INKEY|INPUT|LANG|)"
    R"(LET|LINE|LOCATE|LC|PRINT|\?|RESET|SCROLL|SLEEP|TICK|WAIT|BPS|I2CR|I2CW|UART|HELP|)"
    R"(LIST|LOAD|LRUN|NEW|RENUM|RUN|SAVE|STOP|PEEK|POKE|USR|VER|VIDEO|VPEEK|SCR|BEEP|PLAY|)"
    R"(SOUND|TEMPO|ABS|ASC|BIN\$|CHR\$|DEC\$|HEX\$|RND|SRND|COPY|LEN|STR\$|POS|DRAW|POINT|)"
    R"(SIN|COS|OK|SWITCH|WS.LED|IoT.IN|IoT.OUT|CLK|CLP|CLS|CLV|CLT|CLO|CLEAR)";

// Alternation takes the first alternative that fits, so OUTP stands before OUT and WAITMS before
// WAIT; the other way round, P and MS would be left out of the match.
const char* const kQuestCommands =
    R"(UP|DOWN|LEFT|RIGHT|SPACE|BTN|ANA|LED|OUTP|OUT|PWM|CONT|END|FILE|FREE|INKEY|INPUT|)"
    R"(LANG|LET|LINE|LOCATE|LC|PRINT|\?|RESET|SCROLL|SLEEP|TICK|WAITMS|WAIT|BPS|I2CR|I2CW|)"
    R"(UART|HELP|LIST|LOAD|LRUN|NEW|RENUM|RUN|SAVE|STOP|PEEK|POKE|USR|VER|VIDEO|VPEEK|SCR|)"
    R"(BEEP|PLAY|SOUND|TEMPO|AccelX|AccelY|AccelZ|Accel|MagnetX|MagnetY|MagnetZ|Magnet|)"
    R"(TEMP|RadioT|RadioR|Channel|CH|DRAW|ABS|ASC|BIN\$|CHR\$|DEC\$|HEX\$|RND|SRND|COPY|)"
    R"(LEN|STR\$|WS.LED|IoT.IN|IoT.OUT|CLK|CLP|CLS|CLV|CLT|CLO|CLEAR)";

const char* const kLatteCommands =
    R"(log|led|btn|gpin|out|ana|pwm|pwmt|cls|lc|scr|scroll|video|input|inkey|rnd|chr|sin8|)"
    R"(tick|sleep|setTout|setTout|setKprs|setBprs|bps|uart|i2cw|i2cr|exit|lrun|env|mem|ver|)"
    R"(main|lash|ms|ls|vi|echo)";

// Words of the micro:bit translation of IchigoJam BASIC.
const char* const kMicroBitWords =
    R"(pouse|showNumber|showString|clearScreen|showLeds|showIcon|showArrow|accel_X|accel_Y|)"
    R"(accel_Z|accel_Strength|lightLevel|compassHeading|temperature|rot_pitch|rot_roll|)"
    R"(mag_x|mag_y|mag_z|mag_Strength|runningTime|runningTimeMicros|calibrateCompass|)"
    R"(buttonAIsPressed|buttonBIsPressed|buttonABIsPressed|IsBtnA|IsBtnB|IsBtnAB|Unplot|)"
    R"(Toggle|PlotBrightness|Brightness|StopAnimation|PlotBarGraph|SetBrightness|Plot|)"
    R"(ledUnplot|ledToggle|ledPoint|ledPlotBrightness|ledBrightness|ledStopAnimation|)"
    R"(ledPlotBarGraph|ledSetBrightness|ledEnable|ledDisable|ledPlot|radioSendNumber|)"
    R"(radioSendValue|radioSendString|radioSetGroup|radioSetTransmitPower|)"
    R"(radioSetTransmitSerialNumberTrue|radioSetTransmitSerialNumberFalse|)"
    R"(radioWriteReceivedPacketToSerial|receivedNumber|receivedString|rcvdNum|rcvdStr|)"
    R"(serialRedirect|serialWriteLine|serialWriteNumber|serialWriteValue|serialWriteString|)"
    R"(serialReadLine|serialReadUntilNewLine|serialReadUntilComma|serialReadUntilDollar|)"
    R"(serialReadUntilColon|serialReadUntilHash|serialReadString|serialReadBuffer|)"
    R"(serialWriteBuffer|RingTone|Rest|PlayTone|BeginMelody|SetTempo|ChangeTempoBy|)"
    R"(musicRingTone|musicRest|musicPlayTone|musicBeginMelody|musicSetTempo|)"
    R"(musicChangeTempoBy|GameOver|AddScore|SetScore|StartCountdown|gameGameOver|)"
    R"(gameAddScore|gameSetScore|gameStartCountdown|gamePause|gameResume|DigitalWrite|)"
    R"(DigitalRead|AnalogWrite|AnalogRead|AnalogSetPeriod|ServoWrite|ServoSetPulse|)"
    R"(pinsDigitalWritePin|pinsDigitalReadPin|pinsAnalogWritePin|pinsAnalogReadPin|)"
    R"(pinsAnalogSetPeriod|pinsServoWritePin|pinsServoSetPulse|Map|AnalogPitch|SetPullup|)"
    R"(SetPullDown|SetPullNone|pinsMap|pinsAnalogPitch|pinsSetPullup|pinsSetPullDown|)"
    R"(pinsSetPullNone)";

// A string runs to its closing quote or, unterminated, to the line end.
const char* const kStringPattern = R"re(".*?("|$))re";

struct FixedColours {
    QRgb light;
    QRgb dark;
};

// One rule before its colours are attached. match is the capture group to colour, 0 for the whole
// match. Without fixedColours, type must be a kind SyntaxColorPairOf accepts, because
// AppendRuleSet looks the pair up by it.
struct RuleStatement {
    QRegularExpression pattern;
    int type;
    int match;
    std::optional<FixedColours> fixedColours; // none: the colour pair of the type
};

// The pattern has no options yet; until Compiled sets them, ^ and $ would match only at the ends
// of the whole subject.
RuleStatement Rule(const QString& pattern, int type, int match = 0)
{
    return {QRegularExpression(pattern), type, match, std::nullopt};
}

RuleStatement Fixed(const QString& pattern, int type, QRgb light, QRgb dark)
{
    return {QRegularExpression(pattern), type, 0, FixedColours{light, dark}};
}

// Compiles every pattern once, so that rebuilding the rows with new colours
// never compiles again: the rules share these compiled expressions.
std::vector<RuleStatement> Compiled(std::vector<RuleStatement> statements,
                                    QRegularExpression::PatternOptions options)
{
    for (RuleStatement& statement : statements) {
        // The options are set before optimize(), since changing them afterwards would call for
        // compiling again.
        statement.pattern.setPatternOptions(options);
        statement.pattern.optimize();
    }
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
    // The keyword must stand just before the match but is no part of it, so it keeps its own
    // colour.
    const QString afterKeyword = QStringLiteral("(?<=") + keywords + QStringLiteral(")");
    // The order settles overlaps. In "10 A=-5" the number rule paints 10 and 5, the line rule
    // repaints 10, and the operator rule paints = and -; the signed rule then finds the minus
    // behind = and paints -5 as one number. In "A-5" no sign or keyword precedes the minus, so it
    // stays an operator. OR inside FOR and TO inside GOTO are painted first and then covered by
    // the loop and jump rules, which must therefore stay below.
    std::vector<RuleStatement> statements{
        Rule(R"re([0-9]\d*)re", kSyntaxDec),
        Rule(R"re(^[1-9]\d*\s)re", kSyntaxLine),
        Rule(R"re((?<=[^A-Z#])\s*([A-Z])\s*([^A-Z]))re", kSyntaxVar, 1),
        Rule(afterKeyword + R"re(\s*([A-Z]))re", kSyntaxVar, 1),
        Rule(R"re((?<=[^A-Z#])\s*([A-Z])\s*()re" + keywords + QStringLiteral(")"), kSyntaxVar, 1),
        Rule(R"re(([A-Z][A-Z])\s*(?=\=))re", kSyntaxVar),
        Rule(R"re(#[0-9A-F]*)re", kSyntaxHex),
        Rule(R"re(`[01]*)re", kSyntaxBin),
        Rule(R"re(AND|OR|NOT|MOD)re", kSyntaxOpcode),
        Rule(R"re([\=\+\-\*\/\%\^\&\~\|\<\>\!\(\)])re", kSyntaxOpcode),
        Rule(afterKeyword + R"re(\s*(\-[0-9]\d*))re", kSyntaxDec, 1),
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
    // An empty pattern would match at every position, so without words no rule is added. The rule
    // follows the commands because showLeds contains LED, which the command rule has painted by
    // then.
    if (!microBitWords.isEmpty())
        statements.push_back(Fixed(microBitWords, kSyntaxMicroBit, 0xCD6906, 0xCD6906));
    for (RuleStatement& separator : SeparatorRules())
        statements.push_back(std::move(separator));
    // The lazy .+? ends at the first closing bracket, so [A]+[B] gives two arrays and the plus
    // stays an operator.
    statements.push_back(Rule(R"re(\[.+?\])re", kSyntaxArray));
    // In @FORM the loop rule has already painted FOR; this covers the whole label again, also
    // where no jump word precedes it.
    statements.push_back(Rule(R"re(@\w+)re", kSyntaxDec));
    // The lazy pattern closes at the next quote, so "A";"B" is two strings with a separator
    // between them.
    statements.push_back(Rule(kStringPattern, kSyntaxString));
    // Placed last so that numbers, keywords and quoted text behind REM or an apostrophe take the
    // comment colour.
    statements.push_back(Rule(R"re(('|REM).*$)re", kSyntaxRem));
    return statements;
}

// The IchigoLatte (JavaScript) rule set.
std::vector<RuleStatement> LatteRuleSet()
{
    // In 0x1F the number rule paints 0 and 1, and the hex rule then covers the whole. The
    // negative-number rules follow the operators, so that the minus in =-5 is repainted as part of
    // the number.
    std::vector<RuleStatement> statements{
        Rule(R"re([0-9]\d*)re", kSyntaxDec),
        Rule(R"re(var|multiple|Array)re", kSyntaxVar),
        Rule(R"re(0x[0-9A-F]*)re", kSyntaxHex),
        Rule(R"re([\=\+\-\*\/\%\^\&\~\|\<\>\!])re", kSyntaxOpcode),
        Rule(R"re(\>\>|\<\<|\<\=|\>\=|\<\>|\!\=)re", kSyntaxOpcode),
        Rule(R"re(new|this)re", kSyntaxOpcode),
        Rule(QStringLiteral("(?<=") + QString::fromLatin1(kLatteKeywords) + R"re()\s*(\-[0-9]\d*))re",
             kSyntaxDec, 1),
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
    // Follows the operators, which have already painted both slashes, and the strings, so quoted
    // text in a comment is covered too.
    statements.push_back(Rule(R"re((//).*$)re", kSyntaxRem));
    return statements;
}

// Adds a rule set to the row of boardType, in order. It does not empty the row: MakeSyntaxColor()
// does so first, and a second call without that would double the rules.
void AppendRuleSet(int boardType, const std::vector<RuleStatement>& statements)
{
    gSyncTarget = boardType;
    for (const RuleStatement& statement : statements) {
        if (statement.fixedColours) {
            // QColor ignores the alpha byte of a QRgb and makes the colour opaque, so constants
            // such as 0x050505 need none.
            MakeSyntaxColor(statement.pattern, QColor(statement.fixedColours->light),
                            QColor(statement.fixedColours->dark), statement.type, statement.match);
        } else {
            // The pair is looked up at each rebuild, so changed colours reach the rules although
            // the patterns are kept.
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
        Compiled(BasicRuleSet(kJamKeywords, kJamCommands, kMicroBitWords), kBasicOptions);
    AppendRuleSet(kIchigoJamBoard, statements);
}

void MakeSyntaxColorLatte()
{
    static const std::vector<RuleStatement> statements = Compiled(LatteRuleSet(), kJavaScriptOptions);
    AppendRuleSet(kIchigoLatteBoard, statements);
}

void MakeSyntaxColorQuest()
{
    // The empty QString makes BasicRuleSet leave out the micro:bit rule.
    static const std::vector<RuleStatement> statements =
        Compiled(BasicRuleSet(kQuestKeywords, kQuestCommands, QString()), kBasicOptions);
    AppendRuleSet(kIchigonQuestBoard, statements);
}

} // namespace RegModule

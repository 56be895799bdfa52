/*
 * Supplies the vocabulary that the rule builders splice into their regular expressions, so each
 * entry is pattern text, not plain text. Signs such as ? and $ are escaped, because bare they
 * would be a quantifier and a line-end anchor. The keyword lists are also cut at each bar and
 * grouped by last character to build a look-behind, so they must hold no empty entry, no bar
 * inside an entry and no open-ended repeat. The command and micro:bit lists are matched as they
 * stand, left to right, so the order of entries counts. The header's extern declarations give
 * these constants external linkage.
 */
#include "syntax/syntaxkeywords.h"

namespace RegModule {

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
    R"(runningTimeMicros|runningTime|calibrateCompass|buttonAIsPressed|buttonBIsPressed|)"
    R"(buttonABIsPressed|IsBtnAB|IsBtnA|IsBtnB|Unplot|Toggle|PlotBrightness|Brightness|)"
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

// Serves both sides of a variable: BasicRuleSet looks for these words behind a letter and, in
// another rule, after it. No word boundary is asked for, so in PRINTA the A is marked as a
// variable, but so is the T, which stands behind IN. The command rule runs later and paints the
// whole of PRINT again, leaving only A as the variable.
const char* const kQuestKeywords =
    R"(IF|THEN|GOTO|END|LOCATE|LC|PRINT|\?|TICK|WAITMS|WAIT|LRUN|VPEEK|SCR|BEEP|RND|BTN|)"
    R"(ANA|IN|LED|OUTP|OUT|PWM|CLS|CLT|UP|DOWN|LEFT|RIGHT|SPACE|MOD|AccelX|AccelY|AccelZ|)"
    R"(Accel|MagnetX|MagnetY|MagnetZ|Magnet|TEMP|RadioT|RadioR|Channel|CH|DRAW|:|;|,|\s)";

// Used only as a look-behind for signed numbers, where the order of entries has no effect. In
// led-1 the sign and the digit become one decimal number, while in x-1 they stay an operator and a
// number. The closing \s lets a blank count as a keyword, so log -5 yields the number -5 too. Case
// matters, as the JavaScript options do not fold it.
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

// The first alternative that fits wins, so a longer word must stand before its own beginning:
// WAITMS before WAIT, OUTP before OUT, AccelX before Accel, TEMPO before TEMP. With WAIT first,
// WAITMS 10 would match only WAIT and leave MS outside the command token. Keep this order when
// adding a word.
const char* const kQuestCommands =
    R"(UP|DOWN|LEFT|RIGHT|SPACE|BTN|ANA|LED|OUTP|OUT|PWM|CONT|END|FILE|FREE|INKEY|INPUT|)"
    R"(LANG|LET|LINE|LOCATE|LC|PRINT|\?|RESET|SCROLL|SLEEP|TICK|WAITMS|WAIT|BPS|I2CR|I2CW|)"
    R"(UART|HELP|LIST|LOAD|LRUN|NEW|RENUM|RUN|SAVE|STOP|PEEK|POKE|USR|VER|VIDEO|VPEEK|SCR|)"
    R"(BEEP|PLAY|SOUND|TEMPO|AccelX|AccelY|AccelZ|Accel|MagnetX|MagnetY|MagnetZ|Magnet|)"
    R"(TEMP|RadioT|RadioR|Channel|CH|DRAW|ABS|ASC|BIN\$|CHR\$|DEC\$|HEX\$|RND|SRND|COPY|)"
    R"(LEN|STR\$|WS.LED|IoT.IN|IoT.OUT|CLK|CLP|CLS|CLV|CLT|CLO|CLEAR)";

// Painted after the number and operator rules, which lets a command take back digits inside its
// name: in sin8 the 8 is first marked as a decimal number, then the whole word becomes one command
// token. The string and comment rules come later still, so a command word inside double quotes or
// after // does not stay a command.
const char* const kLatteCommands =
    R"(log|led|btn|gpin|out|ana|pwm|pwmt|cls|lc|scr|scroll|video|input|inkey|rnd|chr|sin8|)"
    R"(tick|sleep|setTout|setTout|setKprs|setBprs|bps|uart|i2cw|i2cr|exit|lrun|env|mem|ver|)"
    R"(main|lash|ms|ls|vi|echo)";

// Words of the micro:bit translation of IchigoJam BASIC.
const char* const kMicroBitWords =
    R"(pouse|showNumber|showString|clearScreen|showLeds|showIcon|showArrow|accel_X|accel_Y|)"
    R"(accel_Z|accel_Strength|lightLevel|compassHeading|temperature|rot_pitch|rot_roll|)"
    R"(mag_x|mag_y|mag_z|mag_Strength|runningTimeMicros|runningTime|calibrateCompass|)"
    R"(buttonAIsPressed|buttonBIsPressed|buttonABIsPressed|IsBtnAB|IsBtnA|IsBtnB|Unplot|)"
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

} // namespace RegModule

/*
 * Looks up the words of a BASIC program in four constant tables and hands back the MakeCode text
 * they stand for. Two tables hold words that stand inside expressions and two hold words that
 * begin a statement; the public lookups each pair one table with one of two linear searches. A
 * search copies the matching row into a ValueForm or a CallForm, or returns nothing when no row
 * has the word. Nothing is kept between calls, so the lookups can come in any order, and a new
 * word needs just a new row or one more spelling in a row.
 */
#include "microbit/microbitcalls.h"

#include "microbit/microbitvalues.h"
#include "syntax/asciicase.h"

#include <initializer_list>
#include <span>

namespace MicroBitModule {
namespace {

using Forms = std::initializer_list<const char*>;

struct ValueRow {
    // An initializer_list does not own its strings. The array behind it lives as long as the row
    // it initialises, which for these tables at namespace scope is the whole run; a list copied
    // out of a short-lived row would dangle.
    Forms forms;
    ValueForm::Kind kind;
    const char* text;
    PinArgument pin = PinArgument::None;
};

// The defaults fit the commonest call, so a row such as TEMPO gives just its spellings and its
// opening: the arguments follow as converted and ")" ends the call.
struct CallRow {
    Forms forms;
    const char* opening;
    ArgumentForm form = ArgumentForm::Plain;
    PinArgument pin = PinArgument::None;
    // Set in the rows whose form is Table and null in the others, so the form has to be checked
    // before this is called.
    QString (*convert)(const QString&) = nullptr;
    // The setPull rows replace this to add their second argument: "SetPullup" opens with
    // "pins.setPull(" and closes with ", PinPullMode.PullUp)", and the pin goes between the two.
    const char* closing = ")";
};

constexpr auto kConstant = ValueForm::Constant;
constexpr auto kCallee = ValueForm::Callee;
constexpr auto kDigital = PinArgument::Digital;
constexpr auto kAnalog = PinArgument::Analog;
// Rows with this form hold a finished call in `opening`, brackets included, and their closing text
// does not apply.
constexpr auto kWhole = ArgumentForm::None;
constexpr auto kPlain = ArgumentForm::Plain;
constexpr auto kTable = ArgumentForm::Table;

// The last row is not idle: the converter asks BasicFunction whether a command word is a value or
// begins a statement. PEEK has no counterpart but is still a value; without its place here, the
// PEEK in A=PEEK(0) would end the assignment and begin a statement of its own.
const ValueRow kBasicFunctions[] = {
    {{"ABS"}, kCallee, "Math.abs"},
    {{"CHR$"}, kCallee, "String.fromCharCode"},
    {{"RND"}, ValueForm::Random, "randint"},
    {{"IN"}, kCallee, "pins.digitalReadPin", kDigital},
    {{"ANA"}, kCallee, "pins.analogReadPin", kAnalog},
    {{"ASC", "BIN$", "BTN", "DEC$", "FILE", "FREE", "HEX$", "I2CR", "I2CW", "INKEY", "LANG", "LEN", "LINE",
      "PEEK", "SOUND", "STR$", "TICK"},
     ValueForm::Missing, ""},
};

// BEEP is a whole call with a fixed tone, so arguments the program gives it are dropped. OUT and
// PWM both write a pin first, but OUT names it as a digital pin and PWM as an analog one.
const CallRow kBasicCommands[] = {
    {{"BEEP"}, "music.ringTone(523)", kWhole},
    {{"CLS"}, "basic.clearScreen()", kWhole},
    {{"OUT"}, "pins.digitalWritePin(", kPlain, kDigital},
    {{"PWM"}, "pins.servoWritePin(", kPlain, kAnalog},
    {{"TEMPO"}, "music.setTempo("},
};

// The sensor words name MakeCode's enumeration members in MakeCode's own
// letters, whatever letters the program used.
const ValueRow kMicroBitValues[] = {
    {{"accel_X"}, kConstant, "input.acceleration(Dimension.X)"},
    {{"accel_Y"}, kConstant, "input.acceleration(Dimension.Y)"},
    {{"accel_Z"}, kConstant, "input.acceleration(Dimension.Z)"},
    {{"accel_Strength"}, kConstant, "input.acceleration(Dimension.Strength)"},
    {{"mag_X"}, kConstant, "input.magneticForce(Dimension.X)"},
    {{"mag_Y"}, kConstant, "input.magneticForce(Dimension.Y)"},
    {{"mag_Z"}, kConstant, "input.magneticForce(Dimension.Z)"},
    {{"mag_Strength"}, kConstant, "input.magneticForce(Dimension.Strength)"},
    {{"rot_Pitch"}, kConstant, "input.rotation(Rotation.Pitch)"},
    {{"rot_Roll"}, kConstant, "input.rotation(Rotation.Roll)"},
    {{"lightLevel"}, kConstant, "input.lightLevel()"},
    {{"compassHeading"}, kConstant, "input.compassHeading()"},
    {{"temperature"}, kConstant, "input.temperature()"},
    {{"runningTime"}, kConstant, "input.runningTime()"},
    {{"runningTimeMicros"}, kConstant, "input.runningTimeMicros()"},
    {{"buttonAIsPressed", "IsBtnA"}, kConstant, "input.buttonIsPressed(Button.A)"},
    {{"buttonBIsPressed", "IsBtnB"}, kConstant, "input.buttonIsPressed(Button.B)"},
    {{"buttonABIsPressed", "IsBtnAB"}, kConstant, "input.buttonIsPressed(Button.AB)"},
    {{"serialReadLine"}, kConstant, "serial.readLine()"},
    {{"serialReadUntilNewLine"}, kConstant, "serial.readUntil(serial.delimiters(Delimiters.NewLine))"},
    {{"serialReadUntilComma"}, kConstant, "serial.readUntil(serial.delimiters(Delimiters.Comma))"},
    {{"serialReadUntilDollar"}, kConstant, "serial.readUntil(serial.delimiters(Delimiters.Dollar))"},
    {{"serialReadUntilColon"}, kConstant, "serial.readUntil(serial.delimiters(Delimiters.Colon))"},
    {{"serialReadUntilHash"}, kConstant, "serial.readUntil(serial.delimiters(Delimiters.Hash))"},
    {{"serialReadString"}, kConstant, "serial.readString()"},
    {{"serialReadBuffer"}, kCallee, "serial.readBuffer"},
    {{"ledBrightness", "Brightness"}, kConstant, "led.brightness()"},
    {{"ledPoint"}, kCallee, "led.point"},
    {{"pinsMap", "Map"}, kCallee, "pins.map"},
    {{"pinsDigitalReadPin", "DigitalRead"}, kCallee, "pins.digitalReadPin", kDigital},
    {{"pinsAnalogReadPin", "AnalogRead"}, kCallee, "pins.analogReadPin", kAnalog},
    {{"receivedNumber", "rcvdNum"}, kConstant, "receivedNumber"},
    {{"receivedString", "rcvdStr"}, kConstant, "receivedString"},
};

// The converter tries kMicroBitValues before this table, so a word entered in both would be taken
// as a value and its row here would not be reached. Two spellings in one row, such as "ledPlot"
// and "Plot", give the same call.
const CallRow kMicroBitStatements[] = {
    {{"clearScreen"}, "basic.clearScreen()", kWhole},
    {{"pouse"}, "basic.pause("},
    {{"showLeds"}, "basic.showLeds(", ArgumentForm::LedPattern},
    {{"showNumber"}, "basic.showNumber("},
    {{"showString"}, "basic.showString("},
    {{"showIcon"}, "basic.showIcon(", kTable, PinArgument::None, &ConvMBShowIcon},
    {{"showArrow"}, "basic.showArrow(", kTable, PinArgument::None, &ConvMBShowArrow},
    {{"calibrateCompass"}, "input.calibrateCompass()", kWhole},
    {{"ledPlot", "Plot"}, "led.plot("},
    {{"ledUnplot", "Unplot"}, "led.unplot("},
    {{"ledToggle", "Toggle"}, "led.toggle("},
    {{"ledPlotBrightness", "PlotBrightness"}, "led.plotBrightness("},
    {{"ledPlotBarGraph", "PlotBarGraph"}, "led.plotBarGraph("},
    {{"ledSetBrightness", "SetBrightness"}, "led.setBrightness("},
    {{"ledStopAnimation", "StopAnimation"}, "led.stopAnimation()", kWhole},
    {{"ledEnable"}, "led.enable(true)", kWhole},
    {{"ledDisable"}, "led.enable(false)", kWhole},
    {{"radioSendNumber"}, "radio.sendNumber("},
    {{"radioSendValue"}, "radio.sendValue("},
    {{"radioSendString"}, "radio.sendString("},
    {{"radioSetGroup"}, "radio.setGroup("},
    {{"radioSetTransmitPower"}, "radio.setTransmitPower("},
    {{"radioSetTransmitSerialNumberTrue"}, "radio.setTransmitSerialNumber(true)", kWhole},
    {{"radioSetTransmitSerialNumberFalse"}, "radio.setTransmitSerialNumber(false)", kWhole},
    {{"radioWriteReceivedPacketToSerial"}, "radio.writeReceivedPacketToSerial()", kWhole},
    {{"serialRedirect"}, "serial.redirect("},
    {{"serialWriteLine"}, "serial.writeLine("},
    {{"serialWriteNumber"}, "serial.writeNumber("},
    {{"serialWriteValue"}, "serial.writeValue("},
    {{"serialWriteString"}, "serial.writeString("},
    {{"serialWriteBuffer"}, "serial.writeBuffer("},
    {{"musicRest", "Rest"}, "music.rest(", kTable, PinArgument::None, &ConvMBBeatFraction},
    {{"musicRingTone", "RingTone"}, "music.ringTone(", kTable, PinArgument::None, &ConvMBRingTone},
    {{"musicPlayTone", "PlayTone"}, "music.playTone(", kTable, PinArgument::None, &ConvMBPlayTone},
    {{"musicBeginMelody", "BeginMelody"}, "music.beginMelody(", kTable, PinArgument::None, &ConvMBBeginMelody},
    {{"musicSetTempo", "SetTempo"}, "music.setTempo("},
    {{"musicChangeTempoBy", "ChangeTempoBy"}, "music.changeTempoBy("},
    {{"pinsSetPullup", "SetPullup"}, "pins.setPull(", ArgumentForm::Pull, kDigital, nullptr,
     ", PinPullMode.PullUp)"},
    {{"pinsSetPullDown", "SetPullDown"}, "pins.setPull(", ArgumentForm::Pull, kDigital, nullptr,
     ", PinPullMode.PullDown)"},
    {{"pinsSetPullNone", "SetPullNone"}, "pins.setPull(", ArgumentForm::Pull, kDigital, nullptr,
     ", PinPullMode.PullNone)"},
    {{"pinsAnalogPitch", "AnalogPitch"}, "pins.analogPitch("},
    {{"pinsDigitalWritePin", "DigitalWrite"}, "pins.digitalWritePin(", kPlain, kDigital},
    {{"pinsAnalogSetPeriod", "AnalogSetPeriod"}, "pins.analogSetPeriod(", kPlain, kAnalog},
    {{"pinsAnalogWritePin", "AnalogWrite"}, "pins.analogWritePin(", kPlain, kAnalog},
    {{"pinsServoWritePin", "ServoWrite"}, "pins.servoWritePin(", kPlain, kAnalog},
    {{"pinsServoSetPulse", "ServoSetPulse"}, "pins.servoSetPulse(", kPlain, kAnalog},
    {{"gameGameOver", "GameOver"}, "game.gameOver()", kWhole},
    {{"gameAddScore", "AddScore"}, "game.addScore("},
    {{"gameSetScore", "SetScore"}, "game.setScore("},
    {{"gameStartCountdown", "StartCountdown"}, "game.startCountdown("},
    {{"gamePause"}, "game.pause()", kWhole},
    {{"gameResume"}, "game.resume()", kWhole},
};

// The whole word has to match apart from ASCII letter case: "LEDPLOT" and "plot" both find the
// ledPlot row, while "ledPlo" finds nothing.
bool Named(Forms forms, const QString& word)
{
    for (const char* form : forms) {
        if (RegModule::EqualIgnoringAsciiCase(QString::fromLatin1(form), word))
            return true;
    }
    return false;
}

std::optional<ValueForm> FindValue(std::span<const ValueRow> rows, const QString& word)
{
    // The first matching row wins, so a spelling repeated further down the same table has no
    // effect.
    for (const ValueRow& row : rows) {
        // The text becomes a QString of the result's own, so a caller may change it without
        // touching the table.
        if (Named(row.forms, word))
            return ValueForm{row.kind, QLatin1StringView(row.text), row.pin};
    }
    return std::nullopt;
}

// Works as FindValue does, but carries over the converter function and the closing text as well,
// so the caller can write the call without knowing which table it came from.
std::optional<CallForm> FindCall(std::span<const CallRow> rows, const QString& word)
{
    for (const CallRow& row : rows) {
        if (Named(row.forms, word))
            return CallForm{QLatin1StringView(row.opening), row.form, row.pin, row.convert,
                            QLatin1StringView(row.closing)};
    }
    return std::nullopt;
}

} // namespace

// A word without a counterpart still gives a result, of kind Missing with an empty text. Testing
// the optional alone tells that the word is a BASIC function, not that it can be converted.
std::optional<ValueForm> BasicFunction(const QString& word)
{
    return FindValue(kBasicFunctions, word);
}

std::optional<CallForm> BasicCommandCall(const QString& word)
{
    return FindCall(kBasicCommands, word);
}

std::optional<ValueForm> MicroBitValue(const QString& word)
{
    return FindValue(kMicroBitValues, word);
}

// Nothing here means that the word has no call to write; the converter then leaves its statement
// out.
std::optional<CallForm> MicroBitStatement(const QString& word)
{
    return FindCall(kMicroBitStatements, word);
}

} // namespace MicroBitModule

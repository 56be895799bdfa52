#include "microbit/microbitlabels.h"

#include "microbit/microbittokens.h"
#include "syntax/asciicase.h"

#include <initializer_list>

namespace MicroBitModule {
namespace {

struct EventLabel {
    std::initializer_list<const char*> forms;
    const char* opening;
};

const EventLabel kEventLabels[] = {
    {{"@ButtonA", "@BtnA"}, "input.onButtonPressed(Button.A, () => {"},
    {{"@ButtonB", "@BtnB"}, "input.onButtonPressed(Button.B, () => {"},
    {{"@ButtonAB", "@BtnAB"}, "input.onButtonPressed(Button.AB, () => {"},
    {{"@Shake"}, "input.onGesture(Gesture.Shake, () => {"},
    {{"@TouchPinP0", "@TouchP0", "@TouchPin0", "@Tch0"}, "input.onPinPressed(TouchPin.P0, () => {"},
    {{"@TouchPinP1", "@TouchP1", "@TouchPin1", "@Tch1"}, "input.onPinPressed(TouchPin.P1, () => {"},
    {{"@TouchPinP2", "@TouchP2", "@TouchPin2", "@Tch2"}, "input.onPinPressed(TouchPin.P2, () => {"},
    {{"@ReleasedPinP0", "@ReleasedP0", "@ReleasedPin0", "@Rlsd0"}, "input.onPinReleased(TouchPin.P0, () => {"},
    {{"@ReleasedPinP1", "@ReleasedP1", "@ReleasedPin1", "@Rlsd1"}, "input.onPinReleased(TouchPin.P1, () => {"},
    {{"@ReleasedPinP2", "@ReleasedP2", "@ReleasedPin2", "@Rlsd2"}, "input.onPinReleased(TouchPin.P2, () => {"},
    {{"@PulseHighP0", "@PlsH0"}, "pins.onPulsed(DigitalPin.P0, PulseValue.High, () => {"},
    {{"@PulseHighP1", "@PlsH1"}, "pins.onPulsed(DigitalPin.P1, PulseValue.High, () => {"},
    {{"@PulseHighP2", "@PlsH2"}, "pins.onPulsed(DigitalPin.P2, PulseValue.High, () => {"},
    {{"@PulseLowP0", "@PlsL0"}, "pins.onPulsed(DigitalPin.P0, PulseValue.Low, () => {"},
    {{"@PulseLowP1", "@PlsL1"}, "pins.onPulsed(DigitalPin.P1, PulseValue.Low, () => {"},
    {{"@PulseLowP2", "@PlsL2"}, "pins.onPulsed(DigitalPin.P2, PulseValue.Low, () => {"},
    {{"@radioDataReceivedNumber", "@radioRcvdNum"}, "radio.onDataPacketReceived( ({ receivedNumber }) =>  {"},
    {{"@radioDataReceivedString", "@radioRcvdStr"}, "radio.onDataPacketReceived( ({ receivedString }) =>  {"},
    {{"@radioDataReceived", "@radioRcvd"}, "radio.onDataPacketReceived(() => {"},
    {{"@serialDataReceivedNewLine", "@serialRcvdNewLine"},
     "serial.onDataReceived(serial.delimiters(Delimiters.NewLine), () => {"},
    {{"@serialDataReceivedComma", "@serialRcvdComma"},
     "serial.onDataReceived(serial.delimiters(Delimiters.Comma), () => {"},
    {{"@serialDataReceivedDollar", "@serialRcvdDollar"},
     "serial.onDataReceived(serial.delimiters(Delimiters.Dollar), () => {"},
    {{"@serialDataReceivedColon", "@serialRcvdColon"},
     "serial.onDataReceived(serial.delimiters(Delimiters.Colon), () => {"},
    {{"@serialDataReceivedHash", "@serialRcvdHash"},
     "serial.onDataReceived(serial.delimiters(Delimiters.Hash), () => {"},
    {{"@MusicEvent"}, "music.onEvent(MusicEvent.MelodyNotePlayed, () => {"},
    {{"@forever"}, "basic.forever(() => {"},
};

// Names a function must not take: JavaScript's words, and the namespaces and
// globals of MakeCode that a converted program calls.
const char* const kReservedNames[] = {
    "await", "break", "case", "catch", "class", "const", "continue", "debugger", "default", "delete",
    "do", "else", "enum", "export", "extends", "false", "finally", "for", "function", "if", "implements",
    "import", "in", "instanceof", "interface", "let", "new", "null", "package", "private", "protected",
    "public", "return", "static", "super", "switch", "this", "throw", "true", "try", "typeof", "var",
    "void", "while", "with", "yield", "arguments", "eval", "undefined", "NaN", "Infinity",
    "basic", "input", "led", "radio", "serial", "music", "pins", "game", "images", "control",
    "Math", "String", "Number", "Array", "Object", "Boolean", "randint", "console",
    "receivedNumber", "receivedString",
};

bool IsNameCharacter(QChar ch)
{
    const char16_t c = ch.unicode();
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'
           || c == u'$';
}

bool IsReserved(const QString& name)
{
    for (const char* reserved : kReservedNames) {
        if (name == QLatin1StringView(reserved))
            return true;
    }
    return false;
}

} // namespace

QString EventHandlerOpening(const QString& label)
{
    for (const EventLabel& event : kEventLabels) {
        for (const char* form : event.forms) {
            if (RegModule::EqualIgnoringAsciiCase(QString::fromLatin1(form), label))
                return QLatin1StringView(event.opening);
        }
    }
    return {};
}

QString FunctionName(const QString& labelName, const QStringList& taken)
{
    QString name;
    for (QChar ch : labelName)
        name += IsNameCharacter(ch) ? ch : QChar(u'_');
    const auto unusable = [&taken](const QString& candidate) {
        return candidate.isEmpty() || candidate.front().isDigit() || IsReserved(candidate)
               || taken.contains(candidate);
    };
    while (unusable(name))
        name.prepend(QStringLiteral("L_"));
    return name;
}

ProgramLabels FindProgramLabels(const QList<RegModule::SyntaxToken>& tokens, const QStringList& taken)
{
    ProgramLabels labels;
    QStringList names = taken;
    bool lineStarted = false;
    bool afterGosub = false;
    bool afterGoto = false;
    for (const RegModule::SyntaxToken& token : tokens) {
        const QString text = TokenText(token.data);
        if (IsLineEnd(token.type, text)) {
            lineStarted = afterGosub = afterGoto = false;
            continue;
        }
        if (token.type == u"LINE" || IsBlank(token.type, text))
            continue;
        if (token.type == u"LABEL") {
            const QString key = RegModule::AsciiFolded(text);
            if (!lineStarted && !labels.functionNames.contains(key)) {
                const QString name = FunctionName(text.mid(1), names);
                names << name;
                labels.functionNames.insert(key, name);
            } else if (afterGosub) {
                labels.called.insert(key);
            } else if (afterGoto) {
                labels.jumpedTo.insert(key);
            }
        }
        afterGosub = token.type == u"JUMP" && (IsWord(text, "GOSUB") || IsWord(text, "GSB"));
        afterGoto = token.type == u"JUMP" && IsWord(text, "GOTO");
        lineStarted = true;
    }
    return labels;
}

} // namespace MicroBitModule

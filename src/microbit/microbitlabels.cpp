/*
 * Works out what the labels of a program become in JavaScript and where its jumps land.
 * FindProgramLabels walks the tokens once, rebuilding each line's text and noting the labels that
 * begin lines and the jumps written with a label. It then names a function for each leading label
 * through FunctionName, indexes the label lines as the board reads them, and last resolves the
 * jumps, since a jump may point forward. The steps share the line's place, counted from 0, as
 * their key. EventHandlerOpening stands apart and looks a label up in a fixed table.
 */
#include "microbit/microbitlabels.h"

#include "boardtext/boardlabels.h"
#include "microbit/microbittokens.h"
#include "syntax/asciicase.h"
#include "syntax/labelindex.h"
#include "syntax/programlines.h"

#include <initializer_list>

namespace MicroBitModule {
namespace {

// An initializer_list does not own its elements. It works here because the table is
// brace-initialised at namespace scope, so the arrays behind it last as long as the table.
struct EventLabel {
    std::initializer_list<const char*> forms;
    const char* opening;
};

// Labels are compared whole, so "@radioDataReceived" never catches "@radioDataReceivedNumber" and
// the order of entries is free. Each opening leaves a "(" and a "{" open, which whatever writes
// the handler has to close after the body.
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

// Plain ASCII ranges on purpose of the result: a letter such as "é" counts as outside a name and
// becomes "_" in FunctionName.
bool IsNameCharacter(QChar ch)
{
    const char16_t c = ch.unicode();
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'
           || c == u'$';
}

// Letter case counts, as it does in JavaScript: "for" is reserved, "FOR" is not.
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
    // The loop ends because every "L_" makes the name longer and, from the first one on, only
    // `taken` can still refuse it. "for" becomes "L_for", an empty name "L_", and "A+1" is "A_1",
    // or "L_A_1" when "A_1" is taken.
    while (unusable(name))
        name.prepend(QStringLiteral("L_"));
    return name;
}

ProgramLabels FindProgramLabels(const QList<RegModule::SyntaxToken>& tokens, const QStringList& taken)
{
    // A jump's label and where it stands: its token, its line and its place
    // in the line's text.
    struct Jump {
        qsizetype token;
        int line;
        qsizetype at;
        bool gosub;
    };
    ProgramLabels labels;
    // Grows with each function named below, so two lines labelled "@A" get "A" and "L_A".
    QStringList names = taken;
    QStringList lineTexts;
    QList<Jump> jumps;
    QHash<int, qsizetype> labelsAtStart;  // where the label a line begins with stands in its text
    QString text;
    bool lineStarted = false;
    bool afterGosub = false;
    bool afterGoto = false;
    // The size of lineTexts is the current line's place, so each line end must add a text, an
    // empty one too, or all later places would shift.
    const auto endLine = [&] {
        lineTexts << text;
        text.clear();
        lineStarted = afterGosub = afterGoto = false;
    };
    for (qsizetype index = 0; index < tokens.size(); ++index) {
        const RegModule::SyntaxToken& token = tokens[index];
        const QString data = TokenText(token.data);
        if (IsLineEnd(token.type, data)) {
            endLine();
            continue;
        }
        // White space within a line, a tab among it, stays: the board types
        // a tab as two blanks, and a line whose number a tab follows begins
        // with a blank, no label line.
        const int line = int(lineTexts.size());
        const qsizetype at = text.size();
        text += data;
        // Skipping here leaves the flags alone: a label after a line number still begins its line,
        // and blanks between GOTO and its label do not part them.
        if (token.type == u"LINE" || IsBlank(token.type, data))
            continue;
        if (token.type == u"LABEL") {
            if (!lineStarted) {
                labelsAtStart.insert(line, at);
            } else if (afterGosub || afterGoto) {
                // The offset is kept beside the token because the landing is sought in the line's
                // text from the "@" on, which may run past the LABEL token.
                jumps.append({index, line, at, afterGosub});
            }
        }
        // Set anew by every token that is not blank, so only a label directly after the jump word
        // counts as its target.
        afterGosub = token.type == u"JUMP" && (IsWord(data, "GOSUB") || IsWord(data, "GSB"));
        afterGoto = token.type == u"JUMP" && IsWord(data, "GOTO");
        lineStarted = true;
    }
    // The last line may have no line end of its own. After a final line end this adds an empty
    // line, which holds no label.
    endLine();

    // A line's label runs on as far as the board reads it, past what the
    // tokeniser takes for a name ("@A+1" is one label, not @A and +1).
    for (int line = 0; line < lineTexts.size(); ++line) {
        const auto start = labelsAtStart.constFind(line);
        if (start == labelsAtStart.cend())
            continue;
        const QStringView text = QStringView(lineTexts[line]).sliced(*start);
        const QString label = text.first(IJPKModule::LabelDefinitionEnd(text, 0)).toString();
        // For "@A+1:" the label is "@A+1"; without its "@" it gives the function name "A_1".
        const QString name = FunctionName(label.mid(1), names);
        names << name;
        labels.lineLabels.insert(line, label);
        labels.functionNames.insert(line, name);
    }

    // The board's label lines: those whose text, after the number and the
    // blank the board drops, begins with "@".
    RegModule::LabelIndex index;
    // Kept apart from lineLabels: those lines come from the tokens, these from the text as
    // ReadProgramLine reads it, and only these can be landed on.
    QHash<int, LabelLanding> labelLines;
    for (int line = 0; line < lineTexts.size(); ++line) {
        const RegModule::ProgramLine read = RegModule::ReadProgramLine(lineTexts[line]);
        const QStringView content = read.content();
        if (!content.startsWith(u'@'))
            continue;
        const QString label = content.first(IJPKModule::LabelDefinitionEnd(content, 0)).toString();
        index.add(label, line);
        // An unnumbered third line has place 2 and is named "3".
        labelLines.insert(line, {line, label, read.numbered() ? read.numberText() : QString::number(line + 1)});
    }
    for (const Jump& jump : std::as_const(jumps)) {
        const QStringView from = QStringView(lineTexts[jump.line]).sliced(jump.at);
        // A place that is not in the hash yields a default LabelLanding, whose line is -1.
        LabelLanding landing = labelLines.value(int(index.find(from).boardLine));
        // GOSUB @Loop landing on "@L" compares 2 characters with the 5 of the name, so it is not
        // whole; GOSUB @A+1 landing on "@A+1" has 4 against the 2 of "@A" and is.
        landing.whole = landing.line >= 0 && landing.label.size() >= IJPKModule::LabelNameEnd(from, 0);
        labels.landings.insert(jump.token, landing);
        // A landing on part of the name is still recorded in `landings`, but its line counts
        // neither as called nor as jumped to.
        if (landing.whole)
            (jump.gosub ? labels.called : labels.jumpedTo).insert(landing.line);
    }
    return labels;
}

} // namespace MicroBitModule

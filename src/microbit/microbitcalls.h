#pragma once
// What the words of a BASIC program become in micro:bit JavaScript: the
// board's BASIC functions and commands that have a MakeCode counterpart, and
// the micro:bit words (value words inside expressions, statement words that
// begin a call). Words compare in any letter case; the JavaScript is written
// as MakeCode spells it.

#include <QString>

#include <optional>

namespace MicroBitModule {

// A pin number argument written as MakeCode's pin name.
enum class PinArgument { None, Digital, Analog };

// A word that stands inside an expression.
struct ValueForm {
    enum Kind {
        Constant,  // the text is a whole value ("input.temperature()")
        Callee,    // the text is called with the program's parenthesised arguments
        Random,    // RND(n): a whole number from 0 to n - 1
        Missing,   // no micro:bit counterpart
    };
    Kind kind = Missing;
    QString text;
    PinArgument pin = PinArgument::None;  // for a callee: its first argument
};

// How the arguments of a statement call are written when the statement ends.
enum class ArgumentForm {
    None,       // the opening is a whole call; arguments are left out
    Plain,      // the arguments as converted, then ")"
    Table,      // the arguments' text through `convert`, then ")"
    LedPattern, // the arguments' text as an LED pattern, then ")"
    Pull,       // the pin, then `closing`
};

// A word that begins a statement and writes a MakeCode call.
struct CallForm {
    QString opening;  // "basic.showNumber(", or a whole call "basic.clearScreen()"
    ArgumentForm form = ArgumentForm::Plain;
    PinArgument pin = PinArgument::None;  // the first argument
    QString (*convert)(const QString&) = nullptr;
    QString closing = QStringLiteral(")");
};

// The board's BASIC functions (ABS, CHR$, RND, IN, ANA, and those without a
// counterpart such as PEEK or BTN); nothing for any other word.
std::optional<ValueForm> BasicFunction(const QString& word);
// The board's commands that become one call (BEEP, CLS, OUT, PWM, TEMPO).
std::optional<CallForm> BasicCommandCall(const QString& word);

// The micro:bit value words ("temperature", "accel_X", "ledPoint", ...).
std::optional<ValueForm> MicroBitValue(const QString& word);
// The micro:bit statement words ("showNumber", "ledPlot", "musicPlayTone",
// ...); nothing for a word without a counterpart.
std::optional<CallForm> MicroBitStatement(const QString& word);

} // namespace MicroBitModule

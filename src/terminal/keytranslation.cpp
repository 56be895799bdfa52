/*
 * Turns a key press into bytes for the board, or nullopt when the view keeps the key. TermKey()
 * tries Alt, Return, the special keys, Control and then text, and the first case that applies
 * answers, so their order matters.
 */
#include "terminal/keytranslation.h"

#include "boardtext/rbtmodule.h"

namespace KeyTranslation {
namespace {

constexpr int kAltDigitFirstCode = 224;  // Alt+0; Alt+9 is 233
constexpr int kAltACode = 234;

// The board code of a key that types none, or -1.
int SpecialKeyCode(int key)
{
    switch (key) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Delete: return 127;
    case Qt::Key_Insert: return 17;
    case Qt::Key_Left: return 28;
    case Qt::Key_Right: return 29;
    case Qt::Key_Up: return 30;
    case Qt::Key_Down: return 31;
    case Qt::Key_Home: return 18;
    case Qt::Key_End: return 23;
    case Qt::Key_PageUp: return 19;
    case Qt::Key_PageDown: return 20;
    default: return -1;
    }
}

BoardKey Code(int code, bool echo)
{
    return {QByteArray(1, char(code)), echo};
}

// The view's clipboard keys (Copy, Cut, Paste, Select All) stay the view's.
bool IsViewShortcut(int key)
{
    return key == Qt::Key_C || key == Qt::Key_X || key == Qt::Key_V || key == Qt::Key_A;
}

} // namespace

std::optional<BoardKey> TermKey(int key, Qt::KeyboardModifiers modifiers, const QString& text,
                                const QByteArray& lineEnd)
{
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    // On macOS Qt reports Command as Control and the Control key as Meta, so either counts.
    const bool control = modifiers.testFlag(Qt::ControlModifier) || modifiers.testFlag(Qt::MetaModifier);
    // Ctrl with Alt passes on to the text case, which sends the character AltGr typed.
    if (alt && !control) {
        if (modifiers.testFlag(Qt::ShiftModifier))
            return BoardKey{};
        // Alt+3 gives 224 + 3 = 227.
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return Code(kAltDigitFirstCode + (key - Qt::Key_0), false);
        if (key == Qt::Key_A)
            return Code(kAltACode, false);
        return BoardKey{};
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return BoardKey{lineEnd, true};
    // Comes before the text case because Escape, Backspace and Tab carry text as well, and before
    // Control, so Ctrl+Left still sends 28.
    if (const int code = SpecialKeyCode(key); code >= 0)
        return Code(code, true);
    if (control && !alt) {
        if (key == Qt::Key_J || key == Qt::Key_M)
            return BoardKey{lineEnd, true};
        // Qt's letter keys are consecutive, so Ctrl+D gives 4.
        if (key >= Qt::Key_A && key <= Qt::Key_Z && !IsViewShortcut(key))
            return Code(key - Qt::Key_A + 1, true);
        return std::nullopt;
    }
    if (text.isEmpty())
        return std::nullopt;
    if (text == QLatin1String("\x03") || text == QLatin1String("\n") || text == QLatin1String("\r")
        || text == QLatin1String("\r\n"))
        return BoardKey{lineEnd, true};
    const QByteArray bytes = RbtModule::MakeSendData(text);
    // Checked after conversion, as the codes show only in the board's bytes; the whole text is
    // then dropped and the code handed back.
    if (const int code = RbtModule::LineEndCodeIn(bytes); code != 0)
        return BoardKey{{}, true, code};
    return BoardKey{bytes, true};
}

} // namespace KeyTranslation

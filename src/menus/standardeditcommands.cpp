/*
 * Builds the Edit menu handlers for a text control from its class. For casts the widget, wraps the
 * control's operations as closures in a TextControl, and files them under the item names, each
 * with the condition that enables it. QTextEdit and QPlainTextEdit share one template, while
 * QLineEdit needs its own functions. Any other widget gets an empty set of handlers.
 */
#include "menus/standardeditcommands.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace StandardEditCommands {
namespace {

// The operations the two kinds of text control share.
struct TextControl {
    std::function<bool()> hasSelection;
    std::function<bool()> isEditable;
    std::function<bool()> canUndo;
    std::function<void()> undo, cut, copy, paste, clear, selectAll;
};

// Works for both document editors because each offers textCursor() and document() with the same
// calls.
template <class Edit>
TextControl documentControl(Edit* edit)
{
    // The guarded pointer turns null when the control is deleted, so the conditions below then
    // read false.
    QPointer<Edit> guarded(edit);
    return TextControl{
        [guarded] { return guarded && guarded->textCursor().hasSelection(); },
        [guarded] { return guarded && !guarded->isReadOnly(); },
        [guarded] { return guarded && guarded->document()->isUndoAvailable(); },
        [guarded] { guarded->undo(); },
        [guarded] { guarded->cut(); },
        [guarded] { guarded->copy(); },
        [guarded] { guarded->paste(); },
        [guarded] { guarded->textCursor().removeSelectedText(); },
        [guarded] { guarded->selectAll(); },
    };
}

TextControl lineControl(QLineEdit* edit)
{
    QPointer<QLineEdit> guarded(edit);
    // The closures are matched to the fields by position, so their order must be that of
    // TextControl: three conditions, then undo, cut, copy, paste, clear, selectAll. Several share
    // a type, so a swap would still compile.
    return TextControl{
        [guarded] { return guarded && guarded->hasSelectedText(); },
        [guarded] { return guarded && !guarded->isReadOnly(); },
        [guarded] { return guarded && guarded->isUndoAvailable(); },
        [guarded] { guarded->undo(); },
        [guarded] { guarded->cut(); },
        [guarded] { guarded->copy(); },
        [guarded] { guarded->paste(); },
        [guarded] { guarded->del(); },
        [guarded] { guarded->selectAll(); },
    };
}

MenuHandlers::Handler doing(std::function<void()> action)
{
    // The item index means nothing to these commands. The result true reports the item as handled.
    return [action](int) {
        action();
        return true;
    };
}

} // namespace

bool Serves(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget)
        || qobject_cast<const QPlainTextEdit*>(widget);
}

MenuHandlers For(QWidget* widget)
{
    MenuHandlers handlers;
    TextControl control;
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        control = lineControl(line);
    else if (auto* text = qobject_cast<QTextEdit*>(widget))
        control = documentControl(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        control = documentControl(plain);
    else
        return handlers;

    // Captures the control by value, since the handlers are used after this function has returned.
    const auto editableSelection = [control] { return control.isEditable() && control.hasSelection(); };
    handlers.add(QStringLiteral("EditUndo"), doing(control.undo),
                 [control] { return control.isEditable() && control.canUndo(); });
    handlers.add(QStringLiteral("EditCut"), doing(control.cut), editableSelection);
    // Copy changes nothing, so a read-only control with a selection offers it too.
    handlers.add(QStringLiteral("EditCopy"), doing(control.copy), control.hasSelection);
    handlers.add(QStringLiteral("EditPaste"), doing(control.paste), control.isEditable);
    handlers.add(QStringLiteral("EditClear"), doing(control.clear), editableSelection);
    handlers.add(QStringLiteral("EditSelectAll"), doing(control.selectAll));
    return handlers;
}

} // namespace StandardEditCommands

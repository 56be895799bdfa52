#include "controls/textareaex.h"

#include "controls/readableclipboard.h"
#include "menus/contextmenuitems.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

TextAreaEx::TextAreaEx(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    // What the board printed is not the user's edit to take back.
    setUndoRedoEnabled(false);

    mMenuHandlers.add(QStringLiteral("EditCopy"), [this](int) { return EditCopy(); });
    mMenuHandlers.add(QStringLiteral("EditCut"), [this](int) { return EditCut(); });
    mMenuHandlers.add(QStringLiteral("EditPaste"), [this](int) { return EditPaste(); });
}

bool TextAreaEx::EditCopy()
{
    ReadableClipboard::Copy(textCursor());
    return true;
}

bool TextAreaEx::EditCut()
{
    ReadableClipboard::Cut(textCursor());
    return true;
}

bool TextAreaEx::EditPaste()
{
    HandOn(ReadableClipboard::Text());
    return true;
}

void TextAreaEx::HandOn(const QString& text)
{
    if (!text.isEmpty())
        emit ClipboardPasted(text);
}

QMenu* TextAreaEx::ConstructContextualMenu()
{
    auto* menu = new QMenu(this);
    const MenuEnabling enabling = ContextMenuItems::EnablingFor(this);
    for (const char* itemName : {"EditCut", "EditCopy", "EditPaste"})
        ContextMenuItems::AddItemCopy(menu, this, enabling, QString::fromLatin1(itemName));
    return menu;
}

void TextAreaEx::contextMenuEvent(QContextMenuEvent* event)
{
    setFocus(Qt::PopupFocusReason);
    QMenu* menu = ConstructContextualMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// The clipboard keys are this area's own, also when the view is read-only.
bool TextAreaEx::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride
        && ReadableClipboard::IsClipboardKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QTextEdit::event(event);
}

void TextAreaEx::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy))
        EditCopy();
    else if (event->matches(QKeySequence::Cut))
        EditCut();
    else if (event->matches(QKeySequence::Paste))
        EditPaste();
    else
        QTextEdit::keyPressEvent(event);
}

QMimeData* TextAreaEx::createMimeDataFromSelection() const
{
    return ReadableClipboard::SelectionMimeData(textCursor());
}

// Qt's own paste, drops and the selection clipboard send as Paste does: what
// reaches the view is only what the board answers.
void TextAreaEx::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText())
        HandOn(source->text());
}

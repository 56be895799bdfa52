/*
 * A text area that leaves pasting and undo to its host. Keys, menu items and drops lead to the
 * same few methods: text coming in passes through DoPaste, which converts it and emits Paste
 * without inserting anything, and undo is sent on as the EditUndo menu item. Case changes are the
 * exception, as DoUppercase rewrites the document here. Each move of the cursor or selection is
 * reported through SelPos.
 */
#include "controls/ijlistef.h"

#include "boardtext/lettercase.h"
#include "boardtext/zentohan.h"
#include "controls/linespacedlayout.h"
#include "controls/readableclipboard.h"
#include "menus/contextmenuitems.h"
#include "menus/menurouter.h"
#include "prefs/preferclass.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>

#include <algorithm>

namespace {

// The editor's font size from the preferences, in points (a fraction
// included); 0 when unset or unreadable.
double EditorFontSize()
{
    // A text such as "12.5" gives 12.5, while "12pt" gives 0. The constructor then keeps the
    // default font, as it does without preferences.
    return AppModule::gPref ? AppModule::gPref->mFontSize[1].trimmed().toDouble() : 0;
}

bool IsUndoKey(const QKeyEvent* key)
{
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo);
}

} // namespace

IjListEF::IjListEF(QWidget* parent) : QPlainTextEdit(parent)
{
    auto* document = new QTextDocument(this);
    mLayout = new LineSpacedLayout(document);
    // QPlainTextEdit accepts only a document whose layout is a QPlainTextDocumentLayout, so the
    // layout has to be installed before setDocument.
    document->setDocumentLayout(mLayout);
    setDocument(document);
    // Undo is the host's, kept with its edit history.
    setUndoRedoEnabled(false);
    if (const double size = EditorFontSize(); size > 0) {
        QFont sized = font();
        sized.setPointSizeF(size);
        setFont(sized);
    }
    setPlainText(QString());
    // Connected after the first setPlainText, so filling the new area emits no SelPos.
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &IjListEF::SelChange);
    connect(this, &QPlainTextEdit::selectionChanged, this, &IjListEF::SelChange);

    // Registers each handler under its menu item's name, so these strings must equal the names
    // used in the Edit menu. The int argument is not used.
    const auto handle = [this](const char* name, bool (IjListEF::*handler)()) {
        mMenuHandlers.add(QString::fromLatin1(name), [this, handler](int) { return (this->*handler)(); });
    };
    handle("EditCopy", &IjListEF::EditCopy);
    handle("EditCut", &IjListEF::EditCut);
    handle("EditPaste", &IjListEF::EditPaste);
    handle("EditUppercase", &IjListEF::EditUppercase);
    handle("EditLowercase", &IjListEF::EditLowercase);
    handle("EditCopyAsMicroBitJS", &IjListEF::EditCopyAsMicroBitJS);
}

void IjListEF::SetLineSpacing(qreal spacing)
{
    mLayout->setLineSpacing(spacing);
    viewport()->update();
}

qreal IjListEF::LineSpacing() const { return mLayout->lineSpacing(); }

void IjListEF::DoPaste(const QString& text)
{
    // With no receiver for Paste the text goes nowhere, so the conversion is skipped.
    if (!isSignalConnected(QMetaMethod::fromSignal(&IjListEF::Paste)))
        return;
    emit Paste(IJPKModule::ZenToHanIJ(text));
}

void IjListEF::DoUppercase(bool upper)
{
    // The whole text is converted, whether or not something is selected.
    const QString converted = IJPKModule::IJUppercase(toPlainText(), upper);
    const QTextCursor before = textCursor();
    // The selection is kept as numbers, because replacing the whole text would not preserve it.
    const int start = before.selectionStart();
    const int length = before.selectionEnd() - start;

    QTextCursor whole(document());
    whole.select(QTextCursor::Document);
    whole.insertText(converted);

    const int end = int(converted.size());
    QTextCursor selection(document());
    // Both ends are limited to the new length, which the conversion may have changed: a selection
    // from 10 to 15 in a text that is now 12 long becomes 10 to 12.
    selection.setPosition(std::min(start, end));
    selection.setPosition(std::min(start + length, end), QTextCursor::KeepAnchor);
    setTextCursor(selection);

    // Set before the signal, so that a directly connected slot already finds the new text here.
    mPrevCheck = converted;
    emit RefreshSyntaxColor();
}

bool IjListEF::EditCopy()
{
    ReadableClipboard::Copy(textCursor());
    return true;
}

bool IjListEF::EditCut()
{
    ReadableClipboard::Cut(textCursor());
    return true;
}

bool IjListEF::EditPaste()
{
    const QString text = ReadableClipboard::Text();
    if (!text.isEmpty())
        DoPaste(text);
    // An empty clipboard also counts as handled.
    return true;
}

bool IjListEF::EditUppercase()
{
    DoUppercase(true);
    return true;
}

bool IjListEF::EditLowercase()
{
    DoUppercase(false);
    return true;
}

bool IjListEF::EditCopyAsMicroBitJS()
{
    emit CopyAsMicroBitJS();
    return true;
}

QMenu* IjListEF::ConstructContextualMenu()
{
    // The area owns the menu as its parent; contextMenuEvent arranges for it to go earlier, when
    // it closes.
    auto* menu = new QMenu(this);
    const MenuEnabling enabling = ContextMenuItems::EnablingFor(this);
    const auto add = [&](const char* itemName) {
        ContextMenuItems::AddItemCopy(menu, this, enabling, QString::fromLatin1(itemName));
    };
    add("EditUndo");
    add("EditHistology");
    ContextMenuItems::AddSeparator(menu);
    add("EditCut");
    add("EditCopy");
    add("EditPaste");
    ContextMenuItems::AddSeparator(menu);
    add("EditSelectAll");
    ContextMenuItems::AddSeparator(menu);
    // The number conversions are offered only for a selection. Without one, two separators meet,
    // and QMenu by default shows such neighbours as one and hides a trailing one.
    if (textCursor().hasSelection()) {
        add("EdittoBIN");
        add("EdittoDEC");
        add("EdittoHEX");
        add("EdittoMIXD");
        add("EdittoMIXH");
    }
    ContextMenuItems::AddSeparator(menu);
    add("EditUppercase");
    add("EditLowercase");
    ContextMenuItems::AddSeparator(menu);
    add("EditCopyAsMicroBitJS");
    ContextMenuItems::AddSeparator(menu);
    return menu;
}

void IjListEF::contextMenuEvent(QContextMenuEvent* event)
{
    setFocus(Qt::PopupFocusReason);
    QMenu* menu = ConstructContextualMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// The clipboard keys are this area's own; undo goes to whoever handles the
// Edit menu's Undo, the host, through the menu bar's shortcut or by name.
bool IjListEF::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (ReadableClipboard::IsClipboardKey(key)) {
            // Accepting the override makes Qt deliver the key to keyPressEvent instead of
            // triggering a menu shortcut.
            key->accept();
            return true;
        }
        if (IsUndoKey(key)) {
            // Ignoring it leaves the key to the shortcuts. The base class is bypassed because it
            // would claim undo and redo for itself.
            key->ignore();
            return false;
        }
    }
    return QPlainTextEdit::event(event);
}

void IjListEF::keyPressEvent(QKeyEvent* event)
{
    // Undo arrives here only when no shortcut took it, and is then chosen by name. Redo is
    // swallowed.
    if (event->matches(QKeySequence::Copy))
        EditCopy();
    else if (event->matches(QKeySequence::Cut))
        EditCut();
    else if (event->matches(QKeySequence::Paste))
        EditPaste();
    else if (event->matches(QKeySequence::Undo))
        MenuRouter::Choose(window(), QStringLiteral("EditUndo"), 0);
    else if (!event->matches(QKeySequence::Redo))
        QPlainTextEdit::keyPressEvent(event);
}

QMimeData* IjListEF::createMimeDataFromSelection() const
{
    return ReadableClipboard::SelectionMimeData(textCursor());
}

// Drops and the selection clipboard paste as Paste does.
void IjListEF::insertFromMimeData(const QMimeData* source)
{
    // The base class is not called, so dropped text is not inserted here; it takes the same path
    // as a paste.
    if (source->hasText() && !source->text().isEmpty())
        DoPaste(source->text());
}

void IjListEF::SelChange()
{
    // Runs for both cursor and selection signals, so one action may report twice. mSendSel is
    // optional.
    const QTextCursor cursor = textCursor();
    if (mSendSel)
        mSendSel->setEnabled(cursor.hasSelection());
    QTextCursor start(document());
    start.setPosition(cursor.selectionStart());
    // Reports the start of the selection, counted from 1: the third character of the second line
    // gives (3, 2). Wrapped lines do not count, as a block is a whole paragraph.
    emit SelPos(start.positionInBlock() + 1, start.blockNumber() + 1);
}

#pragma once
// The terminal's view of the board's output. Copy and Cut put a readable form
// of the selection on the clipboard (Cut also takes it out of the view);
// Paste inserts nothing here: the clipboard's text is handed on to be sent to
// the board, paced line by line by the terminal.

#include "menus/menucommandtarget.h"

#include <QTextEdit>

class QMenu;

class TextAreaEx : public QTextEdit, public MenuCommandTarget {
    Q_OBJECT
public:
    explicit TextAreaEx(QWidget* parent = nullptr);

    // The context menu as it stands now: Cut, Copy and Paste.
    QMenu* ConstructContextualMenu();

    // Handlers of the Edit menu's items of these names; each reports the item
    // handled, also when it had nothing to do, so Qt's own clipboard commands
    // never run here.
    const MenuHandlers& menuHandlers() const override { return mMenuHandlers; }
    bool EditCopy();
    bool EditCut();
    bool EditPaste();

signals:
    // The clipboard's text, unchanged, for the terminal's paced send (DoSend).
    void ClipboardPasted(const QString& text);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Hands non-empty text on for sending; the view stays as it is.
    void HandOn(const QString& text);

    MenuHandlers mMenuHandlers;
};

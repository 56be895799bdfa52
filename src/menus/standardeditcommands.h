#pragma once
// The standard editing of Qt's plain text controls (QLineEdit, QTextEdit,
// QPlainTextEdit) through the Edit menu: Undo, Cut, Copy, Paste, Delete and
// Select All. Offered last in the chain, after the program's own handlers,
// so a handler of the program that handles an item keeps it from running.

#include "menus/menuhandlers.h"

class QWidget;

namespace StandardEditCommands {

// True when widget is a text control these commands serve.
bool Serves(const QWidget* widget);

// The handlers for widget, each enabled as its state allows (Cut and Delete
// with a selection in an editable control, Copy with a selection, Paste in
// an editable control, Undo when it can undo, Select All always).
MenuHandlers For(QWidget* widget);

} // namespace StandardEditCommands

#pragma once
// The clipboard side of the program's text areas: what they put there is the
// readable form of board text, so other programs see plain characters and not
// board glyphs; what they take is plain text.

#include <QString>

class QKeyEvent;
class QMimeData;
class QTextCursor;

namespace ReadableClipboard {

// The cursor's selection as plain text, lines separated by LF.
QString SelectedText(const QTextCursor& cursor);
// Puts the readable form of the selection on the clipboard; an empty
// selection empties it.
void Copy(const QTextCursor& cursor);
// As Copy, then removes the selection from the text.
void Cut(QTextCursor cursor);
// The readable form of the selection, for drags and the selection clipboard.
QMimeData* SelectionMimeData(const QTextCursor& cursor);
// The clipboard's text; empty when it holds none.
QString Text();
// True for the platform's Copy, Cut and Paste keys, which the text areas
// handle themselves rather than leave to a menu shortcut.
bool IsClipboardKey(const QKeyEvent* key);

} // namespace ReadableClipboard

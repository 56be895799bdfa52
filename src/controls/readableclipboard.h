#pragma once
// The clipboard side of the program's text areas: what they put there is the
// readable form of board text, so other programs see plain characters and not
// board glyphs; what they take is plain text.

#include <QString>

class QMimeData;
class QTextEdit;

namespace ReadableClipboard {

// The selection as plain text, lines separated by LF.
QString SelectedText(const QTextEdit* area);
// Puts the readable form of the selection on the clipboard; an empty
// selection empties it.
void Copy(const QTextEdit* area);
// As Copy, then removes the selection.
void Cut(QTextEdit* area);
// The readable form of the selection, for drags and the selection clipboard.
QMimeData* SelectionMimeData(const QTextEdit* area);
// The clipboard's text; empty when it holds none.
QString Text();

} // namespace ReadableClipboard

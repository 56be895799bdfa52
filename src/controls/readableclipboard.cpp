/*
 * Copy and Cut pass the raw selection to DoCopyAsAscii, while SelectionMimeData converts it with
 * U8toClip and hands back a data object instead of setting the clipboard itself.
 */
#include "controls/readableclipboard.h"

#include "boardtext/clipboardtext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace ReadableClipboard {

QString SelectedText(const QTextCursor& cursor)
{
    return cursor.selection().toPlainText();
}

void Copy(const QTextCursor& cursor)
{
    IJPKModule::DoCopyAsAscii(SelectedText(cursor));
}

void Cut(QTextCursor cursor)
{
    // Copying comes first, since nothing is left selected once the text has been removed.
    Copy(cursor);
    cursor.removeSelectedText();
}

QMimeData* SelectionMimeData(const QTextCursor& cursor)
{
    auto* data = new QMimeData;
    data->setText(IJPKModule::U8toClip(SelectedText(cursor)));
    return data;
}

QString Text()
{
    return QGuiApplication::clipboard()->text();
}

bool IsClipboardKey(const QKeyEvent* key)
{
    return key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut)
           || key->matches(QKeySequence::Paste);
}

} // namespace ReadableClipboard

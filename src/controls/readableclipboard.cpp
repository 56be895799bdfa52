#include "controls/readableclipboard.h"

#include "boardtext/clipboardtext.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace ReadableClipboard {

QString SelectedText(const QTextEdit* area)
{
    return area->textCursor().selection().toPlainText();
}

void Copy(const QTextEdit* area)
{
    IJPKModule::DoCopyAsAscii(SelectedText(area));
}

void Cut(QTextEdit* area)
{
    Copy(area);
    area->textCursor().removeSelectedText();
}

QMimeData* SelectionMimeData(const QTextEdit* area)
{
    auto* data = new QMimeData;
    data->setText(IJPKModule::U8toClip(SelectedText(area)));
    return data;
}

QString Text()
{
    return QGuiApplication::clipboard()->text();
}

} // namespace ReadableClipboard

#include "terminal/terminalviewbinding.h"

#include "terminal/terminalview.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

TerminalViewBinding::TerminalViewBinding(TerminalView& view, QTextEdit* widget)
    : TerminalViewBinding(view, widget, widget->document())
{
}

TerminalViewBinding::TerminalViewBinding(TerminalView& view, QPlainTextEdit* widget)
    : TerminalViewBinding(view, widget, widget->document())
{
}

TerminalViewBinding::TerminalViewBinding(TerminalView& view, QAbstractScrollArea* widget, QTextDocument* document)
    : QObject(widget), mView(view), mWidget(widget), mDocument(document)
{
    // What the board printed is not the user's edit to take back.
    document->setUndoRedoEnabled(false);
    widget->installEventFilter(this);
    connect(&view, &TerminalView::changed, this, &TerminalViewBinding::apply);
    mStale = !view.text().isEmpty();
}

void TerminalViewBinding::setBlockFormat(const QTextBlockFormat& format)
{
    mBlockFormat = format;
    if (!mDocument)
        return;
    QTextCursor all(mDocument);
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(format);
}

bool TerminalViewBinding::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mWidget && event->type() == QEvent::Show && mStale)
        bringLevel();
    return QObject::eventFilter(watched, event);
}

bool TerminalViewBinding::atEnd() const
{
    const QScrollBar* bar = mWidget->verticalScrollBar();
    return bar->value() >= bar->maximum();
}

void TerminalViewBinding::scrollToEnd()
{
    QScrollBar* bar = mWidget->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void TerminalViewBinding::apply(qsizetype removedFromFront, const QString& appended)
{
    if (!mWidget || !mDocument)
        return;
    if (mStale || !mWidget->isVisible()) {
        mStale = true;
        return;
    }
    if (mDocument->characterCount() - 1 != mShownLength) {
        // The user changed the text: the view's whole text is what it holds
        // now that it has handed this batch on.
        replaceAll(mView.text());
        return;
    }
    const bool follow = atEnd();
    mShownLength += appended.size() - removedFromFront;
    QTextCursor edit(mDocument);
    edit.beginEditBlock();
    if (removedFromFront > 0) {
        edit.setPosition(int(qMin<qsizetype>(removedFromFront, mDocument->characterCount() - 1)),
                         QTextCursor::KeepAnchor);
        edit.removeSelectedText();
    }
    if (!appended.isEmpty()) {
        // New lines take the block format of the line they break.
        edit.movePosition(QTextCursor::End);
        edit.insertText(appended);
    }
    edit.endEditBlock();
    if (follow)
        scrollToEnd();
}

void TerminalViewBinding::bringLevel()
{
    // The batch the view holds back goes by while the widget is still stale,
    // so what is copied now is what the view has handed on.
    mView.flush();
    mStale = false;
    replaceAll(mView.text());
}

void TerminalViewBinding::replaceAll(const QString& text)
{
    QTextCursor edit(mDocument);
    edit.beginEditBlock();
    edit.select(QTextCursor::Document);
    edit.removeSelectedText();
    edit.setBlockFormat(mBlockFormat);
    edit.insertText(text);
    edit.endEditBlock();
    mShownLength = text.size();
    scrollToEnd();
}

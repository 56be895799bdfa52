/*
 * Writes a tool's output at the end of a text area and turns the percentages in it into a bar
 * position. begin comes before a run's first feed, because it replaces the parsing state left by
 * the previous run.
 */
#include "firmware/tooloutputfeed.h"

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTextCursor>

ToolOutputFeed::ToolOutputFeed(QPlainTextEdit* area, QProgressBar* bar) : mArea(area), mBar(bar) {}

void ToolOutputFeed::begin(const QString& header)
{
    mArea->setPlainText(header);
    mText = ToolOutputText();
    mProgress = ToolProgress();
    mLastNote.clear();
    mBar->setRange(0, 0);
    scrollToEnd();
}

void ToolOutputFeed::feed(const QByteArray& bytes)
{
    QString text;
    QTextCursor cursor(mArea->document());
    cursor.movePosition(QTextCursor::End);
    for (const ToolOutputText::Chunk& chunk : mText.feed(bytes)) {
        if (chunk.replaceLine) {
            // Selects back from the end to the start of the last line, so the new text takes that
            // line's place.
            cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        cursor.insertText(chunk.text);
        text += chunk.text;
    }
    if (const std::optional<int> percent = mProgress.feed(text)) {
        mBar->setRange(0, 100);
        mBar->setValue(*percent);
    }
    scrollToEnd();
}

void ToolOutputFeed::end(bool succeeded, const QString& report)
{
    // Read before the range changes. A busy bar has maximum 0 and counts as 0; a run that fails at
    // 40 stays at 40.
    const int reached = mBar->maximum() > 0 ? mBar->value() : 0;
    mBar->setRange(0, 100);
    mBar->setValue(succeeded ? 100 : reached);
    appendLine(report);
}

void ToolOutputFeed::appendRaw(const QString& text)
{
    QTextCursor cursor(mArea->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    scrollToEnd();
}

void ToolOutputFeed::appendLine(const QString& text)
{
    const QString existing = mArea->toPlainText();
    // A line break goes first only after an unfinished line: "abc" and then "done" gives
    // "abc\ndone\n".
    appendRaw((existing.isEmpty() || existing.endsWith(u'\n') ? QString() : QStringLiteral("\n")) + text
              + u'\n');
}

void ToolOutputFeed::note(const QString& text)
{
    if (text == mLastNote)
        return;
    mLastNote = text;
    appendLine(text);
}

void ToolOutputFeed::scrollToEnd()
{
    QScrollBar* bar = mArea->verticalScrollBar();
    bar->setValue(bar->maximum());
}

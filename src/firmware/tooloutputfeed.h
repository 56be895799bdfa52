#pragma once
// A firmware writer's output area and progress bar during and after a tool
// run: the tool's output goes in as it arrives (a redrawn progress line
// replaces the line), the bar follows the percentages the tool prints (busy
// until it prints one), the run's end is said in words, and notes for the
// user are added without repeating the last one.

#include "firmware/tooloutputtext.h"
#include "firmware/toolprogress.h"

#include <QString>

class QPlainTextEdit;
class QProgressBar;

class ToolOutputFeed {
public:
    ToolOutputFeed(QPlainTextEdit* area, QProgressBar* bar);

    // A run begins: the area holds header, the bar is busy.
    void begin(const QString& header);
    void feed(const QByteArray& bytes);
    // The run is over: report on a line of its own; a full bar on success.
    void end(bool succeeded, const QString& report);

    // text at the end of the area, as it is.
    void appendRaw(const QString& text);
    // text on a line of its own at the end of the area.
    void appendLine(const QString& text);
    // A line for the user, unless it is the one added last.
    void note(const QString& text);
    // The next note is added even when it repeats the last one.
    void forgetNote() { mLastNote.clear(); }

private:
    void scrollToEnd();

    QPlainTextEdit* mArea;
    QProgressBar* mBar;
    ToolOutputText mText;
    ToolProgress mProgress;
    QString mLastNote;
};

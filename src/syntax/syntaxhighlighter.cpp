#include "syntax/syntaxhighlighter.h"

#include "syntax/syntaxcolor.h"

#include <QSignalBlocker>
#include <QTextDocument>

SyntaxHighlighter::SyntaxHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

void SyntaxHighlighter::setBoardType(int boardType)
{
    if (boardType == mBoardType)
        return;
    mBoardType = boardType;
    recolourAll();
}

void SyntaxHighlighter::setBaseColour(const QColor& baseColour)
{
    const bool wasDark = RegModule::IsDarkBackground(mBaseColour);
    mBaseColour = baseColour;
    if (RegModule::IsDarkBackground(baseColour) != wasDark)
        recolourAll();
}

void SyntaxHighlighter::setColouring(bool on)
{
    if (on == mColouring)
        return;
    mColouring = on;
    recolourAll();
}

void SyntaxHighlighter::highlightBlock(const QString& text)
{
    if (!mColouring)
        return;
    for (const RegModule::ColorRun& run : RegModule::SyntaxColorLine(mBoardType, text, mBaseColour))
        setFormat(int(run.start), int(run.length), run.color);
}

void SyntaxHighlighter::recolourAll()
{
    // Recolouring the whole text runs in an edit block, which would report a
    // change of the contents; the layout still repaints, as it is told
    // directly.
    const QSignalBlocker blocker(document());
    rehighlight();
}

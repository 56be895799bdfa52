/*
 * Colours a document block by block with the runs SyntaxColorLine returns for the board type and
 * background. The setters recolour everything only when the value changes or, for the base colour,
 * when it crosses between light and dark.
 */
#include "editor/syntaxhighlighter.h"

#include "editor/syntaxcolor.h"

SyntaxHighlighter::SyntaxHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

void SyntaxHighlighter::setBoardType(int boardType)
{
    if (boardType == mBoardType)
        return;
    mBoardType = boardType;
    rehighlight();
}

void SyntaxHighlighter::setBaseColour(const QColor& baseColour)
{
    // Read before mBaseColour is overwritten, or the comparison below would find no difference.
    const bool wasDark = RegModule::IsDarkBackground(mBaseColour);
    mBaseColour = baseColour;
    if (RegModule::IsDarkBackground(baseColour) != wasDark)
        rehighlight();
}

void SyntaxHighlighter::setColouring(bool on)
{
    if (on == mColouring)
        return;
    mColouring = on;
    rehighlight();
}

void SyntaxHighlighter::highlightBlock(const QString& text)
{
    // Setting no format leaves the block plain, since QSyntaxHighlighter drops the formats of the
    // previous pass.
    if (!mColouring)
        return;
    for (const RegModule::ColorRun& run : RegModule::SyntaxColorLine(mBoardType, text, mBaseColour))
        setFormat(int(run.start), int(run.length), run.color);
}

#pragma once
// Syntax colouring of an editor's document. The colours are display formats
// of the document's layout: they are not edits, so they never reach the undo
// stack nor the document's change signals (the editor's text-change handling
// never sees them). After an edit only the changed lines are coloured again.

#include <QColor>
#include <QSyntaxHighlighter>

class SyntaxHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit SyntaxHighlighter(QTextDocument* document);

    // The board type whose rules colour the text (1 IchigoJam BASIC,
    // 2 IchigoLatte, 3 IchigonQuest; any other colours nothing).
    void setBoardType(int boardType);
    int boardType() const { return mBoardType; }

    // The editor's text colour: white selects the rules' colours for the
    // dark background.
    void setBaseColour(const QColor& baseColour);

    // Off: the text shows in the document's own colour.
    void setColouring(bool on);
    bool colouring() const { return mColouring; }

    // Colours the whole text again, as after the rules were rebuilt with new
    // colours, without reporting a change of the document's contents.
    void recolourAll();

protected:
    void highlightBlock(const QString& text) override;

private:
    int mBoardType = 0;
    QColor mBaseColour = Qt::black;
    bool mColouring = true;
};

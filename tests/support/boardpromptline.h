#pragma once
// The line the simulated board's console edits at its prompt, as the board's
// screen edits it once the screen has scrolled, so that the line being typed
// stands on the last row: a character goes in at the cursor (the board types
// in insert mode), a tab types two blanks, Backspace takes the character
// before the cursor and Delete (127) the one at it, the arrows left and right
// (28, 29), Home (18) and End (23) move the cursor along the line, page down
// (20) brings it to the start of the line's last row, the line delete (24)
// empties the line and code 12 clears it from the cursor on. CR, ESC and the
// other control codes leave it as it is. A line end enters the whole line,
// wherever the cursor stands.

#include <QByteArray>

class BoardPromptLine {
public:
    // The line keeps at most `longest` characters; more typed are lost.
    explicit BoardPromptLine(qsizetype longest) : mLongest(longest) {}

    // Edits the line with one typed code other than a line end.
    void type(char code);
    // The line entered at a line end; the next one starts empty.
    QByteArray enter();

    const QByteArray& text() const { return mText; }
    bool isEmpty() const { return mText.isEmpty(); }

private:
    void insert(char ch);

    QByteArray mText;
    qsizetype mCursor = 0;
    qsizetype mLongest;
};

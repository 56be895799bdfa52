#pragma once
// Command lines as the user sees and edits them, and the argument lists the
// outside tools really get. Nothing here is ever handed to a shell: Split
// cuts a line into literal words (double and single quotes group, nothing
// is expanded), Render writes words back so that Split gives them again.

#include <QString>
#include <QStringList>

namespace CommandWords {

struct SplitResult {
    QStringList words;
    QString error;  // why the text cannot be split (an open quote); empty when it was
    bool ok() const { return error.isEmpty(); }
};

// The words of text, separated by blanks, tabs and line ends. A double-quoted
// part may hold blanks; inside it \" stands for a double quote and \\ for a
// backslash, any other backslash is itself. A single-quoted part is taken as
// it stands. Quoted and plain parts that touch make one word ("-i"x"y" is
// -ixy); "" alone is an empty word. Outside quotes a backslash is itself.
SplitResult Split(const QString& text);

// One word as Split reads it back: plain when it holds nothing Split or a
// reader could take for something else, else in double quotes.
QString RenderWord(const QString& word);
// The words, each rendered, one blank apart.
QString Render(const QStringList& words);

} // namespace CommandWords

#pragma once
// The simulated board as IchigoLatte: its shell answers "cat" of a file (a
// stored program "@n", the program in memory ".") by printing the file, and
// ends every answer with its prompt.

#include <QByteArray>
#include <QMap>

class BoardLatteShell {
public:
    static const QByteArray kPrompt;

    // A file "cat" can print: "@3", ".".
    void setFile(const QByteArray& name, const QByteArray& text) { mFiles.insert(name, text); }
    // What the shell prints for a typed line: the answer, in CR LF lines, then the prompt.
    QByteArray typeLine(const QByteArray& line) const;

private:
    QMap<QByteArray, QByteArray> mFiles;
};

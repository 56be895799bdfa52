#pragma once
// The simulated board as IchigoLatte: its shell answers "cat" of a file (a
// stored program "@n", the program in memory ".") by printing the file, and
// "cat uart > " a file by reading what comes into that file, without an
// echo, until code 4 closes it. It ends every answer with its prompt.

#include <QByteArray>
#include <QMap>

class BoardLatteShell {
public:
    static const QByteArray kPrompt;
    // The code that closes the file "cat uart" reads.
    static constexpr char kEndOfFile = 4;

    // A file "cat" can print: "@3", ".".
    void setFile(const QByteArray& name, const QByteArray& text) { mFiles.insert(name, text); }
    QByteArray file(const QByteArray& name) const { return mFiles.value(name); }
    // What the shell prints for a typed line: the answer, in CR LF lines,
    // then the prompt; nothing for "cat uart > name", which starts reading
    // the file.
    QByteArray typeLine(const QByteArray& line);
    // Whether "cat uart" reads: every byte the board takes then belongs to
    // the file (takeFromUart), and no line is typed.
    bool readsUart() const { return !mUartFile.isEmpty(); }
    // A byte "cat uart" reads; code 4 stores the file and the shell prints
    // its prompt.
    QByteArray takeFromUart(char byte);

private:
    QMap<QByteArray, QByteArray> mFiles;
    QByteArray mUartFile;   // the file "cat uart" reads into; empty when it does not read
    QByteArray mUartText;
};

/*
 * Imitates a shell over a map of files in memory, in two modes. A typed line is answered at once,
 * unless it opens a file for input; from then on bytes are gathered apart and reach the map only
 * with the closing code.
 */
#include "boardlatteshell.h"

#include <QList>

namespace {

const QByteArray kLineEnd = "\r\n";

QByteArray WithBoardLineEnds(QByteArray text)
{
    // Folding CR LF to LF first keeps the CR from doubling.
    text.replace("\r\n", "\n").replace('\n', kLineEnd);
    if (!text.isEmpty() && !text.endsWith(kLineEnd))
        text += kLineEnd;
    return text;
}

} // namespace

const QByteArray BoardLatteShell::kPrompt = "lash> ";

QByteArray BoardLatteShell::typeLine(const QByteArray& line)
{
    const QList<QByteArray> words = line.simplified().split(' ');
    QByteArray answer;
    if (words.size() == 4 && words[0] == "cat" && words[1] == "uart" && words[2] == ">") {
        mUartFile = words[3];
        mUartText.clear();
        return QByteArray();
    }
    // Splitting a blank line gives one empty word, so first() is valid.
    if (words.first().isEmpty())
        answer.clear();
    else if (words.first() != "cat" || words.size() != 2)
        answer = "lash: " + words.first() + ": not found" + kLineEnd;
    else if (mFiles.contains(words[1]))
        answer = WithBoardLineEnds(mFiles.value(words[1]));
    else
        answer = "cat: " + words[1] + ": No such file" + kLineEnd;
    return answer + kPrompt;
}

QByteArray BoardLatteShell::takeFromUart(char byte)
{
    if (byte != kEndOfFile) {
        mUartText.append(byte);
        return QByteArray();
    }
    mFiles.insert(mUartFile, mUartText);
    mUartFile.clear();
    mUartText.clear();
    return kPrompt;
}

#pragma once
// Program lines long enough that a paste of a few of them takes the board a
// while: each prints a text naming its own number, from 8000 in steps of 10.

#include <QString>
#include <QStringList>

inline QStringList PrintingLines(int count)
{
    QStringList lines;
    for (int line = 8000; line < 8000 + 10 * count; line += 10)
        lines << u"%1 PRINT \"FFF %1 0123456789ABCDEF\""_qs.arg(line);
    return lines;
}

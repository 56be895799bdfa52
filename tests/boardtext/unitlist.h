#pragma once
// Board text written as a list of unit numbers, for readable test tables.

#include "boardtext/boardtext.h"

#include <QList>

inline BoardText BoardUnits(const QList<int>& units)
{
    QString text;
    for (int unit : units)
        text += QChar(char16_t(unit));
    return BoardText(text);
}

inline QList<int> UnitList(const BoardText& text)
{
    QList<int> units;
    for (QChar ch : text.units())
        units << ch.unicode();
    return units;
}

// The units of plain ASCII text, followed by the given units.
inline QList<int> AsciiUnits(const char* ascii, const QList<int>& after = {})
{
    QList<int> units;
    for (const char* p = ascii; *p; ++p)
        units << uchar(*p);
    return units + after;
}

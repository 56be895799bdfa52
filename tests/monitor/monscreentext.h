#pragma once
// The monitor's grid as text for the tests: one string per visible row, an
// empty cell written ".", trailing empty cells left out, and the rows after
// the last one holding a code left out.

#include "monitor/monvram.h"

#include <QStringList>

namespace MonScreenText {

inline QStringList Rows(const MonVram& vram)
{
    QStringList rows;
    for (int y = 0; y < vram.Rows(); ++y) {
        QString row;
        for (int x = 0; x < vram.Columns(); ++x)
            row += vram.Cell(x, y) == 0 ? QChar('.') : QChar(vram.Cell(x, y));
        while (row.endsWith('.'))
            row.chop(1);
        rows << row;
    }
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

// Writes rows into the grid from row 0, "." an empty cell, without moving
// the cursor; then forgets what was marked changed.
inline void Fill(MonVram& vram, const QStringList& rows)
{
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < rows[y].size(); ++x)
            vram.SetCell(x, y, rows[y][x] == '.' ? 0 : quint8(rows[y][x].unicode()));
    }
    vram.TakeChanged();
}

} // namespace MonScreenText

#include "editor/printpages.h"

namespace PrintPages {

namespace {

// The first row of the line that row belongs to.
int FirstRowOfLine(const QList<Row>& rows, int row)
{
    while (row > 0 && rows[row - 1].line == rows[row].line)
        --row;
    return row;
}

} // namespace

QList<Page> Paginate(const QList<Row>& rows, qreal pageHeight)
{
    QList<Page> pages;
    int first = 0;
    while (first < int(rows.size())) {
        const qreal offset = rows[first].top;
        int end = first + 1;  // the first row goes on the page, however high
        while (end < int(rows.size()) && rows[end].top + rows[end].height - offset <= pageHeight)
            ++end;
        // A line that begins on this page below its first row and does not
        // end on it moves to the next page whole.
        if (end < int(rows.size()) && rows[end].line == rows[end - 1].line) {
            const int lineStart = FirstRowOfLine(rows, end);
            if (lineStart > first)
                end = lineStart;
        }
        pages.append({first, end, offset});
        first = end;
    }
    if (pages.isEmpty())
        pages.append(Page{});
    return pages;
}

} // namespace PrintPages

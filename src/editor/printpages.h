#pragma once
// Which rows of a printed program go on which page. A row is one printed
// row of text; a line of the program wraps into one row or more. Each row
// goes on exactly one page, whole; a line's rows stay on one page unless
// the line is taller than a page, when it breaks between its rows.

#include <QList>
#include <QtGlobal>

namespace PrintPages {

// A printed row: its top and height in the laid-out text (in order, each
// below the one before) and the program line it belongs to.
struct Row {
    qreal top = 0;
    qreal height = 0;
    int line = 0;
};

// A page: its rows [firstRow, endRow), and where its first row lies in the
// laid-out text, so that a row at top is drawn at top - offset on the page.
struct Page {
    int firstRow = 0;
    int endRow = 0;
    qreal offset = 0;
    bool operator==(const Page&) const = default;
};

// The pages of the rows, each at most pageHeight high; a row higher than a
// page gets a page of its own. No rows give one empty page.
QList<Page> Paginate(const QList<Row>& rows, qreal pageHeight);

} // namespace PrintPages

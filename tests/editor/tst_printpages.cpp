// Which printed rows go on which page: every row on exactly one page and
// within it, a line's rows together unless the line is taller than a page,
// a row taller than a page alone on its own.
#include "editor/printpages.h"
#include "testmain.h"

#include <QtTest>

Q_DECLARE_METATYPE(QList<PrintPages::Row>)
Q_DECLARE_METATYPE(QList<PrintPages::Page>)

using PrintPages::Page;
using PrintPages::Row;

namespace PrintPages {
// How a failed comparison shows a page.
char* toString(const Page& page)
{
    return QTest::toString(
        QStringLiteral("rows %1 to %2 from %3").arg(page.firstRow).arg(page.endRow).arg(page.offset));
}
} // namespace PrintPages

namespace {

// Rows of height 10, 13 apart (as lines spaced 1.3), the i-th of the line lines[i].
QList<Row> SpacedRows(const QList<int>& lines)
{
    QList<Row> rows;
    for (int i = 0; i < int(lines.size()); ++i)
        rows.append({13.0 * i, 10.0, lines[i]});
    return rows;
}

} // namespace

class TestPrintPages : public QObject {
    Q_OBJECT
private slots:
    void rowsArePaginated_data()
    {
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<qreal>("pageHeight");
        QTest::addColumn<QList<Page>>("pages");

        QTest::newRow("no rows: one empty page") << QList<Row>() << 36.0 << QList<Page>{{0, 0, 0}};
        QTest::newRow("everything on one page") << SpacedRows({0, 1}) << 36.0 << QList<Page>{{0, 2, 0}};
        QTest::newRow("a page of exactly full rows, the next row on the next page")
            << SpacedRows({0, 1, 2, 3}) << 36.0 << QList<Page>{{0, 3, 0}, {3, 4, 39}};
        QTest::newRow("a row a hair too low goes on the next page")
            << SpacedRows({0, 1, 2, 3}) << 35.99 << QList<Page>{{0, 2, 0}, {2, 4, 26}};
        QTest::newRow("the space after the last row need not fit")
            << SpacedRows({0, 1, 2, 3, 4, 5}) << 36.0 << QList<Page>{{0, 3, 0}, {3, 6, 39}};
        QTest::newRow("a wrapped line that does not fit moves whole")
            << SpacedRows({0, 1, 1, 1}) << 36.0 << QList<Page>{{0, 1, 0}, {1, 4, 13}};
        QTest::newRow("a wrapped line ending at the page's foot stays")
            << SpacedRows({0, 1, 1, 2}) << 36.0 << QList<Page>{{0, 3, 0}, {3, 4, 39}};
        QTest::newRow("a line taller than a page breaks between its rows")
            << SpacedRows({0, 0, 0, 0, 0}) << 36.0 << QList<Page>{{0, 3, 0}, {3, 5, 39}};
        QTest::newRow("after a line taller than a page the next line follows its end")
            << SpacedRows({0, 1, 1, 1, 1, 2, 3}) << 36.0
            << QList<Page>{{0, 1, 0}, {1, 4, 13}, {4, 7, 52}};
        QTest::newRow("a row taller than a page stands alone")
            << QList<Row>{{0, 10, 0}, {13, 50, 1}, {66, 10, 2}} << 36.0
            << QList<Page>{{0, 1, 0}, {1, 2, 13}, {2, 3, 66}};
        QTest::newRow("a taller row among others counts its own height")
            << QList<Row>{{0, 10, 0}, {13, 10, 1}, {26, 14, 2}, {43, 10, 3}} << 36.0
            << QList<Page>{{0, 2, 0}, {2, 4, 26}};
    }

    void rowsArePaginated()
    {
        QFETCH(QList<Row>, rows);
        QFETCH(qreal, pageHeight);
        QFETCH(QList<Page>, pages);
        QCOMPARE(PrintPages::Paginate(rows, pageHeight), pages);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestPrintPages)
#include "tst_printpages.moc"

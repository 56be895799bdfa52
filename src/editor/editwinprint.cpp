// Printing the program in the board's font and the editor's colours, in the
// syntax colours while colouring is on. Every page is filled with the
// editor's background, and the text is laid out within the printable width
// and height less a margin on each side. Each page draws its own rows and
// no others (PrintPages), so no row is cut at a page's foot and none is
// copied from two pages.

#include "editor/editwin.h"

#include "boardtext/leadinginteger.h"
#include "controls/ijlistef.h"
#include "controls/txbbb.h"
#include "editor/printpages.h"
#include "prefs/preferclass.h"
#include "syntax/syntaxcolor.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace {

constexpr qreal kMarginPoints = 10;
constexpr qreal kPointsPerInch = 72;

// The document's printed rows, each with its text line and where its block lies.
struct PrintedRow {
    QTextLine line;
    QPointF blockPosition;
};

QList<PrintedRow> PrintedRows(const QTextDocument& document, QList<PrintPages::Row>* rows)
{
    QList<PrintedRow> printed;
    int lineNumber = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next(), ++lineNumber) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            printed.append({line, layout->position()});
            rows->append({layout->position().y() + line.y(), line.height(), lineNumber});
        }
    }
    return printed;
}

} // namespace

bool EditWin::PrintTo(QPrinter& printer)
{
    const QColor text = ListEF->palette().color(QPalette::Text);
    const QColor background = ListEF->palette().color(QPalette::Base);
    QFont font(BoardFontName());
    if (const qint64 size = IJPKModule::StrToInteger(AppModule::gPref->mFontSize[2]); size > 0)
        font.setPointSize(int(size));

    // The print area keeps what was printed last.
    mPrintEF->setFont(font);
    mPrintEF->setTextColor(text);
    mPrintEF->setPlainText(ProgramText());

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&printer);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setPlainText(ProgramText());
    QTextCharFormat plain;
    plain.setForeground(text);
    QTextBlockFormat spaced;
    spaced.setLineHeight(kLineSpacing * 100, QTextBlockFormat::ProportionalHeight);
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    all.mergeCharFormat(plain);
    all.mergeBlockFormat(spaced);
    if (mSyntaxBB->isChecked()) {
        for (const RegModule::ColorRun& run : RegModule::SyntaxColor(mTargetOS, document.toPlainText(), text)) {
            QTextCursor cursor(&document);
            cursor.setPosition(int(run.start));
            cursor.setPosition(int(run.start + run.length), QTextCursor::KeepAnchor);
            QTextCharFormat coloured;
            coloured.setForeground(run.color);
            cursor.mergeCharFormat(coloured);
        }
    }

    const qreal margin = kMarginPoints * printer.resolution() / kPointsPerInch;
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    const QSizeF block(printable.width() - 2 * margin, printable.height() - 2 * margin);
    if (block.width() <= 0 || block.height() <= 0)
        return false;
    document.setTextWidth(block.width());
    document.size();  // lays the whole text out, so every block has its rows
    QList<PrintPages::Row> rows;
    const QList<PrintedRow> printed = PrintedRows(document, &rows);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF paper(QPointF(0, 0), printer.paperRect(QPrinter::DevicePixel).size());
    const QList<PrintPages::Page> pages = PrintPages::Paginate(rows, block.height());
    for (const PrintPages::Page& page : pages) {
        if (page.firstRow > 0)
            printer.newPage();
        painter.save();
        painter.fillRect(paper.translated(-printable.topLeft()), background);
        painter.translate(margin, margin - page.offset);
        painter.setPen(text);
        for (int row = page.firstRow; row < page.endRow; ++row)
            printed[row].line.draw(&painter, printed[row].blockPosition);
        painter.restore();
    }
    painter.end();
    return true;
}

#include "controls/linespacedlayout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

LineSpacedLayout::LineSpacedLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

void LineSpacedLayout::setLineSpacing(qreal spacing)
{
    spacing = std::max<qreal>(spacing, 1.0);
    if (qFuzzyCompare(spacing, mSpacing))
        return;
    mSpacing = spacing;
    requestUpdate();
    emit documentSizeChanged(documentSize());
}

// The base layout places the lines of a block one under the other whenever
// it lays the block out again; they are moved apart here, before anything
// reads their places, since every reader asks for the block's rect first.
QRectF LineSpacedLayout::blockBoundingRect(const QTextBlock& block) const
{
    const QRectF tight = QPlainTextDocumentLayout::blockBoundingRect(block);
    QTextLayout* layout = block.layout();
    if (qFuzzyCompare(mSpacing, 1.0) || !block.isVisible() || !layout || layout->lineCount() == 0)
        return tight;
    qreal top = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
        QTextLine line = layout->lineAt(i);
        const qreal height = line.height() * mSpacing;
        const qreal y = top + (height - line.height()) / 2;
        if (!qFuzzyCompare(line.position().y() + 1, y + 1))
            line.setPosition(QPointF(line.position().x(), y));
        top += height;
    }
    const qreal bottomMargin = block.next().isValid() ? 0 : document()->documentMargin();
    return QRectF(tight.topLeft(), QSizeF(tight.width(), top + bottomMargin));
}

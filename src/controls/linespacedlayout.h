#pragma once
// The layout of a plain text area's document with its lines set apart: each
// line takes its font's height times the spacing, the text in the middle of
// that height. A plain text area ignores the line height of block formats;
// it does place every block by its layout's bounding rect and every line by
// the line's own position, so spacing both keeps painting, the caret and
// mouse hits in step.

#include <QPlainTextDocumentLayout>

class LineSpacedLayout : public QPlainTextDocumentLayout {
    Q_OBJECT
public:
    explicit LineSpacedLayout(QTextDocument* document);

    // 1.0 is the font's own line height; values below 1 count as 1.
    void setLineSpacing(qreal spacing);
    qreal lineSpacing() const { return mSpacing; }

    QRectF blockBoundingRect(const QTextBlock& block) const override;

private:
    qreal mSpacing = 1.0;
};

#pragma once
// Keeps a text widget showing what one of the terminal's views holds
// (TerminalView): each batch is applied as one edit block, a cut from the
// front and an append at the end, never by replacing the whole text. The
// widget scrolls with the end only when the user was already there, and
// keeps the user's selection. A widget that is not visible (its tab not
// chosen, the terminal hidden) is not touched; it is brought level in one go
// when it shows again, and so is one whose text the user changed (a Cut).

#include <QObject>
#include <QPointer>
#include <QTextFormat>

class QAbstractScrollArea;
class QPlainTextEdit;
class QTextDocument;
class QTextEdit;
class TerminalView;

class TerminalViewBinding : public QObject {
    Q_OBJECT
public:
    TerminalViewBinding(TerminalView& view, QTextEdit* widget);
    TerminalViewBinding(TerminalView& view, QPlainTextEdit* widget);

    // The block format every line of the widget gets (the line spacing), now
    // and for what is appended later.
    void setBlockFormat(const QTextBlockFormat& format);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TerminalViewBinding(TerminalView& view, QAbstractScrollArea* widget, QTextDocument* document);
    void apply(qsizetype removedFromFront, const QString& appended);
    void bringLevel();
    void replaceAll(const QString& text);
    bool atEnd() const;
    void scrollToEnd();

    TerminalView& mView;
    QPointer<QAbstractScrollArea> mWidget;
    QPointer<QTextDocument> mDocument;
    QTextBlockFormat mBlockFormat;
    qsizetype mShownLength = 0;  // what the widget holds, by the view's count
    bool mStale = false;
};

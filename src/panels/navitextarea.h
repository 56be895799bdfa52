#pragma once
// The host's text area that the navigation panel types into and gives the
// board display font: an editor's program field (a plain text area) or a
// terminal view (a rich text area). Held by QPointer: once the area is gone
// the reference is empty.

#include <QPointer>

class QPlainTextEdit;
class QString;
class QTextEdit;
class QWidget;

class NaviTextArea {
public:
    NaviTextArea() = default;
    // Implicit, so a program field or a terminal view is passed as it is.
    NaviTextArea(QPlainTextEdit* area);
    NaviTextArea(QTextEdit* area);

    bool isNull() const;
    QWidget* widget() const;

    // Replaces the selection by text, or inserts it at the caret.
    void ReplaceSelection(const QString& text) const;
    // Gives the area the font family name, keeping its size.
    void SetFontName(const QString& family) const;

    friend bool operator==(const NaviTextArea& a, const NaviTextArea& b) { return a.widget() == b.widget(); }

private:
    QPointer<QPlainTextEdit> mPlain;
    QPointer<QTextEdit> mRich;
};

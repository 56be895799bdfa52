#pragma once
// A view that shows a local HTML file and the pages its links lead to in
// its folder: JavaScript is off, the page reaches no local file outside its
// folder and no network, its web links open in the system's browser, and a
// link that leads anywhere else is not followed and says so. The web engine
// behind it lives in the web helper, so views are made by
// SafeHtmlViewFactory.

#include <QString>
#include <QWidget>

class SafeHtmlView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Shows the local file at path.
    virtual void LoadFile(const QString& path) = 0;
    // The title of the page shown; empty before the first.
    virtual QString title() const = 0;

    // The Edit menu's commands, done on the page by the web engine's own
    // editing (Clear as the Delete key): they change only what the page
    // lets the user edit.
    enum class EditCommand { Cut, Copy, Paste, Clear, SelectAll };
    virtual void Edit(EditCommand command) = 0;

signals:
    // The page of LoadFile has finished loading (ok false: it failed).
    void Loaded(bool ok);
};

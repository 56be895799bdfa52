#pragma once
// The place in a viewer window where a local page is shown. The safe HTML
// view, and the web engine with it, is made when the first page is shown,
// so a window holding a pane (and the program's start-up) does not load the
// engine before it is needed. While the page has the focus, the Edit menu's
// Cut, Copy, Paste and Select All act on it through the engine's own
// editing; Delete does too where the window asks for it, else it passes on.

#include "menus/menucommandtarget.h"

#include <QString>
#include <QWidget>

class SafeHtmlView;

class HtmlPane : public QWidget, public MenuCommandTarget {
    Q_OBJECT
public:
    explicit HtmlPane(QWidget* parent = nullptr);

    // Shows the local file at path, making the view on first use.
    void LoadFile(const QString& path);
    // The view, nullptr until the first page was shown.
    SafeHtmlView* view() const { return mView; }
    // The file last shown; empty before the first.
    QString file() const { return mFile; }

    // Whether the Edit menu's Delete acts on the page (false: it passes on).
    void SetAnswersClear(bool answers) { mAnswersClear = answers; }
    const MenuHandlers& menuHandlers() const override { return mMenuHandlers; }

signals:
    // The page of LoadFile has finished loading (ok false: it failed).
    void Loaded(bool ok);

private:
    SafeHtmlView* mView = nullptr;
    QString mFile;
    bool mAnswersClear = false;
    MenuHandlers mMenuHandlers;
};

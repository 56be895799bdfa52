/*
 * Passes editor windows to the shared Window menu model with their present titles. The title is
 * read as a property, so a plain QObject will do. The null checks come before titleOf, which
 * dereferences its argument.
 */
#include "menus/winmodule.h"

#include "menus/mainmenumodel.h"

#include <QObject>
#include <QVariant>

namespace WinModule {
namespace {

QString titleOf(const QObject* w) { return w->property("windowTitle").toString(); }

} // namespace

void OpenIJEditorWin(QObject* w)
{
    if (w)
        MainMenuBar().windowEntries().append(w, titleOf(w));
}

void CloseIJEditorWin(QObject* w) { MainMenuBar().windowEntries().removeFirst(w); }

bool ChangeIJEditorTitle(QObject* w)
{
    return w && MainMenuBar().windowEntries().recaption(w, titleOf(w));
}

} // namespace WinModule

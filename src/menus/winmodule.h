#pragma once
// The Window menu's entries of open editors. The tool palette adds an editor
// once it has its title, the editor's save re-captions it, and the editor's
// close removes it. Entries show the window's title ("windowTitle") as it is
// at that moment.

class QObject;

namespace WinModule {

// Adds an entry for w at the end of the Window menu; nothing for no window.
void OpenIJEditorWin(QObject* w);
// Removes the first entry of w, if any.
void CloseIJEditorWin(QObject* w);
// Gives the entry of w the window's current title and moves it to the end;
// false (and no entry added) when w has none.
bool ChangeIJEditorTitle(QObject* w);

} // namespace WinModule

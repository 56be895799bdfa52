/*
 * Keeps the one registered maker and has it build each editor, whose window is then entered in the
 * Window menu.
 */
#include "app/editorfactory.h"

#include "app/programeditor.h"
#include "menus/winmodule.h"

#include <QWidget>

namespace {
EditorFactory::Maker& maker()
{
    static EditorFactory::Maker current;
    return current;
}
} // namespace

namespace EditorFactory {

void Set(Maker newMaker)
{
    maker() = std::move(newMaker);
}

bool IsSet()
{
    return bool(maker());
}

ProgramEditor* Make(const EditorRequest& request)
{
    // A maker may also return nullptr; nothing is entered then.
    ProgramEditor* editor = maker() ? maker()(request) : nullptr;
    if (editor)
        WinModule::OpenIJEditorWin(editor->editorWindow());
    return editor;
}

} // namespace EditorFactory

/*
 * Works out which menu items are enabled purely from the State it is given, so it needs no editor
 * or menu.
 */
#include "editor/editormenurules.h"

namespace EditorMenuRules {

std::vector<ItemState> States(const State& state)
{
    const bool selection = state.selectionLength > 0;
    // EditHistology needs at least two versions, since with one there is nothing to step back to.
    return {
        {QStringLiteral("FileClose"), true},
        {QStringLiteral("FileSave"), state.dirty || state.unkeptDownload},
        {QStringLiteral("FileSaveAs"), true},
        {QStringLiteral("FilePrint"), true},
        {QStringLiteral("EditUndo"), state.undoable},
        {QStringLiteral("EditHistology"), state.historyCount > 1},
        {QStringLiteral("EdittoBIN"), selection},
        {QStringLiteral("EdittoDEC"), selection},
        {QStringLiteral("EdittoHEX"), selection},
        {QStringLiteral("EdittoMIXD"), selection},
        {QStringLiteral("EdittoMIXH"), selection},
    };
}

} // namespace EditorMenuRules

/*
 * Fills a request from the caller's arguments, has the message service show the save dialog, and
 * turns the filter text that comes back into a type's Name before returning the choice.
 */
#include "services/savedialog.h"

#include "services/filetypes.h"

namespace AppModule {

FileChoice MySaveAsDialog(const QString& folder, const QString& prompt, const QString& suggestedName,
                          const QString& title, const QString& filter)
{
    FileDialogRequest request;
    request.folder = folder;
    request.prompt = prompt;
    request.suggestedName = suggestedName;
    request.title = title;
    request.filters = FileTypes1::NameFilters(filter);
    FileChoice choice = Messages().saveFile(request);
    if (choice.isCancelled())
        return {};
    const FileType* chosen = FileTypes1::TypeOfNameFilter(choice.filter);
    if (!chosen)
        chosen = FileTypes1::TypeNamed(choice.filter);
    // A filter that names no type falls back to the first type offered, or to empty text if there
    // is none.
    if (!chosen) {
        const QList<const FileType*> offered = FileTypes1::TypesOfFilter(filter);
        chosen = offered.isEmpty() ? nullptr : offered.constFirst();
    }
    choice.filter = chosen ? chosen->Name : QString();
    return choice;
}

} // namespace AppModule

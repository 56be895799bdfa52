#include "services/savedfile.h"

#include "services/filetypes.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The dialog's name filter the user chose: one of the request's, or the one
// of the type a dialog names otherwise; the first when it names none.
QString ChosenNameFilter(const FileDialogRequest& request, const QString& chosen)
{
    if (request.filters.contains(chosen))
        return chosen;
    if (const FileType* type = FileTypes1::TypeNamed(chosen))
        return FileTypes1::NameFilter(*type);
    return request.filters.value(0);
}

// Something stands at path that writing it would replace (a link too,
// whether or not it leads anywhere).
bool Occupied(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool ReplaceAccepted(const QString& typed, const QString& written)
{
    const QFileInfo file(written);
    const QString explanation =
        written == typed ? QString()
                         : QCoreApplication::translate("AppModule", "The name \"%1\" is saved with the ending of its type, .%2.")
                               .arg(QFileInfo(typed).fileName(), file.suffix());
    return AppModule::AskBeforeOverwriting(
        QCoreApplication::translate("AppModule", "\"%1\" already exists. Do you want to replace it?")
            .arg(file.fileName()),
        explanation);
}

} // namespace

namespace AppModule {

FileChoice AskForSavedFile(const FileDialogRequest& request,
                           const std::function<FileChoice(const FileDialogRequest&)>& showDialog)
{
    FileDialogRequest asked = request;
    for (;;) {
        FileChoice choice = showDialog(asked);
        if (choice.isCancelled())
            return choice;
        const QString written = WithChosenExtension(choice.path, ChosenNameFilter(request, choice.filter));
        if (!Occupied(written) || ReplaceAccepted(choice.path, written)) {
            choice.path = written;
            return choice;
        }
        // As after the dialog's own question: the user names the file again.
        const QFileInfo typed(choice.path);
        asked.folder = typed.absolutePath();
        asked.suggestedName = typed.fileName();
    }
}

} // namespace AppModule

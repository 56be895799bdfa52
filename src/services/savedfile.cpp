#include "services/savedfile.h"

#include "services/filetypes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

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

QString Tr(const char* text) { return QCoreApplication::translate("AppModule", text); }

// How the name the user typed became the name written, when it did.
QString NameExplanation(const QString& typed, const QString& written)
{
    if (written == typed)
        return {};
    return Tr("The name \"%1\" is saved with the ending of its type, .%2.")
        .arg(QFileInfo(typed).fileName(), QFileInfo(written).suffix());
}

// The longest name the file system of folder takes, counted as NameLength
// counts.
qsizetype LongestName(const QString& folder)
{
    constexpr qsizetype kCommonLongest = 255;
#ifdef Q_OS_UNIX
    const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return longest > 0 ? qsizetype(longest) : kCommonLongest;
#else
    Q_UNUSED(folder);
    return kCommonLongest;
#endif
}

// A name's length as its file system counts it: bytes on Unix, UTF-16 units
// on Windows.
qsizetype NameLength(const QString& name)
{
#ifdef Q_OS_UNIX
    return QFile::encodeName(name).size();
#else
    return name.size();
#endif
}

// Why no file can be written at path, for the user: a folder stands there,
// or its name is longer than its file system takes. Empty when a file can
// be written there, as far as the name tells.
QString WhyNotWritable(const QString& path)
{
    const QFileInfo file(path);
    if (file.isDir())
        return Tr("\"%1\" is a folder: no file of that name can be written there. Please choose another name.")
            .arg(file.fileName());
    if (NameLength(file.fileName()) > LongestName(file.absolutePath()))
        return Tr("\"%1\" is a longer name than the file system takes. Please choose a shorter name.")
            .arg(file.fileName());
    return {};
}

bool ReplaceAccepted(const QString& typed, const QString& written)
{
    const QFileInfo file(written);
    const QString explanation = NameExplanation(typed, written);
    return AppModule::AskBeforeOverwriting(Tr("\"%1\" already exists. Do you want to replace it?").arg(file.fileName()),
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
        if (const QString refusal = WhyNotWritable(written); !refusal.isEmpty())
            AppModule::Message(refusal, NameExplanation(choice.path, written));
        else if (!Occupied(written) || ReplaceAccepted(choice.path, written)) {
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

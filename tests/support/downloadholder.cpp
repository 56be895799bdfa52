// Another running Halvick as far as a download folder is concerned: holds
// one folder as an instance does while the downloaded program's editor is
// open, made, filled and recorded by the program's own code.
//
//     halvick_downloadholder <Temp folder> <file name> <bytes> [unfinished]
//
// Prints the folder's path, then holds it until its standard input closes,
// when it lets the folder go as a closing editor does. Killed, it leaves the
// folder as a run that died does. "unfinished" leaves the download
// unrecorded, as one cut off half-way.
#include "online/downloadfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    const std::unique_ptr<DownloadFolder> folder = DownloadFolder::Make(args.at(1), args.at(2));
    if (!folder)
        return 1;
    const QString path = QDir(folder->path()).filePath(args.at(2));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(args.at(3).toUtf8()) < 0)
        return 1;
    file.close();
    if (args.value(4) != QLatin1String("unfinished") && !folder->MarkDownloaded(path))
        return 1;
    std::printf("%s\n", qPrintable(folder->path()));
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}

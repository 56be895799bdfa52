// A program that holds a running curl, for the tests of what becomes of curl
// when the program that started it is ended: it starts a download of the
// address in its first argument into the file in its second through the
// program's own curl runner, with bounds far off, prints curl's process id
// on a line of its own and runs its event loop until it is ended.

#include "online/curlrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kFarSeconds = 3600;

// The process id of a child of this program, 0 when it has none: the fourth
// field of a process's stat line is its parent's id.
qint64 ChildId()
{
    const QString parent = QString::number(getpid());
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1) == parent.toLatin1())
            return entry.toLongLong();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: %s URL FILE\n", argv[0]);
        return 2;
    }
    CurlLimits::Limits limits;
    limits.stallSeconds = kFarSeconds;
    limits.overallSeconds = kFarSeconds;
    CurlRun run;
    if (!run.Start(CurlCommand::Download(QUrl(arguments.at(1)), arguments.at(2), QString(), limits))) {
        std::fprintf(stderr, "%s\n", qPrintable(run.errorText()));
        return 1;
    }
    std::printf("%lld\n", ChildId());
    std::fflush(stdout);
    return app.exec();
}

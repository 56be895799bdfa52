/*
 * Builds test cases from a text index and the files beside it. A name is looked up in the index
 * first, and only a line with enough fields leads on to the case's two files. The index is read
 * again at each call, so nothing is kept between calls.
 */
#include "boardcases.h"

#include "buildpaths.h"
#include "testfiles.h"

namespace {

QString Folder() { return BuildPaths::Fixtures() + QStringLiteral("/boardcases/"); }

// The line of cases.txt for the case: name, "loaded" N or "refused", "free" M.
QList<QByteArray> Fields(const QString& name)
{
    for (const QByteArray& line : TestFiles::ReadAll(Folder() + QStringLiteral("cases.txt")).split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (!fields.isEmpty() && fields[0] == name.toUtf8())
            return fields;
    }
    return {};
}

} // namespace

QStringList BoardCaseNames()
{
    QStringList names;
    for (const QByteArray& line : TestFiles::ReadAll(Folder() + QStringLiteral("cases.txt")).split('\n')) {
        if (!line.isEmpty())
            names.append(QString::fromUtf8(line.left(line.indexOf(' '))));
    }
    return names;
}

BoardCase BoardCaseNamed(const QString& name)
{
    const QList<QByteArray> fields = Fields(name);
    // A refused case has four fields and a loaded one five, so FREE() is taken from the last.
    if (fields.size() < 4)
        return {};
    BoardCase found;
    found.name = name;
    found.typed = TestFiles::ReadAll(Folder() + name + QStringLiteral(".typed"));
    found.file = TestFiles::ReadAll(Folder() + name + QStringLiteral(".bin"));
    found.loaded = fields[1] == "loaded";
    found.loadedBytes = found.loaded ? fields[2].toInt() : 0;
    found.free = fields.constLast().toInt();
    return found;
}

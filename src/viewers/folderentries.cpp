/*
 * Lists folders without sorting and compares names with only the letters a to z folded.
 * EndsWithNoCase and IndexOfNoCase both cut out a piece of the right length and leave the
 * comparison to SameNoCase.
 */
#include "viewers/folderentries.h"

#include <QDir>

namespace FolderEntries {
namespace {

char16_t Folded(QChar c)
{
    const char16_t unit = c.unicode();
    return (unit >= u'a' && unit <= u'z') ? char16_t(unit - u'a' + u'A') : unit;
}

bool SameNoCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (Folded(a[i]) != Folded(b[i]))
            return false;
    }
    return true;
}

} // namespace

bool IsHidden(const QString& name)
{
    return name.startsWith(QLatin1Char('.'));
}

QList<QFileInfo> Entries(const QString& folder)
{
    // QDir takes an empty path as the current directory, which would list the wrong folder.
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    return dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDir::Unsorted);
}

bool EndsWithNoCase(const QString& name, const QString& ending)
{
    if (ending.size() > name.size())
        return false;
    return SameNoCase(QStringView(name).right(ending.size()), ending);
}

qsizetype IndexOfNoCase(const QString& text, const QString& needle)
{
    // A needle longer than the text never enters the loop, and an empty one matches at 0.
    // Searching "XINY" for "in" fails on "XI" and returns 1.
    for (qsizetype at = 0; at + needle.size() <= text.size(); ++at) {
        if (SameNoCase(QStringView(text).mid(at, needle.size()), needle))
            return at;
    }
    return -1;
}

} // namespace FolderEntries

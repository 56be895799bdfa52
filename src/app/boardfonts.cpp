#include "app/boardfonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace BoardFonts {

QString FontFolder()
{
    const QDir appDir(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {QStringLiteral("Font"), QStringLiteral("../share/halvick/Font")}) {
        const QString path = appDir.absoluteFilePath(candidate);
        if (QDir(path).exists())
            return QDir::cleanPath(path);
    }
    return QString();
}

QStringList RegisterAll(const QString& folder)
{
    QStringList families;
    if (folder.isEmpty())
        return families;
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(dir.absoluteFilePath(file));
        if (id >= 0)
            families += QFontDatabase::applicationFontFamilies(id);
    }
    return families;
}

} // namespace BoardFonts

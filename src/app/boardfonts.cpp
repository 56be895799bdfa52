/*
 * Registers a folder's .ttf files with Qt for this run only and returns the families they gave;
 * the application object must exist first.
 */
#include "app/boardfonts.h"

#include "services/besideapplication.h"

#include <QDir>
#include <QFontDatabase>

namespace BoardFonts {

QString FontFolder() { return BesideApplication::Folder(QStringLiteral("Font")); }

QStringList RegisterAll(const QString& folder)
{
    QStringList families;
    if (folder.isEmpty())
        return families;
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        // A font that cannot be loaded gives -1 and is skipped; the rest still register.
        const int id = QFontDatabase::addApplicationFont(dir.absoluteFilePath(file));
        if (id >= 0)
            families += QFontDatabase::applicationFontFamilies(id);
    }
    return families;
}

} // namespace BoardFonts

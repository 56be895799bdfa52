/*
 * Chooses the upload file's name from the save and board types and creates the editor's folder for
 * it.
 */
#include "app/onlineuploadfile.h"

#include "services/ownfolder.h"

#include <QStandardPaths>

namespace OnlineUploadFile {
namespace {

constexpr int kLastTextType = 3;
constexpr int kMemoryType = 4;
constexpr int kIchigoLatte = 2;

QString FileName(int saveType, int boardType)
{
    // Save types 0 to 3 are text, and only for them does the board type matter.
    if (saveType >= 0 && saveType <= kLastTextType)
        return boardType == kIchigoLatte ? QStringLiteral("UpTemp.js") : QStringLiteral("UpTemp.TXT");
    if (saveType == kMemoryType)
        return QStringLiteral("UpTemp.bin");
    return QString();
}

} // namespace

QString UploadFile(qint64 editorNumber, int saveType, int boardType)
{
    const QString name = FileName(saveType, boardType);
    // Tested before any folder is made, so a type without an upload file leaves nothing behind.
    if (name.isEmpty())
        return QString();
    const QString uploads = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QLatin1String("/upload");
    const QString folder = uploads + QStringLiteral("/editor-%1").arg(editorNumber);
    // The parent is made first; editor 7 then gets "editor-7" inside it.
    if (!OwnFolder::Make(uploads) || !OwnFolder::Make(folder))
        return QString();
    return folder + QLatin1Char('/') + name;
}

} // namespace OnlineUploadFile

#include "services/ownfolder.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace OwnFolder {

bool Make(const QString& path)
{
    if (!QDir().mkpath(path))
        return false;
    // Opened without following a link, so the permissions change only a
    // folder that stands at path, whatever was put there meanwhile.
    const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder >= 0) {
        ::fchmod(folder, S_IRWXU);
        ::close(folder);
    }
    return true;
}

} // namespace OwnFolder

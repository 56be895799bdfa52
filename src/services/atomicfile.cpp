#include "services/atomicfile.h"

#include <QSaveFile>

namespace AtomicFile {

bool Write(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions, QString* error)
{
    QSaveFile file(path);
    // Unbuffered: an error of a buffered flush at commit goes unnoticed and
    // would put a cut-off file in place of the old one.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (written && permissions)
        file.setPermissions(permissions);
    // An uncommitted QSaveFile removes its temporary file and leaves the old one.
    written = written && file.write(bytes) == bytes.size() && file.commit();
    if (!written && error)
        *error = file.errorString();
    return written;
}

} // namespace AtomicFile

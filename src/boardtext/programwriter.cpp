/*
 * Puts a check before the atomic write and turns a failure of either into one message and a false
 * result.
 */
#include "boardtext/programwriter.h"

#include "services/atomicfile.h"
#include "services/messageservice.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace IJPKModule {
namespace {

bool Refuse(const QString& reason)
{
    AppModule::Message(QCoreApplication::translate("ProgramWriter", "This file is not writeable..."), reason);
    return false;
}

} // namespace

bool CheckWriteable(const QString& file)
{
    const QFileInfo info(file);
    // Refuse gives false, so its message appears only when both tests before it fail.
    return !info.exists() || (info.isFile() && info.isWritable()) || Refuse(file);
}

bool WriteProgramFile(const QString& file, const QByteArray& content)
{
    if (!CheckWriteable(file))
        return false;
    QString error;
    // A new file in a folder that forbids writing passes the check and fails only here.
    return AtomicFile::Write(file, content, {}, &error) || Refuse(error);
}

} // namespace IJPKModule

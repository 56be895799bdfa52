#include "boardtext/programwriter.h"

#include "app/messageservice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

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
    return !info.exists() || (info.isFile() && info.isWritable()) || Refuse(file);
}

bool WriteProgramFile(const QString& file, const QByteArray& content)
{
    if (!CheckWriteable(file))
        return false;
    QSaveFile output(file);
    // Unbuffered: an error of a buffered flush at commit goes unnoticed and
    // would put a cut-off file in place of the old one.
    if (!output.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Refuse(output.errorString());
    if (output.write(content) != content.size()) {
        output.cancelWriting();
        return Refuse(output.errorString());
    }
    if (!output.commit())
        return Refuse(output.errorString());
    return true;
}

} // namespace IJPKModule

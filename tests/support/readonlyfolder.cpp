/*
 * Takes write permission off a folder for the object's lifetime, also when running as root.
 */
#include "readonlyfolder.h"

#include <QFile>

#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;
// Others keep read and execute, so the folder can still be listed and entered as nobody.
constexpr QFileDevice::Permissions kReadOnly =
    QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther;

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString& path) : mPath(path), mSavedUser(::geteuid())
{
    if (!QFile::setPermissions(path, kReadOnly))
        return;
    mSet = mSavedUser != 0 || ::seteuid(kNobody) == 0;
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    // Root must be back before the mode can be restored.
    if (mSavedUser == 0 && ::seteuid(0) != 0)
        qFatal("ReadOnlyFolder: cannot become root again");
    QFile::setPermissions(mPath, kReadOnly | QFileDevice::WriteOwner);
}

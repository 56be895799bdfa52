/*
 * Takes read permission off a file for the object's lifetime, also when running as root.
 */
#include "noreadaccess.h"

#include <QFile>

#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

} // namespace

NoReadAccess::NoReadAccess(const QString& path) : mPath(path), mSavedUser(::geteuid())
{
    if (!QFile::setPermissions(path, QFileDevice::WriteOwner))
        return;
    mSet = mSavedUser != 0 || ::seteuid(kNobody) == 0;
}

NoReadAccess::~NoReadAccess()
{
    // Root comes back first, as nobody may not change the mode of another user's file.
    if (mSavedUser == 0 && ::seteuid(0) != 0)
        qFatal("NoReadAccess: cannot become root again");
    QFile::setPermissions(mPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

#include "online/sharedlockfile.h"

#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kOwnerOnly = 0600;

// The descriptor, locked as asked without waiting; -1, with it closed,
// when that fails. Every descriptor is opened with O_CLOEXEC, so that the
// programs this one starts (curl) never hold a share.
int Locked(int descriptor, int operation)
{
    if (descriptor < 0)
        return -1;
    if (flock(descriptor, operation | LOCK_NB) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// The lock file at path, made when it is missing; -1 when what stands there
// is no lock file this program makes. A pipe is opened without waiting for
// a writer, a link is never followed (a link to a missing path would have
// the file made at its target), and anything but a regular file is let go.
int Open(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kOwnerOnly);
    if (descriptor < 0)
        return -1;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

} // namespace

std::unique_ptr<SharedLockFile> SharedLockFile::Create(const QString& path)
{
    // Made under another name and shared before it is renamed into place: a
    // start-up of another instance that finds it finds it held.
    const QByteArray name = QFile::encodeName(path);
    const QByteArray making = name + ".new";
    const int made = ::open(making.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly);
    if (made < 0)
        return nullptr;
    const int descriptor = Locked(made, LOCK_SH);
    if (descriptor < 0 || std::rename(making.constData(), name.constData()) != 0) {
        if (descriptor >= 0)
            ::close(descriptor);
        ::unlink(making.constData());
        return nullptr;
    }
    return std::unique_ptr<SharedLockFile>(new SharedLockFile(descriptor));
}

std::unique_ptr<SharedLockFile> SharedLockFile::Share(const QString& path)
{
    const int descriptor = Locked(Open(path), LOCK_SH);
    return descriptor < 0 ? nullptr : std::unique_ptr<SharedLockFile>(new SharedLockFile(descriptor));
}

std::unique_ptr<SharedLockFile> SharedLockFile::Take(const QString& path)
{
    const int descriptor = Locked(Open(path), LOCK_EX);
    return descriptor < 0 ? nullptr : std::unique_ptr<SharedLockFile>(new SharedLockFile(descriptor));
}

SharedLockFile::~SharedLockFile() { ::close(mDescriptor); }

bool SharedLockFile::TakeWhole() { return flock(mDescriptor, LOCK_EX | LOCK_NB) == 0; }

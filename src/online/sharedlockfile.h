#pragma once
// A lock file that any number of holders share, each through a descriptor of
// its own (in this process or in another), and that one holder may take
// whole only while nobody else holds it. The system lets go of a share when
// its descriptor closes, also when its process dies, so no lock outlives
// its holder and none has to be judged stale.

#include <QString>

#include <memory>

class SharedLockFile {
public:
    // A new lock file at path, already shared by this holder when it first
    // shows under its name; nullptr when it cannot be made.
    static std::unique_ptr<SharedLockFile> Create(const QString& path);
    // A share of the lock file at path, made when it is missing; nullptr
    // when it is taken whole just now, or when what stands at path is no
    // regular file (a pipe, a link, a folder), which is left as it is.
    static std::unique_ptr<SharedLockFile> Share(const QString& path);
    // The lock file at path taken whole, made when it is missing; nullptr
    // when another holds a share of it, or when what stands at path is no
    // regular file.
    static std::unique_ptr<SharedLockFile> Take(const QString& path);
    // Lets go of the share or of the whole lock.
    ~SharedLockFile();

    SharedLockFile(const SharedLockFile&) = delete;
    SharedLockFile& operator=(const SharedLockFile&) = delete;

    // Turns this share into the whole lock: true when nobody else holds a
    // share; false, with this share let go, otherwise.
    bool TakeWhole();

private:
    explicit SharedLockFile(int descriptor) : mDescriptor(descriptor) {}

    int mDescriptor;
};

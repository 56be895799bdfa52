#pragma once
// Makes a file unreadable for this process while alive. Root reads any file
// whatever its mode, so a test run as root reads as the unprivileged user
// "nobody" meanwhile (its effective user id only, given back at the end).

#include <QString>

#include <sys/types.h>

class NoReadAccess {
public:
    explicit NoReadAccess(const QString& path);
    ~NoReadAccess();
    NoReadAccess(const NoReadAccess&) = delete;
    NoReadAccess& operator=(const NoReadAccess&) = delete;

    // False when the file could not be made unreadable (the test should fail then).
    bool isSet() const { return mSet; }

private:
    QString mPath;
    uid_t mSavedUser = 0;
    bool mSet = false;
};

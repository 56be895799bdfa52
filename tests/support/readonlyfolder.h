#pragma once
// Makes a folder read-only for this process while alive, so nothing can be
// written into it. Root writes anywhere whatever the mode, so a test run as
// root acts as the unprivileged user "nobody" meanwhile (its effective user
// id only, given back at the end).

#include <QString>

#include <sys/types.h>

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False when the folder could not be made read-only (the test should fail then).
    bool isSet() const { return mSet; }

private:
    QString mPath;
    uid_t mSavedUser = 0;
    bool mSet = false;
};

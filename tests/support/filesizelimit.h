#pragma once
// Limits the size of files this process may write, for its lifetime, so a
// write fails part-way as on a full disk, even for root.

#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set (the test should fail then).
    bool isSet() const { return mSet; }

private:
    rlimit mSaved{};
    bool mSet = false;
};

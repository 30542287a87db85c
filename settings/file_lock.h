#pragma once

#include <filesystem>
#include <string>

// An exclusive advisory lock (flock) on a lock file, held for the object's lifetime. Every
// process and thread that opens the same lock file waits for the holder to let go.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& lockFile);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd >= 0; }
    // Why the lock could not be taken.
    const std::string& failure() const { return why; }

private:
    int fd = -1;
    std::string why;
};

#pragma once

#include <chrono>
#include <filesystem>
#include <string>

// An exclusive advisory lock (flock) on a lock file, held for the object's lifetime. Every
// process and thread that opens the same lock file waits for the holder to let go, but never
// longer than its patience: a holder that is stopped, hangs or belongs to someone else must not
// freeze the game. The lock file is made readable by its owner only, is never reached through a
// symbolic link, and a lock file that is not a regular file is not used.
class FileLock {
public:
    FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds patience);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd >= 0; }
    // Not held because another holder kept it for the whole patience.
    bool timedOut() const { return timeout; }
    // Why the lock was not taken.
    const std::string& failure() const { return why; }

private:
    void giveUp(std::string reason);

    int fd = -1;
    bool timeout = false;
    std::string why;
};

#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

// One try at an exclusive advisory lock (flock) on a lock file, held for the object's lifetime;
// it never waits, so that a holder that is stopped, hangs or belongs to someone else never
// freezes the game. A lock file the game cannot trust counts as a lock that is not free: a
// symbolic link (never followed), a pipe, a folder, anything but a regular file, or one owned by
// another user than the writer (root may also use the one of the file's owner). A new lock file
// is readable by its owner only; root gives a new one to the owner of the settings file, so that
// the owner's own copies can still take it.
class FileLock {
public:
    enum class State { held, busy, failed };

    // `settingsOwner`: the owner of the settings file, when it exists.
    FileLock(const std::filesystem::path& lockFile, uid_t settingsOwner);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const { return current; }
    bool held() const { return current == State::held; }
    // Why the lock is not held: busy, or the lock file cannot be made (then no write can be).
    const std::string& why() const { return reason; }

private:
    void notHeld(State state, std::string why);

    int fd = -1;
    State current = State::failed;
    std::string reason;
};

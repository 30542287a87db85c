#include "settings/file_lock.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

FileLock::FileLock(const std::filesystem::path& lockFile, std::chrono::milliseconds patience) {
    // Read-only is enough for flock and works on a lock file that is itself read-only; without
    // blocking, a named pipe planted in its place cannot stall the open.
    fd = ::open(lockFile.c_str(),
                O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0600);
    if (fd < 0) {
        why = std::generic_category().message(errno);
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        giveUp(std::generic_category().message(errno));
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        giveUp("the lock file is not a regular file");
        return;
    }
    // Earlier versions made the lock file readable by all, so that anyone could hold it.
    if (info.st_uid == ::geteuid() && (info.st_mode & 077) != 0) {
        (void)::fchmod(fd, 0600);
    }

    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::chrono::microseconds pause{100};
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            giveUp(std::generic_category().message(errno));
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            timeout = true;
            giveUp("another program holds the lock");
            return;
        }
        // Short pauses, so that among copies that all wait for one another the moment the
        // lock is free is rarely missed; a write takes milliseconds.
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::microseconds{1000});
    }
}

void FileLock::giveUp(std::string reason) {
    why = std::move(reason);
    ::close(fd);
    fd = -1;
}

FileLock::~FileLock() {
    if (fd >= 0) {
        ::close(fd); // closing the last descriptor lets go of the lock
    }
}

#include "settings/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

FileLock::FileLock(const std::filesystem::path& lockFile) {
    // Read-only is enough for flock, and works on a lock file that is itself read-only.
    fd = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0666);
    if (fd < 0) {
        why = std::generic_category().message(errno);
        return;
    }
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            why = std::generic_category().message(errno);
            ::close(fd);
            fd = -1;
            return;
        }
    }
}

FileLock::~FileLock() {
    if (fd >= 0) {
        ::close(fd); // closing the last descriptor lets go of the lock
    }
}

#include "files/file_lock.h"

#include "core/translation.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {
std::string errorText(int code) {
    return std::generic_category().message(code);
}

//: Why the settings file cannot be written now, after a colon; %1 is the lock file's path.
std::string notRegular(const std::filesystem::path& lockFile) {
    return withArguments(translated("Files", "its lock file %1 is not a regular file"),
                         {lockFile.string()});
}

// Root may also use the lock of the owner of the lock's folder: earlier versions gave the lock
// to the folder's owner and kept the new settings file root's, a pair that refused every change.
bool trusted(const struct stat& info, uid_t settingsOwner, const std::filesystem::path& lockFile) {
    if (info.st_uid == ::geteuid()) {
        return true;
    }
    if (::geteuid() != 0) {
        return false;
    }
    struct stat folder {};
    return info.st_uid == settingsOwner ||
           (::stat(lockFile.parent_path().c_str(), &folder) == 0 && info.st_uid == folder.st_uid);
}
} // namespace

FileLock::FileLock(const std::filesystem::path& lockFile, uid_t settingsOwner) {
    struct stat before {};
    const bool existed = ::lstat(lockFile.c_str(), &before) == 0;
    if (existed && !S_ISREG(before.st_mode)) {
        notHeld(State::busy, notRegular(lockFile));
        return;
    }
    // Read-only is enough for flock and works on a lock file that is itself read-only; without
    // blocking, a named pipe planted in its place at this moment cannot stall the open.
    fd = ::open(lockFile.c_str(),
                O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0600);
    if (fd < 0) {
        const int code = errno;
        struct stat now {};
        if (::lstat(lockFile.c_str(), &now) == 0) {
            // It is there but cannot be used: another user's, or a link planted meanwhile.
            //: %1 is the lock file's path, %2 the system's reason.
            notHeld(State::busy,
                    withArguments(translated("Files", "its lock file %1 cannot be used: %2"),
                                  {lockFile.string(), errorText(code)}));
        } else {
            notHeld(State::failed,
                    withArguments(translated("Files", "its lock file cannot be made: %1"),
                                  {errorText(code)}));
        }
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        notHeld(State::failed, errorText(errno));
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        notHeld(State::busy, notRegular(lockFile));
        return;
    }
    if (!existed && ::geteuid() == 0 && settingsOwner != 0 && info.st_uid == 0) {
        // root made it for the settings file's owner, who must be able to take it after us.
        if (::fchown(fd, settingsOwner, static_cast<gid_t>(-1)) != 0 || ::fstat(fd, &info) != 0) {
            const std::string why = errorText(errno);
            notHeld(State::failed,
                    withArguments(translated("Files", "its lock file cannot be given to the "
                                                      "settings file's owner: %1"),
                                  {why}));
            return;
        }
    }
    if (!trusted(info, settingsOwner, lockFile)) {
        notHeld(State::busy,
                withArguments(translated("Files", "its lock file %1 belongs to another user"),
                              {lockFile.string()}));
        return;
    }
    // Earlier versions made the lock file readable by all, so that anyone could hold it.
    if ((info.st_mode & 077) != 0) {
        (void)::fchmod(fd, 0600);
    }
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            current = State::held;
            return;
        }
        if (errno != EINTR) {
            break;
        }
    }
    const int code = errno; // before the translation, which may change errno
    if (code == EWOULDBLOCK) {
        notHeld(State::busy, translated("Files", "another program holds its lock"));
    } else {
        notHeld(State::busy, withArguments(translated("Files", "its lock cannot be taken: %1"),
                                           {errorText(code)}));
    }
}

void FileLock::notHeld(State state, std::string why) {
    current = state;
    reason = std::move(why);
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

FileLock::~FileLock() {
    if (fd >= 0) {
        ::close(fd); // closing the last descriptor lets go of the lock
    }
}

#include "files/atomic_replace.h"

#include "files/new_file_owner.h"
#include "files/temporary_files.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

std::string errorText(int code) {
    return std::generic_category().message(code);
}

std::optional<std::string> writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t put = ::write(fd, text.data(), text.size());
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put < 0) {
            return errorText(errno);
        }
        text.remove_prefix(static_cast<std::size_t>(put));
    }
    return std::nullopt;
}

std::optional<std::string> syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errorText(errno);
    }
    // Some file systems cannot sync a folder (EINVAL); their renames are as durable as they get.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int code = errno;
    ::close(fd);
    if (!synced) {
        return errorText(code);
    }
    return std::nullopt;
}

// The replaced file's owner and permission bits, given to the temporary file. The owner first:
// changing it clears the set-id bits. Only root may give a file away; for anyone else the
// temporary file already has the writer as its owner.
std::optional<std::string> takeOver(int fd, const std::filesystem::path& file) {
    struct stat old {};
    if (::stat(file.c_str(), &old) != 0) {
        // A new file keeps the mode mkstemps gave it: 0600 under the umask.
        giveToFolderOwner(fd, file.parent_path());
        return std::nullopt;
    }
    if (::geteuid() == 0 && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        return errorText(errno);
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
        return errorText(errno);
    }
    return std::nullopt;
}

// Whether the name still leads to the file open on fd.
bool stillNamed(int fd, const std::string& name) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 &&
           isSameFile(opened, named);
}

// A new temporary file beside `file`, locked, its name in `temporary`; -1 with errno set when
// none can be made. The lock is held until the descriptor is closed, after the rename: a cleaner
// that can take it knows that no write is under way with the file (see removeLeftovers). In the
// moment between its creation and its lock, another copy's clean-up may take a new file for a
// leftover and remove it: the name then leads nowhere, and another file is made.
int lockedTemporary(const std::filesystem::path& file, std::string& temporary) {
    // Each try loses only to a clean-up that met the file in that moment.
    constexpr int tries = 100;
    for (int attempt = 0; attempt < tries; ++attempt) {
        temporary = temporaryPattern(file);
        const int fd = ::mkostemps(temporary.data(), temporarySuffixLength, O_CLOEXEC);
        if (fd < 0) {
            return -1;
        }
        int locked = 0;
        do {
            // A cleaner holds the lock only while it removes a leftover.
            locked = ::flock(fd, LOCK_EX);
        } while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            const int code = errno;
            if (stillNamed(fd, temporary)) {
                ::unlink(temporary.c_str());
            }
            ::close(fd);
            errno = code;
            return -1;
        }
        if (stillNamed(fd, temporary)) {
            return fd;
        }
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}

} // namespace

Replacement replaceAtomically(const std::filesystem::path& file, std::string_view text,
                              Flush flush) {
    Replacement result;
    std::string temporary;
    const int fd = lockedTemporary(file, temporary);
    if (fd < 0) {
        result.failure = errorText(errno);
        return result;
    }
    std::optional<std::string> failure = takeOver(fd, file);
    if (!failure) {
        failure = writeAll(fd, text);
    }
    if (!failure && flush == Flush::toDisk && ::fsync(fd) != 0) {
        failure = errorText(errno);
    }
    if (!failure && ::rename(temporary.c_str(), file.c_str()) != 0) {
        failure = errorText(errno);
    }
    const bool renamed = !failure;
    if (renamed) {
        // The rename changes the file's change time; the version is taken after it, through
        // the descriptor, so that it is the version this write made.
        const FileClock before = fileClockNow();
        struct stat info {};
        if (::fstat(fd, &info) == 0) {
            result.identity = identityOf(info);
            result.settled = isSettled(result.identity, before);
        }
    }
    if (::close(fd) != 0 && !failure) {
        failure = errorText(errno);
    }
    if (failure) {
        if (!renamed) {
            ::unlink(temporary.c_str());
        }
        result.failure = failure;
        return result;
    }
    if (flush == Flush::toDisk) {
        result.failure = syncFolder(file.parent_path());
    }
    return result;
}

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

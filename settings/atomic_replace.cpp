#include "settings/atomic_replace.h"

#include "settings/temporary_files.h"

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
        return std::nullopt; // a new file keeps the mode mkstemps gave it: 0600 under the umask
    }
    if (::geteuid() == 0 && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        return errorText(errno);
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
        return errorText(errno);
    }
    return std::nullopt;
}

} // namespace

Replacement replaceAtomically(const std::filesystem::path& file, std::string_view text) {
    Replacement result;
    std::string temporary = temporaryPattern(file);
    const int fd = ::mkostemps(temporary.data(), temporarySuffixLength, O_CLOEXEC);
    if (fd < 0) {
        result.failure = errorText(errno);
        return result;
    }
    // Held until the descriptor is closed, after the rename: a cleaner that can take it knows
    // that no write is under way with this file (see removeLeftovers).
    std::optional<std::string> failure;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        failure = errorText(errno);
    }
    if (!failure) {
        failure = takeOver(fd, file);
    }
    if (!failure) {
        failure = writeAll(fd, text);
    }
    if (!failure && ::fsync(fd) != 0) {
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
    result.failure = syncFolder(file.parent_path());
    return result;
}

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

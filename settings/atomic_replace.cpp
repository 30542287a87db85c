#include "settings/atomic_replace.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

std::string errorText(int code) {
    return std::generic_category().message(code);
}

// Unique among the live processes and the threads of this one; a leftover of a crashed run
// with the same process id is simply overwritten.
std::filesystem::path temporaryName(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    std::string name = "." + file.filename().string() + "." + std::to_string(::getpid()) + "." +
                       std::to_string(counter.fetch_add(1)) + ".tmp";
    return file.parent_path() / name;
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

} // namespace

std::optional<std::string> replaceAtomically(const std::filesystem::path& file,
                                             std::string_view text) {
    const std::filesystem::path temporary = temporaryName(file);
    const int fd = ::open(temporary.c_str(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0666);
    if (fd < 0) {
        return errorText(errno);
    }
    std::optional<std::string> failure;
    struct stat old {};
    if (::stat(file.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) {
        failure = errorText(errno);
    }
    if (!failure) {
        failure = writeAll(fd, text);
    }
    if (!failure && ::fsync(fd) != 0) {
        failure = errorText(errno);
    }
    if (::close(fd) != 0 && !failure) {
        failure = errorText(errno);
    }
    if (!failure && ::rename(temporary.c_str(), file.c_str()) != 0) {
        failure = errorText(errno);
    }
    if (failure) {
        ::unlink(temporary.c_str());
        return failure;
    }
    return syncFolder(file.parent_path());
}

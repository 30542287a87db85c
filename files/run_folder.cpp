#include "files/run_folder.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {
constexpr std::string_view prefix = "quillane-run-";
constexpr const char* lockName = "in-use";

std::filesystem::path temporaryBase() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    return error ? std::filesystem::path("/tmp") : base;
}

// A folder of ours whose lock no run holds: its run is over.
bool isEnded(const std::filesystem::path& folder) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid()) {
        return false;
    }
    const int fd = ::open((folder / lockName).c_str(),
                          O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return false;
    }
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}
} // namespace

void RunFolder::removeEnded(const std::filesystem::path& base) {
    DIR* listing = ::opendir(base.c_str());
    if (listing == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        // The final names only: a folder gets one once its lock is held.
        if (name.substr(0, prefix.size()) == prefix && name.size() == prefix.size() + 6 &&
            isEnded(base / entry->d_name)) {
            std::error_code ignored;
            std::filesystem::remove_all(base / entry->d_name, ignored); // links are not followed
        }
    }
    ::closedir(listing);
}

RunFolder::RunFolder() {
    const std::filesystem::path base = temporaryBase();
    removeEnded(base);
    // Made and locked under a name that no clean-up takes, then renamed into place, so that no
    // other run ever sees it without its lock.
    std::string staging = (base / (std::string(prefix) + "new-XXXXXX")).string();
    if (::mkdtemp(staging.data()) == nullptr) {
        why = std::generic_category().message(errno);
        return;
    }
    lockFd = ::open((std::filesystem::path(staging) / lockName).c_str(),
                    O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd < 0 || ::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        why = std::generic_category().message(errno);
        std::error_code ignored;
        std::filesystem::remove_all(staging, ignored);
        return;
    }
    std::string final = (base / (std::string(prefix) + "XXXXXX")).string();
    // A free final name: mkdtemp reserves it as an empty folder, which the rename replaces.
    if (::mkdtemp(final.data()) == nullptr || ::rename(staging.c_str(), final.c_str()) != 0) {
        why = std::generic_category().message(errno);
        ::rmdir(final.c_str());
        std::error_code ignored;
        std::filesystem::remove_all(staging, ignored);
        return;
    }
    folder = final;
}

RunFolder::~RunFolder() {
    if (!folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    if (lockFd >= 0) {
        ::close(lockFd);
    }
}

/*
 * Prepares the history's path on disk before a database is opened there, and moves an unusable
 * file out of the way. A path is first resolved to the file it really means, or to a reason for
 * leaving it alone; the file can then be created empty, or renamed together with its log. Failures
 * come back as values, and an empty optional means success from createHistoryFile but failure from
 * setAside.
 */
#include "history/history_file.h"

#include "core/translation.h"
#include "files/followed_link.h"
#include "files/new_file_owner.h"
#include "files/private_folder.h"
#include "files/user_folders.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {
std::string errorText(int code) {
    return std::generic_category().message(code);
}

std::string stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Uses lstat, so a symbolic link whose target is gone still counts as present.
bool present(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}
} // namespace

std::filesystem::path defaultHistoryPath() {
    return userFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share") / "quillane" /
           "history.sqlite3";
}

HistoryTarget historyTargetOf(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path whole = std::filesystem::absolute(path, error);
    if (error) {
        whole = path;
    }
    struct stat own {};
    if (::lstat(whole.c_str(), &own) != 0) {
        // Nothing at the path yet is a normal first run, so neither reason is filled in.
        if (errno == ENOENT || errno == ENOTDIR) {
            return HistoryTarget{whole, false, std::nullopt, std::nullopt};
        }
        return HistoryTarget{whole, false, std::nullopt, errorText(errno)};
    }
    if (S_ISDIR(own.st_mode)) {
        return HistoryTarget{whole, true, errorText(EISDIR), std::nullopt};
    }
    if (S_ISREG(own.st_mode)) {
        return HistoryTarget{whole, true, std::nullopt, std::nullopt};
    }
    if (!S_ISLNK(own.st_mode)) {
        return HistoryTarget{whole, true, translated("Files", "it is not a regular file"),
                             std::nullopt};
    }
    FollowedLink followed = followLink(whole);
    if (followed.refusal) {
        return HistoryTarget{whole, true, std::move(followed.refusal), std::nullopt};
    }
    return HistoryTarget{std::move(followed.file), true, std::nullopt, std::nullopt, true};
}

std::optional<std::string> createHistoryFile(const std::filesystem::path& file) {
    if (std::optional<std::string> why = createPrivateFolders(file.parent_path())) {
        return why;
    }
    // O_EXCL makes the check and the creation one step, and mode 0600 keeps other users out from
    // the start. If another process creates the file first, EEXIST counts as success.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return errno == EEXIST ? std::nullopt : std::optional<std::string>(errorText(errno));
    }
    giveToFolderOwner(fd, file.parent_path());
    ::close(fd);
    return std::nullopt;
}

std::optional<std::filesystem::path> setAside(const std::filesystem::path& file,
                                              const std::string& why) {
    const std::string base = file.string() + "." + why + "-" + stamp();
    std::filesystem::path aside = base;
    // rename replaces an existing target, so a taken name is passed over: the second file with the
    // same reason and second gets "-2", the third "-3".
    for (int count = 2; present(aside); ++count) {
        aside = base + "-" + std::to_string(count);
    }
    // The database moves first; if that fails, its log is still beside it.
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        return std::nullopt;
    }
    // A log left beside the new file would be read into it.
    const std::string log = file.string() + "-wal";
    // SQLite finds a log by the database's name plus "-wal", so the renamed pair still belongs
    // together.
    if (present(log)) {
        ::rename(log.c_str(), (aside.string() + "-wal").c_str());
    }
    ::unlink((file.string() + "-shm").c_str());
    return aside;
}

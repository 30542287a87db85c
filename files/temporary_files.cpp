/*
 * Builds the name pattern for a file's temporary files, recognises names of that form and clears
 * abandoned ones from the file's folder. The pattern and the name test share the suffix and the
 * length of the random part, so the two must change together. The clearing narrows down in steps:
 * name, kind and owner, open, same file, lock, same file again, and only then the unlink. A step
 * that fails leaves that entry alone and the loop goes on.
 */
#include "files/temporary_files.h"

#include "files/file_identity.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view suffix = ".tmp";
constexpr std::size_t randomPartLength = 6;

bool allOf(std::string_view text, bool (*accepts)(char)) {
    // An empty text is refused explicitly, because all_of is true for an empty range.
    return !text.empty() && std::all_of(text.begin(), text.end(), accepts);
}

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string temporaryPattern(const std::filesystem::path& file) {
    return (file.parent_path() / ("." + file.filename().string() + "." +
                                  std::string(randomPartLength, 'X') + std::string(suffix)))
        .string();
}

bool isTemporaryName(std::string_view name, std::string_view fileName) {
    const std::string prefix = "." + std::string(fileName) + ".";
    // The length test comes first, so the middle has at least one character and the subtraction
    // below cannot wrap. For "a.ini" the prefix ".a.ini." has 7 characters and the suffix 4:
    // ".a.ini.tmp", with 10, is refused although it matches both.
    if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix ||
        name.substr(name.size() - suffix.size()) != suffix) {
        return false;
    }
    const std::string_view middle =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (middle.size() == randomPartLength && allOf(middle, isLetterOrDigit)) {
        return true;
    }
    // The older form needs digits on both sides of the first dot: "812.3" passes, while "812." and
    // "8.1.2" do not.
    const std::size_t dot = middle.find('.');
    return dot != std::string_view::npos && allOf(middle.substr(0, dot), isDigit) &&
           allOf(middle.substr(dot + 1), isDigit);
}

void removeLeftovers(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    const std::string fileName = file.filename().string();
    // This descriptor belongs to the listing: closedir closes it, so it must not be closed
    // separately.
    const int folderFd = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        if (!isTemporaryName(entry->d_name, fileName)) {
            continue;
        }
        struct stat named {};
        if (::fstatat(folderFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(named.st_mode) || named.st_uid != ::geteuid()) {
            continue;
        }
        // The name may lead elsewhere since the check above: a link makes the open fail, and a
        // pipe cannot block it.
        const int fd = ::openat(folderFd, entry->d_name,
                                O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) {
            continue;
        }
        struct stat opened {};
        struct stat still {};
        // The lock proves the writer gone; the name must still lead to the file that was locked.
        if (::fstat(fd, &opened) == 0 && isSameFile(opened, named) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(folderFd, entry->d_name, &still, AT_SYMLINK_NOFOLLOW) == 0 &&
            isSameFile(still, opened)) {
            (void)::unlinkat(folderFd, entry->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(listing);
}

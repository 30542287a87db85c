/*
 * Decides which file a write really changes, then replaces that file's whole text. The path is
 * made absolute, looked at without following a link, and sorted by kind; a refusal ends the write
 * before any leftover is removed or any text written. Only a path that ends in a link goes through
 * followLink, and its target then carries the throughLink mark.
 */
#include "files/write_target.h"

#include "core/translation.h"
#include "files/atomic_replace.h"
#include "files/followed_link.h"
#include "files/temporary_files.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

namespace {
std::string errorText(int code) {
    return std::generic_category().message(code);
}
} // namespace

std::filesystem::path absolutePath(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path whole = std::filesystem::absolute(file, error);
    return error ? file : whole;
}

WriteTarget writeTargetOf(const std::filesystem::path& file) {
    const std::filesystem::path whole = absolutePath(file);
    struct stat own {};
    // lstat describes the link itself; stat would describe its target, and the link branch below
    // would never be reached.
    if (::lstat(whole.c_str(), &own) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return WriteTarget{whole, std::nullopt}; // a new file; its folder may be missing too
        }
        return WriteTarget{whole, errorText(errno)};
    }
    if (S_ISDIR(own.st_mode)) {
        return WriteTarget{whole, errorText(EISDIR)};
    }
    if (S_ISREG(own.st_mode)) {
        return WriteTarget{whole, std::nullopt};
    }
    if (!S_ISLNK(own.st_mode)) {
        return WriteTarget{whole, translated("Files", "it is not a regular file")};
    }
    // The refusal still names the path as given, not the link's target.
    FollowedLink followed = followLink(whole);
    if (followed.refusal) {
        return WriteTarget{whole, std::move(followed.refusal)};
    }
    // The third value sets throughLink, which keeps replaceWholeFile from clearing leftovers in
    // the target's folder.
    return WriteTarget{std::move(followed.file), std::nullopt, true};
}

std::optional<std::string> replaceWholeFile(const std::filesystem::path& file,
                                            const std::string& text) {
    const WriteTarget target = writeTargetOf(file);
    if (target.refusal) {
        return target.refusal;
    }
    // What killed writes of this file left; beside a link's target lie files of the player's
    // other programs, and nothing is removed there.
    if (!target.throughLink) {
        removeLeftovers(target.file);
    }
    return replaceAtomically(target.file, text).failure;
}

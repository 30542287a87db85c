#include "files/followed_link.h"

#include "core/translation.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {
std::string errorText(int code) {
    return std::generic_category().message(code);
}

bool trustedOwner(uid_t owner) {
    return owner == ::geteuid() || owner == 0;
}

// Why a link of the chain that starts at `link` may not be followed, or nothing. A chain too long
// to follow is left to the final stat, which fails with ELOOP.
std::optional<std::string> untrustedLinkOnTheWay(const std::filesystem::path& link) {
    std::filesystem::path current = link;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat own {};
        if (::lstat(current.c_str(), &own) != 0 || !S_ISLNK(own.st_mode)) {
            return std::nullopt;
        }
        if (!trustedOwner(own.st_uid)) {
            //: Why a file is not used, after a colon in a longer notice; "it" is the file.
            return translated(
                "Files",
                "it is a symbolic link made by another user, which the game does not follow");
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target - 1);
        if (length < 0) {
            return std::nullopt;
        }
        const std::filesystem::path next(std::string(target, static_cast<std::size_t>(length)));
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return std::nullopt;
}
} // namespace

FollowedLink followLink(const std::filesystem::path& link) {
    if (std::optional<std::string> why = untrustedLinkOnTheWay(link)) {
        return FollowedLink{link, std::move(why)};
    }
    struct stat reached {};
    if (::stat(link.c_str(), &reached) != 0) {
        const std::string why = errorText(errno);
        //: %1 is the system's reason, such as "No such file or directory".
        return FollowedLink{link, withArguments(translated("Files", "it is a symbolic link that "
                                                                    "leads to no file: %1"),
                                                {why})};
    }
    if (!S_ISREG(reached.st_mode)) {
        return FollowedLink{
            link,
            translated("Files", "it is a symbolic link to something that is not a regular file")};
    }
    if (reached.st_uid != ::geteuid()) {
        return FollowedLink{link, translated("Files", "it is a symbolic link to a file of another "
                                                      "user, which the game does not change")};
    }
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::canonical(link, error);
    if (error) {
        return FollowedLink{link, error.message()};
    }
    return FollowedLink{resolved, std::nullopt};
}

/*
 * Climbs from the wanted folder to the nearest existing one, noting what is missing, then makes
 * the missing folders from the top down, as mkdir needs the parent in place.
 */
#include "files/private_folder.h"

#include "files/new_file_owner.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

std::optional<std::string> createPrivateFolders(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> missing;
    for (std::filesystem::path at = folder; !at.empty(); at = at.parent_path()) {
        struct stat info {};
        if (::stat(at.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) {
                return std::generic_category().message(ENOTDIR);
            }
            break;
        }
        if (errno != ENOENT) {
            return std::generic_category().message(errno);
        }
        missing.push_back(at);
        // The root is its own parent, so the loop would never end without this; a relative path
        // ends at the empty one.
        if (at == at.parent_path()) {
            break;
        }
    }
    // With only /a present, /a/b/c was noted as c, b and is made as b, c.
    for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
        // Another copy of the game may make the same folder at the same moment.
        if (::mkdir(at->c_str(), 0700) != 0) {
            if (errno != EEXIST) {
                return std::generic_category().message(errno);
            }
            continue;
        }
        const int fd = ::open(at->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // A failed open is not reported: the folder exists and keeps its owner.
        if (fd >= 0) {
            giveToFolderOwner(fd, at->parent_path());
            ::close(fd);
        }
    }
    return std::nullopt;
}

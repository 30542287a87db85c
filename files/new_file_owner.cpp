#include "files/new_file_owner.h"

#include <sys/stat.h>
#include <unistd.h>

void giveToFolderOwner(int fd, const std::filesystem::path& folder) {
    if (::geteuid() != 0) {
        return;
    }
    struct stat info {};
    const std::filesystem::path where = folder.empty() ? "." : folder;
    if (::stat(where.c_str(), &info) != 0 || info.st_uid == 0) {
        return;
    }
    // Should it fail, the file stays root's, as every file of root's used to.
    if (::fchown(fd, info.st_uid, info.st_gid) != 0) {
        return;
    }
}

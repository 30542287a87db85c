/*
 * Picks a folder from an environment variable or, where that is unset, empty or relative, joins a
 * path to the home folder, which comes from HOME, then the user database, then the current folder.
 */
#include "files/user_folders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace {
std::filesystem::path homeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return home;
    }
    // The entry's strings lie in this buffer, so it must live until pw_dir has been turned into a
    // path.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return ".";
}
} // namespace

std::filesystem::path userFolder(const char* variable, const std::filesystem::path& underHome) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0' && std::filesystem::path(value).is_absolute()) {
        return value;
    }
    return homeFolder() / underHome;
}

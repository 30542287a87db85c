#include "files/write_target.h"

#include "files/atomic_replace.h"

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
        return WriteTarget{whole, "it is not a regular file"};
    }
    struct stat reached {};
    if (::stat(whole.c_str(), &reached) != 0) {
        return WriteTarget{whole,
                           "it is a symbolic link that leads to no file: " + errorText(errno)};
    }
    if (!S_ISREG(reached.st_mode)) {
        return WriteTarget{whole, "it is a symbolic link to something that is not a regular file"};
    }
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::canonical(whole, error);
    if (error) {
        return WriteTarget{whole, error.message()};
    }
    return WriteTarget{resolved, std::nullopt, true};
}

std::optional<std::string> replaceWholeFile(const std::filesystem::path& file,
                                            const std::string& text) {
    const WriteTarget target = writeTargetOf(file);
    if (target.refusal) {
        return target.refusal;
    }
    return replaceAtomically(target.file, text).failure;
}

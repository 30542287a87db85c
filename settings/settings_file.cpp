#include "settings/settings_file.h"

#include "core/whole_number.h"
#include "settings/atomic_replace.h"
#include "settings/capped_read.h"
#include "settings/file_lock.h"
#include "settings/ini_text.h"
#include "settings/private_folder.h"
#include "settings/temporary_files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Long enough for any write of another copy of the game, short enough that a held lock never
// feels like a hang.
constexpr std::chrono::milliseconds lockPatience{2000};

std::string errorText(int code) {
    return std::generic_category().message(code);
}

std::filesystem::path homeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return ".";
}

// Names the game itself writes; anything else could not be read back as the same key.
bool writableName(std::string_view name, std::string_view forbidden) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return !name.empty() && !blank(name.front()) && !blank(name.back()) && name.front() != ';' &&
           name.front() != '#' && name.front() != '[' &&
           name.find_first_of(forbidden) == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::filesystem::path absolutePath(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path whole = std::filesystem::absolute(file, error);
    return error ? file : whole;
}

// The file the text lives in, or why the path cannot hold the settings. A symbolic link (a
// settings file kept with the user's other dotfiles) is followed, so that the rename replaces
// the file and not the link, but only to a regular file: a link to a device, a pipe or a folder
// is refused before anything is created.
struct Target {
    std::filesystem::path file;
    std::optional<std::string> refusal;
};

Target targetOf(const std::filesystem::path& file) {
    const std::filesystem::path whole = absolutePath(file);
    struct stat own {};
    if (::lstat(whole.c_str(), &own) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return Target{whole, std::nullopt}; // a new file; its folder may be missing too
        }
        return Target{whole, errorText(errno)};
    }
    if (S_ISDIR(own.st_mode)) {
        return Target{whole, errorText(EISDIR)};
    }
    if (S_ISREG(own.st_mode)) {
        return Target{whole, std::nullopt};
    }
    if (!S_ISLNK(own.st_mode)) {
        return Target{whole, "it is not a regular file"};
    }
    struct stat reached {};
    if (::stat(whole.c_str(), &reached) != 0) {
        return Target{whole, "it is a symbolic link that leads to no file: " + errorText(errno)};
    }
    if (!S_ISREG(reached.st_mode)) {
        return Target{whole, "it is a symbolic link to something that is not a regular file"};
    }
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::canonical(whole, error);
    if (error) {
        return Target{whole, error.message()};
    }
    return Target{resolved, std::nullopt};
}

constexpr const char* startsWithDefaults =
    ". The game goes on with its default settings and does not write to that file";

// Why a file that was read is not taken as a settings file at all, or nothing.
std::optional<std::string> whyNotReadable(const CappedRead& read) {
    if (read.status == CappedRead::Status::tooBig) {
        return read.why + ", so it cannot be a settings file" + startsWithDefaults;
    }
    if (read.status == CappedRead::Status::read &&
        std::memchr(read.text.data(), '\0', read.text.size()) != nullptr) {
        return std::string("it holds zero bytes, so it is not a text file") + startsWithDefaults;
    }
    return std::nullopt;
}

} // namespace

SettingsFile::SettingsFile(std::filesystem::path path) : file(std::move(path)) {}

std::filesystem::path SettingsFile::defaultPath() {
    // Relative values are not valid for the variable and are ignored.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    if (config != nullptr && *config != '\0' && std::filesystem::path(config).is_absolute()) {
        base = config;
    } else {
        base = homeFolder() / ".config";
    }
    return base / "quillane" / "quillane.ini";
}

void SettingsFile::leaveAlone(std::string why) const {
    if (!leftAloneBecause) {
        leftAloneBecause = std::move(why);
    }
}

// The key's value as last seen, while the file is still that version; from its status alone.
std::optional<std::optional<std::string>>
SettingsFile::rememberedValue(const std::filesystem::path& from, std::string_view section,
                              std::string_view key) const {
    struct stat info {};
    if (::stat(from.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return seen.lookup(identityOf(info), section, key);
}

// Outer nothing: the file cannot be read (missing, unreadable, left alone). Inner nothing: the
// file holds no such key.
std::optional<std::optional<std::string>>
SettingsFile::currentValue(const std::filesystem::path& from, std::string_view section,
                           std::string_view key) const {
    if (leftAloneBecause) {
        return std::nullopt;
    }
    if (auto known = rememberedValue(from, section, key)) {
        return known;
    }
    CappedRead read = readCapped(from, settingsSizeLimit);
    if (std::optional<std::string> why = whyNotReadable(read)) {
        leaveAlone(std::move(*why));
        return std::nullopt;
    }
    if (read.status != CappedRead::Status::read) {
        seen.forget();
        return std::nullopt;
    }
    const IniText text(std::move(read.text));
    const std::optional<std::string_view> stored = text.value(section, key);
    if (read.settled) {
        seen.remember(read.identity, section, key, stored);
    } else {
        seen.forget();
    }
    if (!stored) {
        return std::optional<std::string>();
    }
    return std::optional<std::string>(std::string(*stored));
}

std::int32_t SettingsFile::readint(std::string_view section, std::string_view key,
                                   std::int32_t fallback) const noexcept {
    try {
        const std::lock_guard<std::mutex> hold(guard);
        const auto stored = currentValue(file, section, key);
        if (!stored || !*stored) {
            return fallback;
        }
        return parseWholeNumber(**stored).value_or(fallback);
    } catch (const std::exception&) {
        return fallback; // out of memory: the file cannot be read
    }
}

std::optional<std::string> SettingsFile::storeValue(std::string_view section, std::string_view key,
                                                    std::int32_t value) const {
    if (!writableName(section, "]\r\n") || !writableName(key, "=\r\n")) {
        return "the name of the section or key cannot be stored";
    }
    // Deal stores the background at every hand, nearly always the value the file already
    // holds. Such a write changes nothing, so the file is left alone instead of being replaced
    // and synced to disk. No lock is needed: the file is only ever replaced whole, so the read
    // sees one complete version, and a no-op at the moment of that read is what the write is.
    // While the file is the version last seen (a regular file then), its status is enough.
    const std::string decimal = std::to_string(value);
    if (leftAloneBecause || rememberedValue(file, section, key) == decimal) {
        return std::nullopt;
    }
    const Target target = targetOf(file);
    if (target.refusal) {
        return target.refusal;
    }
    const auto stored = currentValue(target.file, section, key);
    if (leftAloneBecause || (stored && *stored == decimal)) {
        return std::nullopt;
    }
    if (std::optional<std::string> why = createPrivateFolders(target.file.parent_path())) {
        return "its folder cannot be created: " + *why;
    }
    // One writer at a time. The lock lives beside the file's own name, never beside a link's
    // target, because the rename below gives the file a new inode at every write. A lock that
    // cannot be had in time is done without: the replace still keeps the file whole.
    const std::filesystem::path own = absolutePath(file);
    // After one wait in vain the lock is only tried until it is had again, so that a start-up
    // of ten writes does not wait ten times.
    const FileLock lock(own.parent_path() / (own.filename().string() + ".lock"),
                        lockWaitedInVain ? std::chrono::milliseconds{0} : lockPatience);
    lockWaitedInVain = lock.timedOut();
    removeLeftovers(target.file, lock.held());
    // The rename would replace a file the user made read-only; such a file is refused.
    if (::access(target.file.c_str(), F_OK) == 0 && ::access(target.file.c_str(), W_OK) != 0) {
        return errorText(errno);
    }
    CappedRead old = readCapped(target.file, settingsSizeLimit);
    if (std::optional<std::string> why = whyNotReadable(old)) {
        leaveAlone(std::move(*why));
        return std::nullopt;
    }
    if (old.status == CappedRead::Status::failed) {
        return old.why;
    }
    IniText text(std::move(old.text));
    text.setValue(section, key, decimal);
    // The game never makes the file one it would not read at the next start.
    if (text.text().size() > settingsSizeLimit) {
        leaveAlone("storing a setting would make it larger than " +
                   std::to_string(settingsSizeLimit) +
                   " bytes. The game keeps its settings for this run only and does not write to "
                   "that file");
        return std::nullopt;
    }
    const Replacement replaced = replaceAtomically(target.file, text.text());
    if (replaced.failure) {
        return replaced.failure;
    }
    if (replaced.settled) {
        seen.remember(replaced.identity, section, key, decimal);
    } else {
        seen.forget();
    }
    return std::nullopt;
}

std::optional<SettingsError> SettingsFile::writeint(std::string_view section, std::string_view key,
                                                    std::int32_t value) const noexcept {
    try {
        const std::lock_guard<std::mutex> hold(guard);
        if (std::optional<std::string> why = storeValue(section, key, value)) {
            return SettingsError{"Cannot write the settings file " + file.string() + ": " + *why};
        }
        return std::nullopt;
    } catch (const std::exception& error) {
        try {
            return SettingsError{"Cannot write the settings file " + file.string() + ": " +
                                 error.what()};
        } catch (const std::exception&) {
            return SettingsError{};
        }
    }
}

std::optional<std::string> SettingsFile::takeNotice() const noexcept {
    try {
        const std::lock_guard<std::mutex> hold(guard);
        if (!leftAloneBecause || noticeTaken) {
            return std::nullopt;
        }
        noticeTaken = true;
        return "The settings file " + file.string() + " was left untouched: " + *leftAloneBecause +
               ".";
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

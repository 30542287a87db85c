#include "settings/settings_file.h"

#include "core/whole_number.h"
#include "settings/atomic_replace.h"
#include "settings/capped_read.h"
#include "settings/file_lock.h"
#include "settings/ini_text.h"

#include <cstdlib>
#include <exception>
#include <pwd.h>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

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

// The file the text lives in: a symbolic link (a settings file kept with the user's other
// dotfiles) is followed, so that the rename replaces the file and not the link.
std::filesystem::path realFile(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path target = std::filesystem::absolute(file, error);
    if (error) {
        target = file;
    }
    if (std::filesystem::is_symlink(target, error)) {
        std::filesystem::path resolved = std::filesystem::canonical(target, error);
        if (!error) {
            return resolved;
        }
    }
    return target;
}

std::optional<std::string> storeValue(const std::filesystem::path& file, std::string_view section,
                                      std::string_view key, std::int32_t value) {
    if (!writableName(section, "]\r\n") || !writableName(key, "=\r\n")) {
        return "the name of the section or key cannot be stored";
    }
    // Deal stores the background at every hand, nearly always the value the file already
    // holds. Such a write changes nothing, so the file is left alone instead of being replaced
    // and synced to disk. No lock is needed: the file is only ever replaced whole, so the read
    // sees one complete version, and a no-op at the moment of that read is what the write is.
    const std::string decimal = std::to_string(value);
    if (CappedRead current = readCapped(file, settingsSizeLimit);
        current.status == CappedRead::Status::read &&
        IniText(std::move(current.text)).value(section, key) == std::string_view(decimal)) {
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        return "its folder cannot be created: " + error.message();
    }
    // One writer at a time: the lock lives beside the file because the rename below gives the
    // file a new inode at every write.
    const FileLock lock(file.parent_path() / (file.filename().string() + ".lock"));
    if (!lock.held()) {
        return lock.failure();
    }
    // The rename would replace a file the user made read-only; such a file is refused.
    if (::access(file.c_str(), F_OK) == 0 && ::access(file.c_str(), W_OK) != 0) {
        return std::generic_category().message(errno);
    }
    CappedRead old = readCapped(file, settingsSizeLimit);
    switch (old.status) {
    case CappedRead::Status::read:
    case CappedRead::Status::missing:
        break;
    case CappedRead::Status::tooBig:
        return old.why + ", so it is not a settings file and was left as it is";
    case CappedRead::Status::failed:
        return old.why;
    }
    IniText text(std::move(old.text));
    text.setValue(section, key, decimal);
    return replaceAtomically(file, text.text());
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

std::int32_t SettingsFile::readint(std::string_view section, std::string_view key,
                                   std::int32_t fallback) const noexcept {
    try {
        CappedRead read = readCapped(file, settingsSizeLimit);
        if (read.status != CappedRead::Status::read) {
            return fallback;
        }
        const IniText text(std::move(read.text));
        const std::optional<std::string_view> stored = text.value(section, key);
        if (!stored) {
            return fallback;
        }
        return parseWholeNumber(*stored).value_or(fallback);
    } catch (const std::exception&) {
        return fallback; // out of memory: the file cannot be read
    }
}

std::optional<SettingsError> SettingsFile::writeint(std::string_view section, std::string_view key,
                                                    std::int32_t value) const noexcept {
    try {
        const std::filesystem::path target = realFile(file);
        if (std::optional<std::string> why = storeValue(target, section, key, value)) {
            return SettingsError{"Cannot write the settings file " + target.string() + ": " + *why};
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

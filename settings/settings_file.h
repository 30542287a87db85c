#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// A refused write; the message names the file and says why.
struct SettingsError {
    std::string message;
};

// The settings file "quillane.ini": sections of integer keys. Every call opens, reads or
// changes, and closes the file by itself; nothing is kept in memory between calls.
class SettingsFile {
public:
    explicit SettingsFile(std::filesystem::path path);

    // $XDG_CONFIG_HOME/quillane/quillane.ini, or ~/.config/quillane/quillane.ini when that
    // variable is unset or empty.
    static std::filesystem::path defaultPath();

    const std::filesystem::path& path() const { return file; }

    // The key's value; `fallback` when the file, the section or the key is missing or the value
    // is not a whole number within 32 bits. Names match without regard to case.
    std::int32_t readint(std::string_view section, std::string_view key,
                         std::int32_t fallback) const;

    // Stores the value's decimal text under the key, keeping every other line of the file, and
    // replaces the file atomically. Nothing on success; the error otherwise.
    [[nodiscard]] std::optional<SettingsError> writeint(std::string_view section,
                                                        std::string_view key,
                                                        std::int32_t value) const;

private:
    std::filesystem::path file;
};

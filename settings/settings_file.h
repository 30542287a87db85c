#pragma once

#include "core/settings_store.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The settings file "quillane.ini": sections of integer keys. Every call opens, reads or
// changes, and closes the file by itself; nothing is kept in memory between calls.
class SettingsFile final : public SettingsStore {
public:
    explicit SettingsFile(std::filesystem::path path);

    // $XDG_CONFIG_HOME/quillane/quillane.ini, or ~/.config/quillane/quillane.ini when that
    // variable is unset, empty or not an absolute path.
    static std::filesystem::path defaultPath();

    const std::filesystem::path& path() const { return file; }

    // The key's value; `fallback` when the file, the section or the key is missing or the value
    // is not a whole number within 32 bits. Names match without regard to case.
    std::int32_t readint(std::string_view section, std::string_view key,
                         std::int32_t fallback) const noexcept override;

    // Stores the value's decimal text under the key, keeping every other line of the file, and
    // replaces the file atomically; the folder is created when missing. Writers in other
    // threads and processes wait for each other. Nothing on success; the error otherwise. A
    // file too big to be a settings file is refused rather than overwritten.
    [[nodiscard]] std::optional<SettingsError>
    writeint(std::string_view section, std::string_view key,
             std::int32_t value) const noexcept override;

private:
    std::filesystem::path file;
};

#pragma once

#include "core/settings_store.h"
#include "settings/seen_values.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

// The settings file "quillane.ini": sections of integer keys. Every call opens, reads or
// changes, and closes the file by itself. What is kept between calls is only what the last read
// or write saw of some keys, together with the file's version then (FileIdentity); it is used
// only while the file is still that version, so every call gives what reading the file would.
//
// A file the game cannot or will not read whole (larger than the size limit, or not text) is
// left alone for the rest of the run: every key then reads as its default and every write
// succeeds without touching the file, and takeNotice tells the player once.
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
    // replaces the file atomically; missing folders are created for the owner only. Writers in
    // other threads and processes wait for each other, but for about two seconds at most; then
    // the write goes ahead alone, and the writes after it do not wait until the lock is had again.
    // A symbolic link is written through only to a regular file. Nothing on success; the error
    // otherwise.
    [[nodiscard]] std::optional<SettingsError> writeint(std::string_view section,
                                                        std::string_view key,
                                                        std::int32_t value) const noexcept override;

    // Once the file has been found to be one that is left alone: the text that tells the player
    // which file it is and why, the first time only. Nothing otherwise.
    std::optional<std::string> takeNotice() const noexcept override;

private:
    std::optional<std::optional<std::string>> rememberedValue(const std::filesystem::path& from,
                                                              std::string_view section,
                                                              std::string_view key) const;
    std::optional<std::optional<std::string>> currentValue(const std::filesystem::path& from,
                                                           std::string_view section,
                                                           std::string_view key) const;
    std::optional<std::string> storeValue(std::string_view section, std::string_view key,
                                          std::int32_t value) const;
    void leaveAlone(std::string why) const;

    std::filesystem::path file;
    // One thread at a time reads or changes what is kept.
    mutable std::mutex guard;
    mutable SeenValues seen;
    mutable std::optional<std::string> leftAloneBecause;
    mutable bool noticeTaken = false;
    mutable bool lockWaitedInVain = false;
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A refused write; the message names the file and says why.
struct SettingsError {
    std::string message;
};

// One key's new value, as a write names it.
struct SettingChange {
    std::string_view section;
    std::string_view key;
    std::int32_t value;
};

// Where the game keeps the values it remembers between runs: integer keys in named sections.
// The settings file implements it; the window and the tools hand one in.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The key's value, or `fallback` when it cannot be read as a whole number.
    virtual std::int32_t readint(std::string_view section, std::string_view key,
                                 std::int32_t fallback) const noexcept = 0;

    // Nothing on success; the error otherwise.
    [[nodiscard]] virtual std::optional<SettingsError>
    writeint(std::string_view section, std::string_view key, std::int32_t value) const noexcept = 0;

    // Several keys at once, in their order, as one change of the store: what writing them one by
    // one would leave, in one step. Nothing on success; the error otherwise.
    [[nodiscard]] virtual std::optional<SettingsError>
    writeints(const SettingChange* changes, std::size_t count) const noexcept = 0;

    // The same for values that are each its key's default, as a start writes back what it read
    // from a file without them. Into a file that holds nothing yet they need not reach the disk
    // before the call returns: a crash that lost them loses nothing, as the next start finds
    // the same defaults missing and writes them again. Into any other file as writeints.
    [[nodiscard]] virtual std::optional<SettingsError>
    writeDefaults(const SettingChange* changes, std::size_t count) const noexcept = 0;

    // Something the player must be told about the store (a file it leaves alone, and why), the
    // first time it is asked only.
    virtual std::optional<std::string> takeNotice() const noexcept = 0;
};

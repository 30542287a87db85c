#pragma once

#include "core/card.h"
#include "core/table_sizes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The ten values the settings file keeps for the game, each named once here, in the order
// start-up reads and writes them and the replay's header lists them; every reader and writer of
// the file names its row.
enum class Setting {
    background,
    freakcash,
    playercash,
    geekcash,
    mastercash,
    champcash,
    pinheadcash,
    until,
    initial,
    cardback,
    count
};
inline constexpr std::size_t settingCount = static_cast<std::size_t>(Setting::count);

// What the window keeps for itself beside the game's ten values: only the window reads it, and
// only the player's pick writes it, so start-up and a replay never touch it.
enum class DisplaySetting {
    tableSize,
    showChances,
    windowLeft,
    windowTop,
    windowWidth,
    windowHeight,
    sounds,
    count
};
inline constexpr std::size_t displaySettingCount = static_cast<std::size_t>(DisplaySetting::count);

// One kept value: where the file keeps it, the value when the file has none, what it holds.
template <typename Id>
struct KeptValue {
    Id setting;
    std::string_view section;
    std::string_view key;
    std::int32_t fallback;
    std::string_view holds;
};
using SettingsKey = KeptValue<Setting>;
using DisplaySettingsKey = KeptValue<DisplaySetting>;

// clang-format off
inline constexpr std::array<SettingsKey, settingCount> settingsKeys = {{
    {Setting::background,  "Background", "Color",   0,         "the table background, 0 to 3"},
    {Setting::freakcash,   "Cash",       "freak",   1200,      "Freak's bankroll"},
    {Setting::playercash,  "Cash",       "player",  1200,      "your bankroll"},
    {Setting::geekcash,    "Cash",       "geek",    1200,      "Geek's bankroll"},
    {Setting::mastercash,  "Cash",       "master",  1200,      "Master's bankroll"},
    {Setting::champcash,   "Cash",       "champ",   1200,      "Champ's bankroll"},
    {Setting::pinheadcash, "Cash",       "pinhead", 1200,      "Pinhead's bankroll"},
    {Setting::until,       "Cash",       "until",   600,       "the match target, a gain on top of the initial cash"},
    {Setting::initial,     "Cash",       "initial", 1200,      "the initial cash of every seat"},
    {Setting::cardback,    "Card",       "back",    backEgypt, "the card back: backEgypt or backPalmTree"},
}};

inline constexpr std::array<DisplaySettingsKey, displaySettingCount> displaySettingsKeys = {{
    {DisplaySetting::tableSize,   "Display", "TableSize", normalTableSize, "the table size in percent, one of tableSizes"},
    {DisplaySetting::showChances, "Chances", "show",      0,               "1 when your chance of taking the pot is shown, else 0"},
    {DisplaySetting::windowLeft,  "Display", "WindowLeft",   0,            "the left edge of the window's client area on the desktop"},
    {DisplaySetting::windowTop,   "Display", "WindowTop",    0,            "the top edge of the window's client area on the desktop"},
    {DisplaySetting::windowWidth, "Display", "WindowWidth",  0,            "the width of the window's client area, 0 when never changed"},
    {DisplaySetting::windowHeight, "Display", "WindowHeight", 0,           "the height of the window's client area, 0 when never changed"},
    {DisplaySetting::sounds,      "Sounds",  "on",        0,               "1 when the game plays its event sounds, else 0"},
}};
// clang-format on

// A row left out leaves an empty row at the end; a row out of place names another setting.
template <typename Id, std::size_t count>
constexpr bool keptValuesInOrder(const std::array<KeptValue<Id>, count>& rows) {
    for (std::size_t i = 0; i < count; ++i) {
        if (static_cast<std::size_t>(rows[i].setting) != i || rows[i].key.empty()) {
            return false;
        }
    }
    return true;
}
static_assert(keptValuesInOrder(settingsKeys), "one row per Setting, in the order of the enum");
static_assert(keptValuesInOrder(displaySettingsKeys),
              "one row per DisplaySetting, in the order of the enum");

// The window's values live in sections the game's values do not use: the ten values can then be
// read, written and replayed as a whole without meeting one of them.
constexpr bool displaySectionsApart() {
    for (const DisplaySettingsKey& display : displaySettingsKeys) {
        for (const SettingsKey& game : settingsKeys) {
            if (display.section == game.section) {
                return false;
            }
        }
    }
    return true;
}
static_assert(displaySectionsApart(), "the window's values keep to sections of their own");

// Every setting, in the order of the enum.
inline constexpr std::array<Setting, settingCount> allSettings = [] {
    std::array<Setting, settingCount> all{};
    for (std::size_t i = 0; i < settingCount; ++i) {
        all[i] = settingsKeys[i].setting;
    }
    return all;
}();

// One value for each setting, in the order of the enum.
using SettingValues = std::array<std::int32_t, settingCount>;

constexpr const SettingsKey& settingsKey(Setting setting) {
    return settingsKeys[static_cast<std::size_t>(setting)];
}

constexpr const DisplaySettingsKey& settingsKey(DisplaySetting setting) {
    return displaySettingsKeys[static_cast<std::size_t>(setting)];
}

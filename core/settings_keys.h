#pragma once

#include "core/card.h"
#include "core/table_sizes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The values the settings file keeps, each named once here; every reader and writer of the file
// names its row: the ten values of the game, then the table size, which only the window reads and
// which is written only when the player picks a size.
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
    tablesize,
};

struct SettingsKey {
    std::string_view section;
    std::string_view key;
    std::int32_t fallback;
    std::string_view holds;
};

// The ten values of the game in the order start-up reads and writes them, then the table size.
// clang-format off
inline constexpr std::array<SettingsKey, 11> settingsKeys = {{
    {"Background", "Color",     0,               "the table background, 0 to 3"},
    {"Cash",       "freak",     1200,            "Freak's bankroll"},
    {"Cash",       "player",    1200,            "your bankroll"},
    {"Cash",       "geek",      1200,            "Geek's bankroll"},
    {"Cash",       "master",    1200,            "Master's bankroll"},
    {"Cash",       "champ",     1200,            "Champ's bankroll"},
    {"Cash",       "pinhead",   1200,            "Pinhead's bankroll"},
    {"Cash",       "until",     600,             "the match target, a gain on top of the initial cash"},
    {"Cash",       "initial",   1200,            "the initial cash of every seat"},
    {"Card",       "back",      backEgypt,       "the card back: backEgypt or backPalmTree"},
    {"Display",    "TableSize", normalTableSize, "the table size in percent, one of tableSizes"},
}};
// clang-format on
static_assert(settingsKeys.size() == static_cast<std::size_t>(Setting::tablesize) + 1,
              "one row per setting");

// The ten values of the game, which start-up reads and writes back and a replay keeps.
inline constexpr std::array<Setting, 10> allSettings = {
    Setting::background, Setting::freakcash, Setting::playercash,  Setting::geekcash,
    Setting::mastercash, Setting::champcash, Setting::pinheadcash, Setting::until,
    Setting::initial,    Setting::cardback};

constexpr const SettingsKey& settingsKey(Setting setting) {
    return settingsKeys[static_cast<std::size_t>(setting)];
}

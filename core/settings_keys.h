#pragma once

#include "core/card.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The values the settings file keeps, each named once here; every reader and writer of the file
// names its row.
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
    showchances,
};

struct SettingsKey {
    std::string_view section;
    std::string_view key;
    std::int32_t fallback;
    std::string_view holds;
};

// The ten of the match first, in the order start-up reads and writes them; then the window's own
// choices, which start-up reads but never writes.
// clang-format off
inline constexpr std::array<SettingsKey, 11> settingsKeys = {{
    {"Background", "Color",   0,         "the table background, 0 to 3"},
    {"Cash",       "freak",   1200,      "Freak's bankroll"},
    {"Cash",       "player",  1200,      "your bankroll"},
    {"Cash",       "geek",    1200,      "Geek's bankroll"},
    {"Cash",       "master",  1200,      "Master's bankroll"},
    {"Cash",       "champ",   1200,      "Champ's bankroll"},
    {"Cash",       "pinhead", 1200,      "Pinhead's bankroll"},
    {"Cash",       "until",   600,       "the match target, a gain on top of the initial cash"},
    {"Cash",       "initial", 1200,      "the initial cash of every seat"},
    {"Card",       "back",    backEgypt, "the card back: backEgypt or backPalmTree"},
    {"Chances",    "show",    0,         "1 when your chance of taking the pot is shown, else 0"},
}};
// clang-format on

// The ten that start-up reads and writes back and that a replay records.
inline constexpr std::array<Setting, 10> allSettings = {
    Setting::background, Setting::freakcash, Setting::playercash,  Setting::geekcash,
    Setting::mastercash, Setting::champcash, Setting::pinheadcash, Setting::until,
    Setting::initial,    Setting::cardback};

constexpr const SettingsKey& settingsKey(Setting setting) {
    return settingsKeys[static_cast<std::size_t>(setting)];
}

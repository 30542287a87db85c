#pragma once

#include "core/table_state.h"
#include "core/view.h"
#include "settings/settings_file.h"

#include <cstdint>
#include <functional>
#include <string_view>

// The handle every routine of the game works through: the one table state, the view that shows
// it, the settings file, and the clock that seeding reads (whole seconds since 1970).
struct Table {
    TableState& state;
    View& view;
    const SettingsFile& settings;
    std::function<std::uint32_t()> clock;
};

// Writes one key of the settings file. A refused write is shown to the player in a message box
// that names the file, and the handler that wrote must end: the result is then false.
[[nodiscard]] bool writeSetting(Table& table, std::string_view section, std::string_view key,
                                std::int32_t value);

// Shows a number as the labels do: decimal, with a minus sign when negative.
void showNumber(Table& table, LabelId label, std::int32_t value);
// Shows a seat's bankroll in its cash label, and the pot in betsize.
void showBankroll(Table& table, std::int32_t seatcode);
void showPot(Table& table);

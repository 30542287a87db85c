#pragma once

#include "core/settings_keys.h"
#include "core/settings_store.h"
#include "core/table_listener.h"
#include "core/table_state.h"
#include "core/view.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// The handle every routine of the game works through: the one table state, the view that shows
// it, the settings store, the clock that seeding reads (whole seconds since 1970), and who hears
// the game as it is played.
struct Table {
    TableState& state;
    View& view;
    const SettingsStore& settings;
    std::function<std::uint32_t()> clock;
    TableListener& listener = silentListener();
};

// Reads one kept value, its default when the store has none that can be read.
std::int32_t readSetting(const Table& table, Setting setting);
std::int32_t readSetting(const Table& table, DisplaySetting setting);
// Writes one kept value. A refused write is shown to the player in a message box that names the
// file, and the handler that wrote must end: the result is then false. A notice of the store is
// shown after the write.
[[nodiscard]] bool writeSetting(Table& table, Setting setting, std::int32_t value);
[[nodiscard]] bool writeSetting(Table& table, DisplaySetting setting, std::int32_t value);
// Writes several kept values in their order as one change of the store; as writeSetting. When
// every value is its key's default, the store need not wait for the disk (writeDefaults).
[[nodiscard]] bool writeSettings(Table& table,
                                 const std::vector<std::pair<Setting, std::int32_t>>& values);
[[nodiscard]] bool
writeSettings(Table& table, const std::vector<std::pair<DisplaySetting, std::int32_t>>& values);

// Shows a number as the labels do: decimal, with a minus sign when negative.
void showNumber(Table& table, LabelId label, std::int32_t value);
// Shows a seat's bankroll in its cash label, and the pot in betsize.
void showBankroll(Table& table, std::int32_t seatcode);
void showPot(Table& table);

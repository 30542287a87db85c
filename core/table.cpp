#include "core/table.h"

#include "core/seat_table.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace {
template <typename Id>
std::int32_t readKept(const Table& table, const KeptValue<Id>& row) {
    return table.settings.readint(row.section, row.key, row.fallback);
}

bool reportWrite(Table& table, const std::optional<SettingsError>& error) {
    if (error) {
        // The toolkit's default error box: it has no caption of its own, so the window's title
        // shows, as on every box without one.
        table.view.showMessage(error->message, "");
        return false;
    }
    // A file the game will not read or write is left untouched; the player is told once which
    // and why, whether that is found at start-up or later in the run.
    if (const std::optional<std::string> notice = table.settings.takeNotice()) {
        table.view.showMessage(*notice, "");
    }
    return true;
}

template <typename Id>
bool writeKept(Table& table, const KeptValue<Id>& row, std::int32_t value) {
    return reportWrite(table, table.settings.writeint(row.section, row.key, value));
}
} // namespace

std::int32_t readSetting(const Table& table, Setting setting) {
    return readKept(table, settingsKey(setting));
}

std::int32_t readSetting(const Table& table, DisplaySetting setting) {
    return readKept(table, settingsKey(setting));
}

bool writeSetting(Table& table, Setting setting, std::int32_t value) {
    return writeKept(table, settingsKey(setting), value);
}

bool writeSetting(Table& table, DisplaySetting setting, std::int32_t value) {
    return writeKept(table, settingsKey(setting), value);
}

namespace {
template <typename Id>
bool writeAllKept(Table& table, const std::vector<std::pair<Id, std::int32_t>>& values) {
    std::vector<SettingChange> changes;
    changes.reserve(values.size());
    bool allDefaults = true;
    for (const auto& [setting, value] : values) {
        const KeptValue<Id>& row = settingsKey(setting);
        changes.push_back(SettingChange{row.section, row.key, value});
        allDefaults = allDefaults && value == row.fallback;
    }
    // A first start writes back nothing but defaults, which a crash cannot lose: the next start
    // reads the same defaults again.
    const SettingsStore& store = table.settings;
    return reportWrite(table, allDefaults ? store.writeDefaults(changes.data(), changes.size())
                                          : store.writeints(changes.data(), changes.size()));
}
} // namespace

bool writeSettings(Table& table, const std::vector<std::pair<Setting, std::int32_t>>& values) {
    return writeAllKept(table, values);
}

bool writeSettings(Table& table,
                   const std::vector<std::pair<DisplaySetting, std::int32_t>>& values) {
    return writeAllKept(table, values);
}

void showNumber(Table& table, LabelId label, std::int32_t value) {
    // Written in place: nearly every number shown is the one the label already holds, and a
    // string made for it would only be thrown away.
    std::array<char, 11> digits; // "-2147483648"
    const std::to_chars_result end =
        std::to_chars(digits.data(), digits.data() + digits.size(), value);
    table.view.setText(
        label, std::string_view(digits.data(), static_cast<std::size_t>(end.ptr - digits.data())));
}

void showBankroll(Table& table, std::int32_t seatcode) {
    showNumber(table, seatInfo(seatcode).cashlabel, table.state.seat(seatcode).bankroll);
}

void showPot(Table& table) {
    showNumber(table, LabelId::pot, table.state.pot);
}

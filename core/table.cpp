#include "core/table.h"

#include "core/seat_table.h"

#include <string>

std::int32_t readSetting(const Table& table, Setting setting) {
    const SettingsKey& row = settingsKey(setting);
    return table.settings.readint(row.section, row.key, row.fallback);
}

bool writeSetting(Table& table, Setting setting, std::int32_t value) {
    const SettingsKey& row = settingsKey(setting);
    if (const auto error = table.settings.writeint(row.section, row.key, value)) {
        // The toolkit's default error box: it has no caption of its own, so the window's title
        // shows, as on every box without one.
        table.view.showMessage(error->message, "");
        return false;
    }
    // A file the game will not read is left untouched; the player is told once which and why,
    // whether that is found at start-up or later in the run.
    if (const std::optional<std::string> notice = table.settings.takeNotice()) {
        table.view.showMessage(*notice, "");
    }
    return true;
}

void showNumber(Table& table, LabelId label, std::int32_t value) {
    table.view.setText(label, std::to_string(value));
}

void showBankroll(Table& table, std::int32_t seatcode) {
    showNumber(table, seatInfo(seatcode).cashlabel, table.state.seat(seatcode).bankroll);
}

void showPot(Table& table) {
    showNumber(table, LabelId::pot, table.state.pot);
}

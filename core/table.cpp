#include "core/table.h"

#include "core/seat_table.h"

#include <string>

bool writeSetting(Table& table, std::string_view section, std::string_view key,
                  std::int32_t value) {
    if (const auto error = table.settings.writeint(section, key, value)) {
        table.view.showMessage(error->message, "Quillane");
        return false;
    }
    return true;
}

void showNumber(Table& table, LabelId label, std::int32_t value) {
    table.view.setText(label, std::to_string(value));
}

void showBankroll(Table& table, std::int32_t seatcode) {
    showNumber(table, seatInfo(seatcode).cashlabel, table.state.seat(seatcode).bankroll);
}

void showPot(Table& table) { showNumber(table, LabelId::betsize, table.state.pot); }

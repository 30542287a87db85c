/*
 * Sets the opponents' status labels and the four action buttons as groups through the table's
 * view, and reads nothing back from it.
 */
#include "core/table_controls.h"

#include "core/seat_table.h"

void setOpponentStatus(Table& table, std::string_view text) {
    for (const std::int32_t code : opponents) {
        table.view.setText(seatInfo(code).statuslabel, text);
    }
}

void whitenOpponentStatus(Table& table) {
    for (const std::int32_t code : opponents) {
        table.view.setColour(seatInfo(code).statuslabel, Colour::white);
    }
}

namespace {
// Writes all four buttons on each call, so none keeps an earlier state; Raise, Fold and Check/Call
// share `actions`.
void setButtons(Table& table, bool deal, bool actions) {
    table.view.setEnabled(ButtonId::deal, deal);
    table.view.setEnabled(ButtonId::raise, actions);
    table.view.setEnabled(ButtonId::fold, actions);
    table.view.setEnabled(ButtonId::checkCall, actions);
}
} // namespace

void enableDeal(Table& table) {
    setButtons(table, true, false);
}

void enableActions(Table& table) {
    setButtons(table, false, true);
}

void disableAllButtons(Table& table) {
    setButtons(table, false, false);
}

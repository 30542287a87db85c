/*
 * Starts a match over once the player has confirmed and the cash field holds a whole number;
 * otherwise it returns with the bankrolls and the hand untouched. The new cash goes to every seat
 * first, then the table is cleared, and dealHand comes last because it relies on the bankrolls,
 * the reset flags and leadseat.
 */
#include "flow/new_match.h"

#include "core/quoted_text.h"
#include "core/seat_table.h"
#include "core/table_controls.h"
#include "core/translation.h"
#include "core/whole_number.h"
#include "flow/hand_setup.h"

#include <string>

void askForNewMatch(Table& table) {
    TableState& state = table.state;
    // Seeding comes before the question, so the generator is seeded anew even when the player
    // answers no.
    state.random.seed(table.clock());
    if (!table.view.askYesNo(translated("Table", "Are you sure?"),
                             translated("Table", "New game"))) {
        return;
    }
    const std::string text = table.view.fieldText(FieldId::initialCash);
    const std::optional<std::int32_t> cash = parseWholeNumber(text);
    if (!cash) {
        table.view.showMessage(withArguments(translated("Table", "%1 is not a valid whole number"),
                                             {quotedPlayerText(text)}),
                               translated("Table", "New game"));
        return;
    }
    // No range test here: any whole number starts the match, 0 or less included.
    state.initialcash = *cash;
    for (const std::int32_t code : allSeats) {
        state.seat(code).bankroll = *cash;
    }
    showAllBankrolls(table);
    // Reported before the deal, so that HandLog can join the deal to the hand that this call
    // opens.
    table.listener.newMatch(*cash);
    table.view.setText(LabelId::yourStatus, "");
    table.view.setText(LabelId::result, "");
    resetHand(state);
    state.leadseat = seatcode::pinhead;
    state.bigBlindSeat = seatcode::pinhead;
    enableActions(table);
    clearTableAreas(table);
    setOpponentStatus(table, "");
    dealHand(table);
}

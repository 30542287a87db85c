#include "flow/hand_setup.h"

#include "core/deck.h"
#include "core/money.h"
#include "core/painting.h"
#include "core/seat_table.h"

#include <string_view>

void resetHand(TableState& state) {
    for (const std::int32_t code : allSeats) {
        state.seat(code).folded = false;
        state.seat(code).raised = false;
    }
    state.outcount = 0;
    state.street = 1;
}

void clearTableAreas(Table& table) {
    clearArea(table, AreaId::board);
    for (const std::int32_t code : opponents) {
        clearArea(table, seatInfo(code).cardarea);
    }
}

void showAllBankrolls(Table& table) {
    for (const std::int32_t code : allSeats) {
        showBankroll(table, code);
    }
}

namespace {
void postBlind(Table& table, std::int32_t code, std::string_view text, std::int32_t blind) {
    table.view.setText(seatInfo(code).statuslabel, text);
    Seat& seat = table.state.seat(code);
    if (seat.bankroll > 0) {
        seat.bankroll = wrapSub(seat.bankroll, blind);
    }
    showBankroll(table, code);
}
} // namespace

void dealHand(Table& table) {
    TableState& state = table.state;
    state.smallblind = state.smallbet / 2;
    state.bigblind = state.smallbet;
    state.tocall = state.smallbet;
    for (const std::int32_t code : allSeats) {
        if (!state.hasMoney(code)) {
            state.outcount += 1;
        }
    }
    // The pot counts both blinds, also when a blind seat has no money and pays nothing.
    state.pot = wrapAdd(state.smallblind, state.bigblind);
    showPot(table);
    showAllBankrolls(table);

    shuffledeal(state);
    paintcards(table);

    state.raiseamount = state.bigblind;
    table.view.setCaption(ButtonId::btnstay, "Call");
    table.view.setEnabled(ButtonId::btnbet, true);

    const std::int32_t bigBlind = state.leadseat;
    postBlind(table, smallBlindSeat(bigBlind), "small blind", state.smallblind);
    postBlind(table, bigBlind, "big blind", state.bigblind);
    showPot(table);
    if (isOpponent(bigBlind)) {
        state.seat(bigBlind).raised = true;
    }
}

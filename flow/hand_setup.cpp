/*
 * Prepares the table for a hand: resetHand clears the flags of the last one, and dealHand sets the
 * blinds, deals the cards and posts. resetHand has to run before dealHand, which adds the seats
 * without money to opponentsOut and does not set the count to zero itself. The pot is filled
 * before the blinds are posted, so posting changes just the bankrolls, the labels and what the
 * listener hears.
 */
#include "flow/hand_setup.h"

#include "core/deck.h"
#include "core/money.h"
#include "core/painting.h"
#include "core/seat_table.h"
#include "core/translation.h"

#include <string_view>

void resetHand(TableState& state) {
    for (const std::int32_t code : allSeats) {
        state.seat(code).folded = false;
        state.seat(code).raised = false;
    }
    state.opponentsOut = 0;
    state.street = streetcode::preflop;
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
// What differs between the two blinds: the label shown at the seat, and the action reported when
// the seat pays or has no money.
struct Blind {
    std::string_view text;
    SeatAction paid;
    SeatAction unpaid;
};
constexpr Blind smallBlindPost{QUILLANE_TEXT("Table", "small blind"), SeatAction::smallBlind,
                               SeatAction::smallBlindUnpaid};
constexpr Blind bigBlindPost{QUILLANE_TEXT("Table", "big blind"), SeatAction::bigBlind,
                             SeatAction::bigBlindUnpaid};

// Leaves the pot alone, since dealHand has already put both blinds in; adding here would count
// them twice.
void postBlind(Table& table, std::int32_t code, const Blind& kind, std::int32_t blind) {
    table.view.setText(seatInfo(code).statuslabel, translatedText("Table", kind.text));
    Seat& seat = table.state.seat(code);
    // Read before the payment, because a seat that pays its last money has a bankroll of 0
    // afterwards but must still be reported as having paid.
    const bool pays = seat.bankroll > 0;
    if (pays) {
        seat.bankroll = wrapSub(seat.bankroll, blind);
    }
    showBankroll(table, code);
    table.listener.seatActs(code, pays ? kind.paid : kind.unpaid, blind, table.state.pot);
}
} // namespace

// With a small bet of 10 the blinds are 5 and 10, the pot starts at 15 and calling costs 10. Both
// blind posts report that full pot of 15.
void dealHand(Table& table) {
    TableState& state = table.state;
    state.smallblind = state.smallbet / 2;
    state.bigblind = state.smallbet;
    state.tocall = state.smallbet;
    // Counted before the blinds are taken, so a seat that puts its last money into a blind does
    // not count as out.
    for (const std::int32_t code : allSeats) {
        if (!state.hasMoney(code)) {
            state.opponentsOut += 1;
        }
    }
    // The pot counts both blinds, also when a blind seat has no money and pays nothing.
    state.pot = wrapAdd(state.smallblind, state.bigblind);
    // Has to come before the blinds are posted: HandLog opens a hand on this call, and the posts
    // belong in it.
    table.listener.handDealt(state.smallblind, state.bigblind);
    showPot(table);
    showAllBankrolls(table);

    shuffledeal(state);
    paintcards(table);
    if (state.hasMoney(seatcode::you)) {
        const auto& holes = seatInfo(seatcode::you).holeslots;
        table.listener.yourCardsDealt(state.card(holes[0]), state.card(holes[1]));
    }

    state.raiseamount = state.bigblind;
    table.view.setCaption(ButtonId::checkCall, translated("Table", "Call"));
    table.view.setEnabled(ButtonId::raise, true);

    const std::int32_t bigBlind = state.leadseat;
    postBlind(table, smallBlindSeat(bigBlind), smallBlindPost, state.smallblind);
    postBlind(table, bigBlind, bigBlindPost, state.bigblind);
    showPot(table);
    // The flag marks the big blind as a raise still to be answered. With the human on the big
    // blind no seat is marked.
    if (isOpponent(bigBlind)) {
        state.seat(bigBlind).raised = true;
    }
}

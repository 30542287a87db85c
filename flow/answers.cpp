#include "flow/answers.h"

#include "core/money.h"
#include "core/painting.h"
#include "core/seat_table.h"
#include "core/translation.h"
#include "opponents/decisions.h"
#include "opponents/street_view.h"
#include "showdown/showdown.h"

namespace {
// The lead passes on in play order to the next seat still in the hand, but never past the
// human, who takes it without a test.
std::int32_t nextLeadSeat(const TableState& state, std::int32_t code) {
    for (std::int32_t next = nextInPlay(code); next != seatcode::you; next = nextInPlay(next)) {
        if (state.inHand(next)) {
            return next;
        }
    }
    return seatcode::you;
}

void fold(Table& table, std::int32_t code) {
    TableState& state = table.state;
    const SeatInfo& info = seatInfo(code);
    clearArea(table, info.cardarea);
    table.view.setText(info.statuslabel, translated("Table", "Folds"));
    state.seat(code).folded = true;
    table.listener.seatActs(code, SeatAction::folds, 0, state.pot);
    state.opponentsOut += 1;
    if (state.opponentsOut == 5) {
        playertakespot(table);
    }
    if (state.leadseat == code) {
        state.leadseat = nextLeadSeat(state, code);
    }
}

void call(Table& table, std::int32_t code) {
    TableState& state = table.state;
    Seat& seat = state.seat(code);
    table.view.setText(seatInfo(code).statuslabel, translated("Table", "Calls"));
    seat.bankroll = wrapSub(seat.bankroll, state.tocall);
    state.pot = wrapAdd(state.pot, state.tocall);
    table.listener.seatActs(code, SeatAction::calls, state.tocall, state.pot);
    showBankroll(table, code);
    showPot(table);
}
} // namespace

void answers(Table& table, std::int32_t code) {
    TableState& state = table.state;
    const HandRating own = scoreopponent(state, code);
    const bool tablecall = callchance(state, own);
    const bool peekcall = peektest(state, own.score);
    // There is no partial call: an opponent that cannot pay the whole amount folds.
    const bool cannotPay = wrapSub(state.seat(code).bankroll, state.tocall) < 0;
    if ((!tablecall && !peekcall) || cannotPay) {
        fold(table, code);
    } else {
        call(table, code);
    }
}

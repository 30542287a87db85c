/*
 * Moves money between seats and pot, walks the play order for answers to a bet, and turns up the
 * board. answerEach passes each seat still in the hand to answers(), which may fold it and so end
 * the hand. A false result must therefore stop the caller, as dealNextHand does before its
 * runturns.
 */
#include "flow/betting.h"

#include "core/money.h"
#include "core/painting.h"
#include "core/seat_table.h"
#include "flow/answers.h"

void payIntoPot(Table& table, std::int32_t seatcode, std::int32_t amount) {
    TableState& state = table.state;
    Seat& seat = state.seat(seatcode);
    seat.bankroll = wrapSub(seat.bankroll, amount);
    state.pot = wrapAdd(state.pot, amount);
    showBankroll(table, seatcode);
    showPot(table);
}

std::int32_t pendingRaiser(const TableState& state) {
    for (const std::int32_t code : opponents) {
        if (state.seat(code).raised) {
            return code;
        }
    }
    return 0;
}

bool answerEach(Table& table, std::int32_t first, std::int32_t end) {
    for (std::int32_t code = first; code != end && isOpponent(code); code = nextInPlay(code)) {
        if (!table.state.inHand(code)) {
            continue;
        }
        // Taken before the answer: with 4 opponents out, a fold makes it 5 and the walk stops.
        const PotWatch watch{table.state.opponentsOut};
        answers(table, code);
        if (watch.potTaken(table.state)) {
            return false;
        }
    }
    return true;
}

void advanceStreet(Table& table) {
    TableState& state = table.state;
    state.street += 1;
    paintcards(table);
    // The flop turns up the first three board cards, the turn and the river one each.
    if (state.street >= streetcode::flop && state.street <= streetcode::river) {
        // From the turn on, the street number is also the board index: street 3 shows board(3).
        const std::int32_t first = state.street == streetcode::flop ? 0 : state.street;
        const std::int32_t count = state.street == streetcode::flop ? 3 : 1;
        table.listener.boardShown(state.street, &state.board(first), count);
    }
}

#include "flow/turns.h"

#include "core/money.h"
#include "core/seat_table.h"
#include "core/translation.h"
#include "flow/betting.h"
#include "opponents/decisions.h"
#include "opponents/street_view.h"
#include "showdown/showdown.h"

void turn(Table& table, std::int32_t code) {
    TableState& state = table.state;
    const SeatInfo& info = seatInfo(code);
    state.raiseamount = 0;
    if (state.leadseat == code) {
        advanceStreet(table);
    }
    if (state.street == streetcode::handOver) {
        showdown(table);
        return;
    }
    Seat& seat = state.seat(code);
    seat.raised = false;
    if (!state.inHand(code)) {
        return;
    }
    state.tocall = 0;
    state.raiseamount = raisechance(state, scoreopponent(state, code));

    if (state.raiseamount == 0) {
        // Before the flop a seat that does not raise keeps its answer or blind on show.
        if (state.street >= streetcode::flop) {
            table.view.setText(info.statuslabel, translated("Table", "Checks"));
        }
        table.listener.seatActs(code, SeatAction::checks, 0, state.pot);
        showBankroll(table, code);
        showPot(table);
        return;
    }

    table.view.setText(info.statuslabel, translated("Table", "Raises"));
    table.view.setColour(info.statuslabel, Colour::yellow);
    state.tocall = state.raiseamount;
    payIntoPot(table, code, state.tocall);
    table.listener.seatActs(code, SeatAction::raises, state.tocall, state.pot);
    for (const std::int32_t other : opponents) {
        state.seat(other).raised = other == code;
    }
    // The fold that puts the fifth opponent out hands the human the pot and stops the answers,
    // but not this turn: its last two steps still run, and the raised flag stops the chain.
    (void)answerEach(table, nextInPlay(code), seatcode::you);
    for (std::int32_t before = seatcode::freak; before != code; before = nextInPlay(before)) {
        if (state.inHand(before)) {
            table.view.setText(seatInfo(before).statuslabel, "");
        }
    }
    // The human can only call or fold this raise.
    //: The Check button when a bet is pending: pay what the bet asks (poker's call).
    table.view.setCaption(ButtonId::checkCall, translated("Table", "Call"));
    table.view.setEnabled(ButtonId::raise, false);
}

void runturns(Table& table, std::int32_t first) {
    // A raised flag set before the chain began (the big blind's) does not stop it: every turn
    // clears its own flag before it decides.
    for (std::int32_t code = first; isOpponent(code); code = nextInPlay(code)) {
        turn(table, code);
        if (table.state.seat(code).raised || table.state.street == streetcode::handOver) {
            return;
        }
    }
}

void resumeturns(Table& table) {
    TableState& state = table.state;
    const std::int32_t raiser = pendingRaiser(state);
    if (raiser == 0) {
        return;
    }
    state.seat(raiser).raised = false;
    payIntoPot(table, seatcode::you, state.tocall);
    table.listener.seatActs(seatcode::you, SeatAction::calls, state.tocall, state.pot);

    // Before the flop the raiser (there, the big blind) answers the human's call too.
    const std::int32_t end = state.street == streetcode::preflop ? nextInPlay(raiser) : raiser;
    if (!answerEach(table, seatcode::freak, end)) {
        return;
    }
    showPot(table);
    table.view.setEnabled(ButtonId::raise, true);
    state.tocall = 0;
    if (state.street >= streetcode::flop) {
        for (const std::int32_t code : opponents) {
            if (state.inHand(code)) {
                table.view.setText(seatInfo(code).statuslabel, "");
            }
        }
    }
    if (raiser != seatcode::pinhead) {
        runturns(table, nextInPlay(raiser));
    }
}

void updateaggression(TableState& state) {
    state.betsum = wrapAdd(state.betsum, state.tocall);
    // handsDealt + 1 is 0 only after 2^32 deals; the average then counts as not aggressive.
    const std::int32_t deals = wrapAdd(state.handsDealt, 1);
    state.aggressive = deals != 0 && wrapDiv(state.betsum, deals) > 3;
}

#include "flow/player_actions.h"

#include "core/money.h"
#include "core/painting.h"
#include "core/seat_table.h"
#include "flow/betting.h"
#include "flow/table_controls.h"
#include "flow/turns.h"
#include "showdown/showdown.h"

void playerbets(Table& table) {
    TableState& state = table.state;
    if (state.seat(seatcode::you).bankroll < 2) {
        return;
    }
    table.view.setCaption(ButtonId::btnstay, "Check");
    const std::int32_t bet = state.street <= 2 ? state.smallbet : state.bigbet;
    payIntoPot(table, seatcode::you, bet);
    state.tocall = bet;
    if (state.street == 1) {
        // Before the flop the human pays for the big blind and the raise together.
        payIntoPot(table, seatcode::you, state.smallbet);
        state.tocall = state.bigbet;
    }
    const std::int32_t paid = state.street == 1 ? wrapAdd(bet, state.smallbet) : bet;
    table.listener.seatActs(seatcode::you, SeatAction::raises, paid, state.pot);
    table.view.setText(LabelId::playerstatus, "");

    bool handGoesOn = true;
    if (state.street == 1) {
        // Only the big blind can be pending here; the seats up to it answer the raise.
        if (const std::int32_t raiser = pendingRaiser(state)) {
            updateaggression(state);
            handGoesOn = answerEach(table, seatcode::freak, nextInPlay(raiser));
        }
    }
    for (const std::int32_t code : opponents) {
        if (state.inHand(code)) {
            table.view.setText(seatInfo(code).statuslabel, "");
        }
    }
    for (const std::int32_t code : opponents) {
        state.seat(code).raised = false;
    }
    if (handGoesOn && state.street >= 2) {
        updateaggression(state);
        handGoesOn = answerEach(table, seatcode::freak, seatcode::you);
    }
    showBankroll(table, seatcode::you);
    showPot(table);
    if (!handGoesOn) {
        return;
    }

    if (state.leadseat == seatcode::you) {
        advanceStreet(table);
        if (state.street == 5) {
            showdown(table);
            return;
        }
    }
    state.tocall = 0;
    runturns(table, seatcode::freak);
}

void playerstays(Table& table) {
    TableState& state = table.state;
    table.view.setText(LabelId::playerstatus, "");
    table.view.setCaption(ButtonId::btnstay, "Check");
    whitenOpponentStatus(table);
    if (state.street == 1) {
        // Calling before the flop always costs the small bet, whatever was raised.
        state.tocall = state.smallbet;
    }

    const PotWatch watch{state.outcount};
    if (pendingRaiser(state) != 0) {
        resumeturns(table);
    } else {
        table.listener.seatActs(seatcode::you, SeatAction::checks, 0, state.pot);
        setOpponentStatus(table, "");
        state.tocall = 0;
        updateaggression(state);
        runturns(table, seatcode::freak);
    }
    if (watch.potTaken(state)) {
        return;
    }
    state.raiseamount = 0;
    if (state.street == 5) {
        return; // the lead opponent's turn ended the hand and ran the showdown
    }
    if (state.leadseat == seatcode::you) {
        advanceStreet(table);
        if (state.street == 5) {
            showdown(table);
            return;
        }
    }
    // The first Check/Call of a hand always ends the betting before the flop.
    if (state.street == 1) {
        advanceStreet(table);
    }
}

void playerpasses(Table& table) {
    TableState& state = table.state;
    clearArea(table, AreaId::you);
    whitenOpponentStatus(table);
    table.view.setText(LabelId::playerstatus, "you fold");
    table.view.setCaption(ButtonId::btnstay, "Check");
    state.street = 5;
    enableDeal(table);
    state.seat(seatcode::you).folded = true;
    table.listener.seatActs(seatcode::you, SeatAction::folds, 0, state.pot);
    paintcards(table);
    showdown(table);
}

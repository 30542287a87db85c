/*
 * Carries out the human's raise, check, call or fold and then lets the opponents play on until the
 * human is needed again or the hand ends. Raised flags tell whether a bet waits for an answer, and
 * leadseat tells whether the human's action closes the betting round. Each call into the turns can
 * end the hand, so its outcome is checked before the street moves on or more turns run.
 */
#include "flow/player_actions.h"

#include "core/money.h"
#include "core/painting.h"
#include "core/seat_table.h"
#include "core/table_controls.h"
#include "core/translation.h"
#include "flow/betting.h"
#include "flow/turns.h"
#include "showdown/showdown.h"

// Before the flop, with bets of 10 and 20, the human pays 10 and then another 10, and the
// opponents have 20 to call. On the flop the raise costs 10, after it 20. With less than 2 in the
// bankroll the click does nothing.
void raiseBet(Table& table) {
    TableState& state = table.state;
    if (state.seat(seatcode::you).bankroll < 2) {
        return;
    }
    table.view.setCaption(ButtonId::checkCall, translated("Table", "Check"));
    const std::int32_t bet = state.street <= streetcode::flop ? state.smallbet : state.bigbet;
    payIntoPot(table, seatcode::you, bet);
    state.tocall = bet;
    if (state.street == streetcode::preflop) {
        // Before the flop the human pays for the big blind and the raise together.
        payIntoPot(table, seatcode::you, state.smallbet);
        state.tocall = state.bigbet;
    }
    const std::int32_t paid =
        state.street == streetcode::preflop ? wrapAdd(bet, state.smallbet) : bet;
    // Reported once, after both payments, so that the log has one raise with the full amount and
    // the pot that includes it.
    table.listener.seatActs(seatcode::you, SeatAction::raises, paid, state.pot);
    table.view.setText(LabelId::yourStatus, "");

    bool handGoesOn = true;
    if (state.street == streetcode::preflop) {
        // Only the big blind can be pending here; the seats up to it answer the raise.
        if (const std::int32_t raiser = pendingRaiser(state)) {
            updateaggression(state);
            // The end of the range is not itself asked, hence the seat after the raiser: the
            // raiser still gets to answer.
            handGoesOn = answerEach(table, seatcode::freak, nextInPlay(raiser));
        }
    }
    for (const std::int32_t code : opponents) {
        if (state.inHand(code)) {
            table.view.setText(seatInfo(code).statuslabel, "");
        }
    }
    // The human has now answered these raises. Left set, they would make the next Check/Call look
    // like a call.
    for (const std::int32_t code : opponents) {
        state.seat(code).raised = false;
    }
    // From the flop on every opponent may answer, from the first seat round to the human. Before
    // the flop this step is skipped, as the answers were collected above.
    if (handGoesOn && state.street >= streetcode::flop) {
        updateaggression(state);
        handGoesOn = answerEach(table, seatcode::freak, seatcode::you);
    }
    showBankroll(table, seatcode::you);
    showPot(table);
    if (!handGoesOn) {
        return;
    }

    // With the human on the lead the round is complete, so the street advances before the
    // opponents act again. After the last street this leads to the showdown instead.
    if (state.leadseat == seatcode::you) {
        advanceStreet(table);
        if (state.street == streetcode::handOver) {
            showdown(table);
            return;
        }
    }
    state.tocall = 0;
    runturns(table, seatcode::freak);
}

void checkOrCall(Table& table) {
    TableState& state = table.state;
    table.view.setText(LabelId::yourStatus, "");
    table.view.setCaption(ButtonId::checkCall, translated("Table", "Check"));
    whitenOpponentStatus(table);
    if (state.street == streetcode::preflop) {
        // Calling before the flop always costs the small bet, whatever was raised.
        state.tocall = state.smallbet;
    }

    // Keeps the number of opponents out from before the turns, so that the test below can tell
    // whether these turns decided the pot.
    const PotWatch watch{state.opponentsOut};
    // A pending raise makes this a call, and the interrupted turns resume. Without one it is a
    // check, and a new round of turns starts at the first opponent with nothing to call.
    if (pendingRaiser(state) != 0) {
        resumeturns(table);
    } else {
        table.listener.seatActs(seatcode::you, SeatAction::checks, 0, state.pot);
        setOpponentStatus(table, "");
        state.tocall = 0;
        updateaggression(state);
        runturns(table, seatcode::freak);
    }
    // The pot has gone to the human, so the street must not advance any further.
    if (watch.potTaken(state)) {
        return;
    }
    state.raiseamount = 0;
    if (state.street == streetcode::handOver) {
        return; // the lead opponent's turn ended the hand and ran the showdown
    }
    // Once the street has advanced here, the test for preflop below no longer holds, so one click
    // does not advance it twice.
    if (state.leadseat == seatcode::you) {
        advanceStreet(table);
        if (state.street == streetcode::handOver) {
            showdown(table);
            return;
        }
    }
    // The first Check/Call of a hand always ends the betting before the flop.
    if (state.street == streetcode::preflop) {
        advanceStreet(table);
    }
}

// Folding ends the betting at once: the opponents take no more turns, and the showdown follows
// directly. The street and the folded flag are set before paintcards and showdown, so that both
// work on the finished hand.
void foldHand(Table& table) {
    TableState& state = table.state;
    clearArea(table, AreaId::you);
    whitenOpponentStatus(table);
    table.view.setText(LabelId::yourStatus, translated("Table", "you fold"));
    table.view.setCaption(ButtonId::checkCall, translated("Table", "Check"));
    state.street = streetcode::handOver;
    enableDeal(table);
    state.seat(seatcode::you).folded = true;
    table.listener.seatActs(seatcode::you, SeatAction::folds, 0, state.pot);
    paintcards(table);
    showdown(table);
}

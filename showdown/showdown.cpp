#include "showdown/showdown.h"

#include "core/money.h"
#include "core/painting.h"
#include "core/seat_table.h"
#include "core/table_controls.h"
#include "core/translation.h"
#include "opponents/view_ratings.h"
#include "showdown/hand_names.h"
#include "showdown/result_texts.h"
#include "showdown/winners.h"

namespace {
// A seat takes part when it has not folded and has money left; a seat that paid its last money
// into this pot has no claim on it. When that leaves nobody, the seats that have not folded
// play it out among themselves: a folded seat never wins.
SeatSet takingPart(const TableState& state) {
    SeatSet withMoney = 0;
    SeatSet notFolded = 0;
    // Counted without branches: which seats fold and which run out of money follows the play.
    for (const std::int32_t code : allSeats) {
        const Seat& seat = state.seat(code);
        const bool inPlay = !seat.folded;
        const bool withCash = inPlay && seat.bankroll >= 1;
        notFolded |= seatBit(code) * SeatSet{inPlay};
        withMoney |= seatBit(code) * SeatSet{withCash};
    }
    return withMoney != 0 ? withMoney : notFolded;
}

// The seven cards of each seat that takes part, its two hole cards with the whole board; the
// others are below every real hand.
ShowHands scorePlayers(const TableState& state, SeatSet players) {
    ShowHands hands{};
    for (const std::int32_t code : allSeats) {
        ShowHand& hand = hands[static_cast<std::size_t>(code)];
        if (contains(players, code)) {
            const HandRating rating = wholeHandRating(state, code);
            hand = {rating.score, rating.kicker};
        } else {
            hand = {seatInfo(code).outvalue, 0};
        }
    }
    return hands;
}

// The label of a seat that takes no part keeps the text of the betting ("Folds").
void nameHands(Table& table, SeatSet players, const ShowHands& hands) {
    for (const std::int32_t code : allSeats) {
        if (!contains(players, code)) {
            continue;
        }
        const std::string_view name = handname(hands[static_cast<std::size_t>(code)].showscore);
        if (!name.empty()) {
            table.view.setText(seatInfo(code).statuslabel, translatedText("Hands", name));
        }
    }
}

// The hands of the seats that take part, as the table shows them: none when the last opponent
// wins quietly, and none of a seat without money, whose cards the table does not show (when
// nobody with money is left in, the seats still in play the pot out unseen).
void reportHands(Table& table, SeatSet players, const ShowHands& hands) {
    const TableState& state = table.state;
    if (state.quietwin) {
        return;
    }
    for (const std::int32_t code : allSeats) {
        if (contains(players, code) && state.seat(code).bankroll >= 1) {
            const SeatInfo& info = seatInfo(code);
            table.listener.handShown(code, state.card(info.holeslots[0]),
                                     state.card(info.holeslots[1]),
                                     hands[static_cast<std::size_t>(code)].showscore);
        }
    }
}

void award(Table& table, SeatSet winners) {
    TableState& state = table.state;
    for (const std::int32_t code : allSeats) {
        if (contains(winners, code)) {
            table.view.setColour(seatInfo(code).statuslabel, Colour::yellow);
        }
    }
    if (winners == 0) {
        table.listener.potWon(0, 0, state.pot, 0);
        return;
    }
    table.view.setText(LabelId::result, translatedText("Results", resulttext(winners)));
    // Integer shares: the remainder of the division is paid to nobody.
    const std::int32_t count = seatCount(winners);
    const std::int32_t share = wrapDiv(state.pot, count);
    for (const std::int32_t code : allSeats) {
        if (contains(winners, code)) {
            Seat& seat = state.seat(code);
            seat.bankroll = wrapAdd(seat.bankroll, share);
            table.listener.potWon(code, share, state.pot, count);
        }
    }
}

void testMatchTarget(Table& table) {
    const TableState& state = table.state;
    const std::int32_t matchtarget = wrapAdd(state.initialcash, state.untilcash);
    for (const std::int32_t code : allSeats) {
        if (state.seat(code).bankroll >= matchtarget) {
            table.listener.matchEnds(code);
            // Off before the box opens: behind it Deal must not look as if it dealt on.
            table.view.setEnabled(ButtonId::deal, false);
            table.view.showMessage(translatedText("Table", matchendtext(code)),
                                   translated("Table", "Game over"));
        }
    }
}
} // namespace

void showdown(Table& table) {
    TableState& state = table.state;
    View& view = table.view;

    // A raising opponent's yellow belongs to the betting.
    whitenOpponentStatus(table);
    const SeatSet players = takingPart(state);
    const ShowHands hands = scorePlayers(state, players);
    paintcards(table);

    nameHands(table, players, hands);
    reportHands(table, players, hands);
    if (state.quietwin) {
        // The last opponent takes the pot without its cards or its hand being shown.
        for (const std::int32_t code : allSeats) {
            view.setText(seatInfo(code).statuslabel, "");
        }
    }

    award(table, players == 0 ? SeatSet{0} : bestHands(hands));

    for (const std::int32_t code : opponents) {
        showBankroll(table, code);
    }
    showBankroll(table, seatcode::you);
    showPot(table);

    enableDeal(table);

    testMatchTarget(table);
}

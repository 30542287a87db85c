/*
 * Derives the visible cards from the table state and hands them to the view as one batch.
 * paintcards also writes to the state: it works out quietwin anew on each call, before the board
 * count and the opponents' faces, which both depend on it.
 */
#include "core/painting.h"

#include "core/seat_table.h"
#include "core/table_geometry.h"

namespace {
// Street 2 shows 3 cards, street 3 shows 4, and streets 4 and 5 show all 5, or none after a quiet
// win.
std::int32_t visibleBoardCards(const TableState& state) {
    switch (state.street) {
    case 2:
        return 3;
    case 3:
        return 4;
    case 4:
    case 5:
        return state.quietwin ? 0 : 5;
    default:
        return 0;
    }
}
} // namespace

void paintcards(Table& table) {
    TableState& state = table.state;
    const Seat& you = state.seat(seatcode::you);
    // The human folded and one opponent is left: it takes the pot without showing its cards.
    state.quietwin = you.folded && state.opponentsOut == 4;
    // Opponents' cards turn face up only once the hand is over; until then their places get the
    // card back.
    const bool showOpponents = state.street == streetcode::handOver && !state.quietwin;

    CardPlacements cards;
    // The outer loop runs over the card, not the seat, so the first cards of all seats are painted
    // before the second ones, which lie further right.
    for (std::int32_t i = 0; i < 2; ++i) {
        const std::int32_t offset = holeCardSpacing * i;
        if (!you.folded && you.bankroll > 0) {
            const SeatInfo& info = seatInfo(seatcode::you);
            cards.add(state.card(info.holeslots[static_cast<std::size_t>(i)]).pictureIndex(),
                      info.cardx + offset, info.cardy);
        }
        for (const std::int32_t code : opponents) {
            if (!state.inHand(code)) {
                continue;
            }
            const SeatInfo& info = seatInfo(code);
            const std::int32_t picture =
                showOpponents
                    ? state.card(info.holeslots[static_cast<std::size_t>(i)]).pictureIndex()
                    : state.cardBack;
            cards.add(picture, info.cardx + offset, info.cardy);
        }
    }
    const std::int32_t boardCards = visibleBoardCards(state);
    for (std::int32_t j = 0; j < boardCards; ++j) {
        cards.add(state.board(j).pictureIndex(), boardBaseX + boardSpacing * j, boardY);
    }
    table.view.paintCards(cards);
}

void redraw(Table& table) {
    // The background must come first, as it would paint over the cards.
    table.view.paintBackground(table.state.backgroundindex);
    paintcards(table);
}

void clearArea(Table& table, AreaId area) {
    table.view.clearArea(area);
}

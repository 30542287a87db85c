#include "core/painting.h"

#include "core/branch_free.h"
#include "core/seat_table.h"
#include "core/table_geometry.h"

#include <array>

namespace {
// From a table by street: a switch would be a branch that every paint of a hand takes another way.
constexpr std::array<std::int32_t, 6> boardCardsByStreet = {0, 0, 3, 4, 5, 5};

std::int32_t visibleBoardCards(const TableState& state) {
    if (state.street < 0 || state.street > streetcode::handOver) {
        return 0;
    }
    const std::int32_t cards = boardCardsByStreet[static_cast<std::size_t>(state.street)];
    // A pot taken without showing cards hides the board from the river on.
    return selected(state.quietwin && state.street >= streetcode::river, 0, cards);
}
} // namespace

void paintcards(Table& table) {
    TableState& state = table.state;
    const Seat& you = state.seat(seatcode::you);
    // The human folded and one opponent is left: it takes the pot without showing its cards.
    state.quietwin = you.folded && state.opponentsOut == 4;
    const bool showOpponents = state.street == streetcode::handOver && !state.quietwin;

    CardPlacements cards;
    for (std::int32_t i = 0; i < 2; ++i) {
        const std::int32_t offset = holeCardSpacing * i;
        const SeatInfo& yours = seatInfo(seatcode::you);
        cards.addIf(state.inHand(seatcode::you),
                    state.card(yours.holeslots[static_cast<std::size_t>(i)]).pictureIndex(),
                    yours.cardx + offset, yours.cardy);
        for (const std::int32_t code : opponents) {
            const SeatInfo& info = seatInfo(code);
            const std::int32_t picture =
                selected(showOpponents,
                         state.card(info.holeslots[static_cast<std::size_t>(i)]).pictureIndex(),
                         state.cardBack);
            cards.addIf(state.inHand(code), picture, info.cardx + offset, info.cardy);
        }
    }
    const std::int32_t boardCards = visibleBoardCards(state);
    for (std::int32_t j = 0; j < slot::boardCount; ++j) {
        cards.addIf(j < boardCards, state.board(j).pictureIndex(), boardBaseX + boardSpacing * j,
                    boardY);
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

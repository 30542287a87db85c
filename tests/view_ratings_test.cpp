// The kept ratings of a table's views against the scorer on the views themselves, asked for as
// play asks for them: every view of every street again and again, hand after hand, and after a
// single card of the table was changed in place.

#include "core/deck.h"
#include "core/seat_table.h"
#include "opponents/hand_rating.h"
#include "opponents/street_view.h"
#include "opponents/view_ratings.h"

#include <array>
#include <gtest/gtest.h>
#include <initializer_list>
#include <thread>
#include <utility>

namespace {

void expectSameRating(const HandRating& kept, const HandRating& rated) {
    EXPECT_EQ(kept.score, rated.score);
    EXPECT_EQ(kept.kicker, rated.kicker);
    EXPECT_EQ(kept.straightdraw, rated.straightdraw);
    EXPECT_EQ(kept.flushdraw, rated.flushdraw);
    EXPECT_EQ(kept.closecards, rated.closecards);
    EXPECT_EQ(kept.suitpair, rated.suitpair);
}

SevenCards wholeHand(const TableState& state, std::int32_t code) {
    const SeatInfo& info = seatInfo(code);
    SevenCards seven;
    seven[0] = state.card(info.holeslots[0]);
    seven[1] = state.card(info.holeslots[1]);
    for (std::int32_t j = 0; j < slot::boardCount; ++j) {
        seven[static_cast<std::size_t>(2 + j)] = state.board(j);
    }
    return seven;
}

void expectEveryViewRatedAsItsCards(const TableState& state) {
    expectSameRating(boardViewRating(state), rateSevenCards(boardView(state)));
    for (const std::int32_t code : allSeats) {
        expectSameRating(seatViewRating(state, code), rateSevenCards(seatView(state, code)));
        expectSameRating(wholeHandRating(state, code), rateSevenCards(wholeHand(state, code)));
    }
}

void playStreets(std::uint32_t seed, int hands) {
    TableState state;
    builddeck(state);
    state.random.seed(seed);
    for (int hand = 0; hand < hands && !testing::Test::HasFailure(); ++hand) {
        shuffledeal(state);
        // Before the first street and after the last one too: the views show the nearest.
        for (std::int32_t street = 0; street <= streetcode::handOver; ++street) {
            state.street = street;
            expectEveryViewRatedAsItsCards(state);
            expectEveryViewRatedAsItsCards(state);
        }
        // One card changed in place, a board card or a hole card, as a test sets a table up.
        state.street = streetcode::river;
        const std::int32_t changed =
            hand % 2 == 0 ? slot::board + hand % slot::boardCount
                          : seatInfo(allSeats[static_cast<std::size_t>(hand % 6)]).holeslots[1];
        Card& card = state.card(changed);
        card.suit = (card.suit + 1) % 4;
        expectEveryViewRatedAsItsCards(state);
        card.rank = (card.rank + 5) % 13;
        expectEveryViewRatedAsItsCards(state);
    }
}

TEST(ViewRatings, AreTheScorersRatingsOfTheViewsWhateverWasRatedBefore) {
    playStreets(1, 300);
}

// The seat's view rated on each street of `streets` for every pair of hole cards, each way round
// and the same card twice, on one board of the seed's deal.
void expectEveryPairRatedAsItsView(std::uint32_t seed, std::int32_t seatcode,
                                   std::initializer_list<std::int32_t> streets) {
    TableState state;
    builddeck(state);
    state.random.seed(seed);
    shuffledeal(state);
    const auto& holes = seatInfo(seatcode).holeslots;
    for (const std::int32_t street : streets) {
        state.street = street;
        for (std::int32_t first = 0; first < 52; ++first) {
            for (std::int32_t second = 0; second < 52; ++second) {
                state.card(holes[0]) = Card::fromPictureIndex(first);
                state.card(holes[1]) = Card::fromPictureIndex(second);
                expectSameRating(seatViewRating(state, seatcode),
                                 rateSevenCards(seatView(state, seatcode)));
            }
        }
    }
}

// Views that share all cards but one meet in the same place of the kept ratings.
TEST(ViewRatings, TellViewsApartByEveryCard) {
    expectEveryPairRatedAsItsView(4, seatcode::you, {streetcode::flop, streetcode::river});
}

// Before the flop, and before the first street, a seat's view is its two hole cards alone, rated
// once for every two cards; hole cards that are no cards at all are rated as their view too.
TEST(ViewRatings, RateEveryTwoHoleCardsBeforeTheFlopAsTheirView) {
    expectEveryPairRatedAsItsView(5, seatcode::geek, {0, streetcode::preflop});

    TableState state;
    builddeck(state);
    state.random.seed(5);
    shuffledeal(state);
    const auto& holes = seatInfo(seatcode::geek).holeslots;
    for (const std::int32_t street : {0, streetcode::preflop}) {
        state.street = street;
        for (const Card& unreal : {Card::placeholder(-45), Card{0, 13}, Card{4, 0}}) {
            state.card(holes[0]) = unreal;
            state.card(holes[1]) = Card::fromPictureIndex(12);
            expectSameRating(seatViewRating(state, seatcode::geek),
                             rateSevenCards(seatView(state, seatcode::geek)));
            std::swap(state.card(holes[0]), state.card(holes[1]));
            expectSameRating(seatViewRating(state, seatcode::geek),
                             rateSevenCards(seatView(state, seatcode::geek)));
        }
    }
}

TEST(ViewRatings, KeepEachThreadsRatingsApart) {
    std::thread other([] { playStreets(2, 300); });
    playStreets(3, 300);
    other.join();
}

} // namespace

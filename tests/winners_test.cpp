/*
 * Checks which seats bestHands picks from six score and kicker pairs, and how seatCount counts a
 * set. Sets are bit masks with one bit per seat, so expected winners are joined with |.
 */
#include "core/seat_table.h"
#include "showdown/winners.h"

#include <gtest/gtest.h>

namespace {
// Seats not listed keep their outvalue with kicker 0. The listed hands are written second, because
// the first loop fills every seat.
ShowHands hands(std::initializer_list<std::pair<std::int32_t, ShowHand>> seats) {
    ShowHands result{};
    for (const std::int32_t code : allSeats) {
        result[static_cast<std::size_t>(code)] = {seatInfo(code).outvalue, 0};
    }
    for (const auto& [code, hand] : seats) {
        result[static_cast<std::size_t>(code)] = hand;
    }
    return result;
}

constexpr SeatSet you = seatBit(seatcode::you);
constexpr SeatSet freak = seatBit(seatcode::freak);
constexpr SeatSet geek = seatBit(seatcode::geek);
constexpr SeatSet champ = seatBit(seatcode::champ);
} // namespace

TEST(BestHands, AHigherScoreWinsWhateverTheKicker) {
    // Adding score and kicker would give 101 against 199 and the wrong winner, so this pair shows
    // that the score is compared first.
    EXPECT_EQ(bestHands(hands({{seatcode::you, {101, 0}}, {seatcode::freak, {100, 99}}})), you);
}

TEST(BestHands, TheKickerDecidesBetweenEqualScores) {
    EXPECT_EQ(bestHands(hands({{seatcode::you, {112, 53}}, {seatcode::geek, {112, 54}}})), geek);
}

TEST(BestHands, EqualScoreAndKickerShare) {
    EXPECT_EQ(bestHands(hands({{seatcode::you, {404, 0}},
                               {seatcode::freak, {404, 0}},
                               {seatcode::champ, {404, 0}},
                               {seatcode::geek, {12, 62}}})),
              you | freak | champ);
}

TEST(BestHands, AllSixEqualIsATie) {
    ShowHands all{};
    all.fill({1000, 0});
    // 63 is binary 111111, the bits of all six seats.
    EXPECT_EQ(bestHands(all), 63);
}

TEST(BestHands, AmongSeatsThatTakeNoPartTheHighestOutvalueRanksFirst) {
    // Champ's -110 is the highest of the six values.
    EXPECT_EQ(bestHands(hands({})), champ);
}

TEST(SeatCount, CountsTheSeatsOfASet) {
    EXPECT_EQ(seatCount(0), 0);
    EXPECT_EQ(seatCount(you | geek), 2);
    EXPECT_EQ(seatCount(63), 6);
}

/*
 * Checks how playertakespot pays the pot to the human, each test on a fresh table set up by hand:
 * the bankroll, the labels written and the buttons left enabled.
 */
#include "buttons_on.h"
#include "showdown/showdown.h"
#include "table_under_test.h"

#include <gtest/gtest.h>
#include <limits>

TEST(PlayerTakesPot, TheHumanTakesTheWholePotAndOnlyDealStaysEnabled) {
    TableUnderTest t;
    t.state.pot = 47;
    t.state.seat(seatcode::you).bankroll = 900;
    t.view.setText(LabelId::freakStatus, "Folds");
    t.view.setText(LabelId::pot, "47");
    // A copy, not a reference: the loop at the end compares labels with it, and a reference would
    // follow the changes and hide them.
    const RecordingView before = t.view;

    playertakespot(t.table);

    EXPECT_EQ(t.state.seat(seatcode::you).bankroll, 947);
    EXPECT_EQ(t.view.text(LabelId::yourCash), "947");
    EXPECT_EQ(t.view.text(LabelId::result), "you win    ");
    // Paying out does not clear the pot: 900 + 47 gives 947 while the state still holds 47.
    EXPECT_EQ(t.state.pot, 47);
    EXPECT_EQ(buttonsOn(t.view), onlyDeal);
    // No cards are turned, no hand is named or marked.
    EXPECT_TRUE(t.view.drawings.empty());
    for (std::size_t i = 0; i < labelCount; ++i) {
        const auto label = static_cast<LabelId>(i);
        if (label != LabelId::yourCash && label != LabelId::result) {
            EXPECT_EQ(t.view.text(label), before.text(label)) << nameOf(label);
            EXPECT_EQ(t.view.colour(label), before.colour(label)) << nameOf(label);
        }
    }
}

TEST(PlayerTakesPot, NeverEndsTheMatchEvenPastTheTarget) {
    TableUnderTest t;
    // With the pot of 40 this makes 1830, yet no message may appear and Deal must stay enabled.
    t.state.seat(seatcode::you).bankroll = 1790;
    t.state.seat(seatcode::freak).bankroll = 1900; // already past the target as well
    t.state.pot = 40;

    playertakespot(t.table);

    EXPECT_EQ(t.state.seat(seatcode::you).bankroll, 1830);
    EXPECT_TRUE(t.view.messages.empty());
    EXPECT_TRUE(t.view.button(ButtonId::deal).enabled);
}

TEST(PlayerTakesPot, MoneyWrapsAroundAtTheLimit) {
    TableUnderTest t;
    t.state.seat(seatcode::you).bankroll = std::numeric_limits<std::int32_t>::max();
    t.state.pot = 3;

    playertakespot(t.table);

    // One past the maximum is the minimum, so adding 3 lands on the minimum + 2.
    EXPECT_EQ(t.state.seat(seatcode::you).bankroll, std::numeric_limits<std::int32_t>::min() + 2);
    EXPECT_EQ(t.view.text(LabelId::yourCash),
              std::to_string(std::numeric_limits<std::int32_t>::min() + 2));
}

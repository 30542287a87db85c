/*
 * Checks which cards paintcards draws, in what order and where, and when it sets quietwin. Each
 * drawn card becomes a short text of picture and position, and the expected list is built in the
 * same form from the state, so one comparison covers choice, order and place. The fixture deals
 * known cards; a test then alters street, folds, money or the outcount before painting. The last
 * test covers redraw, which lays the background under the same cards.
 */
#include "core/painting.h"
#include "table_under_test.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
using Drawing = RecordingView::Drawing;

// One painted card as "picture@x,y", in the order paintcards drew them.
std::vector<std::string> paintedCards(const RecordingView& view) {
    std::vector<std::string> painted;
    for (const Drawing& drawing : view.drawings) {
        // Background fills and clearings are left out, so their presence does not disturb a
        // comparison of cards.
        if (drawing.kind == Drawing::Kind::card) {
            painted.push_back(std::to_string(drawing.value) + "@" + std::to_string(drawing.x) +
                              "," + std::to_string(drawing.y));
        }
    }
    return painted;
}

// Must produce exactly the format of paintedCards above, or equal cards would compare as
// different.
std::string at(std::int32_t picture, std::int32_t x, std::int32_t y) {
    return std::to_string(picture) + "@" + std::to_string(x) + "," + std::to_string(y);
}

// A hand with known cards: you 2c 3c, Freak 4d 5d, Geek 6h 7h, Master 8s 9s, Champ Tc Jc,
// Pinhead Qd Kd, board Ah 2d 3h 4s 5c.
struct PaintedHand : TableUnderTest {
    // All 17 cards are different, so a face picture in the painted list points to one card alone.
    PaintedHand() {
        hole(seatcode::you, "2c 3c");
        hole(seatcode::freak, "4d 5d");
        hole(seatcode::geek, "6h 7h");
        hole(seatcode::master, "8s 9s");
        hole(seatcode::champ, "Tc Jc");
        hole(seatcode::pinhead, "Qd Kd");
        board("Ah 2d 3h 4s 5c");
    }
    std::vector<std::string> paint() {
        // Leaves just the drawings of this call, whatever was painted before.
        view.clearRecords();
        paintcards(table);
        return paintedCards(view);
    }
    // A seat's card i face up, or (picture given) the back, at its place.
    static std::string holeCard(const TableState& state, std::int32_t code, std::int32_t i,
                                std::int32_t back = -1) {
        const SeatInfo& info = seatInfo(code);
        // Backs are numbered from 52, so a negative value is free to mean the card's own face.
        const std::int32_t picture =
            back >= 0 ? back
                      : state.card(info.holeslots[static_cast<std::size_t>(i)]).pictureIndex();
        // The second card lies 75 to the right of the first: Freak's two are at x 15 and 90, both
        // at y 65.
        return at(picture, info.cardx + 75 * i, info.cardy);
    }
    std::vector<std::string> boardCards(std::int32_t count) const {
        std::vector<std::string> drawn;
        for (std::int32_t j = 0; j < count; ++j) {
            // Board cards are 40 apart and overlap, starting at x 310, so the fifth is at 470.
            drawn.push_back(at(state.board(j).pictureIndex(), 310 + 40 * j, 250));
        }
        return drawn;
    }
};

TEST(Paintcards, FirstCardsOfEverySeatThenSecondCardsThenTheBoardOfTheStreet) {
    struct Case {
        std::int32_t street;
        std::int32_t boardCards;
        bool faceUp;
    };
    // The board shows 0, 3, 4, 5 and 5 cards on streets 1 to 5. Opponents' cards turn face up on
    // street 5 alone, while the human's are face up throughout.
    const Case cases[] = {{1, 0, false}, {2, 3, false}, {3, 4, false}, {4, 5, false}, {5, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.street);
        PaintedHand hand;
        hand.state.street = c.street;
        hand.state.cardBack = backPalmTree;
        std::vector<std::string> expected;
        // The card number is the outer loop: everyone's first card is drawn before anyone's
        // second, as in a deal.
        for (std::int32_t i = 0; i < 2; ++i) {
            expected.push_back(PaintedHand::holeCard(hand.state, seatcode::you, i));
            for (const std::int32_t code : opponents) {
                expected.push_back(
                    PaintedHand::holeCard(hand.state, code, i, c.faceUp ? -1 : backPalmTree));
            }
        }
        for (const std::string& card : hand.boardCards(c.boardCards)) {
            expected.push_back(card);
        }
        EXPECT_EQ(hand.paint(), expected);
        EXPECT_FALSE(hand.state.quietwin);
    }
}

TEST(Paintcards, SeatsWithoutMoneyOrFoldedGetNoCardsNotEvenBacks) {
    PaintedHand hand;
    // On this street hole cards are shown face up, so a seat that is out could only be missed by
    // drawing nothing for it.
    hand.state.street = streetcode::handOver;
    hand.state.seat(seatcode::geek).folded = true;
    hand.state.seat(seatcode::champ).bankroll = 0;
    // A bankroll below zero counts as no money, just like zero.
    hand.state.seat(seatcode::you).bankroll = -3;
    std::vector<std::string> expected;
    // Three seats remain, giving six hole cards before the five of the board.
    for (std::int32_t i = 0; i < 2; ++i) {
        for (const std::int32_t code : {seatcode::freak, seatcode::master, seatcode::pinhead}) {
            expected.push_back(PaintedHand::holeCard(hand.state, code, i));
        }
    }
    for (const std::string& card : hand.boardCards(5)) {
        expected.push_back(card);
    }
    EXPECT_EQ(hand.paint(), expected);
}

TEST(Paintcards, AQuietWinKeepsTheLastOpponentsCardsDownAndHidesTheFullBoard) {
    struct Case {
        std::int32_t street;
        std::int32_t boardCards;
    };
    // Streets 2 and 3 keep their usual 3 and 4 board cards. From street 4, where all five would
    // show, none is drawn.
    const Case cases[] = {{2, 3}, {3, 4}, {4, 0}, {5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.street);
        PaintedHand hand;
        hand.state.street = c.street;
        hand.state.seat(seatcode::you).folded = true;
        for (const std::int32_t code :
             {seatcode::freak, seatcode::geek, seatcode::champ, seatcode::pinhead}) {
            hand.state.seat(code).folded = true;
        }
        // Set by hand to match the four folds above, because setting the flags does not update the
        // count.
        hand.state.opponentsOut = 4;
        // Master is the last one in, and the cards stay face down even on street 5.
        std::vector<std::string> expected = {
            PaintedHand::holeCard(hand.state, seatcode::master, 0, backEgypt),
            PaintedHand::holeCard(hand.state, seatcode::master, 1, backEgypt)};
        for (const std::string& card : hand.boardCards(c.boardCards)) {
            expected.push_back(card);
        }
        EXPECT_EQ(hand.paint(), expected);
        EXPECT_TRUE(hand.state.quietwin);
    }
}

TEST(Paintcards, QuietWinNeedsTheHumansFoldAndAnOutcountOfExactly4) {
    struct Case {
        bool youFolded;
        std::int32_t opponentsOut;
        bool quietwin;
    };
    // No opponent is marked as folded here, so quietwin follows the count and not the seats'
    // flags. Both 3 and 5 fail, which shows that the test is for equality and not for a minimum.
    const Case cases[] = {{true, 4, true}, {false, 4, false}, {true, 3, false}, {true, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.youFolded << " " << c.opponentsOut);
        PaintedHand hand;
        hand.state.street = streetcode::handOver;
        hand.state.seat(seatcode::you).folded = c.youFolded;
        hand.state.opponentsOut = c.opponentsOut;
        const std::vector<std::string> painted = hand.paint();
        EXPECT_EQ(hand.state.quietwin, c.quietwin);
        // Face up at the showdown unless the win is quiet; the board's five only then.
        EXPECT_EQ(painted.back() == hand.boardCards(5).back(), !c.quietwin);
        // Seats are painted starting with the human, so Freak's card comes first only when the
        // human has folded, and it matches the face only when the win is not quiet.
        EXPECT_EQ(painted.front() == PaintedHand::holeCard(hand.state, seatcode::freak, 0),
                  c.youFolded && !c.quietwin);
    }
}

TEST(Redraw, FillsTheTableWithTheSelectedTileThenPaintsTheCards) {
    PaintedHand hand;
    hand.state.backgroundindex = 2;
    hand.view.clearRecords();
    redraw(hand.table);
    ASSERT_FALSE(hand.view.drawings.empty());
    // The fill has to come first, as it covers the whole table and would wipe out cards painted
    // earlier.
    EXPECT_EQ(hand.view.drawings.front().kind, Drawing::Kind::background);
    EXPECT_EQ(hand.view.drawings.front().value, 2);
    // Two cards for each of six seats; the hand is still on the first street, so there is no
    // board.
    EXPECT_EQ(paintedCards(hand.view).size(), 12u);
}
} // namespace

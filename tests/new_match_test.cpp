/*
 * Runs askForNewMatch on a table that has just been started and compares the table state, the
 * recorded messages and drawings, and the random source with what a new match should leave. The
 * tests set up their own table, change its state, clock or money field, and then call the handler.
 * Where little may change, a copy of the state taken before the call, with a reseeded source put
 * in, serves as the expected result. The last test goes on through the other handlers until the
 * match has ended.
 */
#include "buttons_on.h"
#include "core/deck.h"
#include "flow/deal.h"
#include "flow/new_match.h"
#include "flow/player_actions.h"
#include "flow/startup.h"
#include "played_table.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
using Message = RecordingView::Message;
using Drawing = RecordingView::Drawing;

// Tests compare the whole list of messages with this question, so a second box, or none, fails
// them too.
const Message areYouSure{"Are you sure?", "New game"};

// A hand well under way: money moved, seats folded, a raise shown in yellow, cards on the flop.
void playSomeOfAHand(StartedTable& t) {
    // The values from here on differ from those of a first hand at 1200, so a field that the new
    // match forgets to reset shows up: 1130 against 1200, a pot of 66 against 3, lead seat 4
    // against 1.
    t.state.seat(seatcode::you).bankroll = 1130;
    t.state.seat(seatcode::freak).bankroll = 0;
    t.state.seat(seatcode::geek).bankroll = 1402;
    t.state.seat(seatcode::geek).folded = true;
    t.state.seat(seatcode::master).raised = true;
    t.state.pot = 66;
    t.state.street = streetcode::turn;
    t.state.leadseat = 4;
    t.state.bigBlindSeat = 4;
    // The two are Freak, who has no money, and Geek, who has folded.
    t.state.opponentsOut = 2;
    t.state.handsDealt = 7;
    t.state.betsum = 40;
    t.view.setColour(LabelId::pinheadStatus, Colour::yellow);
    t.view.setText(LabelId::result, "geek wins    ");
    t.view.setText(LabelId::yourStatus, "you fold");
    t.view.setEnabled(ButtonId::raise, false);
}

// Gives the source as the handler must leave it right after reseeding from the table's clock,
// before any draw.
RandomSource seededWith(std::uint32_t seconds) {
    RandomSource random;
    random.seed(seconds);
    return random;
}
} // namespace

TEST(NewMatch, StartsAFreshMatchFromTheMiddleOfAHand) {
    StartedTable t;
    playSomeOfAHand(t);
    t.now = 86400;

    askForNewMatch(t.table);

    EXPECT_EQ(t.view.messages, std::vector<Message>{areYouSure});
    // Covers Freak's return from 0 to 1200 and Geek's cleared fold, as it checks the money and
    // flags of all six seats.
    expectFirstHandOfMatchAt1200(t);
    const TableState& s = t.state;
    // Deals are counted by Deal alone.
    EXPECT_EQ(s.handsDealt, 7);
    // The helper above does not look at this field; it keeps the 40 of the dropped hand.
    EXPECT_EQ(s.betsum, 40);

    // The helper reads the status labels of the two blinds alone, so the human's old "you fold"
    // needs its own check.
    EXPECT_EQ(t.view.text(LabelId::yourStatus), "");
    EXPECT_EQ(t.status(seatcode::master), "");
    // The colours stay: Pinhead's raise of the dropped hand still shows in yellow.
    EXPECT_EQ(t.view.colour(LabelId::pinheadStatus), Colour::yellow);

    // The board and the five opponents' areas are cleared before the new cards are drawn.
    ASSERT_GE(t.view.drawings.size(), 6u);
    // Compared by index below, so the order of clearing counts as well as the set of areas.
    const AreaId cleared[] = {AreaId::board,  AreaId::freak, AreaId::geek,
                              AreaId::master, AreaId::champ, AreaId::pinhead};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(t.view.drawings[i].kind, Drawing::Kind::clear);
        EXPECT_EQ(t.view.drawings[i].value, static_cast<std::int32_t>(cleared[i]));
    }
    // After the six clearings come two hole cards for each of the six seats, 18 drawings in all;
    // the board gets none yet.
    EXPECT_EQ(t.view.drawings.size(), 6u + 12u);
}

TEST(NewMatch, DealsFromTheReseededSource) {
    StartedTable t;
    t.now = 777;
    // The copy also carries the deck as it stands before the call, so both shuffles start from the
    // same cards.
    TableState expected = t.state;
    expected.random = seededWith(777);
    shuffledeal(expected);

    askForNewMatch(t.table);

    EXPECT_EQ(t.state.deck, expected.deck);
    // Equal states also mean that the new match drew nothing from the source beyond what
    // shuffledeal draws.
    EXPECT_EQ(t.state.random.state, expected.random.state);
}

TEST(NewMatch, AnsweredNoOnlyReseeds) {
    StartedTable t;
    playSomeOfAHand(t);
    t.now = 4242;
    t.view.yesNoAnswer = [](std::string_view, std::string_view) { return false; };
    const RecordingView viewBefore = t.view;
    TableState expected = t.state;
    // The source is reseeded even when the answer is no, so the expected state has to take the new
    // seed.
    expected.random = seededWith(4242);

    askForNewMatch(t.table);

    EXPECT_EQ(t.view.messages, std::vector<Message>{areYouSure});
    EXPECT_EQ(describe(t.state), describe(expected));
    // describe leaves the random source out of its text, hence the separate comparison.
    EXPECT_EQ(t.state.random.state, expected.random.state);
    EXPECT_TRUE(t.view.drawings.empty());
    for (std::size_t i = 0; i < labelCount; ++i) {
        EXPECT_EQ(t.view.text(static_cast<LabelId>(i)), viewBefore.text(static_cast<LabelId>(i)));
    }
}

TEST(NewMatch, MoneyThatIsNotAWholeNumberLeavesTheMatchAsItWas) {
    // The last text is all digits but exceeds 2147483647, the most a signed 32-bit number can
    // hold; "12 " fails for its trailing blank.
    for (const char* text : {"abc", "", "12 ", "1.5", "3000000000"}) {
        StartedTable t;
        playSomeOfAHand(t);
        t.now = 99;
        t.view.setFieldText(FieldId::initialCash, text);
        TableState expected = t.state;
        expected.random = seededWith(99);

        askForNewMatch(t.table);

        // The refusal comes second: the money is read after the question has been answered with
        // yes.
        const std::vector<Message> shown = {
            areYouSure, {"'" + std::string(text) + "' is not a valid whole number", "New game"}};
        EXPECT_EQ(t.view.messages, shown) << text;
        EXPECT_EQ(describe(t.state), describe(expected)) << text;
        EXPECT_EQ(t.state.random.state, expected.random.state) << text;
        EXPECT_TRUE(t.view.drawings.empty()) << text;
    }
}

// Both ends of what was typed show, 80 characters in all.
TEST(NewMatch, ALongMoneyTextIsQuotedElidedInTheMiddleToEightyCharacters) {
    const std::string eighty(80, '7');
    std::string accents;
    // Makes 85 characters of two bytes each, 170 bytes in all. The letter changes after the
    // fortieth, so the kept start and the kept end can be told apart.
    for (int i = 0; i < 85; ++i) {
        accents += i < 40 ? "\u00e9" : "\u00e8";
    }
    // A longer text keeps its first 40 and last 39 characters around one ellipsis: 40 + 1 + 39 =
    // 80. For the accents that is 80 bytes in front and 78 behind.
    const struct {
        std::string typed;
        std::string quoted;
    } cases[] = {
        {eighty, eighty},
        {eighty + "x", std::string(40, '7') + "\u2026" + std::string(38, '7') + "x"},
        {"a" + std::string(99998, 'x') + "z",
         "a" + std::string(39, 'x') + "\u2026" + std::string(38, 'x') + "z"}, // 100,000 characters
        // two bytes each, never cut in two
        {accents, accents.substr(0, 80) + "\u2026" + accents.substr(accents.size() - 78)},
    };
    for (const auto& c : cases) {
        StartedTable t;
        t.view.setFieldText(FieldId::initialCash, c.typed);

        askForNewMatch(t.table);

        // Stops here on a wrong count, because the next line reads the second message.
        ASSERT_EQ(t.view.messages.size(), 2u);
        // The quotation marks come on top of the eighty characters.
        EXPECT_EQ(t.view.messages[1].text, "'" + c.quoted + "' is not a valid whole number");
    }
}

TEST(NewMatch, TakesTheFieldAsItStandsWithoutARangeTestOrTheFile) {
    StartedTable t;
    const std::string fileBefore = t.fileText();
    t.view.setFieldText(FieldId::initialCash, "50"); // Enter was never pressed, and 50 is below 100

    askForNewMatch(t.table);

    EXPECT_EQ(t.state.initialcash, 50);
    EXPECT_EQ(t.bankroll(seatcode::you), 50);
    // The blinds are 1 and 2, so 50 becomes 49 for Champ and 48 for Pinhead.
    EXPECT_EQ(t.bankroll(seatcode::champ), 49);
    EXPECT_EQ(t.bankroll(seatcode::pinhead), 48);
    EXPECT_EQ(t.fileText(), fileBefore);
}

TEST(NewMatch, MoneyZeroLeavesEverySeatOutAndTakesNoBlind) {
    StartedTable t;
    t.view.setFieldText(FieldId::initialCash, "0");

    askForNewMatch(t.table);

    for (const std::int32_t code : allSeats) {
        EXPECT_EQ(t.bankroll(code), 0) << seatInfo(code).name;
        EXPECT_EQ(t.cashLabel(code), "0") << seatInfo(code).name;
    }
    EXPECT_EQ(t.state.opponentsOut, 6);
    // The pot still shows the blinds, 1 + 2, although no bankroll went below zero to pay them; the
    // big blind's label and raised flag are set as usual.
    EXPECT_EQ(t.state.pot, 3);
    EXPECT_EQ(t.status(seatcode::pinhead), "big blind");
    EXPECT_TRUE(t.state.seat(seatcode::pinhead).raised);
    // Nobody has money, so no card is drawn at all.
    for (const Drawing& drawing : t.view.drawings) {
        EXPECT_EQ(drawing.kind, Drawing::Kind::clear);
    }
}

TEST(NewMatch, BringsTheActionButtonsBackAfterTheMatchEnded) {
    StartedTable t;
    // These are the four buttons that the end of a match switches off, as the last test here
    // shows.
    for (const ButtonId button :
         {ButtonId::deal, ButtonId::raise, ButtonId::checkCall, ButtonId::fold}) {
        t.view.setEnabled(button, false);
    }
    askForNewMatch(t.table);
    EXPECT_EQ(buttonsOn(t.view), bettingButtons);
}

TEST(NewMatch, BlindsFollowTheSmallBetOfTheMoment) {
    StartedTable t;
    t.state.smallbet = 10;
    t.state.bigbet = 20;
    askForNewMatch(t.table);
    // The blinds are half the small bet and the whole of it, 5 and 10. The pot of 15, the 10 to
    // call and the bankrolls of 1195 and 1190 follow from them.
    EXPECT_EQ(t.state.smallblind, 5);
    EXPECT_EQ(t.state.bigblind, 10);
    EXPECT_EQ(t.state.pot, 15);
    EXPECT_EQ(t.state.tocall, 10);
    EXPECT_EQ(t.bankroll(seatcode::champ), 1195);
    EXPECT_EQ(t.bankroll(seatcode::pinhead), 1190);
}

TEST(NewMatch, AMatchWithoutMoneyCanBePlayedAndTheNextDealEndsIt) {
    StartedTable t;
    t.view.setFieldText(FieldId::initialCash, "0");
    askForNewMatch(t.table);
    t.view.clearRecords();

    checkOrCall(t.table); // calls the broke big blind: the human goes below zero
    EXPECT_EQ(t.bankroll(seatcode::you), -2);
    // The human's call closes the first betting round, so the street moves from 1 to 2.
    EXPECT_EQ(t.state.street, 2);
    // The hand is given up first, so that the next deal meets a human without money and ends the
    // match.
    foldHand(t.table);
    dealNextHand(t.table);

    EXPECT_EQ(t.view.messages.back(), (Message{"You lose!", "Game over"}));
    for (const ButtonId button :
         {ButtonId::deal, ButtonId::raise, ButtonId::checkCall, ButtonId::fold}) {
        EXPECT_FALSE(t.enabled(button)) << nameOf(button);
    }
}

/*
 * Checks the showdown on a table built by hand: which seats are compared, what their status labels
 * say, who is paid, what is drawn and when the match ends. ShowdownTable sets up a finished hand,
 * a test then changes cards, folds, bankrolls or the pot, and run() plays the showdown once on
 * that state. Bankrolls and flags are read back from the state; texts, colours, drawings and
 * buttons from the EventView. Changes have to come before run(), and loops build a new table per
 * case because a showdown pays into the bankrolls.
 */
#include "buttons_on.h"
#include "showdown/result_texts.h"
#include "showdown/showdown.h"
#include "table_under_test.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {
// Also keeps the order of message boxes and of the Deal button's changes.
class EventView : public RecordingView {
public:
    // Boxes and Deal changes share one list, so a test can check that the button went off before a
    // box opened.
    std::vector<std::string> events;

    // The base call keeps RecordingView's own records filling, which other tests read through
    // `messages`. The views are copied into strings because the caller's text may not outlive the
    // call.
    void showMessage(std::string_view text, std::string_view caption) override {
        RecordingView::showMessage(text, caption);
        events.push_back(std::string(caption) + ": " + std::string(text));
    }
    void setEnabled(ButtonId button, bool enabled) override {
        RecordingView::setEnabled(button, enabled);
        // Other buttons stay out of the list, so an expected sequence need not mention them.
        if (button == ButtonId::deal) {
            events.push_back(enabled ? "Deal on" : "Deal off");
        }
    }
};

// The hand has run to its end; every seat still has 1000 and is in.
struct ShowdownTable : TableUnderTest {
    // Must be declared before `eventTable`: members are initialised in declaration order, and the
    // table is given this view in its initialiser.
    EventView events;
    Table eventTable{state, events, settings, [] { return std::uint32_t{0}; }};

    ShowdownTable() {
        state.street = streetcode::handOver;
        state.pot = 90;
        // With these cards no seat has a pair, a straight or a flush; all six play jack high, and
        // Champ's J 9 8 7 6 is the best. Giving one seat a pair of aces is therefore enough to
        // make it the winner. A change to the board or to a hand here has to keep that true.
        board("2c 7d 9h Js 4s");
        hole(seatcode::you, "5h 3d");
        hole(seatcode::freak, "6c 3c");
        hole(seatcode::geek, "8d 3h");
        hole(seatcode::master, "6h 5c");
        hole(seatcode::champ, "8h 6d");
        hole(seatcode::pinhead, "5d 3s");
    }
    // Keeps the folded flag and the count of opponents out in step. Folding the same opponent
    // twice would count it twice.
    void fold(std::int32_t code) {
        state.seat(code).folded = true;
        if (isOpponent(code)) {
            state.opponentsOut += 1;
        }
    }
    const std::string& status(std::int32_t code) const {
        return events.text(seatInfo(code).statuslabel);
    }
    Colour statusColour(std::int32_t code) const {
        return events.colour(seatInfo(code).statuslabel);
    }
    std::int32_t bankroll(std::int32_t code) const { return state.seat(code).bankroll; }
    void run() { showdown(eventTable); }
};

} // namespace

TEST(Showdown, NamesTheHandsOfTheSeatsTakingPartAndPaysTheBest) {
    ShowdownTable t;
    t.hole(seatcode::you, "As Ad");
    t.hole(seatcode::freak, "Kc Kd");
    t.hole(seatcode::geek, "Qh 3c");
    t.hole(seatcode::master, "Ah Ac"); // as good as yours, but folded
    t.hole(seatcode::champ, "Jh Jd");  // three jacks, but no money left
    t.hole(seatcode::pinhead, "8c 6d");
    t.fold(seatcode::master);
    t.events.setText(LabelId::masterStatus, "Folds");
    t.state.seat(seatcode::champ).bankroll = 0;
    t.events.setText(LabelId::champStatus, "Calls");
    // An old highlight that the showdown has to take away: Freak loses, so the loop below expects
    // white.
    t.events.setColour(LabelId::freakStatus, Colour::yellow); // Freak raised last

    t.run();

    EXPECT_EQ(t.status(seatcode::you), "One pair Aces");
    EXPECT_EQ(t.status(seatcode::freak), "One pair Kings");
    EXPECT_EQ(t.status(seatcode::geek), "Queen");
    // Master and Champ keep the text they had, since a folded seat and a seat without money are
    // not compared. Were Champ compared, three jacks would beat your aces.
    EXPECT_EQ(t.status(seatcode::master), "Folds");
    EXPECT_EQ(t.status(seatcode::champ), "Calls");
    EXPECT_EQ(t.status(seatcode::pinhead), "Jack");
    for (const std::int32_t code : allSeats) {
        EXPECT_EQ(t.statusColour(code), code == seatcode::you ? Colour::yellow : Colour::white)
            << seatInfo(code).name;
    }
    EXPECT_EQ(t.events.text(LabelId::result), "you win    ");
    EXPECT_EQ(t.bankroll(seatcode::you), 1090);
    EXPECT_EQ(t.bankroll(seatcode::master), 1000);
    // The winner has been paid, yet the state and the label still show 90, so a pot above zero
    // does not mean that it is still to be paid.
    EXPECT_EQ(t.state.pot, 90);
    EXPECT_EQ(t.events.text(LabelId::pot), "90");
    for (const std::int32_t code : allSeats) {
        EXPECT_EQ(t.events.text(seatInfo(code).cashlabel), std::to_string(t.bankroll(code)))
            << seatInfo(code).name;
    }
    EXPECT_EQ(buttonsOn(t.events), onlyDeal);
    EXPECT_TRUE(t.events.messages.empty());
}

TEST(Showdown, PaintsTheCardsOnceWithTheOpponentsStillInFaceUp) {
    ShowdownTable t;
    t.fold(seatcode::master);
    t.state.seat(seatcode::champ).bankroll = 0;

    t.run();

    // You, Freak, Geek and Pinhead two cards each, then the board.
    ASSERT_EQ(t.events.drawings.size(), 13u);
    // Index 1 is Freak's first card and not your second, so drawing moves on to the next seat
    // after one card. Index 12 is the last of 8 hole cards and 5 board cards.
    EXPECT_EQ(t.events.drawings[1].value, card("6c").pictureIndex()); // Freak's first card
    EXPECT_EQ(t.events.drawings[12].value, card("4s").pictureIndex());
}

TEST(Showdown, TheKickerDecidesBetweenEqualScores) {
    ShowdownTable t;
    t.hole(seatcode::you, "Ah Qd"); // ace high, queen and jack beside it
    t.hole(seatcode::freak, "Ac Kd");

    t.run();

    EXPECT_EQ(t.status(seatcode::you), "Ace");
    EXPECT_EQ(t.status(seatcode::freak), "Ace");
    EXPECT_EQ(t.events.text(LabelId::result), "freak wins  ");
    EXPECT_EQ(t.statusColour(seatcode::you), Colour::white);
    EXPECT_EQ(t.statusColour(seatcode::freak), Colour::yellow);
}

TEST(Showdown, EqualHandsSplitThePotAndTheRemainderIsLost) {
    // Shares are whole numbers: 7 between two pays 3 each and loses 1, 11 among four pays 2 each
    // and loses 3. The order of `winners` has no effect, as the list is only searched; the text
    // has its own order, with Geek before Freak.
    const struct {
        std::int32_t pot;
        std::vector<std::int32_t> winners;
        std::int32_t share;
        const char* text;
    } cases[] = {
        {7, {seatcode::you, seatcode::freak}, 3, "you and freak win"},
        {10, {seatcode::you, seatcode::freak, seatcode::geek}, 3, "you, geek and freak win"},
        {11,
         {seatcode::master, seatcode::champ, seatcode::pinhead, seatcode::geek},
         2,
         "geek, master, champ and pinhead win"},
    };
    for (const auto& c : cases) {
        ShowdownTable t;
        t.state.pot = c.pot;
        t.board("2c 7d 9h Js Ks");
        for (const std::int32_t code : c.winners) {
            // Giving the winners identical cards makes the tie exact. Their A K J 9 7 beats the
            // king high that the board leaves to the rest.
            t.hole(code, "Ah 3d"); // ace high, king and jack beside it: all equal
        }
        t.run();

        EXPECT_EQ(t.events.text(LabelId::result), c.text);
        for (const std::int32_t code : allSeats) {
            const bool wins =
                std::find(c.winners.begin(), c.winners.end(), code) != c.winners.end();
            EXPECT_EQ(t.bankroll(code), wins ? 1000 + c.share : 1000) << seatInfo(code).name;
            EXPECT_EQ(t.statusColour(code), wins ? Colour::yellow : Colour::white)
                << seatInfo(code).name;
        }
    }
}

TEST(Showdown, AllSixEqualIsATie) {
    ShowdownTable t;
    // The board alone is the best hand for every seat, so 600 is split into six shares of 100.
    t.board("Ts Js Qs Ks As");
    t.state.pot = 600;

    t.run();

    EXPECT_EQ(t.events.text(LabelId::result), "it's a tie ");
    for (const std::int32_t code : allSeats) {
        EXPECT_EQ(t.bankroll(code), 1100) << seatInfo(code).name;
        EXPECT_EQ(t.status(code), "Straight flush") << seatInfo(code).name;
        EXPECT_EQ(t.statusColour(code), Colour::yellow) << seatInfo(code).name;
    }
}

// The board holds a royal flush, so every seat still in shares it; the others have folded.
TEST(Showdown, EverySetOfWinnersGetsItsLineAndEqualShares) {
    // Each value from 1 to 63 is one non-empty set of the six seats. The empty set, with everybody
    // folded, has its own test.
    for (SeatSet winners = 1; winners < 64; ++winners) {
        ShowdownTable t;
        t.board("Ts Js Qs Ks As");
        // 120 divides evenly by every count from 1 to 6, so no remainder blurs the expected share.
        t.state.pot = 120;
        std::int32_t count = 0;
        for (const std::int32_t code : allSeats) {
            if (contains(winners, code)) {
                ++count;
            } else {
                t.fold(code);
            }
        }

        t.run();

        // The expected line comes from resulttext() itself, so this proves that the right set is
        // looked up, not how the line is worded; the fixed strings in the other tests do that.
        const std::string line(resulttext(winners));
        EXPECT_EQ(t.events.text(LabelId::result), line);
        for (const std::int32_t code : allSeats) {
            const bool wins = contains(winners, code);
            EXPECT_EQ(t.bankroll(code), wins ? 1000 + 120 / count : 1000) << line;
            EXPECT_EQ(t.statusColour(code), wins ? Colour::yellow : Colour::white) << line;
        }
    }
}

TEST(Showdown, QuietWinEmptiesEveryStatusButStillMarksTheWinner) {
    ShowdownTable t;
    for (const std::int32_t code :
         {seatcode::you, seatcode::freak, seatcode::master, seatcode::champ, seatcode::pinhead}) {
        t.fold(code);
        t.events.setText(seatInfo(code).statuslabel, "Folds");
    }
    // Even this text is cleared in a quiet win, while the next test expects it to stay when hands
    // are compared.
    t.events.setText(LabelId::yourStatus, "you fold");

    t.run();

    EXPECT_TRUE(t.state.quietwin);
    for (const std::int32_t code : allSeats) {
        EXPECT_EQ(t.status(code), "") << seatInfo(code).name;
    }
    EXPECT_EQ(t.statusColour(seatcode::geek), Colour::yellow);
    EXPECT_EQ(t.events.text(LabelId::result), "geek wins    ");
    EXPECT_EQ(t.bankroll(seatcode::geek), 1090);
    // Geek's cards stay face down and no board is drawn.
    ASSERT_EQ(t.events.drawings.size(), 2u);
    EXPECT_EQ(t.events.drawings[0].value, t.state.cardBack);
    EXPECT_EQ(t.events.drawings[1].value, t.state.cardBack);
}

TEST(Showdown, AfterTheHumansFoldTheOpponentsStillInAreNamed) {
    // Three folds leave Master, Champ and Pinhead in, so their hands have to be compared and the
    // win is not a quiet one.
    ShowdownTable t;
    t.fold(seatcode::you);
    t.fold(seatcode::freak);
    t.fold(seatcode::geek);
    t.events.setText(LabelId::yourStatus, "you fold");
    t.hole(seatcode::champ, "Jh Jd");

    t.run();

    EXPECT_FALSE(t.state.quietwin);
    EXPECT_EQ(t.status(seatcode::you), "you fold");
    EXPECT_EQ(t.status(seatcode::champ), "Three Jacks");
    EXPECT_EQ(t.status(seatcode::master), "Jack");
    EXPECT_EQ(t.events.text(LabelId::result), "champ wins  ");
}

TEST(Showdown, TheMatchEndsForEverySeatAtTheTargetInSeatOrder) {
    ShowdownTable t;
    t.board("2c 7d 9h Js Ks");
    t.hole(seatcode::you, "Ah 3d");
    t.hole(seatcode::pinhead, "Ac 3h");
    // You and Pinhead tie and get 50 each: 1750 becomes 1800, exactly the target, and 1760 becomes
    // 1810.
    t.state.seat(seatcode::you).bankroll = 1750;
    t.state.seat(seatcode::pinhead).bankroll = 1760;
    t.state.seat(seatcode::freak).bankroll = 1900; // loses this hand, still past the target
    t.state.pot = 100;

    t.run();

    EXPECT_EQ(t.bankroll(seatcode::you), 1800);
    EXPECT_EQ(t.bankroll(seatcode::pinhead), 1810);
    // Deal goes on once when the hand is settled. Then each seat at the target turns it off before
    // its own box, so it is off while any box is open and stays off afterwards.
    const std::vector<std::string> expected = {"Deal on",
                                               "Deal off",
                                               "Game over: You win!",
                                               "Deal off",
                                               "Game over: Freak wins",
                                               "Deal off",
                                               "Game over: Pinhead wins"};
    EXPECT_EQ(t.events.events, expected);
    EXPECT_FALSE(t.events.button(ButtonId::deal).enabled);
}

TEST(Showdown, ABankrollExactlyAtTheTargetEndsTheMatch) {
    const struct {
        std::int32_t before;
        bool ends;
    } cases[] = {{1709, false}, {1710, true}, {1711, true}};
    // 1709 + 90 = 1799 falls one short and play goes on; 1710 + 90 = 1800 already ends the match.
    for (const auto& c : cases) {
        ShowdownTable t;
        t.hole(seatcode::you, "As Ad");
        t.state.seat(seatcode::you).bankroll = c.before; // wins 90; the target is 1800

        t.run();

        EXPECT_EQ(t.events.messages.size(), c.ends ? 1u : 0u) << "before " << c.before;
        EXPECT_EQ(t.events.button(ButtonId::deal).enabled, !c.ends) << "before " << c.before;
    }
}

TEST(Showdown, TheTargetIsTheGainOverTheInitialCash) {
    ShowdownTable t;
    // The target becomes 500 + 100 = 600, which even the losing seats' 1000 exceeds.
    t.state.initialcash = 500;
    t.state.untilcash = 100;
    t.hole(seatcode::you, "As Ad");

    t.run();

    // Every seat holds 1000 or more, above 600: six boxes.
    EXPECT_EQ(t.events.messages.size(), 6u);
}

// Every seat still in paid its last money into the pot: they play it out among themselves.
TEST(Showdown, WithNobodyTakingPartTheSeatsNotFoldedShareAmongThemselves) {
    ShowdownTable t;
    t.hole(seatcode::freak, "As Ad");
    t.hole(seatcode::geek, "Kh Kd");
    t.hole(seatcode::champ, "Ah Ac"); // as good as Freak's, but folded
    t.fold(seatcode::you);
    t.fold(seatcode::master);
    t.fold(seatcode::champ);
    t.fold(seatcode::pinhead);
    // With no money left, the last two unfolded seats do not count as taking part either, so the
    // showdown falls back on whoever has not folded. Champ has money and equal aces but must stay
    // out, and Freak goes from 0 to 90.
    t.state.seat(seatcode::freak).bankroll = 0;
    t.state.seat(seatcode::geek).bankroll = 0;
    t.events.setText(LabelId::champStatus, "Folds");

    t.run();

    EXPECT_EQ(t.status(seatcode::freak), "One pair Aces");
    EXPECT_EQ(t.status(seatcode::geek), "One pair Kings");
    EXPECT_EQ(t.status(seatcode::champ), "Folds");
    EXPECT_EQ(t.events.text(LabelId::result), "freak wins  ");
    EXPECT_EQ(t.bankroll(seatcode::freak), 90);
    EXPECT_EQ(t.bankroll(seatcode::champ), 1000);
    EXPECT_EQ(t.statusColour(seatcode::freak), Colour::yellow);
    EXPECT_EQ(t.statusColour(seatcode::champ), Colour::white);
}

TEST(Showdown, WhenEverySeatHasFoldedNobodyIsPaid) {
    ShowdownTable t;
    // With no winner there is no count to divide the pot by, so nothing is paid and the result
    // stays empty. Deal must still come on, or no further hand could be started.
    for (const std::int32_t code : allSeats) {
        t.fold(code);
        t.events.setText(seatInfo(code).statuslabel, "Folds");
    }

    t.run();

    EXPECT_EQ(t.events.text(LabelId::result), "");
    for (const std::int32_t code : allSeats) {
        EXPECT_EQ(t.bankroll(code), 1000) << seatInfo(code).name;
        EXPECT_EQ(t.statusColour(code), Colour::white) << seatInfo(code).name;
    }
    EXPECT_TRUE(t.events.button(ButtonId::deal).enabled);
}

TEST(Showdown, AWinningBankrollWrapsAroundAtTheLimit) {
    ShowdownTable t;
    t.hole(seatcode::you, "As Ad");
    // Adding 90 goes 80 past the maximum. The first step past it lands on the minimum, so the
    // result is the minimum + 79. Plain signed overflow is undefined in C++, so the payment has to
    // wrap in a defined way for this to hold.
    t.state.seat(seatcode::you).bankroll = std::numeric_limits<std::int32_t>::max() - 10;

    t.run();

    EXPECT_EQ(t.bankroll(seatcode::you), std::numeric_limits<std::int32_t>::min() + 79);
    EXPECT_EQ(t.events.text(LabelId::yourCash),
              std::to_string(std::numeric_limits<std::int32_t>::min() + 79));
}

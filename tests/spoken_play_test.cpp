// What a player who hears the table is told: the news after each action, as the hand log saw
// the same play, and the whole table on demand.
#include "core/card_words.h"
#include "core/listener_list.h"
#include "flow/deal.h"
#include "flow/hand_log.h"
#include "flow/player_actions.h"
#include "flow/spoken_play.h"
#include "flow/startup.h"
#include "tests/played_table.h"
#include "tests/table_under_test.h"

#include <gtest/gtest.h>

namespace {
std::string words(const Card& card) {
    return cardInWords(card.pictureIndex());
}

// A table played through its handlers, heard by the hand log and by the spoken news at once.
struct HeardTable {
    // Members are built in the order they stand here, and table's initializer takes played and
    // listeners, so table has to stay below both.
    PlayedTable played;
    HandLog log;
    SpokenPlay spoken;
    ListenerList listeners;
    Table table;

    // The clock is fixed to one value, so a test with the same number plays the same cards again.
    // Both listeners are added here, before a test can call startup, so they hear the first hand
    // from its deal on.
    explicit HeardTable(std::uint32_t clock)
        : table{played.state, played.view, played.settings, [clock] { return clock; }, listeners} {
        listeners.add(log);
        listeners.add(spoken);
    }
    const TableState& state() const { return played.state; }
    std::string news() { return spoken.takeNews(played.state); }
    // The tests take an enabled Deal button as the end of a hand. Once the match is over it is
    // disabled together with Check/Call, so false alone does not mean the human is to act.
    bool handOver() const { return played.view.button(ButtonId::deal).enabled; }
};

// How an opponent's action of the log is said: "Geek calls 2", "Master folds".
std::string spokenAction(const HandLog::Entry& entry) {
    const std::string name(seatInfo(entry.seat).title);
    const std::string amount = " " + std::to_string(entry.amount);
    switch (static_cast<SeatAction>(entry.detail)) {
    case SeatAction::smallBlind:
        return name + " small blind" + amount;
    case SeatAction::bigBlind:
        return name + " big blind" + amount;
    case SeatAction::smallBlindUnpaid:
        return name + " has no money for the small blind";
    case SeatAction::bigBlindUnpaid:
        return name + " has no money for the big blind";
    case SeatAction::calls:
        return name + " calls" + amount;
    case SeatAction::checks:
        return name + " checks";
    case SeatAction::raises:
        return name + " raises" + amount;
    case SeatAction::folds:
        return name + " folds";
    case SeatAction::count:
        break;
    }
    return name;
}

// Counts the places where part begins in text. The search goes on one character after each hit, so
// overlapping hits count too: "aa" is found twice in "aaa".
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        found += 1;
    }
    return found;
}
} // namespace

TEST(SpokenPlay, StartUpTellsYourCardsTheBlindsAndWhatToCall) {
    HeardTable heard(1766530000);
    ASSERT_TRUE(startup(heard.table));
    const TableState& state = heard.state();
    const std::string news = heard.news();
    const std::string cards =
        "Your cards: " + words(state.card(9)) + ", " + words(state.card(10)) + ".";
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the news begins with the cards.
    EXPECT_EQ(news.rfind(cards, 0), 0u) << news;
    EXPECT_NE(news.find("Champ small blind 1, Pinhead big blind 2"), std::string::npos) << news;
    const std::string turn = "Pot " + std::to_string(state.pot) + ". Your turn: call 2.";
    // Compares the tail of the news, so the turn has to be its last sentence. The news must be at
    // least as long as turn for the subtraction to hold.
    EXPECT_EQ(news.substr(news.size() - turn.size()), turn) << news;
    // Taken once: nothing is told twice.
    EXPECT_EQ(heard.news(), "");
}

// Whole matches of calls from several seeds: every action, board and result the hand log has
// is heard, in the log's order, and every hand's end tells the human's new money.
TEST(SpokenPlay, EveryHandIsHeardAsTheLogHasIt) {
    for (const std::uint32_t clock : {3u, 11u, 71u, 1766530000u}) {
        HeardTable heard(clock);
        ASSERT_TRUE(startup(heard.table));
        std::string all = heard.news();
        std::size_t ends = 0;
        for (int click = 0; click < 120; ++click) {
            // One click is whatever the table allows: the next deal after a finished hand, else a
            // check or call. The state is asked again after the click, because the click itself
            // may have ended the hand.
            if (heard.handOver()) {
                dealNextHand(heard.table);
            } else {
                checkOrCall(heard.table);
            }
            const std::string news = heard.news();
            // A click that changes the table without a word would leave the listener behind, so
            // empty news fails at once.
            ASSERT_FALSE(news.empty()) << "click " << click;
            if (heard.handOver()) {
                ends += 1;
                const std::string money =
                    "Money: you " + std::to_string(heard.state().seat(seatcode::you).bankroll);
                EXPECT_NE(news.find(money), std::string::npos) << news;
                EXPECT_EQ(news.find("Your turn"), std::string::npos) << news;
            } else if (!heard.played.view.button(ButtonId::checkCall).enabled) {
                break; // the match is over
            } else {
                EXPECT_NE(news.find("Your turn: "), std::string::npos) << news;
            }
            all += " " + news;
        }
        // Guards against a run that proves little: with no finished hand, the comparison of ends
        // below would hold at 0 on both sides.
        ASSERT_GT(ends, 3u) << "clock " << clock;
        // The log's lines of play, said in the same order.
        std::size_t at = 0;
        for (const HandLog::Hand& hand : heard.log.hands()) {
            for (const HandLog::Entry& entry : hand.entries) {
                // Only the opponents' actions are compared, since spokenAction words them by the
                // seat's title.
                if (entry.kind != HandLog::Kind::acts || entry.seat == seatcode::you) {
                    continue;
                }
                const std::string said = spokenAction(entry);
                const std::size_t found = all.find(said, at);
                ASSERT_NE(found, std::string::npos) << said << " after offset " << at;
                // Moving past the match is what checks the order: "Geek calls 2" found at offset
                // 40 makes the next search start at 52. The same action logged twice must
                // therefore be heard twice.
                at = found + said.size();
            }
        }
        // Equal counts mean that the money is told once for each finished hand and not in the
        // middle of one.
        EXPECT_EQ(count(all, "Money: you "), ends);
    }
}

// The words after "Your turn: " up to the full stop ("call 2", "check"), or none.
std::string askedOfYou(const std::string& news) {
    const std::string turn = "Your turn: ";
    const std::size_t at = news.rfind(turn);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t from = at + turn.size();
    return news.substr(from, news.find('.', from) - from);
}

// Your turn asks for what Check/Call will do, with the amount the call then pays: the next news
// tells your action in the same words ("Your turn: call 4." then "You call 4.").
TEST(SpokenPlay, YourTurnSaysWhatCheckOrCallWillDo) {
    std::size_t checks = 0;
    std::size_t calls = 0;
    for (const std::uint32_t clock : {3u, 11u, 71u}) {
        HeardTable heard(clock);
        ASSERT_TRUE(startup(heard.table));
        std::string asked = askedOfYou(heard.news());
        for (int click = 0; click < 120 && !asked.empty(); ++click) {
            // The button may read "Call" with nothing to call (the big blind's own turn).
            if (heard.played.view.button(ButtonId::checkCall).caption == "Check") {
                EXPECT_EQ(asked, "check") << "clock " << clock << ", click " << click;
            }
            if (asked == "check") {
                checks += 1;
            } else {
                EXPECT_EQ(asked.rfind("call ", 0), 0u) << asked;
                EXPECT_NE(asked, "call 0");
                calls += 1;
            }
            checkOrCall(heard.table);
            std::string news = heard.news();
            EXPECT_EQ(news.rfind("You " + asked + ".", 0), 0u) << news;
            while (heard.handOver()) {
                dealNextHand(heard.table);
                news = heard.news();
            }
            asked = askedOfYou(news);
        }
    }
    EXPECT_GT(checks, 10u);
    EXPECT_GT(calls, 10u);
}

// A long replay plays before anybody takes the news: only the latest are kept, ending as the
// news of the last click would.
TEST(SpokenPlay, NewsNobodyTakesAreKeptOnlyAsFarBackAsTheyAreTold) {
    HeardTable heard(11u);
    ASSERT_TRUE(startup(heard.table));
    std::string cards;
    for (int click = 0; click < 400; ++click) {
        if (heard.handOver()) {
            dealNextHand(heard.table);
            // Remembered at each deal, so after the loop it holds the cards of the last hand dealt
            // by a click. The closing period is left off because the text is only searched for.
            cards = "Your cards: " + words(heard.state().card(9)) + ", " +
                    words(heard.state().card(10));
        } else if (heard.played.view.button(ButtonId::checkCall).enabled) {
            checkOrCall(heard.table);
        }
    }
    // Enough hands to make the untaken news long. It also means that later hands were dealt by
    // clicks, so cards is not empty, which any text would contain.
    ASSERT_GT(heard.log.hands().size(), 20u);
    const std::string news = heard.news();
    EXPECT_LT(news.size(), 10000u);
    EXPECT_NE(news.find(cards), std::string::npos) << news;
}

TEST(SpokenPlay, TheBoardIsHeardAsItTurns) {
    HeardTable heard(71);
    ASSERT_TRUE(startup(heard.table));
    // Takes the start-up news away, so that what is read below comes from the one click.
    heard.news();
    // The first Check/Call always brings the flop.
    checkOrCall(heard.table);
    const std::string news = heard.news();
    const TableState& state = heard.state();
    const std::string flop = "Flop: " + words(state.board(0)) + ", " + words(state.board(1)) +
                             ", " + words(state.board(2)) + ".";
    EXPECT_NE(news.find(flop), std::string::npos) << news;
}

struct CallCase {
    const char* name;
    std::int32_t street;
    std::int32_t raiser; // 0: no raise pending
    // The amount the table has to call, which is not yet what the human pays: before the flop 4
    // costs 2, and with no seat marked as raiser 2 costs 0.
    std::int32_t tocall;
    std::int32_t cost;
};

// clang-format off
const CallCase callCases[] = {
    {"TheBigBlindBeforeTheFlopCostsTheSmallBet", 1, seatcode::pinhead, 4, 2},
    {"ARaiseBeforeTheFlopCostsTheSmallBetToo",   1, seatcode::geek,    4, 2},
    {"ARaiseOnTheTurnCostsItsAmount",            3, seatcode::master,  4, 4},
    {"NoRaisePendingIsACheck",                   2, 0,                 0, 0},
    {"TheHumansOwnBigBlindIsACheck",             1, 0,                 2, 0},
};
// clang-format on

class CostToCall : public ::testing::TestWithParam<CallCase> {};

TEST_P(CostToCall, IsWhatTheHumansClickPays) {
    const CallCase& test = GetParam();
    TableUnderTest table;
    table.state.street = test.street;
    table.state.tocall = test.tocall;
    if (test.raiser != 0) {
        table.state.seat(test.raiser).raised = true;
    }
    // Asked before the click, because checkOrCall plays on and changes the state the cost is
    // worked out from.
    EXPECT_EQ(costToCall(table.state), test.cost);
    // What the click pays: the bankroll afterwards.
    const std::int32_t before = table.state.seat(seatcode::you).bankroll;
    checkOrCall(table.table);
    EXPECT_EQ(before - table.state.seat(seatcode::you).bankroll, test.cost);
}

// The case's name becomes the end of the test's name, as in
// SpokenPlay/CostToCall.IsWhatTheHumansClickPays/NoRaisePendingIsACheck. GoogleTest needs these
// names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(SpokenPlay, CostToCall, ::testing::ValuesIn(callCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpokenPlay, TheWholeTableTellsCardsBoardPotMoneyAndTheCall) {
    TableUnderTest table;
    SpokenPlay spoken;
    table.hole(seatcode::you, "Ah Kd");
    table.board("2c 7d 9h Js 4c");
    // This SpokenPlay is in no listener list, so the test passes it the events itself, in the
    // order of a hand, and sets the state to match.
    spoken.handDealt(1, 2);
    spoken.yourCardsDealt(card("Ah"), card("Kd"));
    const std::vector<Card> flop = cards("2c 7d 9h");
    // Three cards are shown although the state holds five: the jack of spades and the four of
    // clubs must stay unsaid.
    spoken.boardShown(2, flop.data(), 3);
    table.state.street = 2;
    table.state.pot = 24;
    table.state.tocall = 2;
    table.state.seat(seatcode::master).raised = true;
    // Geek has folded but keeps 1000, while Champ has nothing left. The two must be told apart, as
    // "folded" and "out".
    table.state.seat(seatcode::geek).folded = true;
    table.state.seat(seatcode::champ).bankroll = 0;
    EXPECT_EQ(spoken.wholeTable(table.state),
              "Your cards: ace of hearts, king of diamonds. Board: two of clubs, seven of "
              "diamonds, nine of hearts. Pot 24. Money: you 1000, Freak 1000, Geek 1000 folded, "
              "Master 1000, Champ 0 out, Pinhead 1000. To call: 2.");
    // After the human's fold the hand is over for them.
    spoken.seatActs(seatcode::you, SeatAction::folds, 0, 24);
    // The fold is given both as an event and in the state, as a played hand would leave it.
    table.state.seat(seatcode::you).folded = true;
    table.state.street = 5;
    EXPECT_EQ(spoken.wholeTable(table.state).rfind("You folded. Board: two of clubs", 0), 0u);
    EXPECT_NE(spoken.wholeTable(table.state).find("The hand is over."), std::string::npos);
}

TEST(SpokenPlay, TheShowdownTellsTheHandsTheWinnersAndTheirMoney) {
    TableUnderTest table;
    SpokenPlay spoken;
    spoken.handShown(seatcode::freak, card("Ah"), card("Ac"), 112);
    spoken.handShown(seatcode::you, card("7h"), card("2c"), 5);
    spoken.potWon(seatcode::freak, 12, 24, 2);
    spoken.potWon(seatcode::you, 12, 24, 2);
    // The events carry what was won but not what a seat then has, so the new money is put into the
    // state that takeNews is given: 1000 + 12 = 1012. The other four seats won nothing and are not
    // named in the money sentence.
    table.state.seat(seatcode::freak).bankroll = 1012;
    table.state.seat(seatcode::you).bankroll = 1012;
    table.state.street = 5;
    EXPECT_EQ(spoken.takeNews(table.state),
              "Freak shows ace of hearts, ace of clubs: One pair Aces. You show seven of hearts, "
              "two of clubs: Seven. Freak wins 12 of the pot of 24. You win 12 of the pot of 24. "
              "Money: you 1012, Freak 1012.");
}

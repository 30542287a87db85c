/*
 * Records a match as small fixed-size entries grouped by hand, and makes English lines of them
 * only when text is asked for. The event methods pack their arguments into an Entry and pass it to
 * add(), which appends it to the newest hand; openHand() starts a hand and drops the oldest when
 * the log is full. Reading goes from text() through lines() to lineText(). The entry's kind
 * decides what seat, detail, amount and other mean, so an event method and its case in lineText()
 * must change together.
 */
#include "flow/hand_log.h"

#include "core/ai_levels.h"
#include "core/chance_text.h"
#include "core/seat_table.h"
#include "showdown/hand_names.h"
#include "showdown/result_texts.h"

#include <algorithm>
#include <array>
#include <string_view>

// A thousand hands of forty lines stay well under a megabyte.
static_assert(sizeof(HandLog::Entry) == 16);

namespace {
struct ActionWords {
    std::string_view yours;  // "You call"
    std::string_view theirs; // "Geek calls"
    std::string_view after;  // what follows the amount
};

// By SeatAction. A blind without money is counted in the pot all the same, so the amounts of a
// hand's lines always add up to its pot.
// clang-format off
constexpr std::array<ActionWords, seatActionCount> actionWords = {{
    {"post the small blind",                  "posts the small blind",                  ""},
    {"post the big blind",                    "posts the big blind",                    ""},
    {"have no money for the small blind",     "has no money for the small blind",       ", counted in the pot"},
    {"have no money for the big blind",       "has no money for the big blind",         ", counted in the pot"},
    {"call",                                  "calls",                                  ""},
    {"check",                                 "checks",                                 ""},
    {"raise",                                 "raises",                                 ""},
    {"fold",                                  "folds",                                  ""},
}};
// clang-format on
static_assert(!actionWords.back().yours.empty(), "words for every SeatAction");

// By street; the first round shows no board cards.
constexpr std::array<std::string_view, streetcode::river + 1> streetNames = {"", "", "Flop", "Turn",
                                                                             "River"};

// Fits a number into one of the entry's bytes by pinning it to the nearest end: 300 becomes 255
// and -1 becomes 0, where a plain cast would give 44 and 255.
std::uint8_t small(std::int32_t value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

std::uint8_t picture(const Card& card) {
    return card.isReal() ? static_cast<std::uint8_t>(card.pictureIndex()) : std::uint8_t{255};
}

std::string cardText(std::uint8_t index) {
    return index < 52 ? Card::fromPictureIndex(index).text() : std::string("??");
}

std::string number(std::int32_t value) {
    return std::to_string(value);
}

// The range test comes first so that seatInfo is asked only about seats 1 to 6; entries use 0 for
// no seat.
std::string_view seatName(std::int32_t seat) {
    return seat >= 1 && seat <= 6 ? seatInfo(seat).title : std::string_view("Nobody");
}

// "You call" or "Geek calls": the human is "You", with the verb's plain form.
std::string subject(std::int32_t seat, std::string_view yours, std::string_view theirs) {
    if (seat == seatcode::you) {
        return "You " + std::string(yours);
    }
    return std::string(seatName(seat)) + " " + std::string(theirs);
}

std::string actionLine(const HandLog::Entry& entry) {
    const auto action = static_cast<SeatAction>(entry.detail);
    // Capped at the last row, so a detail outside SeatAction cannot index past the table.
    const ActionWords& words =
        actionWords[std::min<std::size_t>(entry.detail, seatActionCount - 1)];
    std::string line = subject(entry.seat, words.yours, words.theirs);
    switch (action) {
    case SeatAction::checks:
    case SeatAction::folds:
        return line;
    case SeatAction::raises:
        return line + " " + number(entry.amount) + " (pot " + number(entry.other) + ")";
    default:
        // Blinds and calls end here. A big blind of 10 that Geek cannot pay reads "Geek has no
        // money for the big blind 10, counted in the pot".
        return line + " " + number(entry.amount) + std::string(words.after);
    }
}

std::string optionLine(const HandLog::Entry& entry) {
    switch (static_cast<GameOption>(entry.detail)) {
    case GameOption::level:
        return "AI level " +
               std::string(
                   aiLevels[static_cast<std::size_t>(std::clamp(
                                entry.amount, 0, static_cast<std::int32_t>(aiLevels.size()) - 1))]
                       .name) +
               " from this hand on";
    case GameOption::initialcash:
        return "Initial cash " + number(entry.amount) + ": every seat now has " +
               number(entry.amount);
    case GameOption::target:
        return "Target: " + number(entry.amount) + " over the initial cash";
    }
    return {};
}
} // namespace

// Gives one line without a line break. The fields are read by the meaning the kind gives them:
// `other` is the pot for an action but the score for a shown hand.
std::string HandLog::lineText(const Entry& entry) {
    switch (entry.kind) {
    case Kind::dealt:
        return "Blinds " + number(entry.amount) + " and " + number(entry.other);
    case Kind::acts:
        return actionLine(entry);
    case Kind::board: {
        // detail holds the street here: 3 gives "Turn:" and then its one card.
        std::string line(streetNames[std::min<std::size_t>(entry.detail, streetcode::river)]);
        line += ":";
        for (std::uint8_t i = 0; i < entry.count; ++i) {
            line += " " + cardText(entry.cards[i]);
        }
        return line;
    }
    case Kind::shown: {
        std::string line = subject(entry.seat, "show", "shows") + " " + cardText(entry.cards[0]) +
                           " " + cardText(entry.cards[1]);
        // A score without a name leaves just the two cards on the line.
        const std::string_view name = handname(entry.other);
        return name.empty() ? line : line + ": " + std::string(name);
    }
    case Kind::won:
        // detail holds the number of winners. A sole winner's line leaves out the share; two
        // winners of a pot of 100 with 50 each get "You win 50 of the pot of 100, shared by 2".
        if (entry.detail <= 1) {
            return subject(entry.seat, "win", "wins") + " the pot of " + number(entry.other);
        }
        return subject(entry.seat, "win", "wins") + " " + number(entry.amount) + " of the pot of " +
               number(entry.other) + ", shared by " + number(entry.detail);
    case Kind::taken:
        return "You take the pot of " + number(entry.amount) + ": every opponent is out";
    case Kind::matchEnd:
        // Seat 0 means the human lost: announceMatchEnd reports winner 0 in that case.
        return "Game over: " + std::string(entry.seat == 0 ? std::string_view("You lose!")
                                                           : matchendtext(entry.seat));
    case Kind::newMatch:
        return "New game: every seat starts with " + number(entry.amount);
    case Kind::bets:
        return "Bets now " + number(entry.amount) + " and " + number(entry.other);
    case Kind::option:
        return optionLine(entry);
    case Kind::chance:
        return "Your chance of taking the pot: " + chanceText(entry.amount);
    }
    return {};
}

std::vector<std::string> HandLog::lines(const Hand& hand) {
    std::vector<std::string> texts;
    texts.reserve(hand.entries.size() + 1);
    texts.push_back("Hand " + number(hand.number));
    for (const Entry& entry : hand.entries) {
        texts.push_back(lineText(entry));
    }
    return texts;
}

// The blank line goes before every hand but the first, so the text neither starts nor ends with
// one.
std::string HandLog::text() const {
    std::string all;
    for (const Hand& hand : kept) {
        if (!all.empty()) {
            all += '\n';
        }
        for (const std::string& line : lines(hand)) {
            all += line;
            all += '\n';
        }
    }
    return all;
}

void HandLog::openHand() {
    if (!kept.empty()) {
        // A finished hand takes no more lines: it keeps no spare room.
        kept.back().entries.shrink_to_fit();
    }
    // Dropped before the new hand is added, so the log never grows past keptHands. References to
    // the oldest hand end here.
    if (kept.size() == keptHands) {
        kept.pop_front();
    }
    // Counted apart from kept.size(), so the numbers go on rising after old hands are dropped.
    handsDealt += 1;
    kept.push_back(Hand{handsDealt, {}});
}

void HandLog::add(const Entry& entry) {
    if (kept.empty()) {
        kept.push_back(Hand{0, {}}); // what happens before the first deal
    }
    kept.back().entries.push_back(entry);
    // Called after the entry is stored, so the receiver already finds the new line in the log.
    if (lineAdded) {
        lineAdded();
    }
}

void HandLog::handDealt(std::int32_t smallblind, std::int32_t bigblind) {
    // newMatch has already opened the hand that this deal belongs to. Opening another would leave
    // the "New game" line alone under a number of its own.
    if (!awaitingDeal) {
        openHand();
    }
    awaitingDeal = false;
    add(Entry{Kind::dealt, 0, 0, 0, {}, smallblind, bigblind});
}

void HandLog::seatActs(std::int32_t seat, SeatAction action, std::int32_t amount,
                       std::int32_t pot) {
    add(Entry{Kind::acts, small(seat), static_cast<std::uint8_t>(action), 0, {}, amount, pot});
}

void HandLog::boardShown(std::int32_t street, const Card* cards, std::int32_t count) {
    // Capped at three, the most cards a street turns up. The loop runs to the capped entry.count,
    // not to `count`, so it stays within the entry's cards.
    Entry entry{Kind::board, 0, small(street), small(std::min(count, 3)), {}, 0, 0};
    for (std::uint8_t i = 0; i < entry.count; ++i) {
        entry.cards[i] = picture(cards[i]);
    }
    add(entry);
}

void HandLog::handShown(std::int32_t seat, Card first, Card second, std::int32_t score) {
    // The 0 in the third place is only a filler: lineText prints the first two cards of a shown
    // hand.
    add(Entry{Kind::shown, small(seat), 0, 2, {picture(first), picture(second), 0}, 0, score});
}

void HandLog::potWon(std::int32_t seat, std::int32_t share, std::int32_t pot,
                     std::int32_t winners) {
    add(Entry{Kind::won, small(seat), small(winners), 0, {}, share, pot});
}

void HandLog::potTaken(std::int32_t pot) {
    add(Entry{Kind::taken, seatcode::you, 0, 0, {}, pot, 0});
}

void HandLog::matchEnds(std::int32_t winner) {
    add(Entry{Kind::matchEnd, small(winner), 0, 0, {}, 0, 0});
}

void HandLog::newMatch(std::int32_t cash) {
    // Opened before the entry is added, so that the line heads the new hand and not the end of the
    // old one. Bet or option changes before the deal land under it too.
    openHand();
    awaitingDeal = true;
    add(Entry{Kind::newMatch, 0, 0, 0, {}, cash, 0});
}

void HandLog::betsChanged(std::int32_t smallbet, std::int32_t bigbet) {
    add(Entry{Kind::bets, 0, 0, 0, {}, smallbet, bigbet});
}

void HandLog::optionChanged(GameOption option, std::int32_t value) {
    // What `value` means depends on the option: a level's item number, or an amount of money for
    // the other two.
    add(Entry{Kind::option, 0, static_cast<std::uint8_t>(option), 0, {}, value, 0});
}

void HandLog::chanceShown(std::int32_t thousandths) {
    // Kept in thousandths and handed on unrounded; chanceText does the wording.
    add(Entry{Kind::chance, seatcode::you, 0, 0, {}, thousandths, 0});
}

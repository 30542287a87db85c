/*
 * Records table events as compact entries grouped by hand, and turns them into translated
 * sentences only when somebody reads them. Each event method packs its arguments into one Entry
 * and hands it to add, which appends it to the newest hand and then runs lineAdded. handDealt and
 * newMatch share the awaitingDeal flag, so that a new game and its first deal end up in one hand.
 * Reading goes from text through lines to lineText, which interprets detail, amount and other by
 * the entry's kind. A change to what an event method stores therefore needs the matching change in
 * lineText.
 */
#include "flow/hand_log.h"

#include "core/ai_levels.h"
#include "core/chance_text.h"
#include "core/seat_table.h"
#include "core/translation.h"
#include "flow/seat_sentence.h"
#include "showdown/hand_names.h"
#include "showdown/result_texts.h"

#include <algorithm>
#include <array>
#include <string_view>

// A thousand hands of forty lines stay well under a megabyte.
static_assert(sizeof(HandLog::Entry) == 16);

namespace {
struct ActionWords {
    std::string_view yours;  // "You call %1": %1 the amount, %2 the pot
    std::string_view theirs; // "%1 calls %2": %1 the seat, %2 the amount, %3 the pot
};

// By SeatAction. A blind without money is counted in the pot all the same, so the amounts of a
// hand's lines always add up to its pot.
// clang-format off
constexpr std::array<ActionWords, seatActionCount> actionWords = {{
    {QUILLANE_TEXT("Log", "You post the small blind %1"),                        QUILLANE_TEXT("Log", "%1 posts the small blind %2")},
    {QUILLANE_TEXT("Log", "You post the big blind %1"),                          QUILLANE_TEXT("Log", "%1 posts the big blind %2")},
    {QUILLANE_TEXT("Log", "You have no money for the small blind %1, counted in the pot"), QUILLANE_TEXT("Log", "%1 has no money for the small blind %2, counted in the pot")},
    {QUILLANE_TEXT("Log", "You have no money for the big blind %1, counted in the pot"),   QUILLANE_TEXT("Log", "%1 has no money for the big blind %2, counted in the pot")},
    {QUILLANE_TEXT("Log", "You call %1"),                                        QUILLANE_TEXT("Log", "%1 calls %2")},
    {QUILLANE_TEXT("Log", "You check"),                                          QUILLANE_TEXT("Log", "%1 checks")},
    {QUILLANE_TEXT("Log", "You raise %1 (pot %2)"),                              QUILLANE_TEXT("Log", "%1 raises %2 (pot %3)")},
    {QUILLANE_TEXT("Log", "You fold"),                                           QUILLANE_TEXT("Log", "%1 folds")},
}};
// clang-format on
static_assert(!actionWords.back().yours.empty(), "words for every SeatAction");

// By street, %1 the cards turned; the first round shows no board cards.
constexpr std::array<std::string_view, streetcode::river + 1> streetLines = {
    "", "", QUILLANE_TEXT("Log", "Flop: %1"), QUILLANE_TEXT("Log", "Turn: %1"),
    QUILLANE_TEXT("Log", "River: %1")};

// Saturates where a plain cast would wrap: 300 becomes 255 instead of 44, and -1 becomes 0 instead
// of 255.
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

// Offers both the amount and the pot to every wording, and each wording uses only the places it
// names. For a raise of 40 that makes the pot 100, "yours" takes 40 and 100 as %1 and %2, while
// "theirs" has the seat as %1 and so takes them as %2 and %3.
std::string actionLine(const HandLog::Entry& entry) {
    // A detail beyond the table is read as the last row, which keeps the index inside the array.
    const ActionWords& words =
        actionWords[std::min<std::size_t>(entry.detail, seatActionCount - 1)];
    return aboutSeat("Log", entry.seat, words.yours, words.theirs,
                     {number(entry.amount), number(entry.other)});
}

// The meaning of amount depends on the option in detail: an index into aiLevels for the level,
// money for the other two. A detail that matches no case gives an empty string.
std::string optionLine(const HandLog::Entry& entry) {
    switch (static_cast<GameOption>(entry.detail)) {
    case GameOption::level:
        // The amount serves as an array index here, so it is clamped first: a negative one names
        // the first level, one too large the last.
        return withArguments(
            translated("Log", "AI level %1 from this hand on"),
            {translatedText(
                "Options",
                aiLevels[static_cast<std::size_t>(std::clamp(
                             entry.amount, 0, static_cast<std::int32_t>(aiLevels.size()) - 1))]
                    .name)});
    // The pattern names %1 twice, so the single argument fills both places.
    case GameOption::initialcash:
        return withArguments(translated("Log", "Initial cash %1: every seat now has %1"),
                             {number(entry.amount)});
    case GameOption::target:
        return withArguments(translated("Log", "Target: %1 over the initial cash"),
                             {number(entry.amount)});
    }
    return {};
}
} // namespace

// Depends on nothing but the entry and the translations, so the same entry can be rendered again
// at any time. The cases mirror the event methods below, which decide what each field holds.
std::string HandLog::lineText(const Entry& entry) {
    switch (entry.kind) {
    case Kind::dealt:
        return withArguments(translated("Log", "Blinds %1 and %2"),
                             {number(entry.amount), number(entry.other)});
    case Kind::acts:
        return actionLine(entry);
    case Kind::board: {
        std::string cards;
        // The loop has to stop at count: unused places in cards hold 0, which is a valid picture
        // index and would print as a card that nobody turned.
        for (std::uint8_t i = 0; i < entry.count; ++i) {
            cards += (i == 0 ? "" : " ") + cardText(entry.cards[i]);
        }
        // A street without a heading has an empty pattern, and its cards are then returned alone.
        // A detail above the river is read as the river.
        const std::string_view pattern =
            streetLines[std::min<std::size_t>(entry.detail, streetcode::river)];
        return pattern.empty() ? cards : withArguments(translatedText("Log", pattern), {cards});
    }
    case Kind::shown: {
        const std::string cards = cardText(entry.cards[0]) + " " + cardText(entry.cards[1]);
        // The score is kept in other, and the name is looked up from it on reading. A score
        // without a name falls back to the sentence that shows just the two cards.
        const std::string_view name = handname(entry.other);
        if (name.empty()) {
            return aboutSeat("Log", entry.seat, QUILLANE_TEXT("Log", "You show %1"),
                             QUILLANE_TEXT("Log", "%1 shows %2"), {cards});
        }
        return aboutSeat("Log", entry.seat, QUILLANE_TEXT("Log", "You show %1: %2"),
                         QUILLANE_TEXT("Log", "%1 shows %2: %3"),
                         {cards, translatedText("Hands", name)});
    }
    // The detail holds the number of winners. A pot of 90 split by two is stored as amount 45,
    // other 90, detail 2, and reads "You win 45 of the pot of 90, shared by 2". With a single
    // winner the share is left out and the pot alone is named.
    case Kind::won:
        if (entry.detail <= 1) {
            return aboutSeat("Log", entry.seat, QUILLANE_TEXT("Log", "You win the pot of %1"),
                             QUILLANE_TEXT("Log", "%1 wins the pot of %2"), {number(entry.other)});
        }
        //: A share of a split pot: the share, the whole pot, the number of winners.
        return aboutSeat("Log", entry.seat,
                         QUILLANE_TEXT("Log", "You win %1 of the pot of %2, shared by %3"),
                         QUILLANE_TEXT("Log", "%1 wins %2 of the pot of %3, shared by %4"),
                         {number(entry.amount), number(entry.other), number(entry.detail)});
    case Kind::taken:
        return withArguments(translated("Log", "You take the pot of %1: every opponent is out"),
                             {number(entry.amount)});
    // Seat 0 means that the human lost. It gets its own text here and is not passed to
    // matchendtext.
    case Kind::matchEnd:
        return withArguments(
            translated("Log", "Game over: %1"),
            {translatedText("Table", entry.seat == 0 ? std::string_view("You lose!")
                                                     : matchendtext(entry.seat))});
    case Kind::newMatch:
        return withArguments(translated("Log", "New game: every seat starts with %1"),
                             {number(entry.amount)});
    case Kind::bets:
        return withArguments(translated("Log", "Bets now %1 and %2"),
                             {number(entry.amount), number(entry.other)});
    case Kind::option:
        return optionLine(entry);
    case Kind::chance:
        return withArguments(translated("Log", "Your chance of taking the pot: %1"),
                             {chanceText(entry.amount)});
    }
    return {};
}

// The heading comes first, so the entry at index i is the line at index i + 1. A hand without
// entries still gives its heading.
std::vector<std::string> HandLog::lines(const Hand& hand) {
    std::vector<std::string> texts;
    texts.reserve(hand.entries.size() + 1);
    texts.push_back(withArguments(translated("Log", "Hand %1"), {number(hand.number)}));
    for (const Entry& entry : hand.entries) {
        texts.push_back(lineText(entry));
    }
    return texts;
}

std::string HandLog::text() const {
    std::string all;
    for (const Hand& hand : kept) {
        // The text is empty only before the first hand, because each hand adds at least its
        // heading. The blank line therefore falls between hands and not at the start.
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

// Starts the hand that later entries go into. With hands 1 to 1000 kept, the next call drops hand
// 1 and adds hand 1001: the numbers go on counting and are not positions in kept.
void HandLog::openHand() {
    if (!kept.empty()) {
        // A finished hand takes no more lines: it keeps no spare room.
        kept.back().entries.shrink_to_fit();
    }
    // Dropping the oldest hand before adding the new one keeps the size from exceeding keptHands.
    if (kept.size() == keptHands) {
        kept.pop_front();
    }
    handsDealt += 1;
    kept.push_back(Hand{handsDealt, {}});
}

// The single way into the log for all events. Entries go to the newest hand, so a method that
// starts a hand has to call openHand first.
void HandLog::add(const Entry& entry) {
    if (kept.empty()) {
        kept.push_back(Hand{0, {}}); // what happens before the first deal
    }
    kept.back().entries.push_back(entry);
    // The entry is already stored when the callback runs, so the callback can find it as the last
    // one in hands(). The test is needed because calling an empty std::function throws.
    if (lineAdded) {
        lineAdded();
    }
}

// After newMatch the hand is already open, and the deal continues it. Clearing the flag lets the
// following deal open a hand again: newMatch, handDealt, handDealt gives two hands, the first with
// both the new game and its deal.
void HandLog::handDealt(std::int32_t smallblind, std::int32_t bigblind) {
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

// An entry has room for three cards, so a larger count is cut to 3. A negative count becomes 0,
// and then the cards pointer is not read.
void HandLog::boardShown(std::int32_t street, const Card* cards, std::int32_t count) {
    Entry entry{Kind::board, 0, small(street), small(std::min(count, 3)), {}, 0, 0};
    for (std::uint8_t i = 0; i < entry.count; ++i) {
        entry.cards[i] = picture(cards[i]);
    }
    add(entry);
}

// Stores the score and not the name of the hand, which keeps the entry small and leaves the name
// to be translated on reading.
void HandLog::handShown(std::int32_t seat, Card first, Card second, std::int32_t score) {
    add(Entry{Kind::shown, small(seat), 0, 2, {picture(first), picture(second), 0}, 0, score});
}

// The number of winners goes into detail, where lineText uses it to choose between the sole
// winner's sentence and the shared one.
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

// Opens the hand before adding the line, or the new game would be logged under the hand before it.
// The flag then tells handDealt not to open another.
void HandLog::newMatch(std::int32_t cash) {
    openHand();
    awaitingDeal = true;
    add(Entry{Kind::newMatch, 0, 0, 0, {}, cash, 0});
}

// Goes into the hand in progress, or into hand 0 when nothing has been dealt yet.
void HandLog::betsChanged(std::int32_t smallbet, std::int32_t bigbet) {
    add(Entry{Kind::bets, 0, 0, 0, {}, smallbet, bigbet});
}

void HandLog::optionChanged(GameOption option, std::int32_t value) {
    add(Entry{Kind::option, 0, static_cast<std::uint8_t>(option), 0, {}, value, 0});
}

// Unlike the other events this is no override of TableListener, so it has to be called on the
// HandLog itself.
void HandLog::chanceShown(std::int32_t thousandths) {
    add(Entry{Kind::chance, seatcode::you, 0, 0, {}, thousandths, 0});
}

/*
 * Turns the score of a hand into its display name by table lookup. Each hand category has an array
 * of names in rising order, and nameRuns ties each array to the score of its first name. handname
 * finds the run that covers a score and uses the distance from the run's start as the index, so
 * the order and the start of an array must change together.
 */
#include "showdown/hand_names.h"

#include "opponents/score_scale.h"

#include <array>

namespace {
// The names of one hand category, for consecutive scores from `first` on.
struct NameRun {
    std::int32_t first;
    // Points into one of the constant arrays below, which last as long as the program, so the
    // views handed out stay valid.
    const std::string_view* names;
    std::int32_t count;
};

// Takes the count from the array's type, so a name added at the end of an array lengthens its run
// without a second number to keep in step.
template <std::size_t N>
constexpr NameRun run(std::int32_t first, const std::array<std::string_view, N>& names) {
    return NameRun{first, names.data(), static_cast<std::int32_t>(N)};
}

constexpr std::array<std::string_view, 11> highCards = {
    "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Jack", "Queen", "King", "Ace"};

constexpr std::array<std::string_view, 13> onePairs = {
    "One pair Twos",   "One pair Threes", "One pair Fours", "One pair Fives", "One pair Sixes",
    "One pair Sevens", "One pair Eights", "One pair Nines", "One pair Tens",  "One pair Jacks",
    "One pair Queens", "One pair Kings",  "One pair Aces"};

// Twelve names, not thirteen: the text gives the higher of two different pairs, which is at least
// Threes.
constexpr std::array<std::string_view, 12> twoPairs = {
    "Two pairs Threes", "Two pairs Fours",  "Two pairs Fives", "Two pairs Sixes",
    "Two pairs Sevens", "Two pairs Eights", "Two pairs Nines", "Two pairs Tens",
    "Two pairs Jacks",  "Two pairs Queens", "Two pairs Kings", "Two pairs Aces"};

constexpr std::array<std::string_view, 13> threes = {
    "Three Twos",   "Three Threes", "Three Fours", "Three Fives", "Three Sixes",
    "Three Sevens", "Three Eights", "Three Nines", "Three Tens",  "Three Jacks",
    "Three Queens", "Three Kings",  "Three Aces"};

// Offsets within the category count ranks from Two as 0, so straight + 4 is index 0, Six High, and
// straight + 12 is index 8, Ace High. The flushes below are laid out the same way.
constexpr std::array<std::string_view, 9> straights = {
    "Straight Six High",   "Straight Seven High", "Straight Eight High",
    "Straight Nine High",  "Straight Ten High",   "Straight Jack High",
    "Straight Queen High", "Straight King High",  "Straight Ace High"};

constexpr std::array<std::string_view, 9> flushes = {
    "Flush Six High",  "Flush Seven High", "Flush Eight High", "Flush Nine High", "Flush Ten High",
    "Flush Jack High", "Flush Queen High", "Flush King High",  "Flush Ace High"};

// The text gives one rank only; the other rank of the hand is not told.
constexpr std::array<std::string_view, 13> fullHouses = {
    "Full house Twos",  "Full house Threes", "Full house Fours",  "Full house Fives",
    "Full house Sixes", "Full house Sevens", "Full house Eights", "Full house Nines",
    "Full house Tens",  "Full house Jacks",  "Full house Queens", "Full house Kings",
    "Full house Aces"};

constexpr std::array<std::string_view, 13> fours = {
    "Four Twos",   "Four Threes", "Four Fours", "Four Fives", "Four Sixes",
    "Four Sevens", "Four Eights", "Four Nines", "Four Tens",  "Four Jacks",
    "Four Queens", "Four Kings",  "Four Aces"};

// A run of one: only the score straightFlush itself matches it, and the high card is not named.
constexpr std::array<std::string_view, 1> straightFlush = {"Straight flush"};

// Each run starts at the lowest score that seven real cards give in its category: four high,
// two pairs with threes over deuces, and straights and flushes six high.
constexpr std::array<NameRun, 9> nameRuns = {
    run(handscore::highCard + 2, highCards),      run(handscore::onePair, onePairs),
    run(handscore::twoPairs + 1, twoPairs),       run(handscore::threeOfAKind, threes),
    run(handscore::straight + 4, straights),      run(handscore::flush + 4, flushes),
    run(handscore::fullHouse, fullHouses),        run(handscore::fourOfAKind, fours),
    run(handscore::straightFlush, straightFlush),
};
} // namespace

// For twoPairs + 3 the run starts at twoPairs + 1, so the index is 2 and the name "Two pairs
// Fives". The first run that covers the score wins, so runs must not overlap.
std::string_view handname(std::int32_t score) {
    for (const NameRun& names : nameRuns) {
        // Testing the lower bound first keeps the difference from overflowing.
        if (score >= names.first && score - names.first < names.count) {
            return names.names[score - names.first];
        }
    }
    // A score below, above or between the runs ends here; nameHands then leaves the seat's label
    // as it was.
    return {};
}

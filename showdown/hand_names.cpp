/*
 * Turns a numeric hand score into the text that names it. The names lie in one array for each
 * category, ordered from the lowest rank to the highest, and nameRuns ties each array to the score
 * of its first entry. handname looks for the run that holds the score and takes the distance from
 * the run's first score as the index into its names. The tables are compile-time constants, so a
 * lookup changes nothing and can run on several threads at once.
 */
#include "showdown/hand_names.h"

#include "core/translation.h"
#include "opponents/score_scale.h"

#include <array>

namespace {
// The names of one hand category, for consecutive scores from `first` on.
struct NameRun {
    // The score of names[0]; the run covers the scores from here to first + count - 1.
    std::int32_t first;
    // Borrowed, not owned: it points into one of the arrays below. Those must have static storage,
    // or nameRuns could not be constexpr.
    const std::string_view* names;
    std::int32_t count;
};

// Takes the count from the array's type, so the length of a run follows its table when names are
// added or removed.
template <std::size_t N>
constexpr NameRun run(std::int32_t first, const std::array<std::string_view, N>& names) {
    return NameRun{first, names.data(), static_cast<std::int32_t>(N)};
}

// The sizes of these arrays are written by hand. Too many names do not compile, but too few leave
// empty strings at the end that still count as part of the run. A name left out in the middle also
// shifts the later ones down by one score.
constexpr std::array<std::string_view, 11> highCards = {
    QUILLANE_TEXT("Hands", "Four"),  QUILLANE_TEXT("Hands", "Five"),
    QUILLANE_TEXT("Hands", "Six"),   QUILLANE_TEXT("Hands", "Seven"),
    QUILLANE_TEXT("Hands", "Eight"), QUILLANE_TEXT("Hands", "Nine"),
    QUILLANE_TEXT("Hands", "Ten"),   QUILLANE_TEXT("Hands", "Jack"),
    QUILLANE_TEXT("Hands", "Queen"), QUILLANE_TEXT("Hands", "King"),
    QUILLANE_TEXT("Hands", "Ace")};

// All thirteen ranks are here, so the index is simply the distance from handscore::onePair: 0 is
// Twos and 12 is Aces.
constexpr std::array<std::string_view, 13> onePairs = {
    QUILLANE_TEXT("Hands", "One pair Twos"),   QUILLANE_TEXT("Hands", "One pair Threes"),
    QUILLANE_TEXT("Hands", "One pair Fours"),  QUILLANE_TEXT("Hands", "One pair Fives"),
    QUILLANE_TEXT("Hands", "One pair Sixes"),  QUILLANE_TEXT("Hands", "One pair Sevens"),
    QUILLANE_TEXT("Hands", "One pair Eights"), QUILLANE_TEXT("Hands", "One pair Nines"),
    QUILLANE_TEXT("Hands", "One pair Tens"),   QUILLANE_TEXT("Hands", "One pair Jacks"),
    QUILLANE_TEXT("Hands", "One pair Queens"), QUILLANE_TEXT("Hands", "One pair Kings"),
    QUILLANE_TEXT("Hands", "One pair Aces")};

// The higher pair gives the name, so there is no entry for Twos and the run begins one score
// later: twoPairs + 12 has index 11, Aces.
constexpr std::array<std::string_view, 12> twoPairs = {
    QUILLANE_TEXT("Hands", "Two pairs Threes"), QUILLANE_TEXT("Hands", "Two pairs Fours"),
    QUILLANE_TEXT("Hands", "Two pairs Fives"),  QUILLANE_TEXT("Hands", "Two pairs Sixes"),
    QUILLANE_TEXT("Hands", "Two pairs Sevens"), QUILLANE_TEXT("Hands", "Two pairs Eights"),
    QUILLANE_TEXT("Hands", "Two pairs Nines"),  QUILLANE_TEXT("Hands", "Two pairs Tens"),
    QUILLANE_TEXT("Hands", "Two pairs Jacks"),  QUILLANE_TEXT("Hands", "Two pairs Queens"),
    QUILLANE_TEXT("Hands", "Two pairs Kings"),  QUILLANE_TEXT("Hands", "Two pairs Aces")};

constexpr std::array<std::string_view, 13> threes = {
    QUILLANE_TEXT("Hands", "Three Twos"),   QUILLANE_TEXT("Hands", "Three Threes"),
    QUILLANE_TEXT("Hands", "Three Fours"),  QUILLANE_TEXT("Hands", "Three Fives"),
    QUILLANE_TEXT("Hands", "Three Sixes"),  QUILLANE_TEXT("Hands", "Three Sevens"),
    QUILLANE_TEXT("Hands", "Three Eights"), QUILLANE_TEXT("Hands", "Three Nines"),
    QUILLANE_TEXT("Hands", "Three Tens"),   QUILLANE_TEXT("Hands", "Three Jacks"),
    QUILLANE_TEXT("Hands", "Three Queens"), QUILLANE_TEXT("Hands", "Three Kings"),
    QUILLANE_TEXT("Hands", "Three Aces")};

// Ranks count from the deuce as 0, which puts a six at 4, where this run starts. An ace is 12, so
// straight + 12 has index 8, the last entry.
constexpr std::array<std::string_view, 9> straights = {
    QUILLANE_TEXT("Hands", "Straight Six High"),   QUILLANE_TEXT("Hands", "Straight Seven High"),
    QUILLANE_TEXT("Hands", "Straight Eight High"), QUILLANE_TEXT("Hands", "Straight Nine High"),
    QUILLANE_TEXT("Hands", "Straight Ten High"),   QUILLANE_TEXT("Hands", "Straight Jack High"),
    QUILLANE_TEXT("Hands", "Straight Queen High"), QUILLANE_TEXT("Hands", "Straight King High"),
    QUILLANE_TEXT("Hands", "Straight Ace High")};

constexpr std::array<std::string_view, 9> flushes = {
    QUILLANE_TEXT("Hands", "Flush Six High"),   QUILLANE_TEXT("Hands", "Flush Seven High"),
    QUILLANE_TEXT("Hands", "Flush Eight High"), QUILLANE_TEXT("Hands", "Flush Nine High"),
    QUILLANE_TEXT("Hands", "Flush Ten High"),   QUILLANE_TEXT("Hands", "Flush Jack High"),
    QUILLANE_TEXT("Hands", "Flush Queen High"), QUILLANE_TEXT("Hands", "Flush King High"),
    QUILLANE_TEXT("Hands", "Flush Ace High")};

constexpr std::array<std::string_view, 13> fullHouses = {
    QUILLANE_TEXT("Hands", "Full house Twos"),   QUILLANE_TEXT("Hands", "Full house Threes"),
    QUILLANE_TEXT("Hands", "Full house Fours"),  QUILLANE_TEXT("Hands", "Full house Fives"),
    QUILLANE_TEXT("Hands", "Full house Sixes"),  QUILLANE_TEXT("Hands", "Full house Sevens"),
    QUILLANE_TEXT("Hands", "Full house Eights"), QUILLANE_TEXT("Hands", "Full house Nines"),
    QUILLANE_TEXT("Hands", "Full house Tens"),   QUILLANE_TEXT("Hands", "Full house Jacks"),
    QUILLANE_TEXT("Hands", "Full house Queens"), QUILLANE_TEXT("Hands", "Full house Kings"),
    QUILLANE_TEXT("Hands", "Full house Aces")};

constexpr std::array<std::string_view, 13> fours = {
    QUILLANE_TEXT("Hands", "Four Twos"),   QUILLANE_TEXT("Hands", "Four Threes"),
    QUILLANE_TEXT("Hands", "Four Fours"),  QUILLANE_TEXT("Hands", "Four Fives"),
    QUILLANE_TEXT("Hands", "Four Sixes"),  QUILLANE_TEXT("Hands", "Four Sevens"),
    QUILLANE_TEXT("Hands", "Four Eights"), QUILLANE_TEXT("Hands", "Four Nines"),
    QUILLANE_TEXT("Hands", "Four Tens"),   QUILLANE_TEXT("Hands", "Four Jacks"),
    QUILLANE_TEXT("Hands", "Four Queens"), QUILLANE_TEXT("Hands", "Four Kings"),
    QUILLANE_TEXT("Hands", "Four Aces")};

// A single name without a rank, so its run holds exactly one score, handscore::straightFlush
// itself.
constexpr std::array<std::string_view, 1> straightFlush = {
    QUILLANE_TEXT("Hands", "Straight flush")};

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

// The view points at constant text with static storage, so a caller may keep it for as long as it
// likes.
std::string_view handname(std::int32_t score) {
    // The first run that holds the score wins. The runs must therefore not overlap, which is also
    // why their order in the table does not affect the result.
    for (const NameRun& names : nameRuns) {
        // Testing the lower bound first keeps the difference from overflowing.
        if (score >= names.first && score - names.first < names.count) {
            // For handscore::flush + 8 the run starts at flush + 4, so the index is 4 and the name
            // is "Flush Ten High".
            return names.names[score - names.first];
        }
    }
    // Reached when the score lies in no run, such as one in a gap between two categories.
    return {};
}

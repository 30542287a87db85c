/*
 * Puts card pictures into words, naming faces and only counting the rest. Both public functions
 * split the two cases with isFace and share faceDown for the wording.
 */
#include "core/card_words.h"

#include "core/card.h"

#include <array>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 13> rankWords = {"two",   "three", "four", "five", "six",
                                                        "seven", "eight", "nine", "ten",  "jack",
                                                        "queen", "king",  "ace"};
constexpr std::array<std::string_view, 4> suitWords = {"clubs", "diamonds", "hearts", "spades"};
constexpr std::array<std::string_view, 6> countWords = {"no",    "one",  "two",
                                                        "three", "four", "five"};

bool isFace(std::int32_t picture) {
    return picture >= 0 && picture < 52;
}

std::string faceDown(std::size_t count) {
    // Counts past the word list are written in digits: six gives "6 cards face down".
    const std::string number =
        count < countWords.size() ? std::string(countWords[count]) : std::to_string(count);
    return number + (count == 1 ? " card face down" : " cards face down");
}
} // namespace

std::string cardInWords(std::int32_t picture) {
    // Whatever is not 0 to 51, negative numbers included, reads as one card face down.
    if (!isFace(picture)) {
        return faceDown(1);
    }
    const Card card = Card::fromPictureIndex(picture);
    return std::string(rankWords[static_cast<std::size_t>(card.rank)]) + " of " +
           std::string(suitWords[static_cast<std::size_t>(card.suit)]);
}

std::string cardsInWords(const std::vector<std::int32_t>& pictures) {
    std::string words;
    std::size_t backs = 0;
    for (const std::int32_t picture : pictures) {
        // Backs are tallied and told once at the end, wherever they lay in the list: pictures 52,
        // 12, 53 give "ace of clubs, two cards face down".
        if (!isFace(picture)) {
            ++backs;
            continue;
        }
        words += (words.empty() ? "" : ", ") + cardInWords(picture);
    }
    if (backs > 0) {
        words += (words.empty() ? "" : ", ") + faceDown(backs);
    }
    return words.empty() ? "no cards" : words;
}

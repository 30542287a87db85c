#include "core/card_words.h"

#include "core/card.h"
#include "core/translation.h"

#include <array>
#include <string_view>

namespace {
// A card is said as one pattern of its rank and its suit ("%1 of %2"), so that each language
// puts the two words in its own order and forms.
// clang-format off
constexpr std::array<std::string_view, 13> rankWords = {
    QUILLANE_TEXT("Cards", "two"),   QUILLANE_TEXT("Cards", "three"), QUILLANE_TEXT("Cards", "four"),
    QUILLANE_TEXT("Cards", "five"),  QUILLANE_TEXT("Cards", "six"),   QUILLANE_TEXT("Cards", "seven"),
    QUILLANE_TEXT("Cards", "eight"), QUILLANE_TEXT("Cards", "nine"),  QUILLANE_TEXT("Cards", "ten"),
    QUILLANE_TEXT("Cards", "jack"),  QUILLANE_TEXT("Cards", "queen"), QUILLANE_TEXT("Cards", "king"),
    QUILLANE_TEXT("Cards", "ace")};
constexpr std::array<std::string_view, 4> suitWords = {
    QUILLANE_TEXT("Cards", "clubs"), QUILLANE_TEXT("Cards", "diamonds"),
    QUILLANE_TEXT("Cards", "hearts"), QUILLANE_TEXT("Cards", "spades")};
// Face-down cards by their count, as whole texts: the count decides the grammar.
constexpr std::array<std::string_view, 6> faceDownWords = {
    "",
    QUILLANE_TEXT("Cards", "one card face down"),
    QUILLANE_TEXT("Cards", "two cards face down"),
    QUILLANE_TEXT("Cards", "three cards face down"),
    QUILLANE_TEXT("Cards", "four cards face down"),
    QUILLANE_TEXT("Cards", "five cards face down")};
// clang-format on

bool isFace(std::int32_t picture) {
    return picture >= 0 && picture < 52;
}

std::string faceDown(std::size_t count) {
    if (count > 0 && count < faceDownWords.size()) {
        return translatedText("Cards", faceDownWords[count]);
    }
    const int cards = static_cast<int>(count);
    return translated("Cards", "%n cards face down", "", cards);
}
} // namespace

std::string cardInWords(std::int32_t picture) {
    if (!isFace(picture)) {
        return faceDown(1);
    }
    const Card card = Card::fromPictureIndex(picture);
    //: A card said by the screen reader: %1 its rank ("seven"), %2 its suit ("hearts").
    return withArguments(translated("Cards", "%1 of %2"),
                         {translatedText("Cards", rankWords[static_cast<std::size_t>(card.rank)]),
                          translatedText("Cards", suitWords[static_cast<std::size_t>(card.suit)])});
}

std::string cardsInWords(const std::vector<std::int32_t>& pictures) {
    std::string words;
    std::size_t backs = 0;
    for (const std::int32_t picture : pictures) {
        if (!isFace(picture)) {
            ++backs;
            continue;
        }
        words += (words.empty() ? "" : ", ") + cardInWords(picture);
    }
    if (backs > 0) {
        words += (words.empty() ? "" : ", ") + faceDown(backs);
    }
    return words.empty() ? translated("Cards", "no cards") : words;
}

/*
 * Keeps a list of card placements in step with the drawing calls, so questions about an area are
 * answered from the list and not from pixels. A painted card goes to the back after any card at
 * the same place is removed, so a place holds one card at most. Clearing drops a card that is
 * merely touched, while picturesIn() reports a card only when it lies wholly inside.
 */
#include "ui/painted_cards.h"

#include <algorithm>

namespace {
Rect placeOf(const CardPlacement& card) {
    return {card.x, card.y, card.x + cardWidth, card.y + cardHeight};
}

// Touching edges do not count: a card whose right edge is 100 survives the clearing of an area
// that starts at 100.
bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}
} // namespace

void PaintedCards::fillTable() {
    cards.clear();
}

void PaintedCards::clear(const Rect& area) {
    cards.erase(
        std::remove_if(cards.begin(), cards.end(),
                       [&area](const CardPlacement& card) { return overlap(placeOf(card), area); }),
        cards.end());
}

void PaintedCards::paint(const CardPlacements& painted) {
    for (const CardPlacement& card : painted) {
        cards.erase(std::remove_if(cards.begin(), cards.end(),
                                   [&card](const CardPlacement& under) {
                                       return under.x == card.x && under.y == card.y;
                                   }),
                    cards.end());
        cards.push_back(card);
    }
}

std::vector<std::int32_t> PaintedCards::picturesIn(const Rect& area) const {
    std::vector<CardPlacement> within;
    std::copy_if(cards.begin(), cards.end(), std::back_inserter(within),
                 [&area](const CardPlacement& card) { return inside(placeOf(card), area); });
    // Stable, so cards with the same x keep their drawing order.
    std::stable_sort(within.begin(), within.end(),
                     [](const CardPlacement& a, const CardPlacement& b) { return a.x < b.x; });
    std::vector<std::int32_t> pictures;
    for (const CardPlacement& card : within) {
        pictures.push_back(card.picture);
    }
    return pictures;
}

/*
 * Models the surface as two facts per card place: which picture shows whole, and whether the bare
 * part is plain tile. Fills and card draws update these facts through rectangle tests, and shown()
 * reduces them to one value per place. The result depends on the order of the calls, so they must
 * be followed in the order they were painted.
 */
#include "core/painted_places.h"

namespace {
// Right and bottom edges are exclusive: rectangles that merely touch, such as 0..10 and 10..20, do
// not overlap.
bool overlaps(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
           inner.bottom <= outer.bottom;
}

Rect cardAt(std::int32_t x, std::int32_t y) {
    return {x, y, x + cardWidth, y + cardHeight};
}
} // namespace

PaintedPlaces::PaintedPlaces() = default;

// The tests differ on purpose: touching any part of a face spoils it, but only a fill over the
// whole bare part proves that tile is there. A partial fill leaves bareTile as it was.
void PaintedPlaces::fill(const Rect& area) {
    for (std::size_t i = 0; i < cardPlaceCount; ++i) {
        const CardPlace& place = cardPlaces[i];
        if (overlaps(area, place.face)) {
            places[i].face = noCard;
        }
        if (covers(area, place.bare)) {
            places[i].bareTile = true;
        }
    }
}

void PaintedPlaces::draw(std::int32_t picture, const Rect& card) {
    for (std::size_t i = 0; i < cardPlaceCount; ++i) {
        const CardPlace& place = cardPlaces[i];
        // Only a card at the exact corner counts as shown here; one that is merely shifted falls
        // through and spoils what it overlaps.
        if (place.x == card.left && place.y == card.top) {
            places[i] = Place{picture, false};
            continue;
        }
        if (overlaps(card, place.face)) {
            places[i].face = noCard;
        }
        if (overlaps(card, place.bare)) {
            places[i].bareTile = false;
        }
    }
}

void PaintedPlaces::paint(const CardPlacements& cards) {
    for (const CardPlacement& card : cards) {
        draw(card.picture, cardAt(card.x, card.y));
    }
}

void PaintedPlaces::follow(const RecordingView::Drawing& drawing) {
    switch (drawing.kind) {
    case RecordingView::Drawing::Kind::background:
        fill(tableRect);
        break;
    case RecordingView::Drawing::Kind::clear:
        // Undoes the cast with which the recording view stored the AreaId.
        fill(areaRect(static_cast<AreaId>(drawing.value)));
        break;
    case RecordingView::Drawing::Kind::card:
        draw(drawing.value, cardAt(drawing.x, drawing.y));
        break;
    }
}

std::array<std::int32_t, cardPlaceCount> PaintedPlaces::shown() const {
    std::array<std::int32_t, cardPlaceCount> pictures{};
    for (std::size_t i = 0; i < cardPlaceCount; ++i) {
        // The face wins; without one, a tiled bare part means no card, and anything else is a
        // partly covered remainder that cannot be named.
        pictures[i] = places[i].face != noCard ? places[i].face
                      : places[i].bareTile     ? noCard
                                               : unreadable;
    }
    return pictures;
}

std::vector<std::int32_t> PaintedPlaces::picturesIn(const Rect& area) const {
    const std::array<std::int32_t, cardPlaceCount> pictures = shown();
    std::vector<std::int32_t> within;
    for (std::size_t i = 0; i < cardPlaceCount; ++i) {
        if (pictures[i] >= 0 && covers(area, cardAt(cardPlaces[i].x, cardPlaces[i].y))) {
            within.push_back(pictures[i]);
        }
    }
    return within;
}

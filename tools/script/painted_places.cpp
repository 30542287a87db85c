/*
 * Replays drawing calls on a small model of the card places. follow() turns each call into a
 * rectangle, fill() or draw() updates the places it touches, and shown() reads the result. The
 * face and the bare part are tracked separately, so a place can show neither a whole card nor bare
 * tile.
 */
#include "tools/script/painted_places.h"

namespace {
bool overlaps(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
           inner.bottom <= outer.bottom;
}
} // namespace

PaintedPlaces::PaintedPlaces() = default;

void PaintedPlaces::fill(const Rect& area) {
    for (std::size_t i = 0; i < cardPlaceCount; ++i) {
        const CardPlace& place = cardPlaces[i];
        // Touching part of the face is enough to spoil it, but the bare part counts as tile again
        // only when one fill covers it whole.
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
        // Only a card drawn exactly at the place's corner becomes its card; an offset one just
        // spoils what it overlaps.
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

void PaintedPlaces::follow(const RecordingView::Drawing& drawing) {
    switch (drawing.kind) {
    case RecordingView::Drawing::Kind::background:
        fill(tableRect);
        break;
    case RecordingView::Drawing::Kind::clear:
        fill(areaRect(static_cast<AreaId>(drawing.value)));
        break;
    case RecordingView::Drawing::Kind::card:
        draw(drawing.value,
             Rect{drawing.x, drawing.y, drawing.x + cardWidth, drawing.y + cardHeight});
        break;
    }
}

std::array<std::int32_t, cardPlaceCount> PaintedPlaces::shown() const {
    std::array<std::int32_t, cardPlaceCount> pictures{};
    for (std::size_t i = 0; i < cardPlaceCount; ++i) {
        // If a fill hits a drawn card's face but not its whole bare part, `face` is noCard and
        // `bareTile` is still false, which gives unreadable.
        pictures[i] = places[i].face != noCard ? places[i].face
                      : places[i].bareTile     ? noCard
                                               : unreadable;
    }
    return pictures;
}

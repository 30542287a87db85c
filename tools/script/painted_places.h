#pragma once

#include "core/recording_view.h"
#include "tools/script/card_places.h"

#include <array>
#include <cstdint>

// What the window shows at each card place, followed from the drawing calls alone, the way the
// pixels of the window's surface change: a card drawn at a place shows there until something is
// drawn over its face; a place shows no card once its bare part is filled with the tile. The
// surface starts without cards.
class PaintedPlaces {
public:
    PaintedPlaces();

    void follow(const RecordingView::Drawing& drawing);

    // The picture at each place, noCard, or unreadable; in the order of cardPlaces.
    std::array<std::int32_t, cardPlaceCount> shown() const;

private:
    void fill(const Rect& area);
    void draw(std::int32_t picture, const Rect& card);

    struct Place {
        std::int32_t face = noCard; // the picture the face shows whole, or noCard
        bool bareTile = true;       // the bare part shows only the tile
    };
    std::array<Place, cardPlaceCount> places;
};

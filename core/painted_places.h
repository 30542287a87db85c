#pragma once

#include "core/card_places.h"
#include "core/recording_view.h"

#include <array>
#include <cstdint>
#include <vector>

// What the window shows at each card place, followed from the drawing calls alone, the way the
// pixels of the window's surface change: a card drawn at a place shows there until something is
// drawn over its face; a place shows no card once its bare part is filled with the tile. The
// surface starts without cards. The plain driver follows the recording view's calls with it, the
// window's screen-reader objects the window's own.
class PaintedPlaces {
public:
    PaintedPlaces();

    void follow(const RecordingView::Drawing& drawing);
    // The drawing calls one by one: the whole table or an area filled with the tile, and cards.
    void fill(const Rect& area);
    void paint(const CardPlacements& cards);

    // The picture at each place, noCard, or unreadable; in the order of cardPlaces.
    std::array<std::int32_t, cardPlaceCount> shown() const;
    // The pictures that show at the places lying in the area, from left to right.
    std::vector<std::int32_t> picturesIn(const Rect& area) const;

private:
    void draw(std::int32_t picture, const Rect& card);

    struct Place {
        std::int32_t face = noCard; // the picture the face shows whole, or noCard
        bool bareTile = true;       // the bare part shows only the tile
    };
    std::array<Place, cardPlaceCount> places;
};

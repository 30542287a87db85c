#pragma once

#include "core/table_geometry.h"
#include "core/view.h"

#include <cstdint>
#include <vector>

// The cards that lie on the table's surface, followed call by call through the same drawing
// the window gets: a fill of the whole table takes them all away, a cleared area the cards it
// touches, and a card drawn at the place of another covers it.
class PaintedCards {
public:
    void fillTable();
    void clear(const Rect& area);
    void paint(const CardPlacements& cards);

    // The pictures of the cards lying wholly inside the area, from left to right.
    std::vector<std::int32_t> picturesIn(const Rect& area) const;

private:
    std::vector<CardPlacement> cards; // in drawing order
};

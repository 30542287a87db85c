#pragma once

#include "core/table_geometry.h"
#include "core/view.h"

// Told of each drawing call the view makes on the table, after it is made.
class PaintWatcher {
public:
    virtual ~PaintWatcher() = default;

    virtual void tableFilled() = 0;
    virtual void areaCleared(const Rect& area) = 0;
    virtual void cardsPainted(const CardPlacements& cards) = 0;
};

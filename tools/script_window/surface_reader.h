#pragma once

#include "core/card_places.h"
#include "ui/table/table_pictures.h"

#include <QImage>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

// Tells from the pixels of the table's surface what each card place shows: the card picture or
// back whose face lies there whole, or, where none does, no card when its bare part shows a
// table tile (or the black of a surface that nothing was painted on yet). Knows nothing of the
// game: only the pictures and tiles the window draws with.
class SurfaceReader {
public:
    // The picture at each place, noCard, or unreadable; in the order of cardPlaces.
    std::array<std::int32_t, cardPlaceCount> read(const QImage& surface);

private:
    // Works out how every picture and tile looks on a surface of this ratio.
    void learn(qreal ratio);

    struct Face {
        std::int32_t picture;
        QImage pixels;
    };
    TablePictures pictures;
    qreal learnedRatio = 0;
    // Keyed by the hash of their pixels: each picture's face, the whole card and its left part.
    std::unordered_multimap<std::uint64_t, Face> faces;
    // Each place's bare part under each tile, and black.
    std::array<std::vector<QImage>, cardPlaceCount> bareParts;
};

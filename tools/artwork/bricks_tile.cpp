#include "periodic_noise.h"
#include "table_tiles.h"
#include "tile_canvas.h"

#include <array>
#include <cmath>

namespace {

constexpr int rows = 5;
constexpr int shinglesPerRow = 5;
constexpr double rowHeight = 110.0 / rows;
constexpr double shingleWidth = 140.0 / shinglesPerRow;
// How far each row's joints are moved along, so that no joint lies above another.
constexpr std::array<double, rows> rowShift{0, 14, 5, 19, 9};

double wrapped(double x, double period) {
    const double r = std::fmod(x, period);
    return r < 0 ? r + period : r;
}

struct ShinglePlace {
    int index;            // which shingle of the row
    double jointDistance; // to the nearest joint, in tile pixels
};

ShinglePlace placeInRow(int row, double x) {
    std::array<double, shinglesPerRow> joints{};
    for (int k = 0; k < shinglesPerRow; ++k) {
        const double jitter = (hashUnit(201, row, k) - 0.5) * 8;
        joints[k] = wrapped(k * shingleWidth + rowShift[row] + jitter, 140);
    }
    ShinglePlace place{shinglesPerRow - 1, 140};
    double best = -1;
    for (int k = 0; k < shinglesPerRow; ++k) {
        const double distance = std::abs(x - joints[k]);
        place.jointDistance = std::min({place.jointDistance, distance, 140 - distance});
        if (joints[k] <= x && joints[k] > best) {
            best = joints[k];
            place.index = k;
        }
    }
    if (best < 0) { // left of every joint: the shingle that wraps round from the right edge
        double last = -1;
        for (int k = 0; k < shinglesPerRow; ++k) {
            if (joints[k] > last) {
                last = joints[k];
                place.index = k;
            }
        }
    }
    return place;
}

} // namespace

// Grey roof shingles: each row overlaps the one below and throws a shadow on it; every shingle
// has its own shade and a gritty surface.
QImage bricksTile(int scale) {
    const PeriodicNoise grit(301, 140, 110);
    const PeriodicNoise weather(302, 4, 3);
    return sampledTile(tableTileSize, scale, [&](double x, double y) {
        const double u = x / tableTileSize.width();
        const double v = y / tableTileSize.height();
        // Rows are laid half a row down, so no row's edge falls on the tile's border.
        const double laid = std::fmod(y + rowHeight / 2, 110.0);
        const int row = std::min(rows - 1, static_cast<int>(laid / rowHeight));
        const double t = (laid - row * rowHeight) / rowHeight;
        const ShinglePlace place = placeInRow(row, x);
        double grey = 0.38 + 0.14 * hashUnit(202, row, place.index);
        grey *= 0.78 + 0.3 * t;                        // lighter towards the exposed lower edge
        grey *= 0.45 + 0.55 * std::min(1.0, t / 0.16); // shadow of the row above
        if (t > 0.93) {
            grey *= 1.12;
        }
        if (place.jointDistance < 0.7) {
            grey *= 0.35;
        }
        grey *= 1 + 0.30 * (grit.fractal(u, v, 2) - 0.5) + 0.12 * (weather.fractal(u, v, 2) - 0.5);
        return Shade{grey * 0.97, grey, grey * 1.04};
    });
}

/*
 * Computes the colour of a wooden table at a point, from the board it falls on, the piece of that
 * board, and the grain within the piece. Random choices come from fixed seeds and positions wrap
 * at 140 x 110, so the tile repeats and is the same on every run.
 */
#include "periodic_noise.h"
#include "table_tiles.h"
#include "tile_canvas.h"

#include <cmath>

namespace {

constexpr int planks = 4;
constexpr double plankHeight = 110.0 / planks;
constexpr int ringsPerTile = 14; // whole rings, so the grain meets itself at the tile's edges

// Shortest way round a loop: with period 140, the points 139.8 and 0.1 are 0.3 apart.
double wrappedDistance(double a, double b, double period) {
    const double d = std::fmod(std::abs(a - b), period);
    return std::min(d, period - d);
}

} // namespace

// Brown boards laid lengthwise, each piece with its own run of grain, between thin dark joints.
QImage woodTile(int scale) {
    const PeriodicNoise warp(501, 2, 3);
    const PeriodicNoise fibres(502, 10, 110);
    const PeriodicNoise knots(503, 4, 6);
    return sampledTile(tableTileSize, scale, [&](double x, double y) {
        const double u = x / tableTileSize.width();
        const double v = y / tableTileSize.height();
        // Boards are laid half a board down, so no board's edge falls on the tile's border.
        const double laid = std::fmod(y + plankHeight / 2, 110.0);
        // The cap keeps the number within 0..3 should rounding ever bring the quotient up to 4.
        const int plank = std::min(planks - 1, static_cast<int>(laid / plankHeight));
        const double firstJoint = hashUnit(601, plank) * 140;
        // The second joint lies 55 to 85 past the first, so both pieces are at least 55 long,
        // across the border too.
        const double secondJoint = std::fmod(firstJoint + 55 + hashUnit(602, plank) * 30, 140);
        // When the second joint has wrapped, say from 100 to 25, the piece between them is x >=
        // 100 or x < 25.
        const bool between = firstJoint < secondJoint ? (x >= firstJoint && x < secondJoint)
                                                      : (x >= firstJoint || x < secondJoint);
        const int piece = plank * 2 + (between ? 1 : 0);
        const double phase = hashUnit(603, piece);
        const double bend = 2.4 * warp.fractal(u + phase, v, 3) + 1.2 * knots.fractal(u, v, 2);
        // From top to bottom of the tile the angle gains 14 whole turns and the bend returns to
        // its start, so the rings meet; the phase only shifts them within a piece.
        const double ring = 0.5 + 0.5 * std::sin(2 * M_PI * (ringsPerTile * v + bend + phase * 7));
        // The sixth power makes thin dark lines on light wood: a ring value of 0.5 gives about
        // 0.14, and 1 gives 1.
        const double dark = 0.75 * std::pow(ring, 6) + 0.25 * ring;
        const double streak = 1 + 0.16 * (fibres.fractal(u, v, 2) - 0.5);
        const double tint = 0.8 + 0.16 * hashUnit(604, piece);
        double red = (0.64 - 0.28 * dark) * streak * tint;
        double green = (0.41 - 0.2 * dark) * streak * tint;
        double blue = (0.22 - 0.12 * dark) * streak * tint;
        const double top = laid - plank * plankHeight;
        // Joints along the boards are 0.8 thick, those across them 1; the milder band down to 2
        // shades the board's edge.
        if (top < 0.8 || wrappedDistance(x, firstJoint, 140) < 0.5 ||
            wrappedDistance(x, secondJoint, 140) < 0.5) {
            red *= 0.35;
            green *= 0.35;
            blue *= 0.35;
        } else if (top < 2) {
            red *= 0.82;
            green *= 0.82;
            blue *= 0.82;
        }
        return Shade{red, green, blue};
    });
}

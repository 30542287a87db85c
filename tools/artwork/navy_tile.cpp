#include "periodic_noise.h"
#include "table_tiles.h"
#include "tile_canvas.h"

#include <cmath>

namespace {

constexpr int cellsAcross = 10;
constexpr int cellsDown = 10;
constexpr double cellWidth = 140.0 / cellsAcross;
constexpr double cellHeight = 110.0 / cellsDown;

// Brightness of a strand on top at a cell: `across` runs over the strand's width, `along` over
// its length, both 0..1; the strand is round and dips under its neighbours at both ends.
double strandLight(double across, double along) {
    constexpr double gap = 0.09;
    if (across < gap || across > 1 - gap) {
        return 0.25; // the shadowed gap between strands
    }
    const double a = (across - gap) / (1 - 2 * gap);
    const double round = 0.55 + 0.45 * std::sin(M_PI * a);
    const double dip = 0.72 + 0.28 * std::sin(M_PI * along);
    const double threads = 0.9 + 0.1 * std::cos(2 * M_PI * 3 * a);
    return round * dip * threads;
}

} // namespace

// Navy blue cloth in plain weave: strands pass over and under each other cell by cell.
QImage navyTile(int scale) {
    const PeriodicNoise fibres(401, 70, 55);
    const PeriodicNoise dye(402, 5, 4);
    return sampledTile(tableTileSize, scale, [&](double x, double y) {
        const double u = x / tableTileSize.width();
        const double v = y / tableTileSize.height();
        // Cells are laid half a cell in, so the gaps between strands keep off the border.
        const double across = x / cellWidth + 0.5;
        const double down = y / cellHeight + 0.5;
        const int column = static_cast<int>(across) % cellsAcross;
        const int row = static_cast<int>(down) % cellsDown;
        const double s = across - std::floor(across);
        const double t = down - std::floor(down);
        const bool weftOnTop = (column + row) % 2 == 0;
        const double light = weftOnTop ? strandLight(t, s) : strandLight(s, t);
        const double tone = light * (1 + 0.22 * (fibres.fractal(u, v, 2) - 0.5) +
                                     0.10 * (dye.fractal(u, v, 2) - 0.5));
        return weftOnTop ? Shade{0.16 * tone, 0.27 * tone, 0.60 * tone}
                         : Shade{0.12 * tone, 0.21 * tone, 0.52 * tone};
    });
}

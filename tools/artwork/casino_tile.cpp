#include "periodic_noise.h"
#include "table_tiles.h"
#include "tile_canvas.h"

// Green felt: a fine, even nap. Nothing larger than a few pixels, since the small tile repeats
// every 60 pixels and any broad cloud would show as a pattern across the table.
QImage casinoTile(int scale) {
    const PeriodicNoise tufts(101, 12, 12);
    const PeriodicNoise nap(102, 60, 60);
    const PeriodicNoise fibres(103, 30, 120);
    return sampledTile(casinoTileSize, scale, [&](double x, double y) {
        const double u = x / casinoTileSize.width();
        const double v = y / casinoTileSize.height();
        const double light = 0.9 + 0.08 * (tufts.at(u, v) - 0.5) +
                             0.22 * (nap.fractal(u, v, 2) - 0.5) + 0.10 * (fibres.at(u, v) - 0.5) +
                             0.10 * (fibres.at(v, u) - 0.5);
        return Shade{0.04 * light, 0.40 * light, 0.17 * light};
    });
}

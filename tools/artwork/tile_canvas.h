#pragma once

#include <QImage>
#include <QSize>
#include <functional>

// The colour of a tile at a point, x and y in tile pixels (0..width, 0..height at scale 1).
// Channels in 0..1.
struct Shade {
    double red;
    double green;
    double blue;
};
using TileShader = std::function<Shade(double x, double y)>;

// A tile `size` x `scale` pixels, each pixel the average of a few samples of `shader`.
// The shader sees the same tile-pixel coordinates at every scale, so a larger picture shows
// the same pattern with finer detail, and a periodic shader gives a seamless tile.
QImage sampledTile(QSize size, int scale, const TileShader& shader);

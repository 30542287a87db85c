#pragma once

#include <QImage>
#include <QSize>

// The table tiles, each repeating without a seam, at `scale` times their size.
inline constexpr QSize casinoTileSize{60, 60};
inline constexpr QSize tableTileSize{140, 110};

QImage casinoTile(int scale); // green felt
QImage bricksTile(int scale); // grey shingles
QImage navyTile(int scale);   // blue weave
QImage woodTile(int scale);   // brown wood grain

#pragma once

#include <cstdint>

// Smooth value noise that repeats over a tile: the lattice wraps around after `cellsX` by
// `cellsY` cells, so a texture built from it continues at the opposite edge without a seam.
// Fixed seeds make every run draw the same pixels.
class PeriodicNoise {
public:
    PeriodicNoise(std::uint32_t seed, int cellsX, int cellsY);

    // Noise in 0..1 at (u, v), both measured in tiles (1.0 = one tile width or height).
    double at(double u, double v) const;

    // Sum of `octaves` layers, each with twice the cells and half the weight of the one before,
    // scaled back into 0..1.
    double fractal(double u, double v, int octaves) const;

private:
    double lattice(int x, int y, int cellsX, int cellsY, std::uint32_t layer) const;
    double layerAt(double u, double v, int cellsX, int cellsY, std::uint32_t layer) const;

    std::uint32_t seed;
    int cellsX;
    int cellsY;
};

// A well-mixed 32-bit hash of a few integers: the one random source of the artwork.
std::uint32_t hashMix(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0);

// hashMix mapped onto 0..1.
double hashUnit(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0);

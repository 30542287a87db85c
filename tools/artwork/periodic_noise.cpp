/*
 * Turns integer coordinates into repeatable pseudo-random values and blends them into smooth
 * noise. A sample passes from `fractal` or `at` to `layerAt`, which finds the surrounding cell and
 * mixes the four corner values that `lattice` draws from the hash. Nothing is stored but the seed
 * and cell counts, so results do not depend on the order of calls.
 */
#include "periodic_noise.h"

#include <cmath>

// Each argument has its own offset and multiplier, so swapping two of them gives another hash. The
// arithmetic relies on unsigned wraparound.
std::uint32_t hashMix(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::uint32_t h =
        a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double hashUnit(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The divisor is the largest 32-bit value, so both 0 and 1 can occur.
    return hashMix(a, b, c) / 4294967295.0;
}

PeriodicNoise::PeriodicNoise(std::uint32_t seed, int cellsX, int cellsY)
    : seed(seed), cellsX(cellsX), cellsY(cellsY) {}

double PeriodicNoise::lattice(int x, int y, int cellsX, int cellsY, std::uint32_t layer) const {
    // The second remainder mends negative input: with 70 cells, -1 becomes 69, and 70 becomes 0.
    const int wrappedX = ((x % cellsX) + cellsX) % cellsX;
    const int wrappedY = ((y % cellsY) + cellsY) % cellsY;
    return hashUnit(seed + layer * 0x632BE5ABu, static_cast<std::uint32_t>(wrappedX),
                    static_cast<std::uint32_t>(wrappedY));
}

double PeriodicNoise::layerAt(double u, double v, int cellsX, int cellsY,
                              std::uint32_t layer) const {
    const double x = u * cellsX;
    const double y = v * cellsY;
    const double floorX = std::floor(x);
    const double floorY = std::floor(y);
    const int x0 = static_cast<int>(floorX);
    const int y0 = static_cast<int>(floorY);
    // Quintic fade: smooth slopes across cell borders, so no grid shows.
    auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const double fx = fade(x - floorX);
    const double fy = fade(y - floorY);
    const double top = lattice(x0, y0, cellsX, cellsY, layer) * (1 - fx) +
                       lattice(x0 + 1, y0, cellsX, cellsY, layer) * fx;
    const double bottom = lattice(x0, y0 + 1, cellsX, cellsY, layer) * (1 - fx) +
                          lattice(x0 + 1, y0 + 1, cellsX, cellsY, layer) * fx;
    return top * (1 - fy) + bottom * fy;
}

double PeriodicNoise::at(double u, double v) const {
    return layerAt(u, v, cellsX, cellsY, 0);
}

double PeriodicNoise::fractal(double u, double v, int octaves) const {
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Shifting keeps a whole number of cells per tile in every layer, so the sum still
        // repeats. Two octaves weigh 1 and 0.5 and are divided by 1.5; `octaves` must be at least
        // 1, or the total is zero.
        sum += weight * layerAt(u, v, cellsX << octave, cellsY << octave,
                                static_cast<std::uint32_t>(octave));
        total += weight;
        weight *= 0.5;
    }
    return sum / total;
}

#include "tools/sounds/sound_recipes.h"

#include "tools/sounds/wave_file.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double pi = 3.14159265358979323846;

// One part of a sound: a tone of `hertz`, or a burst of noise when `hertz` is 0, from `start`
// for `length` seconds, at `loudness` (0..1) with a quick rise and a falling tail.
struct Part {
    double start;
    double length;
    double hertz;
    double loudness;
};

struct Recipe {
    SoundEvent event;
    std::vector<Part> parts;
};

// Notes by their frequency: a major chord's steps rising is good news, a falling minor third bad.
const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> all = {
        // A card flicked onto the felt.
        {SoundEvent::cardsDealt, {{0.0, 0.06, 0.0, 0.5}, {0.05, 0.05, 0.0, 0.3}}},
        // Two chips set down.
        {SoundEvent::raise,
         {{0.0, 0.05, 2400.0, 0.35},
          {0.0, 0.03, 0.0, 0.3},
          {0.09, 0.05, 2600.0, 0.35},
          {0.09, 0.03, 0.0, 0.3}}},
        {SoundEvent::potTaken,
         {{0.0, 0.12, 523.25, 0.4}, {0.1, 0.12, 659.26, 0.4}, {0.2, 0.22, 783.99, 0.4}}},
        {SoundEvent::potLost, {{0.0, 0.16, 392.0, 0.4}, {0.15, 0.28, 311.13, 0.4}}},
        {SoundEvent::matchOver,
         {{0.0, 0.14, 523.25, 0.4},
          {0.13, 0.14, 659.26, 0.4},
          {0.26, 0.14, 783.99, 0.4},
          {0.39, 0.4, 1046.5, 0.4},
          {0.39, 0.4, 523.25, 0.2}}},
        // A soft knock of two high notes: your move.
        {SoundEvent::yourTurn, {{0.0, 0.07, 880.0, 0.3}, {0.08, 0.1, 1318.51, 0.3}}},
    };
    return all;
}

// A fixed sequence, so that the files come out the same on every machine.
struct Noise {
    std::uint32_t state = 12345;
    double next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }
};
} // namespace

std::vector<std::int16_t> makeSound(SoundEvent event) {
    const auto recipe = std::find_if(recipes().begin(), recipes().end(),
                                     [event](const Recipe& row) { return row.event == event; });
    double end = 0;
    for (const Part& part : recipe->parts) {
        end = std::max(end, part.start + part.length);
    }
    std::vector<double> mixed(static_cast<std::size_t>(end * sampleRate) + 1, 0.0);
    Noise noise;
    for (const Part& part : recipe->parts) {
        const auto first = static_cast<std::size_t>(part.start * sampleRate);
        const auto count = static_cast<std::size_t>(part.length * sampleRate);
        double smoothed = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            const double rise = std::min(1.0, t / 0.004);
            const double tail = std::pow(1.0 - static_cast<double>(i) / count, 2.0);
            double wave = 0;
            if (part.hertz > 0) {
                wave = std::sin(2 * pi * part.hertz * t);
            } else {
                // Noise, a little smoothed: the rustle of a card rather than a hiss.
                smoothed = 0.6 * smoothed + 0.4 * noise.next();
                wave = smoothed;
            }
            mixed[first + i] += part.loudness * rise * tail * wave;
        }
    }
    std::vector<std::int16_t> samples;
    samples.reserve(mixed.size());
    for (const double value : mixed) {
        samples.push_back(
            static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32000)));
    }
    return samples;
}

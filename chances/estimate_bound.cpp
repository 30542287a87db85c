#include "chances/estimate_bound.h"

#include <algorithm>
#include <cmath>

double hoeffdingFailure(std::uint64_t samples, double error) {
    return 2.0 * std::exp(-2.0 * static_cast<double>(samples) * error * error);
}

double bernsteinError(std::uint64_t samples, std::int64_t sum, std::int64_t squares,
                      double failure) {
    const double n = static_cast<double>(samples);
    // The squared deviations sum to squares - sum^2 / n, worked in whole numbers as n times
    // that: at most 192,512 samples of at most 60 keep it far within 64 bits.
    const std::int64_t scaledDeviations = static_cast<std::int64_t>(samples) * squares - sum * sum;
    const double unit = 60.0; // values are counted in sixtieths
    const double variance = static_cast<double>(std::max<std::int64_t>(0, scaledDeviations)) /
                            (n * (n - 1.0) * unit * unit);
    const double logTerm = std::log(2.0 / (failure / 2.0));
    return std::sqrt(2.0 * variance * logTerm / n) + 7.0 * logTerm / (3.0 * (n - 1.0));
}

#pragma once

#include <cstdint>

// How far the mean of n independent samples, each in [0, 1], may lie from the share they
// estimate, at a chosen chance `failure` of lying further.
//
// Hoeffding's inequality holds whatever the samples' spread:
//     P(|mean - share| > e) <= 2 exp(-2 n e^2).
// The empirical Bernstein bound (Maurer and Pontil, 2009, Theorem 4) uses the spread the samples
// show, their variance V (the sum of squared deviations divided by n - 1): with probability at
// least 1 - d on each side,
//     share - mean <= sqrt(2 V ln(2/d) / n) + 7 ln(2/d) / (3 (n - 1)),
// and the same for 1 - share, so that both sides together hold with probability 1 - failure
// for d = failure / 2. Where the samples mostly agree (a hand that nearly always wins, or nearly
// never), it is met with far fewer samples than Hoeffding's.

// Hoeffding's chance that the mean of n samples lies further than `error` from the share.
double hoeffdingFailure(std::uint64_t samples, double error);

// The empirical Bernstein bound on |mean - share| for n >= 2 samples whose values, in
// sixtieths, sum to `sum` and whose squares sum to `squares`.
double bernsteinError(std::uint64_t samples, std::int64_t sum, std::int64_t squares,
                      double failure);

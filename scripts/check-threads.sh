#!/usr/bin/env bash
# Builds the game, its tools and its tests with ThreadSanitizer, in build/thread, and runs the
# tests; the first report fails the test it is in, and the run. The game has threads of its own
# (the history writer, the chance worker and its pool of helpers, the start-up's reading ahead,
# the settings file's retrying writer); this is the check that they share nothing unordered with
# the window or with each other. tests/tsan.supp says what of Qt goes unchecked, and why.
#
# It takes a few minutes, more than the test command's budget, so it runs on its own: after a
# change to a thread of the game or to what one shares.
#
# Left out: the window's golden scripts played through the window (Script/ThroughTheWindow),
# which read the screen back pixel by pixel, slowed to minutes each, and play the same window code
# as the window's own tests, which run here; and the history's long upgrade beside other copies
# (HistoryProcessTest.ALongUpgrade...), processes held to a one-second wait that the sanitizer's
# slowing breaks, with no thread of the game between them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# Also for the test programs the build runs to list their tests.
export TSAN_OPTIONS="suppressions=$PWD/tests/tsan.supp halt_on_error=1 second_deadlock_stack=1"

cmake -S . -B build/thread -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLANE_TESTS=ON \
  -DQUILLANE_SANITIZE=OFF -DQUILLANE_FUZZ=OFF -DQUILLANE_THREAD_SANITIZE=ON
cmake --build build/thread -j "$jobs"
ctest --test-dir build/thread --output-on-failure --no-tests=error -j "$jobs" \
  -E '^(AtScale2\.)?Script/ThroughTheWindow\.|^HistoryProcessTest\.ALongUpgrade'

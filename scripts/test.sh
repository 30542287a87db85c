#!/usr/bin/env bash
# Builds everything and runs every test twice: a normal build, then one with AddressSanitizer
# and UndefinedBehaviorSanitizer that stops at the first report. The normal build also makes the
# Debian package and checks what a player installs (scripts/check-package.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# The options are set on every run, whatever an earlier configuration of the tree left in its
# cache, and a tree without tests fails.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLANE_TESTS=ON \
  -DQUILLANE_SANITIZE=OFF -DQUILLANE_FUZZ=OFF
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure --no-tests=error -j "$jobs"
scripts/check-package.sh build/release build/package

# The game on a real X display: keys sent with xdotool play it, and the table is read back over
# the accessibility bus as a screen reader reads it.
tests/desktop/keys_and_reader.sh build/release/bin/quillane
# The real screen reader, Orca with speech-dispatcher writing what it would say to a file, hears a
# hand played by keys.
tests/desktop/orca_hears_a_hand.sh build/release/bin/quillane

# A short run of the fuzz targets from the committed seeds, when clang is there. New inputs go to
# the build tree, never into the seed folder.
if command -v clang++ >/dev/null; then
  CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DQUILLANE_FUZZ=ON -DQUILLANE_TESTS=ON
  cmake --build build/fuzz -j "$jobs" --target settings_reader_fuzz
  mkdir -p build/fuzz/corpus
  build/fuzz/bin/settings_reader_fuzz -max_total_time=10 -artifact_prefix=build/fuzz/ \
    build/fuzz/corpus tests/fuzz/corpus
fi

# Last, so that the closing lines of the run are the sanitizer tree's test summary.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLANE_TESTS=ON \
  -DQUILLANE_SANITIZE=ON -DQUILLANE_FUZZ=OFF
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize --output-on-failure --no-tests=error -j "$jobs"

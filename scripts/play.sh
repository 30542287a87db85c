#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play

# A tree of its own: the test command's trees keep their tests.
cmake -S . -B build/play -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLANE_TESTS=OFF \
  -DQUILLANE_SANITIZE=OFF -DQUILLANE_FUZZ=OFF
cmake --build build/play -j "$(nproc)" --target quillane
exec build/play/bin/quillane

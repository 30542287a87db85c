#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLANE_TESTS=OFF
cmake --build build/release -j "$(nproc)" --target quillane
exec build/release/bin/quillane

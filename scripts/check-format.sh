#!/usr/bin/env bash
# Fails on any difference between the sources and what .clang-format makes of them; prints the
# places. `clang-format -i` on the files named fixes them.
set -euo pipefail
cd "$(dirname "$0")/.."
find core files settings opponents showdown flow chances history ui tools tests bench \
  -name build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
  sort -z | xargs -0 clang-format --dry-run --Werror

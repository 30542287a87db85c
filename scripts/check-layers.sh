#!/usr/bin/env bash
# Fails when a folder of the game's logic includes a header from a folder above it. The logic is
# layered: core at the bottom; settings and opponents on it; showdown on opponents; flow on all of
# them; chances, the human's share of the pot, beside flow on showdown; history, which keeps the
# hands the table tells it of, on core and settings. ui and tools sit on top and may include
# anything. Subfolders belong to their folder.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
  [core]="core"
  [settings]="core settings"
  [opponents]="core opponents"
  [showdown]="core opponents showdown"
  [chances]="core opponents showdown chances"
  [flow]="core settings opponents showdown flow"
  [history]="core settings history"
)

status=0
for folder in "${!allowed[@]}"; do
  while IFS= read -r line; do
    target=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$line")
    if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
      echo "$line: $folder/ may not include $target/" >&2
      status=1
    fi
  done < <(grep -rHn --include='*.h' --include='*.cpp' '^#include "[^/"]*/' "$folder" || true)
done
exit $status

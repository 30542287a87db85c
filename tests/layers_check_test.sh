#!/usr/bin/env bash
# The layer check on a small tree of its own: it passes a tree that keeps the layers, and fails
# one where a header deep in a subfolder of the logic includes the window.
set -euo pipefail
check=$(cd "$(dirname "$0")/.." && pwd)/scripts/check-layers.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree/scripts" "$tree/core" "$tree/settings" "$tree/opponents" "$tree/showdown" \
  "$tree/flow/replay" "$tree/ui"
cp "$check" "$tree/scripts/check-layers.sh"
echo '#include "core/card.h"' >"$tree/core/card.h"
echo '#include "core/card.h"' >"$tree/flow/replay/reader.cpp"
echo '#include "flow/replay/reader.h"' >"$tree/ui/window.cpp"
if ! "$tree/scripts/check-layers.sh"; then
  echo "a tree that keeps the layers fails the check" >&2
  exit 1
fi

# One level down and two levels down, a header and a source file, and a room of the window
# below the window itself.
for planted in core/sub/x.h flow/replay/deeper/y.cpp ui/table/z.h; do
  mkdir -p "$tree/$(dirname "$planted")"
  echo '#include "ui/window.h"' >"$tree/$planted"
  if message=$("$tree/scripts/check-layers.sh" 2>&1); then
    echo "$planted includes ui/ and passes the check" >&2
    exit 1
  fi
  if [[ $message != *"$planted"* ]]; then
    echo "the check's message does not name $planted: $message" >&2
    exit 1
  fi
  rm "$tree/$planted"
done
echo "layer check: subfolders are checked"

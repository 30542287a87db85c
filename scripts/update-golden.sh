#!/usr/bin/env bash
# Regenerates the golden transcripts tests/golden/*.jsonl from tests/golden/*.script with the
# quillane-script of a Release build. The transcripts pin the game's whole observable behaviour:
# run this only after an intended change of behaviour, and read `git diff tests/golden` line by
# line before committing the new ones.
#
# A script's first line may be "# args: OPTIONS", the options given besides --ini (for example
# "# args: --clock 1700000000"). A run starts from a copy of NAME.ini when the script has one
# beside it, else from a missing settings file.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j 8 --target quillane-script
driver=build/release/bin/quillane-script

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for script in tests/golden/*.script; do
  name=${script%.script}
  first=$(head -n 1 "$script")
  args=""
  if [[ "$first" == "# args:"* ]]; then
    args=${first#"# args:"}
  fi
  rm -f "$work/quillane.ini"
  if [[ -f "$name.ini" ]]; then
    cp "$name.ini" "$work/quillane.ini"
  fi
  # shellcheck disable=SC2086 # the options are meant to split into words
  "$driver" --ini "$work/quillane.ini" $args < "$script" > "$name.jsonl"
  echo "$name.jsonl: $(wc -l < "$name.jsonl") lines"
done

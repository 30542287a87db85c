#!/usr/bin/env bash
# Fails when a folder includes a header from a folder above it.
#
# The game's logic is layered: core at the bottom; files (the general file routines: atomic
# replace, capped read, locks, temporary files, the player's folders) on core; settings and
# opponents on them; showdown on opponents; flow on all of them; chances, the human's share of
# the pot, beside flow on showdown; history, which keeps the hands the table tells it of, on
# core and files.
#
# The window (ui/) sits on the logic and may include any of it. Its rooms are layered too, from
# the small widget helpers up to the window itself (ui/ alone) and the program's start. tools/
# sits on top and may include anything. Subfolders belong to their folder.
set -euo pipefail
cd "$(dirname "$0")/.."

logic="core files settings opponents showdown flow chances history"
declare -A allowed=(
  [core]="core"
  [files]="core files"
  [settings]="core files settings"
  [opponents]="core opponents"
  [showdown]="core opponents showdown"
  [chances]="core opponents showdown chances"
  [flow]="core files settings opponents showdown flow"
  [history]="core files settings history"
)

# The window's rooms, lowest first: each may include the logic and the rooms before it.
ui_rooms=(widgets table options view reader log chances statistics rules replay keys "" start)
below=""
for room in "${ui_rooms[@]}"; do
  below="$below ui/$room"
  allowed[ui/$room]="$logic $below"
done

# The room a file or an included header belongs to: its first folder, or for the window the
# folder below ui/ (ui/ alone for the window's own files).
room_of() {
  local path=$1
  if [[ $path == ui/* ]]; then
    local rest=${path#ui/}
    if [[ $rest == */* ]]; then
      echo "ui/${rest%%/*}"
    else
      echo "ui/"
    fi
  else
    echo "${path%%/*}"
  fi
}

status=0
for folder in ${logic} ui; do
  [[ -d $folder ]] || continue
  while IFS= read -r line; do
    file=${line%%:*}
    target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$line")
    from=$(room_of "$file")
    to=$(room_of "$target")
    if [[ -z ${allowed[$from]+set} ]]; then
      echo "$file: $from is not a known room; add it to scripts/check-layers.sh" >&2
      status=1
    elif [[ " ${allowed[$from]} " != *" $to "* ]]; then
      echo "$line: $from may not include $to" >&2
      status=1
    fi
  done < <(grep -rHn --include='*.h' --include='*.cpp' '^#include "[^/"]*/' "$folder" || true)
done
exit $status

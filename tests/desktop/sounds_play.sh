#!/usr/bin/env bash
# The event sounds through the desktop's sound system, without a sound card: under a virtual X
# server the game plays through libcanberra to ALSA, whose default device here is a file. With
# the sounds off (as at first) a hand's action plays nothing; M turns them on, a fold plays
# nothing of its own, and the next deal plays the cards, then the game's sound for your turn,
# sample for sample.
# Usage: tests/desktop/sounds_play.sh [path/to/quillane]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-$here/../../build/release/bin/quillane}")
sounds=$(realpath "$here/../../assets/sounds")

source "$here/virtual_desktop.sh"
inside_virtual_desktop 1024x768x24 "sounds check" 'Failed to set fd limit' "$game"

pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT
fail() {
  echo "sounds check FAILED: $*" >&2
  tail -n 5 "$work/game.log" >&2 || true
  exit 1
}
played=$work/played.raw
# ALSA reads the user's configuration from HOME: every sound opens the device anew, and the file
# then holds the last sound played.
printf 'pcm.!default { type file slave.pcm "null" file "%s" format "raw" }\n' "$played" \
  >"$work/.asoundrc"
mkdir -p "$work/config"
HOME=$work XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb \
  "$game" >"$work/game.log" 2>&1 &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quillane$') ||
  fail "the window did not open"
window=${window%%$'\n'*}
xdotool windowfocus --sync "$window"
sleep 0.5

xdotool key c
sleep 1.5
[[ ! -e $played ]] || fail "a sound played while the sounds are off"

xdotool key m
sleep 0.5
grep -q '^\[Sounds\]' "$work/config/quillane/quillane.ini" || fail "M did not keep the sounds on"
xdotool key f
sleep 1
# The sounds play one after the other on their own thread: the last is your turn. A hand that
# every opponent folds at once ends before your turn, with the sound of the pot you take: it is
# dealt anew.
expected=$work/your-turn.raw
tail -c +45 "$sounds/your-turn.wav" >"$expected"
taken=$work/pot-taken.raw
tail -c +45 "$sounds/pot-taken.wav" >"$taken"
for _ in $(seq 6); do
  rm -f "$played"
  xdotool key d
  for _ in $(seq 50); do
    [[ -e $played ]] && { cmp -s "$played" "$expected" || cmp -s "$played" "$taken"; } && break
    sleep 0.1
  done
  [[ -e $played ]] && cmp -s "$played" "$taken" || break
  sleep 0.5
done
[[ -e $played ]] || fail "no sound played for the deal once M turned the sounds on"
cmp -s "$played" "$expected" || fail "the last sound played is not the game's sound for your turn"
echo "sounds check: none while off, the game's own sound for your turn once on OK"

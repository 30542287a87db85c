#!/usr/bin/env bash
# Quick taps into the game's boxes on a real X server: a key pressed and let go at once, as
# xdotool, switch access and on-screen keyboards send it, answers every kind of box every time,
# also a box that the press of such a tap opened (its release then reaches a window the box
# blocks). A key held down answers nothing with its repeats; it is let go and tapped again.
# Exits non-zero at the first tap that a box swallowed.
# Usage: tests/desktop/box_taps.sh [path/to/quillane]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-$here/../../build/release/bin/quillane}")

source "$here/virtual_desktop.sh"
inside_virtual_desktop 1024x768x24 "box taps" 'Failed to set fd limit' "$game"

# Inside the session bus from here on.
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT
fail() {
  echo "box taps FAILED: $*" >&2
  echo "--- the game's own words:" >&2
  tail -n 5 "$work/game.log" >&2 || true
  exit 1
}
# With the accessibility bus and the screen reader listening to every key, as a blind player
# has them: Qt then holds each key back until the reader has seen it, and brings it late.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done
# Orca without speech; in a process namespace of its own where it can, so that it does not stop
# another check's Orca (it will not start beside another process named orca).
mkdir -p "$work/orca" "$work/runtime"
chmod 700 "$work/runtime"
alone=()
unshare --pid --fork --kill-child --mount-proc true 2>/dev/null &&
  alone=(unshare --pid --fork --kill-child --mount-proc)
XDG_RUNTIME_DIR=$work/runtime "${alone[@]}" orca --disable speech --user-prefs "$work/orca" \
  --debug-file "$work/orca.debug" >"$work/orca.log" 2>&1 &
pids+=($!)
# Orca listens to the keys once it has started.
for _ in $(seq 300); do
  grep -q "ORCA: Startup complete" "$work/orca.debug" 2>/dev/null && break
  sleep 0.1
done
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# The window manager is up once it names itself on the root window; a window mapped before
# then may never be shown.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
# You start without money: the first Deal after the hand ends the match with the Game over box.
mkdir -p "$work/config/quillane"
printf '[Cash]\nplayer=0\n' >"$work/config/quillane/quillane.ini"
XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >"$work/game.log" 2>&1 &
pids+=($!)
# Every window of that name, the first taken after the search ends: a pipe into head could stop
# the search with SIGPIPE when it finds two.
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quillane$') ||
  fail "the window did not open"
window=${window%%$'\n'*}
xdotool windowactivate --sync "$window"

active() { xdotool getactivewindow 2>/dev/null || echo none; }
# Waits up to two seconds for a box in front of the window; its id is in $box.
wait_box() {
  for _ in $(seq 40); do
    box=$(active)
    [[ $box != "$window" && $box != none ]] && return 0
    sleep 0.05
  done
  fail "$1: no box opened"
}
wait_table() {
  for _ in $(seq 40); do
    [[ $(active) == "$window" ]] && return 0
    sleep 0.05
  done
  fail "$1"
}
# A tap: the press and the release sent at once, with no time between them.
tap() { xdotool keydown "$1" keyup "$1"; }

taps=0
# Taps Return into the box in front, after the pause, and checks that the box went.
answer() {
  local what=$1 pause=$2
  sleep "$pause"
  tap Return
  wait_table "$what: the tap $pause s after the box opened was swallowed"
  taps=$((taps + 1))
}

# The Game over box, opened by a tap of D after a fold.
xdotool key f
sleep 0.3
tap d
wait_box "D without money"
answer "the Game over box" 1.2

# The New game box, Yes and No, opened by Ctrl+N: Return answers Yes, a new match.
for pause in 0.3 1.2 0.3 1.2; do
  xdotool key ctrl+n
  wait_box "Ctrl+N"
  answer "the New game box" "$pause"
done

# A box of the options, opened by a tap of Return in the Initial cash field: the box that the
# player was measured losing every second tap in.
xdotool key o
sleep 0.5
for value in abc 1300 x 1400; do
  xdotool key ctrl+a
  xdotool type "$value"
  tap Return
  wait_box "Return in the Initial cash field ($value)"
  answer "the box of $value in the Initial cash field" 1.2
done

# Return held in the field: the box its press opened stays through every repeat and the
# release, and the next tap answers it.
xdotool key ctrl+a
xdotool type abc
xdotool keydown Return
wait_box "Return held in the Initial cash field"
sleep 1.2
xdotool keyup Return
sleep 0.3
[[ $(active) == "$box" ]] || fail "the repeats of the held Return answered the box"
answer "the box after the held Return" 0.3

echo "box taps: $taps quick taps answered their boxes, and a held key's repeats none OK"

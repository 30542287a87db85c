#!/usr/bin/env bash
# The game on a real desktop: under a virtual X server with an accessibility bus, keys sent with
# xdotool deal, call, raise, fold and open the rules and the options, and the window is read
# back over AT-SPI the way a screen reader reads it: your cards, the board and the result line
# in words. Exits non-zero on the first thing not seen.
# Usage: tests/desktop/keys_and_reader.sh [path/to/quillane]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-$here/../../build/release/bin/quillane}")
reader=(/usr/bin/python3 "$here/read_table.py")

source "$here/virtual_desktop.sh"
inside_virtual_desktop 1024x768x24 "desktop check" 'Failed to set fd limit' "$game"

# Inside the session bus from here on.
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done

fail() {
  echo "desktop check FAILED: $*" >&2
  echo "--- last reading:" >&2
  cat "$work/snapshot" >&2 || true
  exit 1
}
read_table() { "${reader[@]}" snapshot >"$work/snapshot" 2>"$work/reader.log" || true; }
# Waits until the reading has a line matching the pattern (extended regular expression).
wait_for() {
  local pattern=$1 what=$2
  for _ in $(seq 50); do
    read_table
    grep -Eq -- "$pattern" "$work/snapshot" && return 0
    sleep 0.2
  done
  fail "$what"
}
seen() { read_table; grep -Eq -- "$1" "$work/snapshot"; }
key() { xdotool key --delay 80 "$@"; sleep 0.3; }

card='(two|three|four|five|six|seven|eight|nine|ten|jack|queen|king|ace) of (clubs|diamonds|hearts|spades)'
tab=$'\t'

"${reader[@]}" listen 120 >"$work/events" 2>/dev/null &
pids+=($!)

mkdir -p "$work/config"
XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$game" >"$work/game.log" 2>&1 &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quillane$' | head -n 1) ||
  fail "the window did not open"
xdotool windowfocus --sync "$window"

# Start-up dealt a hand: your two cards by name, the board empty.
wait_for "^card${tab}You${tab}${card}, ${card}\$" "your two cards in words"
wait_for "^card${tab}Board${tab}no cards\$" "the empty board"
grep -Eq "^card${tab}Freak${tab}(two cards face down|no cards)\$" "$work/snapshot" ||
  fail "Freak's cards face down"

# R raises when Raise is on (an opponent's raise at the deal switches it off until a call).
raised=0
for _ in $(seq 30); do
  read_table
  if grep -q "^button${tab}Raise${tab}on" "$work/snapshot"; then
    pot=$(sed -n "s/^pot${tab}//p" "$work/snapshot")
    key r
    read_table
    [[ "$(sed -n "s/^pot${tab}//p" "$work/snapshot")" != "$pot" ]] || fail "R raised nothing"
    raised=1
    break
  fi
  if grep -q "^button${tab}Deal${tab}on" "$work/snapshot"; then key d; else key c; fi
done
[[ $raised == 1 ]] || fail "Raise never came on"

# Calls until the board is turned and the hand is over, dealing again where a hand ends early.
flop=0
for _ in $(seq 60); do
  seen "^card${tab}Board${tab}${card}, ${card}, ${card}" && flop=1
  if seen "^result${tab}.+"; then
    [[ $flop == 1 ]] && break
    key d
    continue
  fi
  if seen "^button${tab}Deal${tab}on"; then key d; else key c; fi
done
[[ $flop == 1 ]] || fail "the board's cards in words after calls"
wait_for "^result${tab}.+" "the result line after the hand"
echo "desktop check: $(grep -E "^(card${tab}(You|Board)|result)" "$work/snapshot" | tr '\t' ' ' | paste -sd ';')"

# Deal, then fold: your cards leave the table and the hand ends. A hand that every opponent
# folds before your turn is over at once, with a result of its own: deal again.
for _ in $(seq 10); do
  key d
  wait_for "^card${tab}Board${tab}no cards\$" "D dealt a new hand"
  seen "^button${tab}Fold${tab}on" && break
done
seen "^result${tab}.+" && fail "the result line was not cleared by the deal"
key f
wait_for "^card${tab}You${tab}no cards\$" "F folded your cards"
wait_for "^button${tab}Deal${tab}on" "Deal back on after the fold"

# F1 shows the rules window, Return closes it; O shows the options, Escape hides them.
key F1
wait_for "^window${tab}Quillane rules\$" "F1 opened the rules window"
key Return
for _ in $(seq 25); do seen "^window${tab}Quillane rules\$" || break; sleep 0.2; done
seen "^window${tab}Quillane rules\$" && fail "Return closed the rules window"
key o
wait_for "^panel${tab}Options\$" "O opened the options"
for control in "text${tab}Initial cash" "text${tab}Play until someone wins" \
  "push button${tab}Smaller bets" "push button${tab}Larger bets" "radio button${tab}Palm tree"; do
  grep -q "^control${tab}${control}\$" "$work/snapshot" || fail "no control named: $control"
done
grep -q "^control${tab}[^${tab}]*${tab}\$" "$work/snapshot" && fail "a control without a name"
key Escape
for _ in $(seq 25); do seen "^panel${tab}Options\$" || break; sleep 0.2; done
seen "^panel${tab}Options\$" && fail "Escape closed the options"

# What a screen reader was told as it happened.
grep -Eq "accessible-description${tab}Board${tab}${card}" "$work/events" ||
  fail "no description change announced for the board"
grep -Eq "accessible-description${tab}You${tab}" "$work/events" ||
  fail "no description change announced for your cards"
grep -Eq "accessible-name${tab}.+${tab}Result of the hand" "$work/events" ||
  fail "no name change announced for the result line"
echo "desktop check: keys and screen reader OK ($(wc -l <"$work/events") events heard)"

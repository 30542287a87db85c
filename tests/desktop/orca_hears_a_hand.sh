#!/usr/bin/env bash
# The game heard through the real screen reader: Orca and speech-dispatcher run under a virtual
# X server with an accessibility bus, speech-dispatcher's generic output module writes every text
# it would speak to a file instead of a sound device, and keys sent with xdotool play hands until
# one has turned the board and ended. The spoken text must tell your cards, the board, an
# opponent's action, the pot and the result; W must read the whole table, the Initial cash field
# must be read with its whole value, and the hand log window must be read as a window whose
# lines Orca speaks, and a box must be read as a dialog. Every service is started here and
# stopped on exit. On failure it prints what was spoken.
# Usage: tests/desktop/orca_hears_a_hand.sh [path/to/quillane]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-$here/../../build/release/bin/quillane}")

source "$here/virtual_desktop.sh"
inside_virtual_desktop 1280x1024x24 "orca check" 'dbus-daemon\[' "$game"

# Inside the session bus from here on.
spoken=$work/spoken
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT
: >"$spoken"

fail() {
  echo "orca check FAILED: $*"
  echo "--- what Orca spoke:"
  cat "$spoken" || true
  echo "--- Orca's and speech-dispatcher's own words:"
  tail -n 5 "$work/orca.log" "$work/speechd.log" "$work/speechd/speech-dispatcher.log" 2>/dev/null || true
  exit 1
}

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)

# speech-dispatcher with one output module, the generic one, whose synthesis command appends
# the text to the file; the audio it would open goes to ALSA's null device.
mkdir -p "$work/speechd/modules" "$work/runtime" "$work/orca" "$work/config"
chmod 700 "$work/runtime"
cat >"$work/speechd/modules/file.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >> $spoken"
GenericMaxChunkLength 4000
AddVoice "en" "MALE1" "file"
CONF
cat >"$work/speechd/speechd.conf" <<CONF
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "en"
AudioOutputMethod "alsa"
LogLevel 3
LogDir "$work/speechd"
CONF
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$work/.asoundrc"
socket=$work/runtime/speechd.sock
HOME=$work XDG_RUNTIME_DIR=$work/runtime speech-dispatcher -s -t 0 -C "$work/speechd" \
  -c unix_socket -S "$socket" >"$work/speechd.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -S "$socket" ]] && break; sleep 0.1; done
[[ -S "$socket" ]] || fail "speech-dispatcher did not start"

# Orca will not start while another process of the user is named orca, whatever its session:
# where it can, it runs in a process namespace of its own, so that checks run at once on one
# machine do not stop each other.
alone=()
unshare --pid --fork --kill-child --mount-proc true 2>/dev/null &&
  alone=(unshare --pid --fork --kill-child --mount-proc)
XDG_RUNTIME_DIR=$work/runtime SPEECHD_ADDRESS="unix_socket:$socket" \
  "${alone[@]}" orca --user-prefs "$work/orca" >"$work/orca.log" 2>&1 &
pids+=($!)

# The spoken text as one line, from a byte offset on.
heard() { tail -c "+$((${1:-0} + 1))" "$spoken" | tr '\n' ' ' | tr -s ' '; }
mark() { stat -c %s "$spoken"; }
# Waits until the text spoken since the mark matches the pattern (extended regular expression),
# ten seconds or as many tenths as the fourth argument says.
wait_heard() {
  local from=$1 pattern=$2 what=$3 tenths=${4:-100}
  for _ in $(seq "$tenths"); do
    heard "$from" | grep -Eq -- "$pattern" && return 0
    sleep 0.1
  done
  fail "$what (expected /$pattern/)"
}
# Waits until nothing new has been spoken for half a second.
settle() {
  local size=-1
  for _ in $(seq 50); do
    [[ "$(mark)" == "$size" ]] && return 0
    size=$(mark)
    sleep 0.5
  done
}
key() { xdotool key --delay 60 "$@"; }
# D until a hand waits for you, its turn followed by the pattern in the second argument: a hand
# that every opponent folds at once is over before your turn. Sets dealt_at to the mark before
# the deal of the hand that waits.
dealt_at=0
deal_until_your_turn() {
  local what=$1 after=${2:-} from
  for _ in $(seq 6); do
    from=$(mark)
    key d
    wait_heard "$from" "Your cards: $card, $card\..*(Your turn: (call [0-9]+|check)\.$after|$result)" \
      "$what"
    settle
    if heard "$from" | grep -Eq "Your turn: (call [0-9]+|check)\.$after"; then
      dealt_at=$from
      return 0
    fi
  done
  fail "$what: no hand of six waited for you"
}

wait_heard 0 "Screen reader on" "Orca did not start speaking" 400

XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$game" >"$work/game.log" 2>&1 &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quillane$' | head -n 1) ||
  fail "the window did not open"
xdotool windowactivate --sync "$window"

card='(two|three|four|five|six|seven|eight|nine|ten|jack|queen|king|ace) of (clubs|diamonds|hearts|spades)'
opponent='(Freak|Geek|Master|Champ|Pinhead)'
result='(wins?|win) (the pot|[0-9]+ of the pot)|Nobody takes the pot'

# Start-up has dealt: the first news tell your cards, the blinds and what a call costs.
wait_heard 0 "Your cards: $card, $card\." "your cards after the deal"
wait_heard 0 "$opponent (small|big) blind [0-9]+" "the blinds"
wait_heard 0 "Pot [0-9]+\. Your turn: (call [0-9]+|check)\.|$result" "the pot and what to call"
settle
hand_start=0
if ! heard 0 | grep -Eq "Pot [0-9]+\. Your turn: (call [0-9]+|check)\."; then
  deal_until_your_turn "D dealt a hand after the first one ended at once"
  hand_start=$dealt_at
fi

# C until a hand has turned the board and ended; a hand that ends before the flop is dealt anew.
hands=0
done_hand=0
for _ in $(seq 40); do
  from=$(mark)
  key c
  wait_heard "$from" "You (call [0-9]+|check)\." "C played"
  settle
  if grep -Eq -- "$result" <<<"$(heard "$from")"; then
    hands=$((hands + 1))
    if grep -Eq "Flop: $card, $card, $card\." <<<"$(heard "$hand_start")"; then
      done_hand=1
      break
    fi
    deal_until_your_turn "D dealt a new hand"
    hand_start=$dealt_at
  fi
done
[[ $done_hand == 1 ]] || fail "no hand turned the board and ended in $hands hands"
hand=$(heard "$hand_start")
grep -Eq "$opponent (calls [0-9]+|checks|folds|raises [0-9]+)" <<<"$hand" ||
  fail "an opponent's action"
grep -Eq "Money: you -?[0-9]+" <<<"$hand" || fail "the new money after the hand"
printf '%s\n' "$hand" >"$work/hand"

# W reads the whole table.
from=$(mark)
key w
wait_heard "$from" "Board: $card(, $card){2,4}\. Pot [0-9]+\. Money: you -?[0-9]+, Freak -?[0-9]+" \
  "W read the whole table"
wait_heard "$from" "The hand is over\." "W told that the hand is over"
settle

# The options' first field is read with its whole value.
from=$(mark)
key o
wait_heard "$from" "Initial cash" "O: the Initial cash field"
settle
heard "$from" | grep -Eq "1200 selected" || fail "the Initial cash field read as 1200"
key Escape
settle

# L opens the hand log: a window whose text is named, and whose lines the arrow keys read.
from=$(mark)
key l
wait_heard "$from" "Hand log" "L: the hand log window"
settle
from=$(mark)
key Up
wait_heard "$from" "(Hand [0-9]+|$opponent (calls|checks|folds|raises|shows|wins|posts)|Flop:|Turn:|River:|You )" \
  "Up read a line of the hand log"
settle
# The game's keys play in the log window too, and Escape closes it.
from=$(mark)
key w
wait_heard "$from" "Money: you" "W in the hand log window"
settle
key Escape
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^Hand log$' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name '^Hand log$' >/dev/null 2>&1 && fail "Escape closed the hand log"
settle

# A box of the game is read as Orca reads any dialog; the new match is heard once it is closed.
xdotool windowactivate --sync "$window"
from=$(mark)
box_start=$from
key ctrl+n
wait_heard "$from" "New game.*Are you sure\?" "Ctrl+N: the New game box read out"
settle
from=$(mark)
key Return
wait_heard "$from" "New game: every seat has 1200\. Your cards: $card, $card\." \
  "Yes: the new match heard"
settle

# A window of the game that closes leaves the table read only with what changed: the frame and
# the news, not the focused button and its tooltip again.
grep -q "push button" <<<"$(heard "$from")" && fail "the table's button read again after the box"

# A change of the table size is said.
from=$(mark)
key ctrl+equal
wait_heard "$from" "Table size 150 %" "Ctrl+=: the new table size"
settle
from=$(mark)
key ctrl+0
wait_heard "$from" "Table size 100 %" "Ctrl+0: the table at 100 %"
settle

# The rules window is read as it is shown: by paragraphs, one Tab stop each, the version, then
# the contact address as a link.
from=$(mark)
key F1
wait_heard "$from" "Quillane rules dialog.*First, each player is dealt two cards face down" \
  "F1: the rules window and its first paragraph"
settle
heard "$from" | grep -q "Check - a player" && fail "the whole rules text read at once"
rules=$(heard "$from")
for paragraph in "In the first and second rounds all bets are small while in rounds three" \
  "Check - a player stays in the game without betting Fold" "Quillane 2\.3\. Copyright" \
  "quillane@example\.org link"; do
  from=$(mark)
  key Tab
  wait_heard "$from" "$paragraph" "Tab in the rules window: $paragraph"
  settle
  rules+=$(heard "$from")
done
from=$(mark)
key Escape
wait_heard "$from" "Quillane frame" "Escape closed the rules window"
settle
grep -q "push button" <<<"$(heard "$from")" && fail "the table's button read again after the rules"

# Statistics: each table with its summary, each figure with its seat and its column.
from=$(mark)
key s
wait_heard "$from" "This run.*You: [0-9]+ hands dealt in, [0-9.]+ won, net money -?[0-9]+\." \
  "S: the statistics table and its summary"
settle
statistics=$(heard "$from")
from=$(mark)
key Down
wait_heard "$from" "Freak, Hands dealt in: [0-9]+" "Down: Freak's row with its columns"
settle
statistics+=" $(heard "$from")"
from=$(mark)
key Right
wait_heard "$from" "Freak, Hands won: [0-9.]+" "Right: Freak's hands won"
settle
statistics+=" $(heard "$from")"
key Escape
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^Statistics$' >/dev/null 2>&1 || break
  sleep 0.1
done
# The window manager may leave no window active when a window of its own closes.
xdotool windowactivate --sync "$window"
settle

# The hand log read from its first line on by the reader's say-all.
from=$(mark)
key l
wait_heard "$from" "Hand log" "L: the hand log window"
settle
key ctrl+Home
settle
# Say-all speaks a line at a time, each once speech-dispatcher tells Orca the one before it is
# done. On a busy machine it now and then stops after a line or a few, silently (most likely a
# lost word from the file module). It is then asked again, from where it left the caret: a
# say-all that reads only the caret's line never gets past the first hand, however often asked.
from=$(mark)
for _ in $(seq 4); do
  key KP_Add
  for _ in $(seq 150); do
    heard "$from" | grep -Eq -- "Hand 1 Blinds 1 and 2 .* Hand 2 " && break 2
    sleep 0.1
  done
  settle
  echo "orca check: say-all stopped before the second hand; asked again"
done
wait_heard "$from" "Hand 1 Blinds 1 and 2 .* Hand 2 " "say-all from the first line on" 10
settle
key Escape
settle

# With Show my chances on, every street, the result and the next deal are heard as before, each
# turn closed by the figure.
figure='Your chance of taking the pot: [01]\.[0-9]{3}\.'
from=$(mark)
key p
wait_heard "$from" "$figure" "P: the chance heard"
settle
key Escape
settle
chance_hand=''
dealt=$from
for _ in $(seq 8); do
  hand_start=$(mark)
  for _ in $(seq 12); do
    from=$(mark)
    key c
    wait_heard "$from" "You (call [0-9]+|check)\." "C played with the chances shown"
    settle
    grep -Eq -- "$result" <<<"$(heard "$from")" && break
    heard "$from" | grep -Eq "Your turn: (call [0-9]+|check)\. $figure" ||
      fail "the turn and its chance after C"
  done
  grep -Eq -- "$result" <<<"$(heard "$hand_start")" || fail "the hand with the chances shown ended"
  deal_until_your_turn "D dealt with the chances shown" " $figure"
  from=$dealt_at
  if grep -Eq "River: $card\." <<<"$(heard "$hand_start")"; then
    chance_hand=$(heard "$dealt")
    break
  fi
  dealt=$from
done
[[ -n $chance_hand ]] || fail "no hand reached the river with the chances shown"
for street in Flop Turn River; do
  grep -Eq "$street: $card" <<<"$chance_hand" || fail "$street heard with the chances shown"
done
grep -Eq "Money: you -?[0-9]+" <<<"$chance_hand" || fail "the money after the hand with chances"

echo "orca check: one hand as Orca spoke it:"
sed 's/^/  /' "$work/hand"
echo "orca check: the New game box and the new match as Orca spoke them:"
echo "  $(heard "$box_start")"
echo "orca check: the rules window by Tab, as Orca spoke it:"
echo "  $rules"
echo "orca check: Statistics as Orca spoke it:"
echo "  $statistics"
echo "orca check: a hand with the chances shown, and the next deal, as Orca spoke them:"
echo "  $chance_hand"
echo "orca check: Orca speaks the game OK"

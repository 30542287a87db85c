#!/usr/bin/env bash
# What a window manager does to the game's window, on virtual X screens of 1366x768 and
# 1920x1080 with openbox: the widget tests named UnderAWindowManager run on each, through the
# toolkit's X11 platform.
# Usage: tests/desktop/window_manager.sh [path/to/quillane_ui_tests]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tests=$(realpath "${1:-$here/../../build/release/bin/quillane_ui_tests}")

status=0
for screen in 1366x768x24 1920x1080x24; do
  work=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$work/display")"
  openbox >"$work/openbox.log" 2>&1 &
  wm=$!
  sleep 1
  echo "=== window manager check on $screen"
  QT_QPA_PLATFORM=xcb HOME="$work" XDG_CONFIG_HOME="$work/config" \
    XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work" \
    "$tests" --gtest_filter='UnderAWindowManager*' --gtest_brief=1 || status=1
  kill "$wm" "$xvfb" 2>/dev/null || true
  wait "$wm" "$xvfb" 2>/dev/null || true
  rm -rf "$work"
done
exit $status

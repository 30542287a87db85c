# Sourced by the desktop checks: the virtual X server and the session bus they run in.
#
# inside_virtual_desktop SCREEN NAME NOISE ARGS...: outside the session, starts Xvfb with the
# screen SCREEN (WIDTHxHEIGHTxDEPTH), runs the calling script again with ARGS inside a new session
# bus with DISPLAY set, drops the standard-error lines matching NOISE, removes the run's folder
# and exits with the script's status. Inside the session it returns, with `work` the run's folder.
inside_virtual_desktop() {
  local screen=$1 name=$2 noise=$3
  shift 3
  if [[ "${QUILLANE_DESKTOP_SESSION:-}" == 1 ]]; then
    work=$QUILLANE_DESKTOP_WORK
    return 0
  fi
  work=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
  for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  [[ -s "$work/display" ]] || { echo "$name: Xvfb did not start" >&2; exit 1; }
  DISPLAY=":$(cat "$work/display")" QUILLANE_DESKTOP_SESSION=1 QUILLANE_DESKTOP_WORK="$work" \
    dbus-run-session -- "$0" "$@" 2> >(grep -v "$noise" >&2)
  exit $?
}

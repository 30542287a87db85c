#!/usr/bin/env bash
# Builds everything and runs every test twice: a normal build, then one with AddressSanitizer
# and UndefinedBehaviorSanitizer that stops at the first report. It also builds the Debian
# package and checks what a player installs (scripts/check-package.sh), and that a normal tree
# installs the same (scripts/check-install.sh), and builds the game once more with Debian's build
# flags and every warning an error, by CMake's default generator.
#
# The steps that do not wait on one another run side by side, from the start: the sanitizer tree
# is built and tested, the package built and checked, the tree of Debian's flags built, and the
# fuzz targets run, while the normal
# tree is built, then tested and the desktop checks run on it. Each step writes to a log of its
# own, shown whole when the step ends, so the output reads one step after the other. The
# sanitizer tree's step is shown last, so that the closing lines of the run are its test summary;
# the run fails when any step failed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# Runs a step in the background; `finish NAME` waits for it, shows its log and records a failure.
# Each step's header tells when it ended, in seconds from the start of the run.
declare -A running=()
start() {
  local name=$1
  shift
  (
    status=0
    "$@" || status=$?
    echo "$SECONDS" >"$logs/$name.ended"
    exit "$status"
  ) >"$logs/$name" 2>&1 &
  running[$name]=$!
}
failed=()
finish() {
  local name=$1 status=0
  wait "${running[$name]}" || status=$?
  unset "running[$name]"
  echo "=== $name (ended at $(cat "$logs/$name.ended" 2>/dev/null || echo '?') s)"
  cat "$logs/$name"
  if ((status != 0)); then
    echo "=== $name failed (exit status $status)"
    failed+=("$name")
  fi
}

# The options are set on every run, whatever an earlier configuration of a tree left in its
# cache, and a tree without tests fails.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLANE_TESTS=ON \
  -DQUILLANE_SANITIZE=OFF -DQUILLANE_FUZZ=OFF
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLANE_TESTS=ON \
  -DQUILLANE_SANITIZE=ON -DQUILLANE_FUZZ=OFF

# The sanitizer's settings for every program of the sanitizer tree, those that the build runs
# to list their tests included.
sanitized() {
  ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp "$@"
}

# What is checked on the normal tree once it is built: its tests; the game on a real X display (keys sent
# with xdotool play it, and the table is read back over the accessibility bus as a screen reader
# reads it), and the real screen reader, Orca with speech-dispatcher writing what it would say
# to a file, hearing a hand played by keys; what a window manager does to the window; quick taps
# into every kind of box with the screen reader listening; and the event sounds played to a file
# as the sound device. The desktop checks run in two lanes side by side (desktop-checks).
release-tests() {
  ctest --test-dir build/release --output-on-failure --no-tests=error -j "$jobs"
}
desktop-checks() {
  # Each check has an X server, a bus and folders of its own, so they run in two lanes side by
  # side; the two that run Orca share a lane, since Orca will not start beside another Orca where
  # no process namespace of its own can be made. Each lane's output is shown whole, and each
  # check's failure is the step's.
  local status=0 lane
  lane=$(mktemp -d)
  {
    failed=0
    tests/desktop/orca_hears_a_hand.sh build/release/bin/quillane || failed=1
    tests/desktop/box_taps.sh build/release/bin/quillane || failed=1
    exit "$failed"
  } >"$lane/reader" 2>&1 &
  local reader=$!
  {
    failed=0
    tests/desktop/keys_and_reader.sh build/release/bin/quillane || failed=1
    tests/desktop/window_manager.sh build/release/bin/quillane_ui_tests || failed=1
    tests/desktop/sounds_play.sh build/release/bin/quillane || failed=1
    exit "$failed"
  } >"$lane/others" 2>&1 &
  local others=$!
  wait "$others" || status=1
  cat "$lane/others"
  wait "$reader" || status=1
  cat "$lane/reader"
  rm -rf "$lane"
  return "$status"
}

# A short run of the fuzz targets from the committed seeds, when clang is there. New inputs go to
# the build tree, never into the seed folder.
fuzz() {
  CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DQUILLANE_FUZZ=ON -DQUILLANE_TESTS=ON
  cmake --build build/fuzz -j "$jobs" --target settings_reader_fuzz
  mkdir -p build/fuzz/corpus
  build/fuzz/bin/settings_reader_fuzz -max_total_time=10 -artifact_prefix=build/fuzz/ \
    build/fuzz/corpus tests/fuzz/corpus
}

# The game built as Debian builds its package, with dpkg-buildflags' compiler and linker flags
# (fortify among them, which marks more results that must be used), but with every warning an
# error, and by CMake's default generator, Unix Makefiles, where the other trees use Ninja: the
# tree must build with either. Only the game and the test program that runs it, which must be
# ordered after it: nothing is run here. It waits for no other step and none waits for it, so it
# yields the processor to those that do.
debian-flags() (
  renice -n 10 -p "$BASHPID" >/dev/null
  eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
  cmake -S . -B build/debian-flags -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
    -DCMAKE_SHARED_LINKER_FLAGS="$LDFLAGS" -DQUILLANE_WERROR=ON -DQUILLANE_TESTS=ON \
    -DQUILLANE_SANITIZE=OFF -DQUILLANE_FUZZ=OFF
  cmake --build build/debian-flags -j "$jobs" --target quillane_program_tests
)

# The sanitizer tree's tests start as soon as it is built.
sanitizer-tree() {
  sanitized cmake --build build/sanitize -j "$jobs"
  sanitized ctest --test-dir build/sanitize --output-on-failure --no-tests=error -j "$jobs"
}

start sanitizer-tree sanitizer-tree
start package scripts/check-package.sh build/package
start debian-flags debian-flags
if command -v clang++ >/dev/null; then
  start fuzz fuzz
fi
start release-build cmake --build build/release -j "$jobs"
finish release-build
if [[ " ${failed[*]} " != *" release-build "* ]]; then
  start release-tests release-tests
  start desktop desktop-checks
  finish release-tests
  finish desktop
fi
finish package
finish debian-flags
if [[ " ${failed[*]} " != *" release-build "* && " ${failed[*]} " != *" package "* ]]; then
  start install scripts/check-install.sh build/release build/package
  finish install
fi
if command -v clang++ >/dev/null; then
  finish fuzz
fi
# Last, so that the closing lines of a run that passes are the sanitizer tree's test summary.
finish sanitizer-tree
if ((${#failed[@]} != 0)); then
  echo "failed: ${failed[*]}" >&2
  exit 1
fi

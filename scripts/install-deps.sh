#!/usr/bin/env bash
# Installs the Debian 12 packages the game and its tests need, only those that are missing.
# Usage: scripts/install-deps.sh play|test
set -euo pipefail
cd "$(dirname "$0")/.."

# What the game's build needs is the Build-Depends of debian/control, so that the package builds
# on a machine that has only those: apt-get build-dep installs them, with build-essential, and
# dpkg-checkbuilddeps (of dpkg-dev, which build-essential brings) tells whether any is missing.
# Besides them, what the game needs to run.
common=(pkg-config qt6-qpa-plugins fonts-wine)
# Qt's own texts (a box's Yes and No) in the player's language; the game's own come with it.
common+=(qt6-translations-l10n)
# The settings reader is fuzzed against SimpleIni; clang-format holds the sources to .clang-format.
testing=(clang-format libsimpleini-dev libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev clang libclang-rt-14-dev)
# What checks the Debian package and its files: lintian, the validators, the manual page reader.
testing+=(dpkg-dev lintian desktop-file-utils appstream man-db file)
# The settings and replay tests stop a copy of the game at a chosen system call.
testing+=(strace)
# The desktop check: keys sent to the real window under a virtual X server, and the table read
# back through the accessibility bus.
desktop=(xvfb xdotool python3-pyatspi at-spi2-core dbus dbus-daemon dbus-bin)
# The real screen reader and its speech server, whose generic output module writes to a file
# (the ALSA plugins give it a null sound device), and a window manager that activates windows.
desktop+=(orca speech-dispatcher speech-dispatcher-audio-plugins libasound2 python3-speechd openbox)

case "${1:-play}" in
  play) wanted=("${common[@]}") ;;
  test) wanted=("${common[@]}" "${testing[@]}" "${desktop[@]}") ;;
  *) echo "usage: $0 play|test" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
build_needs_met=false
command -v dpkg-checkbuilddeps > /dev/null && dpkg-checkbuilddeps > /dev/null 2>&1 &&
  build_needs_met=true
[[ ${#missing[@]} -eq 0 ]] && $build_needs_met && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
if ! $build_needs_met; then
  echo "Installing the Build-Depends of debian/control"
  "${sudo[@]}" apt-get build-dep -y -qq --no-install-recommends ./
fi
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

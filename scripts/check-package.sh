#!/usr/bin/env bash
# Checks what a player installs, from a built tree: the Debian package holds every file that
# `cmake --install` puts in place, its desktop entry and metadata validate and name the same
# id as its icons, the icons are there at every size, the manual page renders, and the program
# taken out of the package answers --version and starts offscreen.
# Usage: scripts/check-package.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

# Says what it did only when something fails.
quietly() { "$@" > "$work/said" 2>&1 || { cat "$work/said" >&2; return 1; }; }

quietly cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" || fail "cpack failed"
packages=("$work"/package/quillane_*.deb)
[[ ${#packages[@]} -eq 1 && -f ${packages[0]} ]] || fail "cpack made no single quillane_*.deb"
package=${packages[0]}

quietly cmake --install "$build" --prefix "$work/installed/usr" || fail "cmake --install failed"
# Every installed file is in the package, and nothing else is.
(cd "$work/installed" && find . ! -type d | sed 's|^\./||' | sort) > "$work/installed.list"
dpkg-deb -c "$package" | awk '{print $6}' | grep -v '/$' | sed 's|^\./||' | sort > "$work/package.list"
diff -u "$work/installed.list" "$work/package.list" >&2 ||
  fail "the package's contents differ from what cmake --install puts in place"

root=$work/root
dpkg-deb -x "$package" "$root"
field() { dpkg-deb -f "$package" "$1"; }
[[ $(field Section) == games ]] || fail "section is not games"
[[ -n $(field Maintainer) ]] || fail "no maintainer"
depends=$(field Depends)
# The history is an SQLite database: the library comes with the program's own links.
for needed in fonts-wine libqt6widgets6 libsqlite3-0 libc6; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
[[ -s $root/usr/share/doc/quillane/copyright ]] || fail "no copyright file"
[[ -x $root/usr/bin/quillane ]] || fail "no program in /usr/bin"

# One id for the desktop entry, the metadata and the icon.
desktops=("$root"/usr/share/applications/*.desktop)
[[ ${#desktops[@]} -eq 1 && -f ${desktops[0]} ]] || fail "not exactly one desktop entry"
id=$(basename "${desktops[0]}" .desktop)
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
[[ -f $metainfo ]] || fail "no metadata named $id"
desktop-file-validate "${desktops[0]}" || fail "desktop entry does not validate"
quietly appstreamcli validate --no-net "$metainfo" || fail "metadata does not validate"
grep -qx "Icon=$id" "${desktops[0]}" || fail "the desktop entry's icon is not $id"
grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $id.desktop"
for size in 16 24 32 48 64 128 256 512; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  [[ -f $icon ]] || fail "no icon at $size pixels"
  file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "$icon: $(file -b "$icon")"
done

page=$root/usr/share/man/man6/quillane.6
[[ -f $page ]] || fail "no manual page in section 6"
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "the manual page renders with warnings: $warnings"
MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q "^QUILLANE(6)" || fail "the manual page does not render"

version=$(field Version)
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$root/usr/bin/quillane" --version)
[[ $answer == "Quillane $version" ]] || fail "--version answers '$answer', not 'Quillane $version'"
# Started, it deals the first hand (writing its settings file) and waits for the player.
status=0
XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=offscreen \
  timeout 5 "$root/usr/bin/quillane" || status=$?
[[ $status -eq 124 ]] || fail "the packaged program ended by itself with status $status"
[[ -f $work/config/quillane/quillane.ini ]] || fail "the packaged program did not start the game"

echo "check-package: $(basename "$package"), $(stat -c %s "$package") bytes"
echo "check-package: Depends: $depends"

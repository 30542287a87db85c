#!/usr/bin/env bash
# Builds the Debian package as Debian builds it (dpkg-buildpackage and debhelper, from a copy of
# the source tree) and checks what a player installs: lintian finds no error and no warning; the
# package holds what its own `cmake --install` puts in place, with the changelog and the manual
# page compressed; the desktop entry and metadata validate and name the same id as the icons,
# the icons are there at every size, the manual page renders, the changelog names the program's
# version and release date, and the program taken out of the package answers --version and starts
# offscreen. The list of what the package's build installs is left in PACKAGE_DIR/installed.list,
# for scripts/check-install.sh to hold a normal tree's install against.
# Usage: scripts/check-package.sh [PACKAGE_DIR]
#   PACKAGE_DIR: where the package is built, emptied first (build/package). Nothing is written
#   outside PACKAGE_DIR and a temporary folder.
set -euo pipefail
source_tree=$(cd "$(dirname "$0")/.." && pwd)
packages=$(realpath -m "${1:-$source_tree/build/package}")
cd "$source_tree"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

# Says what it did only when something fails.
quietly() { "$@" > "$work/said" 2>&1 || { cat "$work/said" >&2; return 1; }; }

# dpkg-buildpackage writes its results beside the source tree, so it builds a copy: the files git
# tracks or would track, as they stand in the working tree.
[[ $source_tree/ != "$packages"/* ]] || fail "$packages holds the source tree"
rm -rf "$packages"
mkdir -p "$packages/src"
if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [[ -e $file || -L $file ]] && printf '%s\0' "$file"; done |
    tar --null --no-recursion -T - -cf - | tar -xf - -C "$packages/src"
else
  tar --exclude='./build*' --exclude='./obj-*' -cf - . | tar -xf - -C "$packages/src"
fi
# As a distribution's builder does: none of a developer's build options (nostrip, noopt), and the
# source package too, so that lintian reads debian/ as a reviewer does.
(cd "$packages/src" &&
  quietly env -u DEB_BUILD_OPTIONS -u DEB_BUILD_PROFILES dpkg-buildpackage -us -uc -J"$(nproc)") ||
  fail "dpkg-buildpackage failed"
changes=("$packages"/quillane_*.changes)
debs=("$packages"/quillane_*.deb)
[[ ${#changes[@]} -eq 1 && -f ${changes[0]} ]] || fail "dpkg-buildpackage made no single .changes"
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "dpkg-buildpackage made no single quillane_*.deb"
package=${debs[0]}

# The source, the package, its debug symbols and the build's record. Pedantic and informational
# tags are shown; an error or a warning fails. (lintian notes that it runs as root, as CI does.)
lintian --pedantic --display-info --fail-on error,warning "${changes[0]}" > "$work/lintian" 2>&1 ||
  { cat "$work/lintian" >&2; fail "lintian reports errors or warnings"; }
grep -v '^running with root privileges' "$work/lintian" || true

listing() { (cd "$1" && find . ! -type d | sed 's|^\./||' | sort); }
# Every file the package's own build installs is in the package, manual pages compressed, and
# besides them only the changelog.
builddir=$packages/src/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)
DESTDIR=$work/staged quietly cmake --install "$builddir" ||
  fail "the package's cmake --install failed"
listing "$work/staged" > "$work/staged.list"
{ sed -E 's|^(usr/share/man/.*)$|\1.gz|' "$work/staged.list"
  echo usr/share/doc/quillane/changelog.gz; } | sort > "$work/expected.list"
dpkg-deb -c "$package" | awk '{print $6}' | grep -v '/$' | sed 's|^\./||' | sort \
  > "$work/package.list"
diff -u "$work/expected.list" "$work/package.list" >&2 ||
  fail "the package's contents differ from what its cmake --install puts in place"

cp "$work/staged.list" "$packages/installed.list"

root=$work/root
dpkg-deb -x "$package" "$root"
field() { dpkg-deb -f "$package" "$1"; }
[[ $(field Section) == games ]] || fail "section is not games"
depends=$(field Depends)
# The history is an SQLite database: its library comes with the program's own links.
for needed in fonts-wine qt6-qpa-plugins libqt6widgets6 libsqlite3-0 libc6; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
program=/usr/games/quillane
[[ -x $root$program ]] || fail "no program at $program"
# The maintainer is the contact address that the rules window shows.
address=$(field Maintainer | sed -E 's/.*<(.*)>.*/\1/')
grep -aqF "$address" "$root$program" || fail "the program does not show the maintainer $address"
grep -qx 'License: GPL-3.0+' "$root/usr/share/doc/quillane/copyright" ||
  fail "the copyright file does not grant GPL-3.0+"

# One id for the desktop entry, the metadata and the icon.
desktops=("$root"/usr/share/applications/*.desktop)
[[ ${#desktops[@]} -eq 1 && -f ${desktops[0]} ]] || fail "not exactly one desktop entry"
id=$(basename "${desktops[0]}" .desktop)
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
[[ -f $metainfo ]] || fail "no metadata named $id"
desktop-file-validate "${desktops[0]}" || fail "desktop entry does not validate"
quietly appstreamcli validate --pedantic --no-net "$metainfo" || fail "metadata does not validate"
grep -qx "Exec=$program" "${desktops[0]}" || fail "the desktop entry does not start $program"
grep -qx "Icon=$id" "${desktops[0]}" || fail "the desktop entry's icon is not $id"
grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $id.desktop"
for size in 16 24 32 48 64 128 256 512; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  [[ -f $icon ]] || fail "no icon at $size pixels"
  file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "$icon: $(file -b "$icon")"
done

page=$root/usr/share/man/man6/quillane.6.gz
[[ -f $page ]] || fail "no compressed manual page in section 6"
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "the manual page renders with warnings: $warnings"
MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q "^QUILLANE(6)" ||
  fail "the manual page does not render"

# The changelog's latest entry is this version, released on the day the metadata gives.
version=$(field Version)
changelog=$root/usr/share/doc/quillane/changelog.gz
[[ $(dpkg-parsechangelog -l "$changelog" -SVersion) == "$version" ]] ||
  fail "the installed changelog's latest entry is not $version"
released=$(date -u -d "@$(dpkg-parsechangelog -l "$changelog" -STimestamp)" +%F)
grep -q "<release version=\"$version\" date=\"$released\">" "$metainfo" ||
  fail "the metadata has no release $version of $released, the changelog's date"

answer=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$root$program" --version)
[[ $answer == "Quillane $version" ]] || fail "--version answers '$answer', not 'Quillane $version'"
# Started, it deals the first hand (writing its settings file) and paints the table, where it is
# told to end.
status=0
XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=offscreen \
  QUILLANE_QUIT_AT_FIRST_FRAME=1 timeout 20 "$root$program" || status=$?
[[ $status -eq 0 ]] || fail "the packaged program did not reach its first frame (status $status)"
[[ -f $work/config/quillane/quillane.ini ]] || fail "the packaged program did not start the game"

echo "check-package: $(basename "$package"), $(stat -c %s "$package") bytes"
echo "check-package: Depends: $depends"

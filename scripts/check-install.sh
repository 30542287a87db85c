#!/usr/bin/env bash
# Checks the install for other systems than Debian: a normal tree's `cmake --install` under
# another prefix puts in place the files that the Debian package's build installs, the program
# in bin/ where the package has games/, and its menu entry starts the program there.
# Usage: scripts/check-install.sh RELEASE_TREE [PACKAGE_DIR]
#   RELEASE_TREE: a built tree (build/release); PACKAGE_DIR: where scripts/check-package.sh built
#   the package (build/package), leaving the list of what the package's build installs.
set -euo pipefail
source_tree=$(cd "$(dirname "$0")/.." && pwd)
release=$(realpath "${1:?usage: $0 RELEASE_TREE [PACKAGE_DIR]}")
packages=$(realpath "${2:-$source_tree/build/package}")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

installed=$packages/installed.list
[[ -f $installed ]] || fail "no $installed: run scripts/check-package.sh first"
other=$work/other
cmake --install "$release" --prefix "$other" > "$work/said" 2>&1 ||
  { cat "$work/said" >&2; fail "cmake --install of $release failed"; }
sed 's|^usr/||; s|^games/|bin/|' "$installed" | sort |
  diff -u - <(cd "$other" && find . ! -type d | sed 's|^\./||' | sort) >&2 ||
  fail "cmake --install of $release installs other files than the package's build"
grep -qx "Exec=$other/bin/quillane" "$other"/share/applications/*.desktop ||
  fail "cmake --install --prefix: the menu entry does not start $other/bin/quillane"
echo "check-install: $(wc -l < "$installed") files, as the package's build installs them"

#!/usr/bin/env bash
# Every language of po/ translates every text of the desktop entry and the metadata as they are
# now (xgettext reads them afresh), nothing fuzzy or untranslated; and the merged files validate.
# Usage: desktop_translations_complete.sh SOURCE_DIR MERGED_DESKTOP MERGED_METAINFO
set -euo pipefail
source_dir=$1 desktop=$2 metainfo=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
xgettext --from-code=UTF-8 -o "$work/now.pot" "$source_dir/packaging/quillane.desktop.in" \
  "$source_dir/packaging/quillane.metainfo.xml.in"
failed=0
while read -r language; do
  [[ -z $language || $language == \#* ]] && continue
  po=$source_dir/po/$language.po
  [[ -f $po ]] || { echo "po/LINGUAS names $language, but there is no $po" >&2; failed=1; continue; }
  msgmerge --quiet -o "$work/$language.po" "$po" "$work/now.pot"
  said=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$work/$language.po" 2>&1)
  if [[ ! $said =~ ^[0-9]+\ translated\ messages?\.$ ]]; then
    echo "$language: $said" >&2
    failed=1
  fi
done < "$source_dir/po/LINGUAS"
cp "$desktop" "$work/org.quillane.Quillane.desktop"
sed -i 's|@QUILLANE_PROGRAM@|/usr/games/quillane|; s|@QUILLANE_APP_ID@|org.quillane.Quillane|' \
  "$work/org.quillane.Quillane.desktop"
desktop-file-validate "$work/org.quillane.Quillane.desktop" || failed=1
appstreamcli validate --pedantic --no-net "$metainfo" > "$work/said" 2>&1 || { cat "$work/said" >&2; failed=1; }
for language in de es fr it pt_BR ru; do
  grep -q "^Comment\[$language\]=" "$work/org.quillane.Quillane.desktop" ||
    { echo "the desktop entry has no Comment in $language" >&2; failed=1; }
  grep -q "<summary xml:lang=\"$language\">" "$metainfo" ||
    { echo "the metadata has no summary in $language" >&2; failed=1; }
done
exit $failed

#!/usr/bin/env bash
# The catalogs against the sources: tarvin.pot holds exactly the texts the
# sources mark, and every language's catalog compiles with its checks and
# translates every one of them.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake -DSOURCE_DIR="$source_dir" -DOUTPUT="$work/fresh.pot" -DVERSION=0 -P "$source_dir/po/ExtractTexts.cmake" \
  2>"$work/extract.log" || { cat "$work/extract.log"; fail "gathering the marked texts"; }
kept=$source_dir/po/tarvin.pot
msgcmp --use-untranslated "$kept" "$work/fresh.pot" 2>"$work/cmp.log" \
  || { cat "$work/cmp.log"; fail "po/tarvin.pot lacks marked texts: run cmake --build build --target pot and translate them"; }
msgcmp --use-untranslated "$work/fresh.pot" "$kept" 2>"$work/cmp.log" \
  || { cat "$work/cmp.log"; fail "po/tarvin.pot holds texts the sources no longer mark: run cmake --build build --target pot"; }

# Every shipped language is complete: each text of the template translated,
# none left fuzzy.
grep -v '^#' "$source_dir/po/LINGUAS" | while read -r language; do
  po=$source_dir/po/$language.po
  msgfmt --check -o /dev/null "$po" || fail "$language.po does not compile"
  msgcmp --use-untranslated "$po" "$work/fresh.pot" 2>"$work/cmp.log" || { cat "$work/cmp.log"; fail "$language.po lacks texts of the template: run cmake --build build --target pot"; }
  statistics=$(LC_ALL=C msgfmt --statistics -o /dev/null "$po" 2>&1)
  [[ $statistics != *untranslated* && $statistics != *fuzzy* ]] || fail "$language.po is not complete: $statistics"
done
echo "the template holds the marked texts; every catalog compiles and is complete"

# The man page's catalogs: po/man/tarvin.1.pot holds the page's paragraphs as
# they are now, and each language's catalog translates every one of them.
mkdir -p "$work/man/resources/man" "$work/man/po/man"
cp "$source_dir/resources/man/tarvin.1" "$work/man/resources/man/"
cp "$source_dir"/po/man/* "$work/man/po/man/"
(cd "$work/man" && po4a --no-translations po/man/po4a.cfg >"$work/po4a.log" 2>&1) \
  || { cat "$work/po4a.log"; fail "po4a cannot read the man page"; }
msgcmp --use-untranslated "$source_dir/po/man/tarvin.1.pot" "$work/man/po/man/tarvin.1.pot" 2>"$work/cmp.log" \
  && msgcmp --use-untranslated "$work/man/po/man/tarvin.1.pot" "$source_dir/po/man/tarvin.1.pot" 2>>"$work/cmp.log" \
  || { cat "$work/cmp.log"; fail "po/man/tarvin.1.pot is not the man page's: run po4a --no-translations po/man/po4a.cfg and translate"; }
# Every language of the program has its man page.
man_languages=" $(sed -n 's/^\[po4a_langs\] *//p' "$source_dir/po/man/po4a.cfg") "
grep -v '^#' "$source_dir/po/LINGUAS" | while read -r language; do
  [[ $man_languages == *" $language "* ]] || fail "po/man/po4a.cfg does not translate the man page into $language"
  [[ -f $source_dir/po/man/$language.po ]] || fail "po/man/$language.po is missing"
done
for po in "$work"/man/po/man/*.po; do
  statistics=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1) || fail "po/man/${po##*/}: $statistics"
  [[ $statistics != *untranslated* && $statistics != *fuzzy* ]] || fail "po/man/${po##*/} is not complete: $statistics"
done
echo "the man page's catalogs hold its paragraphs and translate every one"

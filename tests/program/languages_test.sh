#!/usr/bin/env bash
# The built command in each shipped language: its refusals and usage errors
# in the user's language, chosen in gettext's order (LANGUAGE, LC_ALL,
# LC_MESSAGES, LANG); its answers the same ISO 8601 in every locale; and the
# desktop entry and metainfo carrying the same translations.
set -euo pipefail
tarvin=$1 build=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
for name in de_DE.utf8 fr_FR.utf8 es_ES.utf8 en_US.utf8; do
  locale -a | grep -qx "$name" || { echo "SKIP: the C library has no $name locale (tools/deps.sh generates it)"; exit 77; }
done

# Runs the command in a clean environment with the given variables; prints
# its standard error (where refusals go) after its standard output.
run() {
  local vars=()
  while [[ $1 == *=* ]]; do vars+=("$1"); shift; done
  env -i PATH="$PATH" HOME="$HOME" "${vars[@]}" "$tarvin" "$@" 2>&1 || true
}
expect() {   # expect WHAT EXPECTED ACTUAL
  [[ $3 == "$2" ]] || fail "$1: expected <$2>, got <$3>"
}

declare -A refusal=(
  [C.UTF-8]="tarvin: Calculation invalid! Answer exceeds maximum date of: Dec. 31, 3999"
  [en_US.UTF-8]="tarvin: Calculation invalid! Answer exceeds maximum date of: Dec. 31, 3999"
  [de_DE.UTF-8]="tarvin: Berechnung ungültig! Das Ergebnis liegt nach dem spätesten Datum: 31. Dez. 3999"
  [fr_FR.UTF-8]="tarvin: Calcul impossible ! Le résultat dépasse la dernière date : 31 déc. 3999"
  [es_ES.UTF-8]="tarvin: ¡Cálculo no válido! El resultado supera la última fecha: 31 dic. 3999"
)
declare -A unknown=(
  [C.UTF-8]="tarvin: unknown command 'nope'"
  [en_US.UTF-8]="tarvin: unknown command 'nope'"
  [de_DE.UTF-8]="tarvin: unbekannter Befehl „nope“"
  [fr_FR.UTF-8]="tarvin: commande inconnue « nope »"
  [es_ES.UTF-8]="tarvin: orden desconocida «nope»"
)
for locale in "${!refusal[@]}"; do
  expect "refusal under $locale" "${refusal[$locale]}" "$(run LC_ALL="$locale" add 3999-12-31 1)"
  expect "usage error under $locale" "${unknown[$locale]}" "$(run LC_ALL="$locale" nope | head -1)"
  # Answers are for scripts: the same in every language.
  expect "answer under $locale" "2027-01-01" "$(run LC_ALL="$locale" add 2026-12-25 1w)"
  expect "week under $locale" "2026-W52-2" "$(run LC_ALL="$locale" week 2026-12-22)"
  expect "detail under $locale" $'90\n0 years, 2 months, 29 days; 12 weeks, 6 days' \
    "$(run LC_ALL="$locale" between --detail 2026-03-01 2026-05-30)"
done

# gettext's order: LANGUAGE first (not under the plain C locale), then LC_ALL,
# LC_MESSAGES, LANG.
expect "LANGUAGE before LC_ALL" "${refusal[fr_FR.UTF-8]}" "$(run LANGUAGE=fr LC_ALL=de_DE.UTF-8 add 3999-12-31 1)"
expect "LANGUAGE's list in order" "${refusal[es_ES.UTF-8]}" "$(run LANGUAGE=xx:es:de LC_ALL=de_DE.UTF-8 add 3999-12-31 1)"
expect "LANGUAGE not under C" "${refusal[C.UTF-8]}" "$(run LANGUAGE=de LC_ALL=C add 3999-12-31 1)"
expect "LC_ALL before LC_MESSAGES" "${refusal[de_DE.UTF-8]}" "$(run LC_ALL=de_DE.UTF-8 LC_MESSAGES=fr_FR.UTF-8 add 3999-12-31 1)"
expect "LC_MESSAGES before LANG" "${refusal[es_ES.UTF-8]}" "$(run LC_MESSAGES=es_ES.UTF-8 LANG=de_DE.UTF-8 add 3999-12-31 1)"
expect "LANG alone" "${refusal[fr_FR.UTF-8]}" "$(run LANG=fr_FR.UTF-8 add 3999-12-31 1)"
expect "help in German" "Aufruf: tarvin [QT-OPTION...]       öffnet das Fenster" "$(run LC_ALL=de_DE.UTF-8 --help | head -1)"

# Every shipped language, in its own country's locale: the refusal and the
# help's first line as its catalog words them (looked up by gettext(1) in the
# built catalogs), and the answers the same as in English.
locales=$build/share/locale
[[ -d $locales ]] || locales=$(dirname "$tarvin")/../share/locale
declare -A country=([uk]=UA [ja]=JP [ko]=KR [ar]=EG [he]=IL)
maximum=$'Calculation invalid!\n\nAnswer exceeds maximum date of:\n\nDec. 31, 3999'
usage=$'Usage: tarvin [QT-OPTION...]       open the window\n       tarvin COMMAND [OPERANDS]   print the answer; no window, no display needed\n       tarvin --version            print the version\n       tarvin --help               print this help\n'
for language in $(grep -v '^#' "$(dirname "$0")/../../po/LINGUAS"); do
  if [[ $language == *_* ]]; then locale=$language.UTF-8; else locale=${language}_${country[$language]:-${language^^}}.UTF-8; fi
  locale -a | grep -qix "${locale/UTF-8/utf8}" || { echo "SKIP: the C library has no $locale locale (tools/deps.sh generates it)"; exit 77; }
  words=$(TEXTDOMAINDIR=$locales LANGUAGE=$language LC_ALL=$locale gettext tarvin "$maximum")
  [[ $words != "$maximum" ]] || fail "$language has no words for the refusal"
  expect "refusal in $language" "tarvin: $(printf '%s' "$words" | sed -z 's/\n\+/ /g')" "$(run LC_ALL="$locale" add 3999-12-31 1)"
  words=$(TEXTDOMAINDIR=$locales LANGUAGE=$language LC_ALL=$locale gettext tarvin "$usage")
  expect "help in $language" "$(head -1 <<< "$words")" "$(run LC_ALL="$locale" --help | head -1)"
  expect "detail in $language" $'90\n0 years, 2 months, 29 days; 12 weeks, 6 days' \
    "$(run LC_ALL="$locale" between --detail 2026-03-01 2026-05-30)"
  expect "answer in $language" "2027-01-01" "$(run LC_ALL="$locale" add 2026-12-25 1w)"
done

# The desktop entry and the metainfo from the same catalogs.
desktop=$build/resources/org.tarvin.Tarvin.desktop
metainfo=$build/resources/org.tarvin.Tarvin.metainfo.xml
grep -qx 'GenericName=Date Calculator' "$desktop" || fail "the desktop entry lost its English"
grep -qx 'GenericName\[de\]=Datumsrechner' "$desktop" || fail "the desktop entry has no German name"
grep -qx 'GenericName\[fr\]=Calculatrice de dates' "$desktop" || fail "the desktop entry has no French name"
grep -qx 'GenericName\[es\]=Calculadora de fechas' "$desktop" || fail "the desktop entry has no Spanish name"
desktop-file-validate "$desktop"
for language in de fr es; do
  grep -q "<summary xml:lang=\"$language\">" "$metainfo" || fail "the metainfo has no $language summary"
done
grep -q '<translation type="gettext">tarvin</translation>' "$metainfo" || fail "the metainfo does not name its catalog"
echo "every language checked"

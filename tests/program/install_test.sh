#!/usr/bin/env bash
# Installs the built tree as a package would (DESTDIR and the prefix /usr) and
# into a prefix of its own, and checks what lands there: exactly the program's
# files, each valid, and the installed program working for a normal user.
set -euo pipefail
source "$(dirname "$0")/window_start_lib.sh"
build=$1
id=org.tarvin.Tarvin
work=$(mktemp -d)
chmod 755 "$work"
pid=
# A program left running by a failed check is ended too.
trap '[[ -n $pid ]] && kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

expected_files() {   # the installed files, relative to the prefix
  # Only the command on the PATH; the programs it and the desktop start, in libexec.
  printf '%s\n' bin/tarvin libexec/tarvin/tarvin-window libexec/tarvin/tarvin-search \
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    share/man/man1/tarvin.1.gz "share/icons/hicolor/scalable/apps/$id.svg" share/doc/tarvin/copyright \
    "share/dbus-1/services/$id.SearchProvider.service" "share/gnome-shell/search-providers/$id.search-provider.ini" \
    "share/krunner/dbusplugins/$id.desktop" \
    share/bash-completion/completions/tarvin share/zsh/vendor-completions/_tarvin \
    share/fish/vendor_completions.d/tarvin.fish
  for s in 16 24 32 48 64 128 256; do echo "share/icons/hicolor/${s}x$s/apps/$id.png"; done
  # The shipped calendars: every file of holidays/ named by a code, and nothing else of that folder.
  local calendar
  for calendar in "$(dirname "$0")"/../../holidays/*; do
    [[ ${calendar##*/} =~ ^[A-Z]{2}(-[A-Z0-9]+)?$ ]] && echo "share/tarvin/holidays/${calendar##*/}"
  done
  grep -v '^#' "$(dirname "$0")/../../po/LINGUAS" | while read -r language; do
    echo "share/locale/$language/LC_MESSAGES/tarvin.mo"
  done
  for language in $(man_languages); do echo "share/man/$language/man1/tarvin.1.gz"; done
}
man_languages() {   # the languages the man page is translated into
  sed -n 's/^\[po4a_langs\] *//p' "$(dirname "$0")/../../po/man/po4a.cfg"
}

# As a package is built: everything under DESTDIR, nothing outside it.
DESTDIR=$work/stage cmake --install "$build" --prefix /usr >/dev/null
diff <(expected_files | sed 's|^|usr/|' | sort) <(cd "$work/stage" && find . -type f -printf '%P\n' | sort) \
  || fail "the staged tree differs from the expected one (< expected, > found)"
# Into a folder of one's own: the same files under that prefix.
cmake --install "$build" --prefix "$work/own" >/dev/null
diff <(expected_files | sort) <(cd "$work/own" && find . -type f -printf '%P\n' | sort) \
  || fail "the tree under a prefix of its own differs from the expected one"
# The command finds the catalogs of its own prefix, wherever that is.
if locale -a | grep -qx de_DE.utf8; then
  said=$(env -i LC_ALL=de_DE.UTF-8 "$work/own/bin/tarvin" nope 2>&1 | head -1 || true)
  [[ $said == "tarvin: unbekannter Befehl „nope“" ]] || fail "the command under a prefix of its own says <$said>, not German"
else
  echo "note: no de_DE.UTF-8 locale (tools/deps.sh generates it): the installed catalogs were not tried"
fi

root=$work/stage/usr
for program in bin/tarvin libexec/tarvin/tarvin-window libexec/tarvin/tarvin-search; do
  [[ -x $root/$program ]] || fail "$program is not executable"
done
for s in 16 24 32 48 64 128 256; do
  png=$root/share/icons/hicolor/${s}x$s/apps/$id.png
  # The width and height of a PNG: bytes 16 to 23, big-endian.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [[ $w == "$s" && $h == "$s" ]] || fail "the ${s}-pixel icon is ${w}x$h"
done
grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"

desktop-file-validate "$root/share/applications/$id.desktop"
grep -qx "Exec=tarvin" "$root/share/applications/$id.desktop" || fail "the desktop entry does not start the command tarvin"
grep -qx "Icon=$id" "$root/share/applications/$id.desktop" || fail "the desktop entry does not name the icon $id"
appstreamcli validate --no-net --pedantic "$root/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 \
  || { cat "$work/appstream.log"; fail "appstreamcli validate"; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/share/metainfo/$id.metainfo.xml" \
  || fail "the metainfo does not launch the desktop entry"

# The metainfo's screenshot is the picture kept in the source tree, at its size.
shot=$(dirname "$0")/../../resources/desktop/screenshot-main.png
read -r w h < <(od -An -tu1 -j16 -N8 "$shot" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
grep -q "<image type=\"source\" width=\"$w\" height=\"$h\">https://tarvin.org/screenshots/main.png</image>" \
  "$root/share/metainfo/$id.metainfo.xml" || fail "the metainfo's screenshot is not the ${w}x$h picture of the source tree"

# The desktop's search: GNOME Shell shows a provider only when its DesktopId
# names the installed desktop entry exactly; D-Bus starts the installed service.
desktop_id=$(sed -n 's/^DesktopId=//p' "$root/share/gnome-shell/search-providers/$id.search-provider.ini")
[[ -f $root/share/applications/$desktop_id ]] || fail "the search provider's DesktopId '$desktop_id' is no installed desktop entry"
exec_line=$(sed -n 's/^Exec=//p' "$root/share/dbus-1/services/$id.SearchProvider.service")
[[ $exec_line == /usr/libexec/tarvin/tarvin-search && -x $work/stage$exec_line ]] \
  || fail "the D-Bus service starts '$exec_line', not the installed service"
grep -qx "Exec=$work/own/libexec/tarvin/tarvin-search" "$work/own/share/dbus-1/services/$id.SearchProvider.service" \
  || fail "under a prefix of its own, the D-Bus service does not start the service of that prefix"
grep -qx 'X-Plasma-API=DBus' "$root/share/krunner/dbusplugins/$id.desktop" || fail "the KRunner plugin is no D-Bus runner"

# The man page renders without a warning.
warnings=$(MANWIDTH=80 man --warnings -l "$root/share/man/man1/tarvin.1.gz" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "man -l warns: $warnings"
warnings=$(zcat "$root/share/man/man1/tarvin.1.gz" | groff -ww -mandoc -z 2>&1)
[[ -z $warnings ]] || fail "groff warns: $warnings"
# And so does each translation, which man finds by the language, in a
# locale that can show its script.
declare -A territories=([ar]=EG [de]=DE [es]=ES [fr]=FR [he]=IL [it]=IT [ja]=JP [ko]=KR [nl]=NL [pl]=PL [ru]=RU
                        [tr]=TR [uk]=UA)
for language in $(man_languages); do
  page=$root/share/man/$language/man1/tarvin.1.gz
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "man -l warns about the $language page: $warnings"
  zcat "$page" | grep '^\.TH TARVIN 1' >/dev/null || fail "the $language page is no man page"
  # As a desktop in that language sets it: man-db, given LANGUAGE alone,
  # passes over the pages of some languages (nl, pt_BR, zh_CN).
  locale=$language
  [[ $language == *_* ]] || locale=${language}_${territories[$language]:?"no territory for $language"}
  [[ $(LANG=$locale.UTF-8 MANPATH=$root/share/man man -w tarvin 2>/dev/null) == "$page" ]] \
    || fail "man does not find the $language page under LANG=$locale.UTF-8"
done

# The installed program, run by a normal user (root could write anywhere).
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  user=tarvin-install-test
  # Other test runs on the machine may add the same user at the same moment.
  for _ in $(seq 50); do
    id -u "$user" >/dev/null 2>&1 && break
    useradd --system --no-create-home --shell /usr/sbin/nologin "$user" 2>/dev/null || sleep 0.1
  done
  id -u "$user" >/dev/null 2>&1 || fail "could not add the user $user"
  as_user=(setpriv --reuid="$user" --regid="$user" --init-groups)
  mkdir -p "$work/home" && chown "$user:" "$work/home"
fi
environment=(env -i PATH="$root/bin:/usr/bin:/bin" HOME="$work/home" XDG_RUNTIME_DIR="$work/home")
run() { "${environment[@]}" "${as_user[@]}" "$@"; }
mkdir -p "$work/home"
[[ $(run tarvin --version | head -n 1) == "tarvin 1.0" ]] || fail "tarvin --version"
run tarvin --help | grep -q '^Usage: tarvin' || fail "tarvin --help"
# The window on Qt's offscreen platform, ended as a desktop ends it.
"${environment[@]}" "${as_user[@]}" tarvin -platform offscreen 2>"$work/stderr" &   # not a function: $! is the program
pid=$!
await_term_handler "$pid" 10 "the installed program" "$work/stderr"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
[[ $status -eq 0 ]] || { cat "$work/stderr"; fail "the installed program ended with status $status"; }
echo "installed and valid: $(expected_files | wc -l) files under DESTDIR and under a prefix; run by ${user:-$(id -un)}"

#!/usr/bin/env bash
# Builds the Debian package from the build tree, as `cpack -G DEB` does, and
# has lintian judge it: no error and no warning, and, where the build has
# Debian's hardening flags, no hardening tag either. The packaged program,
# unpacked as it installs, is an installed one whatever prefix the build
# was configured with (/usr/local unless told otherwise, while the package
# installs into /usr): its settings go to the user's folder, none beside it.
#
#   package_test.sh BUILD-DIR HARDENED(ON|OFF)
set -euo pipefail
source "$(dirname "$0")/window_start_lib.sh"
build=$1
hardened=$2
command -v lintian >/dev/null || { echo "SKIP: lintian is missing (tools/deps.sh installs it)"; exit 77; }
command -v dpkg-shlibdeps >/dev/null || { echo "SKIP: dpkg-shlibdeps is missing (dpkg-dev; tools/deps.sh installs it)"; exit 77; }
work=$(mktemp -d)
pid=
trap '[[ -n $pid ]] && kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/tarvin_*.deb)
[[ $(dpkg-deb --field "$deb" Maintainer) == "Tarvin developers <maintainers@tarvin.org>" ]] || fail "the maintainer is $(dpkg-deb --field "$deb" Maintainer)"
dpkg-deb --contents "$deb" >"$work/contents"
grep -q ' ./usr/share/doc/tarvin/copyright$' "$work/contents" || fail "no copyright file"
grep -q ' ./usr/share/doc/tarvin/changelog.Debian.gz$' "$work/contents" || fail "no changelog"
[[ $(dpkg-deb --info "$deb" postrm) == *'rm -f /usr/libexec/tarvin/Molkar10.ini'* ]] \
  || fail "no postrm that purges the settings file 1.0-1 let root leave in /usr/libexec/tarvin/"

# The tags as lintian prints them, its notes on running as root aside.
lintian -EvIL +pedantic "$deb" 2>&1 | grep -v '^running with root privileges' >"$work/lintian.log" || true
grep -q . "$work/lintian.log" && sed 's/^/  /' "$work/lintian.log"
grep -E '^(E|W): ' "$work/lintian.log" && fail "lintian reports errors or warnings"
if [[ $hardened == ON ]]; then
  grep -E ': hardening-' "$work/lintian.log" && fail "lintian finds the programs without Debian's hardening"
fi
echo "lintian -EvIL +pedantic $(basename "$deb"): no error, no warning$([[ $hardened == ON ]] && echo ", hardened")"

# The packaged program where it installs, under a root of the test's own.
dpkg-deb -x "$deb" "$work/root"
mkdir -p "$work/home"
env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/home" \
  "$work/root/usr/bin/tarvin" -platform offscreen 2>"$work/stderr" &
pid=$!
await_term_handler "$pid" 20 "the packaged program" "$work/stderr"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
[[ $status -eq 0 ]] || { cat "$work/stderr"; fail "the packaged program ended with status $status"; }
configured=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
beside=$(find "$work/root" -name Molkar10.ini)
[[ -z $beside ]] || fail "the packaged program, built for $configured, took itself for a portable one: $beside"
[[ -f $work/home/.config/tarvin/Molkar10.ini ]] || fail "the packaged program kept no settings in the user's folder"
echo "the packaged program, built for $configured and unpacked into /usr of a root of its own, is an installed one"

#!/usr/bin/env bash
# Builds the Debian package from the build tree, as `cpack -G DEB` does, and
# has lintian judge it: no error and no warning, and, where the build has
# Debian's hardening flags, no hardening tag either.
#
#   package_test.sh BUILD-DIR HARDENED(ON|OFF)
set -euo pipefail
build=$1
hardened=$2
command -v lintian >/dev/null || { echo "SKIP: lintian is missing (tools/deps.sh installs it)"; exit 77; }
command -v dpkg-shlibdeps >/dev/null || { echo "SKIP: dpkg-shlibdeps is missing (dpkg-dev; tools/deps.sh installs it)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/tarvin_*.deb)
[[ $(dpkg-deb --field "$deb" Maintainer) == "Tarvin developers <maintainers@tarvin.org>" ]] || fail "the maintainer is $(dpkg-deb --field "$deb" Maintainer)"
dpkg-deb --contents "$deb" >"$work/contents"
grep -q ' ./usr/share/doc/tarvin/copyright$' "$work/contents" || fail "no copyright file"
grep -q ' ./usr/share/doc/tarvin/changelog.Debian.gz$' "$work/contents" || fail "no changelog"

# The tags as lintian prints them, its notes on running as root aside.
lintian -EvIL +pedantic "$deb" 2>&1 | grep -v '^running with root privileges' >"$work/lintian.log" || true
grep -q . "$work/lintian.log" && sed 's/^/  /' "$work/lintian.log"
grep -E '^(E|W): ' "$work/lintian.log" && fail "lintian reports errors or warnings"
if [[ $hardened == ON ]]; then
  grep -E ': hardening-' "$work/lintian.log" && fail "lintian finds the programs without Debian's hardening"
fi
echo "lintian -EvIL +pedantic $(basename "$deb"): no error, no warning$([[ $hardened == ON ]] && echo ", hardened")"

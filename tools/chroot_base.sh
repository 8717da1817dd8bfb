#!/usr/bin/env bash
# The fresh Debian 12 that the package checks start from: made once by
# debootstrap (--variant=minbase bookworm) and never changed afterwards; each
# check works on a copy of it (cp -a), so one base serves every run.
#
#   tools/chroot_base.sh [DIR]    make DIR (default $TARVIN_CHROOT_BASE, else
#                                 /var/tmp/tarvin-bookworm) unless it is there;
#                                 prints its path
#
# tools/package_check.sh and tools/source_package_check.sh call it with
# TARVIN_CHROOT_BASE; a base made elsewhere is used by pointing that at it.
set -euo pipefail
[[ $(id -u) -eq 0 ]] || { echo "tools/chroot_base.sh needs root (debootstrap)" >&2; exit 1; }
base=${1:-${TARVIN_CHROOT_BASE:-/var/tmp/tarvin-bookworm}}
if [[ -x $base/usr/bin/apt-get ]]; then
  echo "$base"
  exit 0
fi
# The Debian archive this machine's apt uses (or TARVIN_DEBIAN_MIRROR).
# Its deb822 sources (what Debian 12 installs) and one-line lists, whichever
# there are; a missing file is no error.
archives() {
  awk '$1 == "URIs:" {for (i = 2; i <= NF; i++) print $i}' /etc/apt/sources.list.d/*.sources 2>/dev/null || true
  awk '$1 == "deb" {for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) {print $i; break}}' \
    /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true
}
mirror=${TARVIN_DEBIAN_MIRROR:-$(archives | grep -v security | head -1 || true)}
[[ -n $mirror ]] || { echo "no Debian archive found in apt's sources; set TARVIN_DEBIAN_MIRROR" >&2; exit 1; }
command -v debootstrap >/dev/null || apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends debootstrap >&2
echo "== debootstrap --variant=minbase bookworm $base" >&2
mkdir -p "$(dirname "$base")"
rm -rf "$base.partial"
debootstrap --variant=minbase bookworm "$base.partial" "$mirror" >&2
mv "$base.partial" "$base"
echo "$base"

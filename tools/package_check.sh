#!/usr/bin/env bash
# Builds the Debian package and tries it on a fresh Debian 12: installs it
# with apt-get into a minimal chroot made by debootstrap, starts the program
# as a normal user under Xvfb, checks the menu entry, icons and man page,
# removes the package and checks that none of its files is left. Not part of
# tools/test.sh: it needs root and the network to the Debian archive, and a
# few minutes.
#
#   tools/package_check.sh            build the package, try it
#   TARVIN_CHROOT_BASE=DIR ...        keep the fresh debootstrap in DIR and
#                                     reuse it (each run works on a copy)
set -euo pipefail
cd "$(dirname "$0")/.."
[[ $(id -u) -eq 0 ]] || { echo "tools/package_check.sh needs root (debootstrap, chroot, mount)" >&2; exit 1; }
base=${TARVIN_CHROOT_BASE:-/var/tmp/tarvin-bookworm}
build=build-package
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

need=()
for p in debootstrap dpkg-dev; do
  [[ $(dpkg-query -W -f='${Status}' "$p" 2>/dev/null) == "install ok installed" ]] || need+=("$p")
done
if [[ ${#need[@]} -gt 0 ]]; then
  apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${need[@]}"
fi
tools/deps.sh

echo "== Building the package"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVIN_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
rm -f "$build"/tarvin_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/tarvin_*.deb)
echo "$deb"
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends
echo "files:"
dpkg-deb --contents "$deb" | awk '{print "  " $NF}'
echo "== lintian -EvIL +pedantic"
apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends lintian >/dev/null
lintian -EvIL +pedantic "$deb" 2>&1 | grep -v '^running with root privileges' | sed 's/^/  /' || true
lintian -EvIL +pedantic "$deb" 2>&1 | grep -qE '^(E|W): ' && { echo "FAIL: lintian reports errors or warnings" >&2; exit 1; }
echo "  no error, no warning"

if [[ ! -x $base/usr/bin/apt-get ]]; then
  echo "== debootstrap --variant=minbase bookworm $base"
  rm -rf "$base.partial"
  debootstrap --variant=minbase bookworm "$base.partial" "$mirror" >/dev/null
  mv "$base.partial" "$base"
fi

root=$(mktemp -d /var/tmp/tarvin-check.XXXXXX)
mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT
echo "== A fresh Debian 12 in $root"
cp -a "$base/." "$root/"
for fs in proc sys dev dev/pts; do
  mkdir -p "$root/$fs"
  case $fs in
    proc) mount -t proc proc "$root/proc" ;;
    sys) mount -t sysfs sysfs "$root/sys" ;;
    dev) mount --bind /dev "$root/dev" ;;
    dev/pts) mount -t devpts devpts "$root/dev/pts" ;;
  esac
  mounted+=("$root/$fs")
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
cp tools/package_check_inside.sh "$root/tmp/check.sh"
chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
  bash /tmp/check.sh "/tmp/$(basename "$deb")"

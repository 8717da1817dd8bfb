#!/usr/bin/env bash
# Builds the Debian package exactly as the README's recipe says, in a copy of
# the tree (its original tarball, tools/make_orig_tarball.sh, and debian/),
# has lintian judge it, and tries it on a fresh Debian 12: installs it with
# the recipe's apt-get line into a minimal chroot, runs the program as root
# and as a normal user under Xvfb, checks the menu entry, icons, man page and
# the desktop's search, removes and purges the package and checks that none
# of its files is left. Not part of tools/test.sh: it needs root and the Debian
# archive, and a few minutes.
#
#   tools/package_check.sh            build the package, try it
#   TARVIN_CHROOT_BASE=DIR ...        the fresh debootstrap to copy (made there
#                                     by tools/chroot_base.sh when missing)
#   TARVIN_BUILD_CPUS=N ...           build on N processors (a shared machine)
set -euo pipefail
cd "$(dirname "$0")/.."
[[ $(id -u) -eq 0 ]] || { echo "tools/package_check.sh needs root (debootstrap, chroot, mount)" >&2; exit 1; }
source tools/package_lib.sh

need=()
for p in debootstrap dpkg-dev lintian xz-utils util-linux; do
  [[ $(dpkg-query -W -f='${Status}' "$p" 2>/dev/null) == "install ok installed" ]] || need+=("$p")
done
if [[ ${#need[@]} -gt 0 ]]; then
  apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${need[@]}"
fi
tools/deps.sh

work=$(mktemp -d /var/tmp/tarvin-package.XXXXXX)
root=
trap 'leave_chroot; rm -rf "$work"' EXIT

echo "== The README's recipe, in a copy of the tree: its original tarball and debian/"
orig=$(tools/make_orig_tarball.sh "$work")
tar -xJf "$orig" -C "$work"
tree=$(echo "$work"/tarvin-*/)
tree=${tree%/}
cp -a debian "$tree/"
deb=$(build_readme_package "$tree")
echo "$deb"
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends
echo "files:"
dpkg-deb --contents "$deb" | awk '{print "  " $NF}'
lintian_verdict "$deb"

enter_fresh_chroot
# The recipe's paths, relative to the tree, hold in the chroot too.
mkdir -p "$root/tmp/tree/build"
cp "$deb" "$root/tmp/tree/build/"
cp tools/package_check_inside.sh "$root/tmp/check.sh"
in_chroot bash /tmp/check.sh /tmp/tree "$(readme_install_command "$tree")"

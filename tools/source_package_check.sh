#!/usr/bin/env bash
# Makes the source package (the original tarball of tools/make_orig_tarball.sh
# and debian/, by dpkg-source), has lintian judge it, builds it in a fresh
# Debian 12 with `dpkg-buildpackage -us -uc` as a normal user, and compares
# the binary package with the one that the README's CPack recipe makes from
# the same tree: the same files (paths, modes, owners), the same control
# fields, the same lintian verdict. Not part of tools/test.sh: it needs root
# and the Debian archive, and several minutes.
#
#   tools/source_package_check.sh
#   TARVIN_CHROOT_BASE=DIR ...     the fresh debootstrap to copy (made there
#                                  by tools/chroot_base.sh when missing)
#   TARVIN_BUILD_CPUS=N ...        build on N processors (a shared machine)
set -euo pipefail
cd "$(dirname "$0")/.."
[[ $(id -u) -eq 0 ]] || { echo "tools/source_package_check.sh needs root (debootstrap, chroot, mount)" >&2; exit 1; }
source tools/package_lib.sh
tools/deps.sh
for p in debootstrap dpkg-dev lintian xz-utils util-linux; do
  [[ $(dpkg-query -W -f='${Status}' "$p" 2>/dev/null) == "install ok installed" ]] \
    || apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "$p"
done
cpus=${TARVIN_BUILD_CPUS:-$(nproc)}

work=$(mktemp -d /var/tmp/tarvin-source.XXXXXX)
root=
trap 'leave_chroot; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

echo "== The source package"
orig=$(tools/make_orig_tarball.sh "$work")
echo "$(basename "$orig"): $(tar -tJf "$orig" | wc -l) files"
mkdir "$work/source"
tar -xJf "$orig" -C "$work/source"
tree=$(echo "$work"/source/tarvin-*/)
tree=${tree%/}
cp -a debian "$tree/"
(cd "$work/source" && cp "$orig" . && dpkg-source -b "$(basename "$tree")") | sed 's/^/  /'
dsc=$(ls "$work"/source/tarvin_*.dsc)
lintian_verdict "$dsc"

echo "== The README's recipe in the same tree: CPack's package"
cp -a "$tree" "$work/cpack"
cpack_deb=$(build_readme_package "$work/cpack")
echo "$cpack_deb"

enter_fresh_chroot
mkdir -p "$root/tmp/source"
cp "$dsc" "$orig" "$work"/source/tarvin_*.debian.tar.* "$root/tmp/source/"
cat >"$root/tmp/build.sh" <<INSIDE
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
apt-get update -q >/dev/null
apt-get install -y -q --no-install-recommends dpkg-dev >/dev/null
useradd --create-home builder
cd /tmp/source
chown -R builder: .
setpriv --reuid=builder --regid=builder --init-groups dpkg-source -x $(basename "$dsc") tarvin
echo "== apt-get build-dep ./tarvin"
apt-get build-dep -y -q ./tarvin >/tmp/build-dep.log 2>&1 || { cat /tmp/build-dep.log; exit 1; }
grep -E 'newly installed' /tmp/build-dep.log
echo "== dpkg-buildpackage -us -uc, as the user builder"
cd tarvin
setpriv --reuid=builder --regid=builder --init-groups env -i PATH=/usr/bin:/bin HOME=/home/builder \
  DEB_BUILD_OPTIONS=parallel=$cpus dpkg-buildpackage -us -uc
INSIDE
in_chroot bash /tmp/build.sh >"$work/dpkg-buildpackage.log" 2>&1 \
  || { tail -40 "$work/dpkg-buildpackage.log"; fail "dpkg-buildpackage in the fresh Debian 12"; }
grep -E '^(== |dpkg-buildpackage: |dpkg-source: |dpkg-genchanges: |dpkg-deb: building| dh_|.*newly installed)' \
  "$work/dpkg-buildpackage.log" | sed 's/^/  /'
deb=$(ls "$root"/tmp/source/tarvin_*_amd64.deb)
cp "$deb" "$work/"
deb=$work/$(basename "$deb")
ls "$root"/tmp/source | grep -E '\.(deb|dsc|changes|buildinfo|tar\.[a-z]+)$' | sed 's/^/  built: /'

echo "== debhelper's package beside CPack's"
# The files, their modes and owners (the packing tools' own entry for the root aside).
files() { dpkg-deb --contents "$1" | awk '$NF != "./" {print $1, $2, $NF}' | sort -k3; }
diff <(files "$cpack_deb") <(files "$deb") >"$work/files.diff" \
  || { sed 's/^/  /' "$work/files.diff"; fail "the files differ (< CPack, > debhelper)"; }
echo "the same $(files "$deb" | wc -l) files and folders, modes and owners"
# The fields, Depends as a set; Installed-Size follows the programs' bytes,
# which two builds need not share.
fields() {
  dpkg-deb --field "$1" | awk '/^Installed-Size:/ || NF == 0 {next} {print}' \
    | sed '/^Depends:/{s/^Depends: //; s/, /\n/g; s/^/Depends: /; s/\n/\nDepends: /g}' | sort
}
diff <(fields "$cpack_deb") <(fields "$deb") >"$work/fields.diff" \
  || { sed 's/^/  /' "$work/fields.diff"; fail "the control fields differ (< CPack, > debhelper)"; }
echo "the same control fields: $(dpkg-deb --field "$deb" | grep -oE '^[A-Za-z-]+' | grep -vx Installed-Size | tr '\n' ' ')"
diff <(dpkg-deb --info "$cpack_deb" postrm) <(dpkg-deb --info "$deb" postrm | cat -s) >/dev/null \
  || fail "the maintainer scripts differ"
echo "the same postrm"
lintian_verdict "$deb"
tags() { lintian -EvIL +pedantic "$1" 2>&1 | grep -E '^[A-Z]: ' | sort; }
diff <(tags "$cpack_deb") <(tags "$deb") >"$work/tags.diff" \
  || { sed 's/^/  /' "$work/tags.diff"; fail "lintian judges them differently (< CPack, > debhelper)"; }
echo "lintian's verdict on CPack's package is the same, tag for tag"
echo "SOURCE PACKAGE CHECK PASSED"

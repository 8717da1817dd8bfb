#!/usr/bin/env bash
# Installs into a temporary prefix and checks what lands there.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in lib/tarvin/tarvin lib/tarvin/molkar10.html share/applications/tarvin.desktop \
         share/icons/hicolor/32x32/apps/tarvin.png; do
  [[ -e $prefix/$f ]] || { echo "missing after install: $f"; exit 1; }
done
[[ -x $prefix/lib/tarvin/tarvin ]] || { echo "the program is not executable"; exit 1; }
desktop-file-validate "$prefix/share/applications/tarvin.desktop"
grep -qx "Exec=$prefix/lib/tarvin/tarvin" "$prefix/share/applications/tarvin.desktop" \
  || { echo "the desktop entry does not start the installed program"; exit 1; }
echo "installed and valid"

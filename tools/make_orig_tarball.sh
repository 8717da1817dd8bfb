#!/usr/bin/env bash
# The original tarball of the source package, made from the tree: every file
# git tracks but debian/ (the Debian tarball's, as lintian asks), as the
# working tree holds it, under tarvin-VERSION/, the same bytes for the same
# files (names sorted, owner root, the time of the newest commit).
#
#   tools/make_orig_tarball.sh [DIR]   writes DIR/tarvin_VERSION.orig.tar.xz
#                                      (DIR: the tree's parent); prints its path
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
out=$(cd "${1:-$tree/..}" && pwd)
version=$(sed -n 's/^project(Tarvin VERSION \([0-9.]*\).*/\1/p' "$tree/CMakeLists.txt")
[[ -n $version ]] || { echo "no version in CMakeLists.txt's project()" >&2; exit 1; }
tarball=$out/tarvin_$version.orig.tar.xz
stamp=$(git -C "$tree" log -1 --format=%ct)
# Tracked files still there (one deleted but not yet committed is left out).
git -C "$tree" ls-files -z -- . ':!debian' | while IFS= read -r -d '' file; do
  [[ -e $tree/$file || -L $tree/$file ]] && printf '%s\0' "$file"
done >"$out/.orig-files"
tar --create --directory="$tree" --transform="s|^|tarvin-$version/|" --sort=name --mtime="@$stamp" \
    --owner=0 --group=0 --numeric-owner --mode='u+rw,go=rX' --null --files-from="$out/.orig-files" \
  | xz -6 --threads=1 >"$tarball"
rm -f "$out/.orig-files"
echo "$tarball"

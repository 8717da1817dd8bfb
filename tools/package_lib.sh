# Shared by tools/package_check.sh and tools/source_package_check.sh (sourced,
# not run): the README's package recipe, and a fresh Debian 12 to try a
# package on.

# The README's recipe for the Debian package, one command a line, as it
# stands under "As a Debian package, for all users:".
readme_package_recipe() {
  awk '/^As a Debian package, for all users:/ {on = 1; next}
       on && /^    / {sub(/^    /, ""); print; seen = 1; next}
       on && seen && /^[^ ]/ {exit}' "$1/README.md"
}

# Runs the recipe's build commands (all but apt-get's) in the source tree
# given, each as the README writes it, and prints the package they made. With
# TARVIN_BUILD_CPUS=N the build sees N processors (taskset), so that the
# recipe's -j"$(nproc)" is -jN on a machine shared with others.
build_readme_package() {
  local tree=$1 line pin=()
  if [[ -n ${TARVIN_BUILD_CPUS:-} ]]; then
    pin=(taskset -c "0-$((TARVIN_BUILD_CPUS - 1))")
  fi
  while IFS= read -r line; do
    [[ $line == *apt-get\ install* ]] && continue
    echo "\$ $line" >&2
    (cd "$tree" && "${pin[@]}" bash -c "$line" >"$tree/recipe.log" 2>&1) \
      || { tail -30 "$tree/recipe.log" >&2; echo "FAIL: the README's recipe: $line" >&2; return 1; }
  done < <(readme_package_recipe "$tree")
  ls "$tree"/build/tarvin_*.deb
}

# The recipe's install command, for root (no sudo: a minimal Debian has none).
readme_install_command() {
  readme_package_recipe "$1" | grep 'apt-get install' | sed 's/^sudo //'
}

# A fresh Debian 12 at $root: a copy of the base that tools/chroot_base.sh
# made, with /proc, /sys and /dev mounted and the host's resolver; undone by
# leave_chroot (the caller's EXIT trap).
enter_fresh_chroot() {
  local base fs
  base=$("$(dirname "${BASH_SOURCE[0]}")/chroot_base.sh")
  root=$(mktemp -d /var/tmp/tarvin-check.XXXXXX)
  mounted=()
  echo "== A fresh Debian 12 in $root (a copy of $base)"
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
}

leave_chroot() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
  [[ -n ${root:-} ]] && rm -rf --one-file-system "$root"
}

# Runs a command in the chroot as root, with a clean environment.
in_chroot() {
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
}

# lintian's verdict on a package or source package, its notes on running as
# root aside; fails on an error or a warning.
lintian_verdict() {
  local log
  log=$(lintian -EvIL +pedantic "$1" 2>&1 | grep -v '^running with root privileges' || true)
  echo "\$ lintian -EvIL +pedantic $(basename "$1")"
  [[ -n $log ]] && sed 's/^/  /' <<<"$log"
  if grep -qE '^(E|W): ' <<<"$log"; then
    echo "FAIL: lintian reports errors or warnings" >&2
    return 1
  fi
  echo "  no error, no warning"
}

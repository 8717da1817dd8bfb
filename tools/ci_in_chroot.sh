#!/usr/bin/env bash
# Runs the CI (.ci/run) as on a fresh Debian 12 machine: in a copy of a
# pristine minbase chroot, on a clone of one commit, pinned to the given
# cores, optionally beside a CPU load on the same cores; prints the status
# and the time it took, and any process the run left behind.
#
#   tools/ci_in_chroot.sh [OPTIONS] [COMMIT]     COMMIT of this repository, HEAD unless given
#     --base DIR      the pristine chroot, copied for each run and never changed
#                     (default $TARVIN_CHROOT_BASE or /var/tmp/tarvin-bookworm;
#                     made by tools/chroot_base.sh when missing)
#     --repo PATH     the repository to clone (default: this one)
#     --cores LIST    taskset's CPU list (default 0,1)
#     --stress        stress-ng --cpu N on the same cores, N their number
#     --dir PATH      where the clone lies inside the chroot (default /srv/tarvin;
#                     /root/tarvin for a clone in a folder only root can enter)
#     --keep          keeps the chroot's copy (its path is printed)
#
# Needs root (chroot, mount), unshare, taskset, and the network to the
# Debian archive (.ci/run installs its packages). The run has a mount and
# process namespace of its own: nothing is mounted outside it, and whatever
# it leaves running ends with it.
set -euo pipefail
usage() { sed -n '/^#   tools/,/^#$/p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)
base=${TARVIN_CHROOT_BASE:-/var/tmp/tarvin-bookworm}
repo=$here cores=0,1 stress=0 dir=/srv/tarvin keep=0 commit=HEAD
while [[ $# -gt 0 ]]; do
  case $1 in
    --base) base=$2; shift 2 ;;
    --repo) repo=$2; shift 2 ;;
    --cores) cores=$2; shift 2 ;;
    --stress) stress=1; shift ;;
    --dir) dir=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    -*) usage ;;
    *) commit=$1; shift ;;
  esac
done
[[ $(id -u) -eq 0 ]] || { echo "tools/ci_in_chroot.sh needs root (chroot, mount)" >&2; exit 1; }
[[ $dir == /* ]] || { echo "--dir takes an absolute path inside the chroot" >&2; exit 2; }
commit=$(git -C "$repo" rev-parse --verify "$commit^{commit}")

need=()
for tool in unshare:util-linux taskset:util-linux git:git; do
  command -v "${tool%%:*}" >/dev/null || need+=("${tool#*:}")
done
[[ $stress -eq 0 ]] || command -v stress-ng >/dev/null || need+=(stress-ng)
if [[ ${#need[@]} -gt 0 ]]; then
  apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${need[@]}" >/dev/null
fi

base=$("$here/tools/chroot_base.sh" "$base")

root=$(mktemp -d /var/tmp/tarvin-ci.XXXXXX)
load=
cleanup() {
  [[ -z $load ]] || { kill "$load" 2>/dev/null || true; wait "$load" 2>/dev/null || true; }
  if [[ $keep -eq 1 ]]; then echo "kept: $root"; else rm -rf --one-file-system "$root"; fi
}
trap cleanup EXIT
echo "== A fresh Debian 12 in $root (a copy of $base)"
cp -a "$base/." "$root/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
echo "== git clone $repo $dir; $(git -C "$repo" log -1 --format='%h %s' "$commit" | cut -c1-100)"
mkdir -p "$(dirname "$root$dir")"
git clone --quiet --no-checkout "$repo" "$root$dir"
git -C "$root$dir" checkout --quiet --detach "$commit"

if [[ $stress -eq 1 ]]; then
  count=$(taskset -c "$cores" nproc)
  taskset -c "$cores" stress-ng --cpu "$count" --quiet &
  load=$!
  echo "== stress-ng --cpu $count on cores $cores"
fi

echo "== bash .ci/run on cores $cores, from $(date -u +%H:%M:%S) UTC"
started=$(date +%s)
status=0
# In the namespaces: the chroot's file systems, then the run; then what it
# left running, which the namespace's end kills.
unshare --mount --propagation private --pid --fork --kill-child -- bash -s "$root" "$dir" "$cores" <<'INSIDE' || status=$?
set -uo pipefail
root=$1 dir=$2 cores=$3
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --rbind /dev "$root/dev"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
status=0
taskset -c "$cores" chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  HOME=/root LANG=C.UTF-8 TERM=dumb bash -c 'cd "$1" && bash .ci/run' ci "$dir" </dev/null || status=$?
for entry in "$root"/proc/[0-9]*; do
  pid=${entry##*/}
  [[ $pid -eq 1 || $pid -eq $$ || $pid -eq $BASHPID ]] && continue
  command=$(tr '\0' ' ' <"$entry/cmdline" 2>/dev/null) || continue
  [[ -n $command ]] && echo "left running: $pid $command"
done
exit "$status"
INSIDE
elapsed=$(($(date +%s) - started))
printf '== .ci/run ended with status %d after %d min %02d s (commit %s, cores %s%s)\n' \
  "$status" $((elapsed / 60)) $((elapsed % 60)) "$(git -C "$repo" rev-parse --short "$commit")" "$cores" \
  "$([[ $stress -eq 1 ]] && echo ', under stress-ng')"
exit "$status"

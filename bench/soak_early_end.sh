#!/usr/bin/env bash
# Asks the program to end (SIGTERM) in its first moments, many times, and
# counts the ends that were orderly (status 0, the settings saved) and those
# where the signal killed it. Not part of the tests: a soak.
#
#   bench/soak_early_end.sh [TRIALS] [BUILD-FOLDER] [MAX-DELAY-MS]   (200, build/, 40)
#
# The signal comes a random 0..MAX-DELAY-MS after the start, on Qt's
# offscreen platform. Both ways in are tried: the command `tarvin`, which
# holds the signals back while the window's program loads, and the window's
# program `tarvin-window` started by itself, which cannot catch a signal
# before its libraries are loaded.
set -euo pipefail
cd "$(dirname "$0")/.."
trials=${1:-200}
build=${2:-build}
max_delay_us=$(( ${3:-40} * 1000 ))
[[ -x $build/bin/tarvin && -x $build/bin/tarvin-window ]] || { echo "build the program first (in $build)" >&2; exit 1; }
work=$(mktemp -d "$(realpath "$build")/soak.XXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$build/bin/tarvin" "$build/bin/tarvin-window" "$work/"
export QT_QPA_PLATFORM=offscreen

# A pause without starting a process: a read, with a time limit, of a pipe
# that never has anything to read.
exec {never}<> <(:)
pause_us() { read -r -t "$(printf '%d.%06d' $(( $1 / 1000000 )) $(( $1 % 1000000 )))" -u "$never" || true; }

for program in tarvin tarvin-window; do
  orderly=0 killed=0 other=0 others=()
  for _ in $(seq "$trials"); do
    rm -f "$work/Molkar10.ini"
    "$work/$program" 2>/dev/null &
    pid=$!
    pause_us $(( (RANDOM * 32768 + RANDOM) % (max_delay_us + 1) ))
    kill -TERM "$pid" 2>/dev/null || true
    status=0
    wait "$pid" 2>/dev/null || status=$?
    if [[ $status -eq 0 && -s $work/Molkar10.ini ]]; then
      orderly=$((orderly + 1))
    elif [[ $status -eq 143 ]]; then
      killed=$((killed + 1))
    else
      other=$((other + 1))
      others+=("status $status$([[ -s $work/Molkar10.ini ]] || echo ', no settings')")
    fi
  done
  echo "$program: $trials trials, SIGTERM 0..$(( max_delay_us / 1000 )) ms after the start:" \
       "orderly end with the settings saved $orderly, killed by the signal $killed, other $other"
  if (( other > 0 )); then printf '%s\n' "${others[@]}" | sort | uniq -c; fi
done

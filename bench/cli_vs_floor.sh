#!/usr/bin/env bash
# The command line beside its floor, bench/floor_cli.c: a C filter that only
# parses "YYYY-MM-DD N" lines, converts and writes. In one run:
#   1. both answer the same LINES random lines (fixed seed) and must agree;
#   2. farm-bench times `tarvin add` and the floor on them in turn (RUNS
#      each, medians, the ratio taken pair by pair);
#   3. callgrind counts the instructions of each on 200 000 and on 100 000 of
#      the lines; the difference over 100 000 is the cost of one line, with
#      start-up and the end taken out.
#
# Usage: bench/cli_vs_floor.sh [BUILD_FOLDER] [RUNS] [LINES]   (default: build 21 4000000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-21}
lines=${3:-4000000}
tarvin=$PWD/$build/bin/tarvin
floor=$PWD/$build/bench/floor_cli
days=12345

for tool in python3 farm-bench valgrind; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
for program in "$tarvin" "$floor"; do
  [[ -x $program ]] || { echo "missing: $program (build the project first)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Dates from the earliest to the last one that N days later is still in the
# range: every line is answered, none refused (the floor refuses nothing).
python3 - "$work/lines" "$days" "$lines" <<'PY'
import datetime, random, sys
path, days, count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
rng = random.Random(1752)
first = datetime.date(1752, 9, 14).toordinal()
last = datetime.date(3999, 12, 31).toordinal() - days
with open(path, "w") as out:
    for _ in range(count):
        out.write(f"{datetime.date.fromordinal(rng.randint(first, last)).isoformat()} {days}\n")
PY
"$tarvin" add <"$work/lines" >"$work/tarvin.out"
"$floor" <"$work/lines" >"$work/floor.out"
cmp -s "$work/tarvin.out" "$work/floor.out" || { echo "tarvin and the floor disagree" >&2; exit 1; }
echo "$lines answers: tarvin and the floor agree"

echo
echo "== $lines lines through standard input: tarvin add (A) beside the floor (B) =="
farm-bench -n "$runs" --timeout 600 --vs "sh -c 'exec $floor <$work/lines >/dev/null'" \
  -- sh -c "exec $tarvin add <$work/lines >/dev/null"

echo
echo "== instructions a line (callgrind: 200 000 lines less 100 000) =="
head -n 200000 "$work/lines" >"$work/200k"
head -n 100000 "$work/lines" >"$work/100k"
instructions() {   # PROGRAM... < INPUT: the total callgrind counts
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null | sed -n 's/.*Collected : //p'
}
for name in tarvin floor; do
  if [[ $name == tarvin ]]; then program=("$tarvin" add); else program=("$floor"); fi
  long=$(instructions "${program[@]}" <"$work/200k")
  short=$(instructions "${program[@]}" <"$work/100k")
  echo "$name: $long and $short in all; $(( (long - short) / 100000 )) a line"
  eval "${name}_line=$(( long - short ))"
done
python3 -c "import sys; print(f'tarvin / floor, instructions a line: {int(sys.argv[1]) / int(sys.argv[2]):.2f}')" \
  "$tarvin_line" "$floor_line"

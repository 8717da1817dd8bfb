#!/usr/bin/env bash
# The command line beside dateutils' dadd, in one run of farm-bench each
# (A and B in turn, medians, the ratio taken pair by pair):
#   1. 100 000 random dates plus N days through standard input:
#      `tarvin add` on lines "DATE N" against `dateutils.dadd +Nd` on lines "DATE";
#   2. the start-up of one command for one date:
#      `tarvin add DATE N` against `dateutils.dadd DATE +Nd`.
# The answers of 1 are compared first: the two must print the same dates.
#
# Usage: bench/cli_vs_dateutils.sh [BUILD_FOLDER] [RUNS]   (default: build 21)
# Needs the Debian package dateutils (apt-get install dateutils), python3 and
# farm-bench; says which is missing and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-21}
tarvin=$PWD/$build/bin/tarvin
days=12345

for tool in dateutils.dadd python3 farm-bench; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (dateutils.dadd: apt-get install dateutils)" >&2; exit 1; }
done
[[ -x $tarvin ]] || { echo "missing: $tarvin (build the project first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Random dates, fixed seed, from the earliest date to the last one that N
# days later is still in the range (dadd knows no range; tarvin would refuse).
python3 - "$work" "$days" <<'PY'
import datetime, random, sys
work, days = sys.argv[1], int(sys.argv[2])
rng = random.Random(1752)
first = datetime.date(1752, 9, 14).toordinal()
last = datetime.date(3999, 12, 31).toordinal() - days
with open(f"{work}/lines", "w") as lines, open(f"{work}/dates", "w") as dates:
    for _ in range(100000):
        d = datetime.date.fromordinal(rng.randint(first, last)).isoformat()
        lines.write(f"{d} {days}\n")
        dates.write(d + "\n")
PY

"$tarvin" add <"$work/lines" >"$work/tarvin.out"
dateutils.dadd "+${days}d" <"$work/dates" >"$work/dadd.out"
cmp -s "$work/tarvin.out" "$work/dadd.out" || { echo "tarvin and dadd disagree:" >&2; diff "$work/tarvin.out" "$work/dadd.out" | head >&2; exit 1; }
echo "100 000 answers: tarvin and dadd agree"

echo
echo "== 100 000 lines through standard input =="
farm-bench -n "$runs" --vs "sh -c 'exec dateutils.dadd +${days}d <$work/dates >/dev/null'" \
  -- sh -c "exec $tarvin add <$work/lines >/dev/null"

echo
echo "== one command, one date =="
farm-bench -n "$runs" --vs "dateutils.dadd 2000-01-01 +${days}d" -- "$tarvin" add 2000-01-01 "$days"

#!/usr/bin/env bash
# The command line's instructions a line for each common shape, against
# `add DATE 12345` in the same build: `add DATE 1y2m` (a span of months) and
# `between DATE DATE`. In one run:
#   1. LINES random dates (fixed seed) make the lines of each shape;
#   2. tarvin's answers are held against dateutils' (dadd +1y2mo for the
#      span, ddiff from a fixed date for between), as dates and numbers, not
#      as bytes: 100 000 of each;
#   3. callgrind counts the instructions of each shape on LINES lines and on
#      none; the difference over LINES is the cost of one line.
#
# Usage: bench/cli_line_shapes.sh [BUILD_FOLDER] [LINES]   (default: build 1000000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
lines=${2:-1000000}
tarvin=$PWD/$build/bin/tarvin

for tool in python3 valgrind dateutils.dadd dateutils.ddiff; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (dateutils: apt-get install dateutils)" >&2; exit 1; }
done
[[ -x $tarvin ]] || { echo "missing: $tarvin (build the project first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Dates whose answers all lie in the range: none is refused, so that every
# line is the shape it stands for.
python3 - "$work" "$lines" <<'PY'
import datetime, random, sys
work, count = sys.argv[1], int(sys.argv[2])
rng = random.Random(1752)
first = datetime.date(1752, 9, 14).toordinal()
last = datetime.date(3999, 12, 31).toordinal() - 12345
dates = [datetime.date.fromordinal(rng.randint(first, last)).isoformat() for _ in range(count)]
others = [datetime.date.fromordinal(rng.randint(first, last)).isoformat() for _ in range(count)]
with open(f"{work}/count", "w") as out:
    out.writelines(f"{d} 12345\n" for d in dates)
with open(f"{work}/span", "w") as out:
    out.writelines(f"{d} 1y2m\n" for d in dates)
with open(f"{work}/between", "w") as out:
    out.writelines(f"{d} {e}\n" for d, e in zip(dates, others))
with open(f"{work}/dates", "w") as out:
    out.writelines(f"{d}\n" for d in dates[:100000])
with open(f"{work}/from-reference", "w") as out:
    out.writelines(f"2000-01-01 {d}\n" for d in dates[:100000])
PY

"$tarvin" add <<<"$(sed 's/$/ 1y2m/' "$work/dates")" >"$work/tarvin-span"
dateutils.dadd +1y2mo <"$work/dates" >"$work/dadd-span"
"$tarvin" between <"$work/from-reference" >"$work/tarvin-between"
dateutils.ddiff 2000-01-01 <"$work/dates" >"$work/ddiff-between"
python3 - "$work" <<'PY'
import datetime, sys
work = sys.argv[1]
def dates(name): return [datetime.date.fromisoformat(line.strip()) for line in open(f"{work}/{name}")]
def numbers(name): return [abs(int(line)) for line in open(f"{work}/{name}")]
for what, ours, theirs in (("add DATE 1y2m beside dadd +1y2mo", dates("tarvin-span"), dates("dadd-span")),
                           ("between beside ddiff", numbers("tarvin-between"), numbers("ddiff-between"))):
    differ = [i for i, (a, b) in enumerate(zip(ours, theirs)) if a != b]
    if len(ours) != len(theirs) or differ:
        sys.exit(f"{what}: {len(differ)} answers differ, the first at line {differ[0] + 1 if differ else '?'}")
    print(f"{what}: the {len(ours)} answers agree")
PY

instructions() {   # COMMAND < INPUT: the total that callgrind counts
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$tarvin" "$1" 2>&1 >/dev/null | sed -n 's/.*Collected : //p'
}
echo
echo "== instructions a line (callgrind: $lines lines less none) =="
for shape in count:add span:add between:between; do
  name=${shape%%:*} command=${shape##*:}
  all=$(instructions "$command" <"$work/$name")
  none=$(instructions "$command" </dev/null)
  eval "${name}_line=$(( (all - none) / lines ))"
done
python3 - "$count_line" "$span_line" "$between_line" <<'PY'
import sys
count, span, between = map(int, sys.argv[1:])
print(f"add DATE 12345  {count:5d}")
print(f"add DATE 1y2m   {span:5d}   {span / count:.2f} times add DATE 12345")
print(f"between A B     {between:5d}   {between / count:.2f} times add DATE 12345")
PY

#!/usr/bin/env bash
# What a holiday file costs the command line, each file beside the same
# command with no holiday file (the floor), in one hyperfine run each, and,
# when a build of an earlier version is given, beside that build:
#   1. 100 000 yearly rules (0.9 MB: days of the month, Easters, weekdays of
#      months), and the same kinds all observed or substituted;
#   2. 300 000 lines of --12-25 (identical rules);
#   3. a national calendar as .ics: eleven yearly RRULEs from 1753;
#   4. the largest file read, 16 MiB of single days (1.5 million lines);
#   5. a weekend alone (weekend fri sat), which lays nothing out.
# Every command counts the working days of the whole range. Peak memory is
# /usr/bin/time's maximum resident set size of one run. An earlier build runs
# each file once, with /usr/bin/time and a limit of 120 s: it laid out every
# rule in every year.
#
# Usage: bench/holiday_files.sh [BUILD_FOLDER] [RUNS] [EARLIER_BUILD_FOLDER]
#        (default: build 21, no earlier build)
# Needs hyperfine and python3 (apt-get install hyperfine); says which is missing and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-21}
earlier=${3:-}
tarvin=$PWD/$build/bin/tarvin

for tool in hyperfine python3 /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (apt-get install hyperfine time)" >&2; exit 1; }
done
[[ -x $tarvin ]] || { echo "missing: $tarvin (build the project first)" >&2; exit 1; }
old=
if [[ -n $earlier ]]; then
  old=$(find "$earlier" -name tarvin -type f -perm -u+x | head -n1)
  [[ -n $old ]] || { echo "missing: tarvin under $earlier" >&2; exit 1; }
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work" <<'PY'
import random, sys
work = sys.argv[1]
rng = random.Random(1752)
def yearly_rule():
    kind = rng.randrange(3)
    if kind == 0:
        return f"--{rng.randint(1, 12):02d}-{rng.randint(1, 28):02d}"
    if kind == 1:
        return f"easter{rng.randint(-60, 60):+d}"
    return f"{rng.randint(1, 12)} {rng.choice(['mon', 'tue', 'wed', 'thu', 'fri'])} {rng.choice([1, 2, 3, 4, -1])}"
with open(f"{work}/rules-100k", "w") as f:
    f.write("".join(yearly_rule() + "\n" for _ in range(100000)))
with open(f"{work}/moved-100k", "w") as f:
    f.write("".join(f"{yearly_rule()} {rng.choice(['observed', 'substitute'])}\n" for _ in range(100000)))
with open(f"{work}/christmas-300k", "w") as f:
    f.write("--12-25\n" * 300000)
events = [("New Year's Day", "0101", "BYMONTH=1;BYMONTHDAY=1"), ("Martin Luther King Day", "0117", "BYMONTH=1;BYDAY=3MO"),
          ("Washington's Birthday", "0221", "BYMONTH=2;BYDAY=3MO"), ("Memorial Day", "0530", "BYMONTH=5;BYDAY=-1MO"),
          ("Juneteenth", "0619", "BYMONTH=6;BYMONTHDAY=19"), ("Independence Day", "0704", "BYMONTH=7;BYMONTHDAY=4"),
          ("Labor Day", "0905", "BYMONTH=9;BYDAY=1MO"), ("Columbus Day", "1010", "BYMONTH=10;BYDAY=2MO"),
          ("Veterans Day", "1111", "BYMONTH=11;BYMONTHDAY=11"), ("Thanksgiving Day", "1124", "BYMONTH=11;BYDAY=4TH"),
          ("Christmas Day", "1225", "BYMONTH=12;BYMONTHDAY=25")]
with open(f"{work}/national.ics", "w", newline="") as f:
    f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tarvin bench//EN\r\n")
    for i, (name, day, rule) in enumerate(events):
        f.write(f"BEGIN:VEVENT\r\nUID:holiday-{i}\r\nSUMMARY:{name}\r\nDTSTART;VALUE=DATE:1753{day}\r\n"
                f"RRULE:FREQ=YEARLY;{rule}\r\nEND:VEVENT\r\n")
    f.write("END:VCALENDAR\r\n")
with open(f"{work}/weekend", "w") as f:
    f.write("weekend fri sat\n")
with open(f"{work}/largest", "w") as f:
    size, lines = 16 * 1024 * 1024, []
    while size >= 11:
        lines.append(f"{rng.randint(1753, 3999):04d}-{rng.randint(1, 12):02d}-{rng.randint(1, 28):02d}\n")
        size -= 11
    f.write("".join(lines))
PY

export XDG_CONFIG_HOME=/nonexistent
range=(1752-09-14 3999-12-31)
floor="$tarvin between --workdays ${range[*]}"
for file in rules-100k moved-100k christmas-300k national.ics largest weekend; do
  echo
  echo "== $file ($(stat -c %s "$work/$file") bytes) =="
  command="$tarvin between --workdays --holidays $work/$file ${range[*]}"
  echo "answer: $($command)"
  /usr/bin/time -f "peak memory: %M KB" $command >/dev/null
  hyperfine -N --style basic --warmup 1 --runs "$runs" --export-json "$work/times.json" "$command" "$floor" >/dev/null 2>&1
  python3 - "$work/times.json" <<'PY'
import json, sys
with_file, floor = json.load(open(sys.argv[1]))["results"]
print(f"median {with_file['median'] * 1000:.1f} ms with the file, {floor['median'] * 1000:.1f} ms with none "
      f"(ratio {with_file['median'] / floor['median']:.1f})")
PY
  if [[ -n $old ]]; then
    /usr/bin/time -f "earlier build, one run: %e s, peak memory %M KB, status %x" \
      timeout 120 "$old" between --workdays --holidays "$work/$file" "${range[@]}" >/dev/null || true
  fi
done

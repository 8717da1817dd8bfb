#!/usr/bin/env bash
# What a holiday file costs the command line and the window, each file beside
# the same command with no holiday file (the floor), in one hyperfine run each:
#   rules files: 100 000 yearly rules (0.9 MB: days of the month, Easters,
#     weekdays of months); the same kinds all observed or substituted;
#     300 000 lines of --12-25 (identical rules); a weekend alone;
#   calendars (tests/cli/holiday_fixtures.py writes them): a national
#     calendar of eleven yearly RRULEs; one event of DURATION:P9999W; 300
#     FREQ=DAILY events from 1752; 500 yearly rules; a daily rule with
#     COUNT=1000000; a monthly BYSETPOS rule; 16 MiB of one-off events; a
#     chain of 32 includes (include-1 reaches include-33);
#   24 days of the Chinese, Islamic, Hebrew and Persian calendars, each
#     with substitute (the holidays of China, Saudi Arabia, Israel, Iran).
# Every command counts the working days of the whole range; the 500 rules
# and the other calendars' days also a short span (2026-12-21 2026-12-23). Peak memory is /usr/bin/time's
# maximum resident set size of one run. Then the window on the offscreen
# platform: its resident memory once it has read the 16 MiB file, beside
# the same with no file (VmRSS, when it has stayed the same for a second,
# and VmHWM, the peak while the worker read it).
#
# Usage: bench/holiday_files.sh [BUILD_FOLDER] [RUNS]   (default: build 21)
# Needs hyperfine, GNU time and python3 (tools/deps.sh installs them); says
# which is missing and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-21}
tarvin=$PWD/$build/bin/tarvin
window=$PWD/$build/bin/tarvin-window

for tool in hyperfine python3 /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (tools/deps.sh installs it)" >&2; exit 1; }
done
[[ -x $tarvin && -x $window ]] || { echo "missing: $tarvin or $window (build the project first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work" "$PWD/tests/cli" <<'PY'
import random, sys
work = sys.argv[1]
sys.path.insert(0, sys.argv[2])
import holiday_fixtures
holiday_fixtures.write_fixtures(work)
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
other = ["chinese 12-last", "chinese 01-01", "chinese 01-01+1", "chinese 01-01+2", "chinese 05-05", "chinese 08-15",
         "islamic 10-01", "islamic 10-01+1", "islamic 10-01+2", "islamic 12-09", "islamic 12-10", "islamic 12-10+1",
         "islamic 12-10+2", "hebrew 07-01", "hebrew 07-01+1", "hebrew 07-10", "hebrew 07-15", "hebrew 01-15",
         "hebrew 03-06", "persian 01-01", "persian 01-02", "persian 01-03", "persian 01-04", "persian 01-13"]
with open(f"{work}/other-calendars", "w") as f:
    f.write("".join(f"{rule} substitute # a day\n" for rule in other))
PY

export XDG_CONFIG_HOME=/nonexistent
compare() {   # LABEL FILE FIRST LAST
  local label=$1 file=$2 first=$3 last=$4
  local command="$tarvin between --workdays --holidays $work/$file $first $last"
  local floor="$tarvin between --workdays $first $last"
  echo
  echo "== $label: $file ($(stat -L -c %s "$work/$file") bytes), $first $last =="
  echo "answer: $($command)"
  /usr/bin/time -f "peak memory: %M KB" $command >/dev/null
  hyperfine -N --style basic --warmup 1 --runs "$runs" --export-json "$work/times.json" "$command" "$floor" >/dev/null 2>&1
  python3 - "$work/times.json" <<'PY'
import json, sys
with_file, floor = json.load(open(sys.argv[1]))["results"]
print(f"median {with_file['median'] * 1000:.1f} ms with the file, {floor['median'] * 1000:.1f} ms with none "
      f"(ratio {with_file['median'] / floor['median']:.1f})")
PY
}
range=(1752-09-14 3999-12-31)
for file in rules-100k moved-100k christmas-300k weekend national.ics duration.ics daily-300.ics yearly-500.ics count.ics \
            bysetpos.ics largest.ics include-1 other-calendars; do
  compare "whole range" "$file" "${range[@]}"
done
compare "short span" yearly-500.ics 2026-12-21 2026-12-23
compare "short span" other-calendars 2026-12-21 2026-12-23

# The window's resident memory once it has settled: the same for a second, at most 30 s.
settled_rss() {   # CONFIG_FOLDER
  XDG_CONFIG_HOME=$1 QT_QPA_PLATFORM=offscreen "$window" >/dev/null 2>&1 &
  local pid=$! last=-1 now same=0
  for _ in $(seq 1 150); do
    sleep 0.2
    now=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
    if [[ $now == "$last" ]]; then same=$((same + 1)); else same=0; fi
    last=$now
    [[ $same -ge 5 ]] && break
  done
  local peak
  peak=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$last $peak"
}
mkdir -p "$work/none/tarvin" "$work/largest/tarvin"
cp "$work/largest.ics" "$work/largest/tarvin/holidays"
echo
read -r none none_peak < <(settled_rss "$work/none")
read -r largest largest_peak < <(settled_rss "$work/largest")
echo "== the window, settled =="
echo "no file: $((none / 1024)) MB resident (peak $((none_peak / 1024)) MB); after the 16 MiB file: $((largest / 1024)) MB" \
     "(peak $((largest_peak / 1024)) MB while reading it), $(((largest - none) / 1024)) MB more"

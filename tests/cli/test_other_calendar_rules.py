#!/usr/bin/env python3
"""The built program's working days under a rules file of other calendars'
days (Chinese, Hebrew, tabular Islamic, Persian), against the days that
python3-lunardate and python3-convertdate give: every month of 2000-2026
counted with between --workdays, and steps with add --workdays.

    test_other_calendar_rules.py PROGRAM

Exits 0 when every case agrees, 1 with the differences, 77 (skipped) when a
reference is missing."""

import datetime as dt
import os
import subprocess
import sys
import tempfile

try:
    from lunardate import LunarDate
    from convertdate import hebrew, islamic, persian
except ImportError as missing:
    print(f"{missing.name} is missing (tools/deps.sh installs python3-lunardate and python3-convertdate)", file=sys.stderr)
    sys.exit(77)

PROGRAM = sys.argv[1]
# 2000-2026: the years before the Chinese New Years that ICU and the Hong
# Kong Observatory put on different days (2027, 2030; test_other_calendars.cpp).
YEARS = range(2000, 2027)
DAY = dt.timedelta(days=1)
RULES = """\
chinese 12-last           # Spring Festival Eve
chinese 01-01             # Spring Festival | zh_CN: 春节
chinese 01-01+1
hebrew 07-01              # Rosh Hashanah
hebrew 12-14              # Purim
islamic-civil 10-01       # Eid al-Fitr
islamic-civil 12-10-1     # Arafat Day
persian 01-01 substitute  # Nowruz
"""


def in_years(dates):
    return {d for d in dates if d.year in YEARS}


def days_off():
    fixed = set()
    for year in range(YEARS.start - 1, YEARS.stop + 1):
        new_year = LunarDate(year, 1, 1).toSolarDate()
        fixed |= {new_year - DAY, new_year, new_year + DAY}
        am = year + 3760
        fixed.add(dt.date(*hebrew.to_gregorian(am, 7, 1)))
        fixed.add(dt.date(*hebrew.to_gregorian(am, 13 if hebrew.leap(am) else 12, 14)))
    for ah in range(1419, 1450):
        fixed.add(dt.date(*islamic.to_gregorian(ah, 10, 1)))
        fixed.add(dt.date(*islamic.to_gregorian(ah, 12, 10)) - DAY)
    off = in_years(fixed)
    # Nowruz on a weekend day goes to the next weekday not already off (2019's is Purim too, a Thursday).
    for year in YEARS:
        day = dt.date(*persian.to_gregorian(year - 621, 1, 1))
        if day.weekday() >= 5:
            while day.weekday() >= 5 or day in off:
                day += DAY
        off.add(day)
    return off


def working(day, off):
    return day.weekday() < 5 and day not in off


def run(args, stdin):
    result = subprocess.run([PROGRAM] + args, input=stdin, capture_output=True, text=True, timeout=120,
                            env=dict(os.environ, XDG_CONFIG_HOME="/nonexistent"))
    return result.returncode, result.stdout, result.stderr


def main():
    off = days_off()
    failures = []
    with tempfile.NamedTemporaryFile("w", suffix=".rules", delete=False) as f:
        f.write(RULES)
        rules = f.name
    try:
        months = [(dt.date(y, m, 1) - DAY, (dt.date(y + m // 12, m % 12 + 1, 1) - DAY)) for y in YEARS for m in range(1, 13)]
        expected = [sum(working(a + DAY * i, off) for i in range(1, (b - a).days + 1)) for a, b in months]
        status, out, err = run(["between", "--workdays", "--holidays", rules], "".join(f"{a} {b}\n" for a, b in months))
        got = [int(n) for n in out.split()] if status == 0 else []
        if got != expected:
            wrong = [f"{a}..{b}: {g} not {e}" for (a, b), g, e in zip(months, got, expected) if g != e]
            failures.append(f"between --workdays (status {status}, {err.strip()}): {wrong[:10] or out[:200]}")
        # Ten working days on from the day before each day off, stepped over it.
        starts = sorted(d - DAY for d in off if d.year in YEARS and d < dt.date(YEARS.stop - 1, 12, 1))
        ends = []
        for start in starts:
            day, left = start, 10
            while left:
                day += DAY
                left -= working(day, off)
            ends.append(day)
        status, out, err = run(["add", "--workdays", "--holidays", rules], "".join(f"{s} 10\n" for s in starts))
        if out.split() != [str(e) for e in ends]:
            wrong = [f"{s} + 10: {g} not {e}" for s, g, e in zip(starts, out.split(), ends) if g != str(e)]
            failures.append(f"add --workdays (status {status}, {err.strip()}): {wrong[:10] or out[:200]}")
    finally:
        os.unlink(rules)
    for failure in failures:
        print(failure, file=sys.stderr)
    print(f"{len(months)} months counted and {len(starts)} steps taken, {len(off)} days off 2000-2026")
    return 1 if failures else 0


sys.exit(main())

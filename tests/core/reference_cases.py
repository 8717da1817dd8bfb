#!/usr/bin/env python3
"""Cases for the calendar rules with their answers from an independent
calendar: Python's datetime, dateutil.relativedelta and dateutil.easter.

    reference_cases.py FOLDER

writes the holiday files it names into FOLDER and prints one case a line:

    span A B DAYS BOTH_ENDS WEEKS WEEK_DAYS YEARS MONTHS MONTH_DAYS
    easter YEAR DATE
    forms DATE WEEK_FORM ORDINAL_FORM
    read TEXT DATE|none
    workdays FILE A B COUNT
    step FILE DATE N +|- DATE|none
    badrules FILE LINE

Exits 77 (a skipped test) when dateutil is missing."""

import bisect
import datetime as dt
import os
import random
import sys

try:
    from dateutil.easter import easter, EASTER_WESTERN
    from dateutil.relativedelta import relativedelta, MO, TU, WE, TH, FR, SA, SU
except ImportError:
    print("python3-dateutil is missing (tools/deps.sh installs it)", file=sys.stderr)
    sys.exit(77)

EARLIEST = dt.date(1752, 9, 14)
LATEST = dt.date(3999, 12, 31)
RANGE = (LATEST - EARLIEST).days + 1
WEEKDAYS = [MO, TU, WE, TH, FR, SA, SU]
NAMES = ["mon", "tue", "wed", "thu", "fri", "sat", "sun"]
rng = random.Random(20261222)


def iso(d):
    return d.isoformat()


def random_date():
    return EARLIEST + dt.timedelta(days=rng.randrange(RANGE))


# ---- spans ----

def span(a, b):
    earlier, later = min(a, b), max(a, b)
    days = (later - earlier).days
    r = relativedelta(later, earlier)
    return f"span {iso(a)} {iso(b)} {days} {days + 1} {days // 7} {days % 7} {r.years} {r.months} {r.days}"


def span_cases():
    pairs = [(EARLIEST, LATEST), (LATEST, EARLIEST), (EARLIEST, EARLIEST), (dt.date(2025, 10, 18), dt.date(2026, 12, 22))]
    # Month ends and 29 February against every month end of the next two years.
    starts = [dt.date(2024, 1, 31), dt.date(2024, 2, 29), dt.date(2023, 3, 31), dt.date(2024, 8, 30),
              dt.date(1900, 2, 28), dt.date(2000, 2, 29), dt.date(1752, 9, 30)]
    for start in starts:
        for months in range(0, 26):
            end = start + relativedelta(months=months)
            for extra in (-1, 0, 1):
                pairs.append((start, end + dt.timedelta(days=extra)))
    pairs.append((dt.date(2024, 2, 29), dt.date(2025, 2, 28)))
    pairs.append((dt.date(2024, 2, 29), dt.date(2028, 2, 29)))
    pairs.append((dt.date(3999, 1, 31), LATEST))
    for _ in range(3000):
        a = random_date()
        b = a + dt.timedelta(days=rng.randrange(-800, 800)) if rng.random() < 0.5 else random_date()
        pairs.append((a, min(max(b, EARLIEST), LATEST)))
    return [span(a, b) for a, b in pairs]


# ---- date forms ----

def week_form(d):
    y, w, wd = d.isocalendar()
    return f"{y:04d}-W{w:02d}-{wd}"


def forms_cases():
    dates = [EARLIEST, LATEST, dt.date(2026, 12, 22), dt.date(2026, 9, 10)]
    for year in list(range(1753, 1800)) + list(range(1995, 2035)) + [2100, 2400, 3998]:
        for d in (dt.date(year, 1, 1), dt.date(year, 1, 4), dt.date(year, 12, 28), dt.date(year, 12, 31)):
            dates += [d, d - dt.timedelta(days=1)]
    dates += [random_date() for _ in range(2000)]
    lines = []
    for d in dates:
        if EARLIEST <= d <= LATEST:
            lines.append(f"forms {iso(d)} {week_form(d)} {d.year:04d}-{d.timetuple().tm_yday:03d}")
    return lines


def read_cases():
    def answer(text):
        try:
            if "-W" in text:
                y, rest = text.split("-W")
                w, wd = rest.split("-")
                if len(y) != 4 or len(w) != 2 or len(wd) != 1:
                    return None
                d = dt.date.fromisocalendar(int(y), int(w), int(wd))
            elif text.count("-") == 1:
                y, n = text.split("-")
                if len(y) != 4 or len(n) != 3 or not n.isdigit():
                    return None
                d = dt.date(int(y), 1, 1) + dt.timedelta(days=int(n) - 1)
                if d.year != int(y) or int(n) < 1:
                    return None
            else:
                if len(text) != 10:
                    return None
                d = dt.date.fromisoformat(text)
        except ValueError:
            return None
        return d if EARLIEST <= d <= LATEST else None

    texts = ["2021-W32-1", "2026-W52-2", "2026-W53-4", "2026-W53-5", "2027-W53-1", "2020-W53-7", "2015-W53-1",
             "1752-W37-4", "1752-W37-3", "3999-W52-5", "3999-W52-6", "2026-W00-1", "2026-W10-8", "2026-W10-0",
             "2026-253", "2024-366", "2025-366", "2025-000", "1752-258", "1752-257", "3999-365", "2026-001",
             "2026-12-22", "2024-02-29", "2023-02-29", "1752-09-14", "1752-09-13", "3999-12-31", "4000-01-01",
             "2026-13-01", "2026-00-10", "2026-1-01", "26-12-22", "2026-12-22x", "2026/12/22", "0999-12-31",
             "2021-w32-1", "0000-001", "0000-W01-1", "9999-W52-7", "4000-001"]
    texts += [week_form(random_date()) for _ in range(300)]
    texts += [f"{d.year:04d}-{d.timetuple().tm_yday:03d}" for d in (random_date() for _ in range(300))]
    lines = []
    for text in texts:
        d = answer(text)
        lines.append(f"read {text} {iso(d) if d else 'none'}")
    return lines


# ---- working days ----

RULE_SETS = {
    "defaults": {"text": "", "weekend": [5, 6]},
    "common": {
        "text": "# days off at the office\n"
                "Weekend SAT sun\n"
                "--01-01\n--12-25   # Christmas\n--12-26\n"
                "easter-2\neaster+1\n"
                "05 mon 1\n5 mon -1\n08 MON -1\n11 thu 4\n"
                "2026-12-24\n2026-12-25\n",   # a fixed day that is also yearly
        "weekend": [5, 6], "yearly": [(1, 1), (12, 25), (12, 26)], "easter": [-2, 1],
        "nth": [(5, 0, 1), (5, 0, -1), (8, 0, -1), (11, 3, 4)], "fixed": [dt.date(2026, 12, 24), dt.date(2026, 12, 25)],
    },
    "fri-sat": {
        "text": "weekend fri sat\r\n--02-29\r\n\r\n10 sun 5\r\n12 wed -5\r\n"
                "work 2026-10-09\r\nwork 2025-12-25\r\n--12-25\r\nwork 1752-09-15\r\neaster\r\n",
        "weekend": [4, 5], "yearly": [(2, 29), (12, 25)], "easter": [0], "nth": [(10, 6, 5), (12, 2, -5)],
        "work": [dt.date(2026, 10, 9), dt.date(2025, 12, 25), dt.date(1752, 9, 15)],
    },
    "every-day": {"text": "weekend\n", "weekend": []},
    # A weekend alone, without a day of its own: the range ends on a Friday, starts on a Thursday.
    "sunday": {"text": "weekend sun\n", "weekend": [6]},
    "mon-wed-fri": {"text": "WEEKEND Mon wed FRI # alternate days\n", "weekend": [0, 2, 4]},
    "thursdays": {"text": "weekend mon tue wed fri sat sun\n", "weekend": [0, 1, 2, 4, 5, 6]},
    "never": {"text": "weekend mon tue wed thu fri sat sun\n", "weekend": [0, 1, 2, 3, 4, 5, 6]},
    "no-day": {
        "text": "weekend mon tue wed thu fri sat sun\nwork 1800-01-01\nwork 2000-06-15\nwork 3999-12-31\n",
        "weekend": [0, 1, 2, 3, 4, 5, 6], "work": [dt.date(1800, 1, 1), dt.date(2000, 6, 15), dt.date(3999, 12, 31)],
    },
}


def days_off(rules, year):
    days = []
    for m, d in rules.get("yearly", []):
        try:
            days.append(dt.date(year, m, d))
        except ValueError:
            pass
    for offset in rules.get("easter", []):
        days.append(easter(year, EASTER_WESTERN) + dt.timedelta(days=offset))
    for m, wd, n in rules.get("nth", []):
        first = dt.date(year, m, 1)
        d = first + relativedelta(weekday=WEEKDAYS[wd](n)) if n > 0 else first + relativedelta(day=31, weekday=WEEKDAYS[wd](n))
        if d.month == m:
            days.append(d)
    days += [d for d in rules.get("fixed", []) if d.year == year]
    return days


def working_prefix(rules):
    """Q[i]: working days among the first i days of the range."""
    off = set()
    for year in range(EARLIEST.year - 1, LATEST.year + 2):
        off.update(days_off(rules, year))
    work = set(rules.get("work", []))
    weekend = set(rules["weekend"])
    q = [0]
    d = EARLIEST
    for _ in range(RANGE):
        works = d in work or (d.weekday() not in weekend and d not in off)
        q.append(q[-1] + works)
        d += dt.timedelta(days=1)
    return q


def index(d):
    return (d - EARLIEST).days


def workday_cases(folder):
    lines = []
    for name, rules in RULE_SETS.items():
        with open(os.path.join(folder, name), "w", newline="") as f:
            f.write(rules["text"])
        q = working_prefix(rules)
        last = RANGE - 1

        def count(a, b):
            lo, hi = sorted((index(a), index(b)))
            return q[hi + 1] - q[lo + 1]

        def forward(d, n):
            if n == 0:
                return d
            i = bisect.bisect_left(q, q[index(d) + 1] + n, index(d) + 2) - 1
            return EARLIEST + dt.timedelta(days=i) if i <= last else None

        def backward(d, n):
            if n == 0:
                return d
            target = q[index(d)] - n
            if target < 0:
                return None
            return EARLIEST + dt.timedelta(days=bisect.bisect_right(q, target) - 1)

        pairs = [(EARLIEST, LATEST), (LATEST, EARLIEST), (EARLIEST, EARLIEST), (dt.date(2025, 10, 18), dt.date(2026, 12, 22)),
                 (dt.date(2026, 10, 8), dt.date(2026, 10, 12)), (dt.date(2025, 12, 20), dt.date(2026, 1, 5)),
                 (dt.date(2024, 2, 27), dt.date(2024, 3, 2)), (dt.date(2026, 3, 30), dt.date(2026, 4, 10))]
        pairs += [(random_date(), random_date()) for _ in range(300)]
        pairs += [(a, min(a + dt.timedelta(days=rng.randrange(40)), LATEST)) for a in (random_date() for _ in range(300))]
        for a, b in pairs:
            lines.append(f"workdays {name} {iso(a)} {iso(b)} {count(a, b)}")

        steps = [(dt.date(2026, 10, 9), 0), (dt.date(2026, 10, 10), 1), (dt.date(2026, 10, 11), 1), (dt.date(2026, 12, 23), 1),
                 (dt.date(2026, 12, 23), 3), (EARLIEST, 1), (EARLIEST, 0), (LATEST, 1), (LATEST, 0), (dt.date(2026, 4, 2), 2),
                 (dt.date(2000, 1, 1), 999999), (EARLIEST, 999999), (EARLIEST, 586290), (LATEST, 586290), (dt.date(3999, 12, 24), 5)]
        steps += [(random_date(), rng.randrange(30)) for _ in range(300)]
        steps += [(random_date(), rng.randrange(1000000)) for _ in range(100)]
        for d, n in steps:
            for sign, step in (("+", forward), ("-", backward)):
                r = step(d, n)
                lines.append(f"step {name} {iso(d)} {n} {sign} {iso(r) if r else 'none'}")
    return lines


BAD_FILES = {
    "bad-weekday": ("weekend sat sun\nweekend fri\n", 2),
    "bad-weekday-name": ("# rules\n\nweekend fri satt\n", 3),
    "bad-date": ("--12-25\n2026-02-30\n", 2),
    "bad-yearly": ("--13-01\n", 1),
    "bad-yearly-day": ("--04-31\n", 1),
    "bad-easter": ("easter+1\neaster+x\n", 2),
    "bad-easter-far": ("easter+400\n", 1),
    "bad-nth-zero": ("11 thu 0\n", 1),
    "bad-nth-six": ("1 mon 6\n", 1),
    "bad-nth-month": ("13 mon 1\n", 1),
    "bad-nth-weekday": ("11 thursday 4\n", 1),
    "bad-work": ("work\n", 1),
    "bad-work-date": ("work 2026-10-32\n", 1),
    "bad-word": ("--12-25\n\n\nchristmas\n", 4),
    "bad-words": ("easter +1\n", 1),
    "bad-out-of-range": ("1700-01-01\n", 1),
    "bad-last-line": ("--12-25\r\n--12-26\r\n12 25", 3),
}


def bad_cases(folder):
    lines = []
    for name, (text, line) in BAD_FILES.items():
        with open(os.path.join(folder, name), "w", newline="") as f:
            f.write(text)
        lines.append(f"badrules {name} {line}")
    return lines


def main():
    folder = sys.argv[1]
    lines = span_cases()
    lines += [f"easter {y} {iso(easter(y, EASTER_WESTERN))}" for y in range(EARLIEST.year, LATEST.year + 1)]
    lines += forms_cases() + read_cases() + workday_cases(folder) + bad_cases(folder)
    print("\n".join(lines))


if __name__ == "__main__":
    main()

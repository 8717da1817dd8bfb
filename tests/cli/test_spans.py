#!/usr/bin/env python3
"""The built program's spans (add and subtract DATE SPAN, SPAN as Ny Nm Nw Nd)
against Python's dateutil.relativedelta, and between --inclusive against
datetime: random cases over the whole range, month ends, 29 February and the
range's ends, as lines on standard input and as arguments.

    test_spans.py PROGRAM

Exits 0 when every case agrees, 1 with the differences, 77 (skipped) when
dateutil is missing."""

import calendar
import datetime as dt
import os
import random
import subprocess
import sys

try:
    from dateutil.relativedelta import relativedelta
except ImportError:
    print("python3-dateutil is missing (tools/deps.sh installs it)", file=sys.stderr)
    sys.exit(77)

PROGRAM = sys.argv[1]
EARLIEST, LATEST = dt.date(1752, 9, 14), dt.date(3999, 12, 31)
BEFORE = "Calculation invalid! Answer exceeds earliest Gregorian calendar date of: Sept. 14, 1752"
AFTER = "Calculation invalid! Answer exceeds maximum date of: Dec. 31, 3999"
NOT_A_SPAN = ("Not a span: give a count of days, 0 to 999999, or Ny, Nm, Nw, Nd in that order, each at most once, "
              "as in 1y2m3w4d")
NOT_A_COUNT = "Not a count of days: give 0 to 999999 in digits"
LEAP_YEARS = [y for y in range(1756, 3997, 4) if calendar.isleap(y)]
rng = random.Random(2026)
failures = []


def run(args, stdin=""):
    result = subprocess.run([PROGRAM] + args, input=stdin, capture_output=True, text=True, timeout=120,
                            env=dict(os.environ, XDG_CONFIG_HOME="/nonexistent"))
    return result.returncode, result.stdout, result.stderr


def expect(what, got, expected):
    if got != expected:
        failures.append(f"{what}:\n  got      {got!r}\n  expected {expected!r}")


def random_date():
    return dt.date.fromordinal(rng.randint(EARLIEST.toordinal(), LATEST.toordinal()))


def month_end():
    year = rng.randint(1753, 3998)
    month = rng.randint(1, 12)
    return dt.date(year, month, 1) + relativedelta(day=31)


def random_span():
    """A span's text and its parts, each unit there or not, sizes from none to past the range."""
    parts = {}
    for unit, sizes in (("y", (3, 40, 2500)), ("m", (13, 400, 30000)), ("w", (8, 600, 130000)), ("d", (40, 3000, 900000))):
        if rng.random() < 0.5:
            parts[unit] = rng.randint(0, rng.choice(sizes))
    if not parts:
        parts["m"] = rng.randint(0, 30)
    return "".join(f"{n}{unit}" for unit, n in parts.items()), parts


def answer(start, parts, sign):
    """dateutil's answer, or the refusal that the program gives."""
    delta = relativedelta(years=parts.get("y", 0), months=parts.get("m", 0), weeks=parts.get("w", 0),
                          days=parts.get("d", 0))
    try:
        result = start + delta if sign > 0 else start - delta
    except (ValueError, OverflowError):   # past year 9999 or before 1
        return None, AFTER if sign > 0 else BEFORE
    if result < EARLIEST:
        return None, BEFORE
    if result > LATEST:
        return None, AFTER
    return result.isoformat(), None


def check_lines(command, cases, sign):
    lines = [f"{start} {text}" for start, text, _ in cases]
    expected = [answer(start, parts, sign) for start, _, parts in cases]
    status, out, err = run([command], "".join(line + "\n" for line in lines))
    answers = out.split("\n")[:-1]
    expect(f"{command}: one answer a line", len(answers), len(lines))
    problems = [p for p in err.split("\n") if p]
    refused = [n for n, (date, _) in enumerate(expected, 1) if date is None]
    expect(f"{command}: refusals", len(problems), len(refused))
    for number, (line, got, (want, _)) in enumerate(zip(lines, answers, expected), 1):
        expect(f"{command} {line}", got, want or "")
    for number, problem in zip(refused, problems):
        expect(f"{command}: line {number}", problem, f"tarvin: line {number}: {expected[number - 1][1]}")
    expect(f"{command}: status", status, 1 if refused else 0)
    return sum(1 for date, _ in expected if date), len(refused)


def main():
    cases = []
    for _ in range(6000):
        text, parts = random_span()
        cases.append((random_date(), text, parts))
    # Month ends and 29 February, moved by months and years.
    for _ in range(1500):
        start = month_end() if rng.random() < 0.7 else dt.date(rng.choice(LEAP_YEARS), 2, 29)
        parts = {"y": rng.randint(0, 5), "m": rng.randint(0, 25)}
        if rng.random() < 0.3:
            parts["d"] = rng.randint(0, 40)
        cases.append((start, "".join(f"{n}{unit}" for unit, n in parts.items()), parts))
    # The range's ends, and spans that only just stay in it or only just leave it.
    whole = relativedelta(LATEST, EARLIEST)   # 2247 years, 3 months, 17 days
    for start in (EARLIEST, LATEST, dt.date(1752, 10, 13), dt.date(3999, 11, 30), dt.date(3999, 1, 31)):
        for parts in ({"m": 1}, {"y": 1}, {"d": 1}, {"w": 1}, {"y": whole.years, "m": whole.months, "d": whole.days},
                      {"y": whole.years, "m": whole.months, "d": whole.days + 1}, {"m": 0}, {"y": 2248}, {"y": 9000}):
            cases.append((start, "".join(f"{n}{unit}" for unit, n in parts.items()), parts))
    for command, sign in (("add", 1), ("subtract", -1)):
        answered, refused = check_lines(command, cases, sign)
        expect(f"{command}: both kinds of case", answered > 1000 and refused > 100, True)

    # The examples of the rule, as arguments.
    for args, want in ((["add", "2026-01-31", "1m"], "2026-02-28"), (["add", "2024-02-29", "1y"], "2025-02-28"),
                       (["add", "2026-01-31", "1m1d"], "2026-03-01"), (["subtract", "2026-03-31", "1m1d"], "2026-02-27"),
                       (["add", "2024-01-31", "1m"], "2024-02-29"), (["add", "2026-12-25", "45"], "2027-02-08"),
                       (["add", "2026-12-25", "1y2m3w4d"], "2028-03-21"), (["subtract", "2026-12-25", "3m"], "2026-09-25")):
        expect(" ".join(args), run(args), (0, want + "\n", ""))
    # A span that cannot be read: one line in the window's style, status 1.
    for text in ["2m1y", "1y1y", "1d2w", "y", "1", "1y2", "1Y", "1y 2m", "-1m", "+1m", "1.5m", "m1", "1h", ""]:
        want = (0, "2000-01-02\n", "") if text == "1" else (1, "", f"tarvin: {text}: {NOT_A_SPAN}\n")
        expect(f"add 2000-01-01 {text!r}", run(["add", "2000-01-01", text]), want)
    expect("a count past the calculator's", run(["subtract", "2000-01-01", "1000000"]),
           (1, "", f"tarvin: 1000000: {NOT_A_COUNT}\n"))
    expect("a huge number of years", run(["add", "2000-01-01", "99999999999999999999y"]), (1, "", f"tarvin: {AFTER}\n"))
    status, out, err = run(["add"], "2000-01-31 1m\n2000-01-31 1q\n3999-12-31 1d\n2000-01-31 1y1m\n")
    expect("refused lines keep their place", (status, out, err.splitlines()),
           (1, "2000-02-29\n\n\n2001-02-28\n", [f"tarvin: line 2: 1q: {NOT_A_SPAN}", f"tarvin: line 3: {AFTER}"]))

    # between --inclusive counts both ends; with --workdays, the earlier day when it works.
    pairs = [(random_date(), random_date()) for _ in range(3000)] + [(EARLIEST, LATEST), (LATEST, LATEST)]
    status, out, err = run(["between", "--inclusive"], "".join(f"{a} {b}\n" for a, b in pairs))
    expect("between --inclusive", (status, out, err), (0, "".join(f"{abs((a - b).days) + 1}\n" for a, b in pairs), ""))

    pairs = [(random_date(), random_date()) for _ in range(300)]
    pairs = [(a, a + dt.timedelta(days=rng.randint(0, 60))) for a, _ in pairs if a < dt.date(3999, 10, 1)]
    pairs += [(dt.date(2026, 12, 18), dt.date(2026, 12, 21)), (dt.date(2026, 12, 19), dt.date(2026, 12, 21)),
              (dt.date(2026, 12, 21), dt.date(2026, 12, 19)), (dt.date(2026, 12, 19), dt.date(2026, 12, 19))]

    def weekdays(lo, hi):   # Monday to Friday in lo..hi
        return sum(1 for n in range((hi - lo).days + 1) if (lo + dt.timedelta(days=n)).weekday() < 5)

    lines = "".join(f"{a} {b}\n" for a, b in pairs)
    for options, first in ((["--workdays"], 1), (["--inclusive", "--workdays"], 0), (["--workdays", "--inclusive"], 0)):
        status, out, err = run(["between"] + options, lines)
        want = "".join(f"{weekdays(min(a, b) + dt.timedelta(days=first), max(a, b))}\n" for a, b in pairs)
        expect(f"between {' '.join(options)}", (status, out, err), (0, want, ""))
    for options in (["--inclusive", "--detail"], ["--inclusive", "--inclusive"], ["--holidays", "x", "--inclusive"]):
        expect(f"between {' '.join(options)} is a usage error", run(["between"] + options + ["2000-01-01", "2000-01-02"])[0], 2)

    if failures:
        print("\n".join(failures[:40]))
        print(f"{len(failures)} differences")
        return 1
    print(f"spans agree with dateutil.relativedelta on {len(cases)} cases each way")
    return 0


sys.exit(main())

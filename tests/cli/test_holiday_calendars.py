#!/usr/bin/env python3
"""The built program's holiday calendars against references that are not its
code: iCalendar files written with python3-icalendar, read back with it and
expanded with dateutil.rrule, and real-world-shaped exports (calendars/: empty
values, X- and unknown properties, VTIMEZONE blocks, CRLF and folded lines)
expanded both so and with python3-recurring-ical-events; the large files of
holiday_fixtures.py (a DURATION of 9999 weeks, 300 daily rules, 500 yearly
ones, COUNT=1000000, BYSETPOS, 16 MiB of single days, 32 includes); working days counted with numpy.is_busday,
busday_count and busday_offset; observed and substitute days worked out here
by hand for a federal and a British calendar over the whole range; weekends
alone as numpy's week masks; Orthodox Easter from dateutil.easter. Then the
holiday files that must be refused at once: a named pipe, /dev/zero under a
memory limit, a read error, a file too large, a loop of includes, includes
too deep, a file that is not rules (never quoted), a calendar's faults each
with its line.

    test_holiday_calendars.py PROGRAM

Exits 0 when every case agrees, 1 with the differences, 77 (skipped) when a
reference module is missing (tools/deps.sh installs them)."""

import datetime as dt
import os
import random
import stat
import subprocess
import sys
import tempfile

try:
    import icalendar
    import numpy as np
    import recurring_ical_events
    from dateutil.easter import easter, EASTER_ORTHODOX, EASTER_WESTERN
    from dateutil.relativedelta import relativedelta, MO, TH
    from dateutil.rrule import rrulestr, rruleset
except ImportError as missing:
    print(f"{missing.name} is missing: python3-icalendar, python3-recurring-ical-events, python3-numpy and python3-dateutil "
          "(tools/deps.sh installs them)", file=sys.stderr)
    sys.exit(77)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import holiday_fixtures  # noqa: E402

PROGRAM = sys.argv[1]
CALENDARS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "calendars")
EARLIEST = dt.date(1752, 9, 14)
LATEST = dt.date(3999, 12, 31)
DAY = dt.timedelta(days=1)
rng = random.Random(20261225)
failures = []


def run(args, stdin="", env=None, shell_prefix=None, timeout=60):
    command = [PROGRAM] + args
    if shell_prefix:
        command = ["sh", "-c", shell_prefix + ' exec "$0" "$@"'] + command
    environment = env if env is not None else dict(os.environ, XDG_CONFIG_HOME="/nonexistent")
    try:
        result = subprocess.run(command, input=stdin, capture_output=True, text=True, timeout=timeout, env=environment)
    except subprocess.TimeoutExpired:
        return "timed out", "", ""
    return result.returncode, result.stdout, result.stderr


def expect(what, got, expected):
    if got != expected:
        failures.append(f"{what}:\n  got      {got!r}\n  expected {expected!r}")


def each_day_agrees(path, days, working, what, failures):
    """Whether the program finds one working day or none between each day and the next as working says; the days that differ go to failures."""
    pairs = "".join(f"{a} {b}\n" for a, b in zip(days[:-1], days[1:]))
    status, out, err = run(["between", "--workdays", "--holidays", path], pairs)
    expected = "".join("1\n" if w else "0\n" for w in working[1:])
    if (status, err) != (0, "") or out != expected:
        wrong = [str(days[i + 1]) for i, (g, e) in enumerate(zip(out.splitlines(), expected.splitlines())) if g != e][:8]
        failures.append(f"{what}: status {status}, {err.strip()!r}; days that differ: {wrong}")
        return False
    return True


def check_every_day(what, path, holidays, weekmask="1111100", every_day=True, steps=True, window=(EARLIEST, LATEST)):
    """Every day of the range (or, for a large file, each year's count of
    working days), and counts and steps between random days, against numpy's
    business days with the given holidays. Where the holidays are known only
    within a window, only the window is asked about."""
    first, last = window
    hol = np.array(sorted(h for h in holidays if first <= h <= last), dtype="datetime64[D]")
    if every_day:
        days = np.arange(np.datetime64(first), np.datetime64(last) + 1)
        working = np.is_busday(days, weekmask=weekmask, holidays=hol)
        # One working day or none between each day and the next.
        if not each_day_agrees(path, days, working, what, failures):
            return
    else:
        ends = [first] + [dt.date(y, 12, 31) for y in range(first.year, last.year)] + [last]
        lo, hi = np.array(ends[:-1], dtype="datetime64[D]"), np.array(ends[1:], dtype="datetime64[D]")
        counts = np.busday_count(lo + 1, hi + 1, weekmask=weekmask, holidays=hol)
        status, out, err = run(["between", "--workdays", "--holidays", path], "".join(f"{x} {y}\n" for x, y in zip(lo, hi)))
        expect(f"{what}: each year's working days", (status, out), (0, "".join(f"{c}\n" for c in counts)))
    # Counts between random days: the working days after the earlier, up to the later.
    span = (last - first).days
    a = np.array([np.datetime64(first + dt.timedelta(days=rng.randrange(span + 1))) for _ in range(400)])
    b = np.array([x + rng.randrange(-4000, 4000) for x in a]).clip(np.datetime64(first), np.datetime64(last))
    lo, hi = np.minimum(a, b), np.maximum(a, b)
    counts = np.busday_count(lo + 1, hi + 1, weekmask=weekmask, holidays=hol)
    status, out, err = run(["between", "--workdays", "--holidays", path], "".join(f"{x} {y}\n" for x, y in zip(a, b)))
    expect(f"{what}: counts", (status, out), (0, "".join(f"{c}\n" for c in counts)))
    if not steps:
        return
    # Steps: forward from a day not working rolls back first, backward rolls forward.
    starts = np.array([np.datetime64(max(first, dt.date(1800, 1, 1)) + dt.timedelta(days=rng.randrange(min(span, 700000))))
                       for _ in range(300)])
    steps = np.array([rng.randrange(1, 3000 if span > 20000 else 20) for _ in starts])
    later = np.busday_offset(starts, steps, roll="backward", weekmask=weekmask, holidays=hol)
    earlier = np.busday_offset(starts, -steps, roll="forward", weekmask=weekmask, holidays=hol)
    keep = (later <= np.datetime64(last)) & (earlier >= np.datetime64(first))
    lines = "".join(f"{d} {n}\n" for d, n in zip(starts[keep], steps[keep]))
    expect(f"{what}: add --workdays", run(["add", "--workdays", "--holidays", path], lines)[:2],
           (0, "".join(f"{d}\n" for d in later[keep])))
    expect(f"{what}: subtract --workdays", run(["subtract", "--workdays", "--holidays", path], lines)[:2],
           (0, "".join(f"{d}\n" for d in earlier[keep])))


def write(path, text):
    with open(path, "w") as f:
        f.write(text)
    return path


# ---- iCalendar ----

def national_calendar():
    """A calendar of the kinds that governments and calendar programs export."""
    calendar = icalendar.Calendar()
    calendar.add("prodid", "-//tarvin tests//holidays//EN")
    calendar.add("version", "2.0")

    def event(uid, summary, start, **properties):
        e = icalendar.Event()
        e.add("uid", uid)
        e.add("summary", summary)
        e.add("dtstart", start)
        for name, value in properties.items():
            e.add(name.replace("_", "-"), value)
        calendar.add_component(e)

    event("new-year", "New Year's Day", dt.date(1753, 1, 1), rrule={"freq": "yearly"})
    event("king", "Birthday of Martin Luther King, Jr.", dt.date(1986, 1, 20),
          rrule={"freq": "yearly", "bymonth": 1, "byday": "3MO"})
    event("memorial", "Memorial Day", dt.date(1971, 5, 31), rrule={"freq": "yearly", "bymonth": 5, "byday": "-1MO"})
    event("thanks", "Thanksgiving", dt.date(1942, 11, 26), dtend=dt.date(1942, 11, 28),
          rrule={"freq": "yearly", "bymonth": 11, "byday": "4TH"})
    event("ten", "Ten years", dt.date(2000, 3, 15), rrule={"freq": "yearly", "count": 10})
    event("firsts", "First of the month", dt.date(1900, 6, 1),
          rrule={"freq": "monthly", "bymonthday": 1, "until": dt.date(1950, 12, 31)})
    event("summer", "Summer week", dt.date(2026, 8, 3), duration=dt.timedelta(days=5),
          rrule={"freq": "yearly", "bymonth": 8, "byday": "1MO", "until": dt.date(2100, 12, 31)})
    event("moved", "Moved day", dt.date(2020, 5, 8), rrule={"freq": "yearly"},
          exdate=[dt.date(2025, 5, 8), dt.date(2030, 5, 8)], rdate=[dt.date(2024, 5, 9), dt.date(3500, 1, 4)])
    event("cancelled", "Cancelled", dt.date(2026, 2, 2), status="CANCELLED")
    event("meeting", "A meeting", dt.datetime(2026, 2, 3, 10, 0, 0))
    event("month-end", "Last weekday", dt.date(2026, 1, 30),
          rrule={"freq": "monthly", "byday": ["MO", "TU", "WE", "TH", "FR"], "bysetpos": -1, "count": 24})
    event("second-weekday", "Second weekday", dt.date(2026, 1, 2),
          rrule={"freq": "monthly", "byday": ["MO", "TU", "WE", "TH", "FR"], "bysetpos": 2, "until": dt.date(2030, 1, 1)})
    event("fortnight", "Every other Friday", dt.date(2027, 1, 1), rrule={"freq": "weekly", "interval": 2, "count": 30})
    event("thirds", "Every third day", dt.date(1760, 1, 1), rrule={"freq": "daily", "interval": 3, "until": dt.date(1770, 1, 1)})
    event("leap", "Leap day", dt.date(1756, 2, 29), rrule={"freq": "yearly", "bymonth": 2, "bymonthday": 29})
    event("last-days", "The last days", dt.date(3999, 12, 30), dtend=dt.date(4000, 1, 3))
    event("fair", "Fair", dt.date(2010, 9, 10), rrule={"freq": "yearly"})
    # One day of the fair, moved: the same UID with the day it replaces.
    event("fair", "Fair", dt.date(2026, 9, 14), recurrence_id=dt.date(2026, 9, 10))
    return calendar


def expand(calendar_bytes, window=(dt.date(1700, 1, 1), dt.date(3999, 12, 31)), keep=None):
    """The days off of a calendar, read back with icalendar and expanded with
    dateutil, the times that begin within the window; with `keep`, only those
    of the events it keeps (a moved day replaces its day whether kept or not)."""
    days = set()
    replaced = {}
    events = [c for c in icalendar.Calendar.from_ical(calendar_bytes).walk("VEVENT")]
    for e in events:
        if "RECURRENCE-ID" in e:
            replaced.setdefault(str(e["UID"]), []).append(e.decoded("RECURRENCE-ID"))
    for e in events:
        start = e.decoded("DTSTART")
        if isinstance(start, dt.datetime) or str(e.get("STATUS", "")).upper() == "CANCELLED" or (keep and not keep(e)):
            continue
        if "DTEND" in e:
            length = max((e.decoded("DTEND") - start).days, 1)
        elif "DURATION" in e:
            length = max(e.decoded("DURATION").days, 1)
        else:
            length = 1
        starts = set()
        if "RECURRENCE-ID" in e:
            starts.add(start)
        else:
            dtstart = dt.datetime.combine(start, dt.time())
            rules = rruleset()
            rules.rdate(dtstart)
            for rule in (e["RRULE"] if isinstance(e.get("RRULE"), list) else [e["RRULE"]]) if "RRULE" in e else []:
                # An all-day event's UNTIL at a time of day (as some exports write it) ends on that day.
                rule = icalendar.vRecur(rule)
                if "UNTIL" in rule:
                    rule["UNTIL"] = [u.date() if isinstance(u, dt.datetime) else u for u in rule["UNTIL"]]
                rules.rrule(rrulestr(rule.to_ical().decode(), dtstart=dtstart))
            for name, add in (("RDATE", rules.rdate), ("EXDATE", rules.exdate)):
                values = e.get(name, [])
                for value in values if isinstance(values, list) else [values]:
                    for d in value.dts:
                        add(dt.datetime.combine(d.dt, dt.time()))
            for d in replaced.get(str(e["UID"]), []):
                rules.exdate(dt.datetime.combine(d, dt.time()))
            begin, end = (dt.datetime.combine(d, dt.time()) for d in window)
            starts = {d.date() for d in rules.between(begin, end, inc=True)}
        for s in starts:
            days.update(s + dt.timedelta(days=i) for i in range(length))
    return days


def icalendar_cases(folder):
    calendar = national_calendar()
    path = os.path.join(folder, "national.ics")
    with open(path, "wb") as f:
        f.write(calendar.to_ical())
    holidays = expand(calendar.to_ical())
    check_every_day("iCalendar", path, holidays)

    # The same days through an include, with a rule file beside it.
    sub = os.path.join(folder, "sub")
    os.makedirs(sub, exist_ok=True)
    write(os.path.join(folder, "extra"), "2026-06-15 # one more\n")
    write(os.path.join(sub, "more"), "include ../extra\n")
    main = write(os.path.join(folder, "main"), "include national.ics\ninclude sub/more\ninclude national.ics\n")
    check_every_day("include", main, holidays | {dt.date(2026, 6, 15)})

    # Calendars that cannot be read are refused with their name and the reason.
    bad = {
        "truncated.ics": ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260101\r\n",
                          "line 3: BEGIN:VEVENT has no END:VEVENT"),
        "bad-date.ics": ("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:x\r\nDTSTART;VALUE=DATE:2025013X\r\nEND:VEVENT\r\n"
                         "END:VCALENDAR\r\n", "DTSTART is not a date"),
        "bad-month.ics": ("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:x\r\nDTSTART;VALUE=DATE:20251340\r\nEND:VEVENT\r\n"
                          "END:VCALENDAR\r\n", "DTSTART is not a date"),
        "bad-rule.ics": ("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:x\r\nDTSTART;VALUE=DATE:20250101\r\n"
                         "RRULE:FREQ=YEARLY;BYMONTH=13\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n", "RRULE"),
    }
    for name, (text, reason) in bad.items():
        path = write(os.path.join(folder, name), text)
        status, out, err = run(["between", "--workdays", "--holidays", path, "2026-01-01", "2026-02-01"])
        expect(f"a calendar that cannot be read: {name}", (status, out, path in err, reason in err), (2, "", True, True))


def recurring_days(calendar_bytes, window=(dt.date(1700, 1, 1), dt.date(4000, 1, 1)), keep=None):
    """The days off of a calendar as python3-recurring-ical-events expands it;
    with `keep`, those of the times it keeps."""
    days = set()
    calendar = icalendar.Calendar.from_ical(calendar_bytes)
    for e in recurring_ical_events.of(calendar).between(*window):
        start = e.decoded("DTSTART")
        if isinstance(start, dt.datetime) or str(e.get("STATUS", "")).upper() == "CANCELLED" or (keep and not keep(e)):
            continue
        end = e.decoded("DTEND") if "DTEND" in e else start + e.decoded("DURATION") if "DURATION" in e else start + DAY
        days.update(start + dt.timedelta(days=i) for i in range(max((end - start).days, 1)))
    return days


def real_export_cases():
    """Exports shaped as calendar programs and governments write them: both
    references agree on their days, and so does the program."""
    for name in sorted(os.listdir(CALENDARS)):
        path = os.path.join(CALENDARS, name)
        with open(path, "rb") as f:
            data = f.read()
        by_dateutil, by_recurring = expand(data), recurring_days(data)
        expect(f"{name}: the references agree", sorted(by_dateutil ^ by_recurring)[:8], [])
        check_every_day(name, path, by_dateutil)


def categories_of(e):
    """An event's categories, from each CATEGORIES property, without case."""
    values = e.get("CATEGORIES", [])
    return {str(c).strip().casefold() for value in (values if isinstance(values, list) else [values]) for c in value.cats}


# A calendar narrowed by an include line: (calendar, the line's options, the
# categories that are days off (None: every event not a working day), those
# that are working days).
NARROWED = [
    ("china-holidays.ics", "categories 法定节假日 work-categories 调休上班", {"法定节假日"}, {"调休上班"}),
    ("china-holidays.ics", "work-categories 调休上班", None, {"调休上班"}),
    ("school-year-categories.ics", 'categories "School Holiday","Bank Holiday", "INSET Day" ,Closure '
                                   'work-categories "Extra School Day"',
     {"school holiday", "bank holiday", "inset day", "closure"}, {"extra school day"}),
    ("thunderbird-categories.ics", 'categories holiday,"Time off (paid)",VACATION work-categories "working day"',
     {"holiday", "time off (paid)", "vacation"}, {"working day"}),
]


def check_working_days(what, path, off, work, window):
    """Every day of the window, and counts and steps within it, against the
    working days worked out with numpy: a weekday not off, or a working day
    (a make-up Saturday too)."""
    first, last = window
    days = np.arange(np.datetime64(first), np.datetime64(last) + 1)
    working = np.is_busday(days, holidays=np.array(sorted(off), dtype="datetime64[D]"))
    working |= np.isin(days, np.array(sorted(work), dtype="datetime64[D]"))
    if not each_day_agrees(path, days, working, what, failures):
        return
    # Working days up to each day; a count is the difference, a step the day the count reaches.
    upto = np.cumsum(working)
    picks = [(rng.randrange(len(days)), rng.randrange(len(days))) for _ in range(300)]
    counts = "".join(f"{abs(int(upto[j]) - int(upto[i]))}\n" for i, j in picks)
    expect(f"{what}: counts", run(["between", "--workdays", "--holidays", path], "".join(f"{days[i]} {days[j]}\n" for i, j in picks))[:2],
           (0, counts))
    lines, later = "", ""
    for i, _ in picks:
        n = rng.randrange(1, 40)
        at = int(np.searchsorted(upto, upto[i] + n))
        if at < len(days):
            lines += f"{days[i]} {n}\n"
            later += f"{days[at]}\n"
    expect(f"{what}: add --workdays", run(["add", "--workdays", "--holidays", path], lines)[:2], (0, later))


def narrowed_cases(folder):
    """Calendars narrowed to their days off and their working days by an
    include line, against both references expanding the events the line
    asks for; the line's refusals."""
    window = (dt.date(1999, 1, 1), dt.date(2030, 12, 31))
    for name, options, off_categories, work_categories in NARROWED:
        with open(os.path.join(CALENDARS, name), "rb") as f:
            data = f.read()
        is_work = lambda e: bool(categories_of(e) & work_categories)
        is_off = lambda e: not is_work(e) and (off_categories is None or bool(categories_of(e) & off_categories))
        work = expand(data, window, keep=is_work)
        off = expand(data, window, keep=is_off)
        expect(f"{name} {options}: the references agree",
               (sorted(work ^ recurring_days(data, window, is_work))[:8], sorted(off ^ recurring_days(data, window, is_off))[:8]),
               ([], []))
        rules = write(os.path.join(folder, "narrowed"), f"include {os.path.join(CALENDARS, name)} {options}\n")
        check_working_days(f"{name} {options}", rules, off, work, window)

    # A calendar whose path holds a blank, asked twice with other categories: the days of both.
    blank = os.path.join(folder, "my calendars")
    os.makedirs(blank, exist_ok=True)
    with open(os.path.join(CALENDARS, "china-holidays.ics"), "rb") as f:
        data = f.read()
    with open(os.path.join(blank, "cn.ics"), "wb") as f:
        f.write(data)
    rules = write(os.path.join(folder, "twice"), "include my calendars/cn.ics categories 节气\n"
                                                 "include my calendars/cn.ics categories 法定节假日 work-categories 调休上班\n")
    work = expand(data, window, keep=lambda e: "调休上班" in categories_of(e))
    off = expand(data, window, keep=lambda e: bool(categories_of(e) & {"节气", "法定节假日"}))
    check_working_days("a calendar asked twice", rules, off, work, window)

    write(os.path.join(folder, "plain-rules"), "--12-25\n")
    for text, message in (("include cn.ics categories\n", "write the categories after categories, separated by commas"),
                          ('include cn.ics work-categories ""\n', "write the categories after work-categories, separated"),
                          ("include cn.ics category Holiday\n", 'unknown word after the file: "category"'),
                          ("--01-01\ninclude plain-rules categories Holiday\n",
                           f"{folder}/plain-rules holds rules, not iCalendar events")):
        path = write(os.path.join(folder, "bad-include"), text)
        status, out, err = run(["between", "--workdays", "--holidays", path, "2026-01-01", "2026-02-01"])
        expect(f"refused: {text.strip()}", (status, f"{path}, line {text.count(chr(10))}: {message}" in err), (2, True))


def first_event_only(calendar_bytes):
    calendar = icalendar.Calendar.from_ical(calendar_bytes)
    alone = icalendar.Calendar()
    alone.add_component(calendar.walk("VEVENT")[0])
    return alone.to_ical()


def large_file_cases(folder):
    """The files whose days the program once listed one by one, against the
    references; where those cannot finish, against the days the file was
    written from."""
    files = holiday_fixtures.write_fixtures(folder)
    for name in ["duration.ics", "bysetpos.ics"]:
        with open(files[name], "rb") as f:
            check_every_day(name, files[name], expand(f.read()), every_day=False)
    # Every day from the start is off: no step can be taken, only counted.
    with open(files["count.ics"], "rb") as f:
        check_every_day("count.ics", files["count.ics"], expand(f.read()), every_day=False, steps=False)
    # Each of the 300 daily events is every day from its start: the earliest gives them all.
    with open(files["daily-300.ics"], "rb") as f:
        check_every_day("daily-300.ics", files["daily-300.ics"], expand(first_event_only(f.read())), every_day=False, steps=False)
    # dateutil takes most of a minute for 500 rules over the whole range: a century of them.
    window = (dt.date(1990, 1, 1), dt.date(2089, 12, 31))
    with open(files["yearly-500.ics"], "rb") as f:
        check_every_day("yearly-500.ics", files["yearly-500.ics"], expand(f.read(), window), window=window)
    for name in ["largest.ics", "include-32"]:
        check_every_day(name, files[name], holiday_fixtures.fixture_days(name), every_day=False)
    status, out, err = run(["between", "--workdays", "--holidays", files["include-33"], "2026-01-01", "2026-02-01"])
    expect("33 includes deep", (status, err.strip()),
           (2, f"tarvin: the holiday rules cannot be used: {folder}/include-32, line 2: "
               f"the include of {folder}/include-33 goes more than 32 includes deep"))


def file_fault_cases(folder):
    """Faults named with their file, their line and what is wrong; a file that
    is not rules never quoted."""
    secret = write(os.path.join(folder, "shadow"), "root:$y$j9T$notforyoureyes:19000:0:99999:7:::\nbin:*:19000::::::\n")
    rules = write(os.path.join(folder, "includes-shadow"), "--12-25\ninclude shadow\n")
    cases = [
        ("a file that is not rules", rules, f"{secret}, line 1: neither holiday rules nor an iCalendar file"),
        ("a VEVENT without its END",
         write(os.path.join(folder, "no-end.ics"), "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\n"
               "DTSTART;VALUE=DATE:20260101\r\nEND:VCALENDAR\r\n"),
         "line 5: END:VCALENDAR where END:VEVENT was due"),
        ("a NUL byte", write(os.path.join(folder, "nul.ics"), "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:a\0b\r\n"),
         "line 3: a NUL byte: not a text file"),
        ("a DURATION that is none", write(os.path.join(folder, "duration.ics"), "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n"
                                          "DTSTART;VALUE=DATE:20260101\r\nDURATION:P1Y\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"),
         "line 4: DURATION is not a length of time: \"P1Y\""),
        ("an RRULE more often than daily", write(os.path.join(folder, "hourly.ics"), "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n"
                                                 "DTSTART;VALUE=DATE:20260101\r\nRRULE:FREQ=HOURLY\r\nEND:VEVENT\r\n"
                                                 "END:VCALENDAR\r\n"),
         "line 4: an RRULE more often than daily does not fit a day off"),
    ]
    for what, path, reason in cases:
        status, out, err = run(["between", "--workdays", "--holidays", path, "2026-01-01", "2026-02-01"])
        expect(what, (status, out, "notforyoureyes" in err, reason in err, path in err or secret in err), (2, "", False, True, True))
    # The file itself, where it can be read: none of its first line shows.
    if os.access("/etc/shadow", os.R_OK):
        with open("/etc/shadow") as f:
            first = f.readline().strip()
        path = write(os.path.join(folder, "includes-etc-shadow"), "include /etc/shadow\n")
        status, out, err = run(["between", "--workdays", "--holidays", path, "2026-01-01", "2026-02-01"])
        expect("include /etc/shadow", (status, first in err, "/etc/shadow, line 1" in err), (2, False, True))
    # Values the program does not use, empty or unknown, refuse nothing; a
    # fault in a timed event or a VTODO refuses nothing either.
    lenient = write(os.path.join(folder, "lenient.ics"),
                    "BEGIN:VCALENDAR\r\nX-WR-CALDESC:\r\nBEGIN:VEVENT\r\nUID:a\r\nDESCRIPTION:\r\nLOCATION:\r\n"
                    "FOO-BAR:baz\r\nDTSTART;VALUE=DATE:20260105\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\n"
                    "DTSTART:20260106T100000Z\r\nDTEND:2026010X\r\nbroken line\r\nEND:VEVENT\r\nBEGIN:VTODO\r\n"
                    "DTSTART;VALUE=DATE:2026013X\r\nEND:VTODO\r\nEND:VCALENDAR\r\n")
    expect("values not used refuse nothing", run(["between", "--workdays", "--holidays", lenient, "2026-01-04", "2026-01-09"]),
           (0, "4\n", ""))   # Monday 5 January off


# ---- observed and substitute, by hand ----

def observed(d):
    return d - DAY if d.weekday() == 5 else d + DAY if d.weekday() == 6 else d


def federal_cases(folder):
    text = ("--01-01 observed # New Year's Day\n3 mon 1 # not a federal day: the first Monday of March\n"
            "1 mon 3 # Birthday of Martin Luther King, Jr.\n2 mon 3 # Washington's Birthday\n"
            "5 mon -1 # Memorial Day\n--06-19 observed # Juneteenth\n--07-04 OBSERVED # Independence Day\n"
            "9 mon 1 # Labor Day\n10 mon 2 # Columbus Day\n--11-11 observed # Veterans Day\n"
            "11 thu 4 # Thanksgiving Day\n--12-25 observed # Christmas Day\n")
    path = write(os.path.join(folder, "federal"), text)
    holidays = set()
    for year in range(EARLIEST.year - 1, LATEST.year + 2):
        for month, day in ((1, 1), (6, 19), (7, 4), (11, 11), (12, 25)):
            holidays.add(observed(dt.date(year, month, day)))
        for month, weekday in ((3, MO(1)), (1, MO(3)), (2, MO(3)), (9, MO(1)), (10, MO(2)), (11, TH(4))):
            holidays.add(dt.date(year, month, 1) + relativedelta(weekday=weekday))
        holidays.add(dt.date(year, 5, 31) + relativedelta(weekday=MO(-1)))
    check_every_day("federal (observed)", path, holidays)


def british_cases(folder):
    text = ("--01-01 substitute # New Year's Day\neaster-2 # Good Friday\neaster+1 # Easter Monday\n"
            "5 mon 1 # Early May bank holiday\n5 mon -1 # Spring bank holiday\n8 mon -1 # Summer bank holiday\n"
            "--12-25 substitute # Christmas Day\n--12-26 Substitute # Boxing Day\n")
    path = write(os.path.join(folder, "british"), text)
    off, moving = set(), []
    for year in range(EARLIEST.year - 1, LATEST.year + 2):
        e = easter(year, EASTER_WESTERN)
        fixed = [e - 2 * DAY, e + DAY, dt.date(year, 5, 1) + relativedelta(weekday=MO(1)),
                 dt.date(year, 5, 31) + relativedelta(weekday=MO(-1)), dt.date(year, 8, 31) + relativedelta(weekday=MO(-1))]
        off.update(fixed)
        for d in (dt.date(year, 1, 1), dt.date(year, 12, 25), dt.date(year, 12, 26)):
            (moving if d.weekday() >= 5 else fixed).append(d)
            if d.weekday() < 5:
                off.add(d)
    # Every day off on a working day first; then the weekend ones, in date
    # order, each to the next working day not already off.
    for d in sorted(moving):
        s = d + DAY
        while s.weekday() >= 5 or s in off:
            s += DAY
        off.add(s)
    check_every_day("British (substitute)", path, off)
    # By hand, as announced: Christmas on a Saturday and Boxing Day on a Sunday give Monday and Tuesday.
    expect("2021's Christmas", run(["between", "--workdays", "--holidays", path, "2021-12-24", "2021-12-29"])[1], "1\n")
    expect("2022's Christmas on a Sunday", run(["between", "--workdays", "--holidays", path, "2022-12-23", "2022-12-28"])[1], "1\n")


def easter_and_range_cases(folder):
    text = ("orthodox-easter-2 # Good Friday\nOrthodox-Easter # Easter\northodox-easter+1 # Easter Monday\n"
            "--12-30..--01-02 # the turn of the year\n--07-20..--08-02\n2026-12-24..2026-W53-4\n--02-28..--03-01\n")
    path = write(os.path.join(folder, "ranges"), text)
    holidays = set()
    for year in range(EARLIEST.year - 1, LATEST.year + 2):
        e = easter(year, EASTER_ORTHODOX)
        holidays.update({e - 2 * DAY, e, e + DAY})
        holidays.update({dt.date(year, 12, 30), dt.date(year, 12, 31), dt.date(year, 1, 1), dt.date(year, 1, 2)})
        holidays.update(dt.date(year, 7, 20) + dt.timedelta(days=i) for i in range(14))
        first = dt.date(year, 2, 28)
        while first <= dt.date(year, 3, 1):
            holidays.add(first)
            first += DAY
    holidays.update(dt.date(2026, 12, 24) + dt.timedelta(days=i) for i in range(8))
    check_every_day("Orthodox Easter and ranges", path, holidays)


# A weekend alone, no day of its own, against numpy's week masks (which
# refuse a week without a working day: the core's reference has that one).
WEEKENDS = ["", "sun", "fri sat", "mon wed fri", "mon tue wed thu fri sat"]


def weekend_cases(folder):
    names = ["mon", "tue", "wed", "thu", "fri", "sat", "sun"]
    for i, weekend in enumerate(WEEKENDS):
        path = write(os.path.join(folder, f"weekend-{i}"), f"weekend {weekend}\n")
        weekmask = "".join("0" if day in weekend.split() else "1" for day in names)
        check_every_day(f"weekend {weekend or 'of no day'}", path, set(), weekmask)


# ---- files that must be refused ----

def refusal_cases(folder):
    fifo = os.path.join(folder, "pipe")
    os.mkfifo(fifo)
    uses_asan = b"__asan_init" in open(PROGRAM, "rb").read()
    limited = None if uses_asan else "ulimit -v 400000;"   # the sanitizers reserve more than that
    cases = [
        ("a named pipe", fifo, None, "is a named pipe, not a file"),
        ("/dev/zero under a memory limit", "/dev/zero", limited, "is a device, not a file"),
        ("a folder", folder, None, "is a folder, not a file"),
        ("a read error", "/proc/self/mem", None, "cannot be read: Input/output error"),
    ]
    large = os.path.join(folder, "large")
    with open(large, "wb") as f:
        f.truncate(16 * 1024 * 1024 + 1)
    cases.append(("a file too large", large, limited, "is larger than 16 MiB"))
    for what, path, prefix, reason in cases:
        status, out, err = run(["between", "--workdays", "--holidays", path, "2026-01-01", "2026-02-01"],
                               shell_prefix=prefix, timeout=20)
        expect(f"{what}: status and message", (status, out, err.strip()),
               (2, "", f"tarvin: the holiday rules cannot be used: {path}: {reason}"))
    # The default file linked to a named pipe does not hang the command either.
    config = os.path.join(folder, "config")
    os.makedirs(os.path.join(config, "tarvin"))
    os.symlink(fifo, os.path.join(config, "tarvin", "holidays"))
    status, out, err = run(["between", "--workdays", "2026-01-01", "2026-02-01"], env=dict(os.environ, XDG_CONFIG_HOME=config),
                           timeout=20)
    expect("the default file linked to a named pipe", (status, "is a named pipe" in err), (2, True))

    # A loop of includes names the file and the line that closes it.
    a = os.path.join(folder, "loop-a")
    b = os.path.join(folder, "loop-b")
    write(a, "--12-25\ninclude loop-b\n")
    write(b, "# back again\n\ninclude loop-a\n")
    status, out, err = run(["between", "--workdays", "--holidays", a, "2026-01-01", "2026-02-01"])
    expect("a loop of includes", (status, err.strip()),
           (2, f"tarvin: the holiday rules cannot be used: {b}, line 3: "
               f"the include of {folder}/loop-a makes a loop: that file is being read"))
    missing = write(os.path.join(folder, "missing-include"), "include nowhere.ics\n")
    status, out, err = run(["between", "--workdays", "--holidays", missing, "2026-01-01", "2026-02-01"])
    expect("an include that is not there", (status, err.strip()),
           (2, f"tarvin: the holiday rules cannot be used: {missing}, line 1: {folder}/nowhere.ics: no such file"))

    # Dates in the operands' forms and words.
    forms = write(os.path.join(folder, "forms"), "2026-W02-1\n2026-013\n")
    expect("week and ordinal dates", run(["between", "--workdays", "--holidays", forms, "2026-01-04", "2026-01-16"])[:2],
           (0, "8\n"))
    for text, message in (("easter+99999999999999999999\n", "Easter's offset must lie within 365 days"),
                          ("1752-09-13\n", "1752-09-13: Earliest Gregorian date is Sept. 14, 1752"),
                          ("2026-w02-1\n", "2026-w02-1: Not a date"),
                          ("--12-24..2026-12-31\n", "a range is two dates or two yearly days"),
                          ("2026-12-24..2026-12-01\n", "the range ends before it begins"),
                          ("2026-12-24..2026-12-31 observed\n", "observed and substitute go with one day")):
        path = write(os.path.join(folder, "bad-rule"), text)
        status, out, err = run(["between", "--workdays", "--holidays", path, "2026-01-01", "2026-02-01"])
        expect(f"refused: {text.strip()}", (status, f"{path}, line 1: {message}" in err), (2, True))


def main():
    folder = tempfile.mkdtemp(prefix="tarvin-holidays-")
    refusal_cases(folder)
    federal_cases(folder)
    british_cases(folder)
    easter_and_range_cases(folder)
    icalendar_cases(folder)
    real_export_cases()
    narrowed_cases(folder)
    large_file_cases(folder)
    file_fault_cases(folder)
    weekend_cases(folder)
    if failures:
        print("\n".join(failures))
        return 1
    print("the holiday calendars agree with the references")
    return 0


sys.exit(main())

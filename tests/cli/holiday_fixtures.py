"""The large holiday files that the tests read and bench/holiday_files.sh
times, written into a folder at run time (the largest is 16 MiB):

    write_fixtures(folder) -> {name: path}

  duration.ics      one all-day event of DURATION:P9999W
  daily-300.ics     300 FREQ=DAILY events from 1752
  yearly-500.ics    500 yearly rules (days of months, nth weekdays)
  count.ics         a daily rule with COUNT=1000000
  bysetpos.ics      a monthly rule: the last weekday of each month (BYSETPOS=-1)
  largest.ics       16 MiB of one-off events
  include-32        a chain of 32 includes, each file naming one day off
  include-33        one include deeper than that, to be refused
"""
import datetime as dt
import os
import random

MIB16 = 16 * 1024 * 1024
WEEKDAYS = ["MO", "TU", "WE", "TH", "FR"]


def calendar(events):
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tarvin tests//fixtures//EN\r\n" + "".join(events) + "END:VCALENDAR\r\n"


def event(uid, start, *lines, summary=None):
    text = f"BEGIN:VEVENT\r\nUID:{uid}\r\nDTSTART;VALUE=DATE:{start:%Y%m%d}\r\n"
    if summary:
        text += f"SUMMARY:{summary}\r\n"
    return text + "".join(line + "\r\n" for line in lines) + "END:VEVENT\r\n"


def yearly_rules(rng, count):
    """(start, RRULE) pairs of yearly days: a day of a month, or an nth weekday."""
    rules = []
    for _ in range(count):
        month = rng.randint(1, 12)
        if rng.randrange(2):
            day = rng.randint(1, 28)
            rules.append((dt.date(1753, month, day), f"FREQ=YEARLY;BYMONTH={month};BYMONTHDAY={day}"))
        else:
            nth = rng.choice([1, 2, 3, 4, -1])
            weekday = rng.choice(WEEKDAYS)
            rules.append((dt.date(1753, month, 1), f"FREQ=YEARLY;BYMONTH={month};BYDAY={nth}{weekday}"))
    return rules


def largest_days(rng):
    """Random one-off days, as many as fit in 16 MiB of events."""
    days, size = [], len(calendar([]))
    while True:
        day = dt.date(rng.randint(1753, 3999), rng.randint(1, 12), rng.randint(1, 28))
        text = event(f"e{len(days)}", day)
        if size + len(text) > MIB16:
            return days
        days.append(day)
        size += len(text)


def write_fixtures(folder):
    rng = random.Random(1752)
    files = {}

    def put(name, text):
        path = os.path.join(folder, name)
        with open(path, "w", newline="") as f:
            f.write(text)
        files[name] = path

    put("duration.ics", calendar([event("long", dt.date(1753, 1, 1), "DURATION:P9999W", summary="Long leave")]))
    put("daily-300.ics", calendar([event(f"d{i}", dt.date(1752, 9, 14) + dt.timedelta(days=i), "RRULE:FREQ=DAILY")
                                   for i in range(300)]))
    put("yearly-500.ics", calendar([event(f"y{i}", start, f"RRULE:{rule}", summary=f"Rule {i}")
                                    for i, (start, rule) in enumerate(yearly_rules(rng, 500))]))
    put("count.ics", calendar([event("count", dt.date(1752, 9, 14), "RRULE:FREQ=DAILY;COUNT=1000000")]))
    put("bysetpos.ics", calendar([event("month-end", dt.date(1752, 9, 29),
                                        "RRULE:FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1", summary="Month end")]))
    days = largest_days(rng)
    put("largest.ics", calendar(event(f"e{i}", day) for i, day in enumerate(days)))
    for depth in range(34):
        day = dt.date(2026, 1, 5) + dt.timedelta(days=depth)
        include = f"include include-{depth + 1}\n" if depth < 33 else ""
        put(f"include-{depth}", f"{day:%Y-%m-%d}\n{include}")
    # include-0 reaches include-33 through 33 includes; include-1 through 32.
    files["include-32"] = files["include-1"]
    files["include-33"] = files["include-0"]
    return files


def fixture_days(name):
    """The days off a fixture gives, where they are few enough to list, by construction."""
    rng = random.Random(1752)
    if name == "largest.ics":
        yearly_rules(rng, 500)
        return set(largest_days(rng))
    if name == "include-32":
        return {dt.date(2026, 1, 5) + dt.timedelta(days=d) for d in range(1, 34)}
    raise KeyError(name)

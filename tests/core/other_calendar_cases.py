#!/usr/bin/env python3
"""Days of other calendars with their Gregorian dates from references that
are not ICU: python3-lunardate (the Hong Kong Observatory's Chinese
calendar, 1900-2099) and python3-convertdate (Hebrew, Persian and the
tabular Islamic calendar). One case a line:

    CALENDAR YEAR MONTH LEAP DAY DATE|none

YEAR as ICU's extended year counts it, MONTH as the program numbers it
(Hebrew from Nisan, 12 leap = Adar I), DAY 1..30. Exits 77 (a skipped
test) when a reference is missing."""

import datetime as dt
import sys

try:
    import lunardate
    from lunardate import LunarDate
    from convertdate import hebrew, islamic, persian
except ImportError as missing:
    print(f"{missing.name} is missing (tools/deps.sh installs python3-lunardate and python3-convertdate)", file=sys.stderr)
    sys.exit(77)

CHINESE_YEAR_OFFSET = 2637


def case(calendar, year, month, leap, day, date):
    print(calendar, year, month, int(leap), day, date.isoformat() if date else "none")


def chinese():
    # Month by month through lunardate's own tables: its toSolarDate counts from 1900 on every call.
    first = LunarDate(1900, 1, 1).toSolarDate()
    for index, info in enumerate(lunardate.yearInfos):
        year = 1900 + index
        leap_month = info % 16
        if leap_month == 0:
            case("chinese", year + CHINESE_YEAR_OFFSET, 1, True, 1, None)
        for month, days, leap in LunarDate._enumMonth(info):
            case("chinese", year + CHINESE_YEAR_OFFSET, month, leap, 1, first)
            case("chinese", year + CHINESE_YEAR_OFFSET, month, leap, 30, first + dt.timedelta(days=29) if days == 30 else None)
            first += dt.timedelta(days=days)


def gregorian(triple):
    return dt.date(*triple)


def hebrew_cases():
    for year in range(5513, 5800):   # 1752 .. 2040
        leap = hebrew.leap(year)
        for month in range(1, hebrew.year_months(year) + 1):
            ours, adar_one = (12, True) if leap and month == 12 else (12, False) if month == 13 else (month, False)
            length = hebrew.month_days(year, month)
            for day in (1, length):
                case("hebrew", year, ours, adar_one, day, gregorian(hebrew.to_gregorian(year, month, day)))
            if length == 29:
                case("hebrew", year, ours, adar_one, 30, None)
        if not leap:
            case("hebrew", year, 12, True, 1, None)


def tabular(calendar, years):
    for year in years:
        for month in range(1, 13):
            for day in (1, 29, 30):
                date = gregorian(islamic.to_gregorian(year, month, day))
                # The tabular calendar's 30th of a 29-day month is the next month's first.
                if day == 30 and islamic.from_gregorian(date.year, date.month, date.day)[1] != month:
                    date = None
                case(calendar, year, month, False, day, date)


def persian_cases():
    # convertdate reckons each Nowruz from the equinox, slowly: every third year.
    for year in range(1304, 1470, 3):   # 1925 .. 2091
        starts = [gregorian(persian.to_gregorian(year, month, 1)) for month in range(1, 13)]
        starts.append(gregorian(persian.to_gregorian(year + 1, 1, 1)))
        for month in range(1, 13):
            length = (starts[month] - starts[month - 1]).days
            case("persian", year, month, False, 1, starts[month - 1])
            case("persian", year, month, False, length, starts[month] - dt.timedelta(days=1))


chinese()
hebrew_cases()
tabular("islamic-civil", range(1166, 1700))
# Outside its tables (AH 1300..1600) ICU's Umm al-Qura is the tabular calendar.
tabular("islamic", list(range(1166, 1300)) + list(range(1601, 1700)))
persian_cases()

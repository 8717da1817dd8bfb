#!/usr/bin/env python3
"""Holidays of other calendars as rules files write them, with their
Gregorian dates from references that are not ICU: python3-lunardate
(Chinese, 1900-2099) and python3-convertdate (Hebrew, Persian, and the
tabular Islamic calendar, which is islamic-civil). One case a line, the
rule, a tab, the Gregorian year, a tab and the year's dates:

    chinese 12-last<TAB>2026<TAB>2026-02-16

Exits 77 (a skipped test) when a reference is missing."""

import datetime as dt
import sys

try:
    from lunardate import LunarDate
    from convertdate import hebrew, islamic, persian
except ImportError as missing:
    print(f"{missing.name} is missing (tools/deps.sh installs python3-lunardate and python3-convertdate)", file=sys.stderr)
    sys.exit(77)

DAY = dt.timedelta(days=1)


def case(rule, year, dates):
    print(f"{rule}\t{year}\t{' '.join(d.isoformat() for d in sorted(dates) if d.year == year)}")


def chinese_new_year(lunar_year):
    return LunarDate(lunar_year, 1, 1).toSolarDate()


def hebrew_day(year, month, day):
    return dt.date(*hebrew.to_gregorian(year, month, day))


def purim(year):
    # Adar II in a leap year (convertdate's month 13), Adar otherwise.
    return hebrew_day(year, 13 if hebrew.leap(year) else 12, 14)


def tabular_day(year, month, day):
    return dt.date(*islamic.to_gregorian(year, month, day))


for year in range(1960, 2061):
    lunar = range(year - 1, year + 2)
    case("chinese 01-01", year, [chinese_new_year(y) for y in lunar])
    case("chinese 12-last", year, [chinese_new_year(y + 1) - DAY for y in lunar])
    case("chinese 01-01+1", year, [chinese_new_year(y) + DAY for y in lunar])
    case("chinese 08-15", year, [LunarDate(y, 8, 15).toSolarDate() for y in lunar])
    # Anno mundi = Gregorian + 3760 from Rosh Hashanah on.
    am = range(year + 3759, year + 3762)
    case("hebrew 07-01", year, [hebrew_day(y, 7, 1) for y in am])
    case("hebrew 07-01+1", year, [hebrew_day(y, 7, 1) + DAY for y in am])
    case("hebrew 01-15", year, [hebrew_day(y, 1, 15) for y in am])
    case("hebrew 12-14", year, [purim(y) for y in am])
    case("hebrew 12L-14", year, [hebrew_day(y, 12, 14) for y in am if hebrew.leap(y)])
    case("hebrew 09-last", year, [hebrew_day(y, 9, hebrew.month_days(y, 9)) for y in am])
    # AH 1379 began in 1959.
    ah = range(year - 582, year - 577)
    case("islamic-civil 10-01", year, [tabular_day(y, 10, 1) for y in ah])
    case("islamic-civil 12-10-1", year, [tabular_day(y, 12, 10) - DAY for y in ah])
    case("islamic-civil 09-last", year, [tabular_day(y, 10, 1) - DAY for y in ah])

# convertdate reckons each Nowruz from the equinox, slowly: a year in five.
for year in range(1960, 2061, 5):
    case("persian 01-01", year, [dt.date(*persian.to_gregorian(year - 621, 1, 1))])

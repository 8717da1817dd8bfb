#!/usr/bin/env python3
"""The shipped calendars against three references that are not this code:
the date-holidays package of the npm registry (its "public" days, run with
Debian's nodejs; installed by this test into the build tree, its version
pinned), Debian's python3-holidays (0.10.1, its rules of about 2019) and
Debian's quantlib-python, where it has a calendar for the country. For each
calendar, the days off on its working weekdays (Sunday to Thursday where
the weekend is Friday and Saturday) from `tarvin holidays CODE YEAR` over
2000-2040, or from the first year the file is right for, are compared with
each reference's. Every difference must be in KNOWN below with its reason,
and every entry of KNOWN must still differ. Where a calendar works weekend
days, each year's count of working days is compared too.

    test_country_calendars.py PROGRAM WORK_FOLDER

Each reference runs once for all the calendars. Exits 0 when all agree, 1 with the differences, 77 (skipped) when no
reference can be had; a reference that cannot be had is said and left out."""

import concurrent.futures
import datetime as dt
import json
import os
import shutil
import subprocess
import sys

try:
    from dateutil.easter import EASTER_ORTHODOX, easter
except ImportError:
    print("python3-dateutil is missing (tools/deps.sh installs it)", file=sys.stderr)
    sys.exit(77)
try:
    from convertdate import hebrew
except ImportError:
    print("python3-convertdate is missing (tools/deps.sh installs it)", file=sys.stderr)
    sys.exit(77)

PROGRAM, WORK = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
YEARS = range(2000, 2041)
DATE_HOLIDAYS = "date-holidays@3.39.2"

# The calendars, and how each reference names them (None: it has none).
CALENDARS = {
    "US": (("US", None), ("US", {}), ("UnitedStates", "FederalReserve")),
    "GB-ENG": (("GB", "ENG"), ("England", {}), ("UnitedKingdom", "Settlement")),
    "GB-WLS": (("GB", "WLS"), ("Wales", {}), ("UnitedKingdom", "Settlement")),
    "DE-BY": (("DE", "BY"), ("Germany", {"prov": "BY"}), ("Germany", "Settlement")),
    "FR": (("FR", None), ("France", {}), ("France", "Settlement")),
    "BR": (("BR", None), ("Brazil", {}), ("Brazil", "Settlement")),
    "AU-NSW": (("AU", "NSW"), ("Australia", {"prov": "NSW"}), ("Australia", None)),
    "CA-ON": (("CA", "ON"), ("Canada", {"prov": "ON"}), ("Canada", "Settlement")),
    "CA": (("CA", None), ("Canada", {"prov": None}), ("Canada", "Settlement")),
    "CA-AB": (("CA", "AB"), ("Canada", {"prov": "AB"}), None),
    "CA-BC": (("CA", "BC"), ("Canada", {"prov": "BC"}), None),
    "CA-MB": (("CA", "MB"), ("Canada", {"prov": "MB"}), None),
    "CA-NB": (("CA", "NB"), ("Canada", {"prov": "NB"}), None),
    "CA-NL": (("CA", "NL"), ("Canada", {"prov": "NL"}), None),
    "CA-NS": (("CA", "NS"), ("Canada", {"prov": "NS"}), None),
    "CA-NT": (("CA", "NT"), ("Canada", {"prov": "NT"}), None),
    "CA-NU": (("CA", "NU"), ("Canada", {"prov": "NU"}), None),
    "CA-PE": (("CA", "PE"), ("Canada", {"prov": "PE"}), None),
    "CA-QC": (("CA", "QC"), ("Canada", {"prov": "QC"}), None),
    "CA-SK": (("CA", "SK"), ("Canada", {"prov": "SK"}), None),
    "CA-YT": (("CA", "YT"), ("Canada", {"prov": "YT"}), None),
    "AU": (("AU", None), ("Australia", {"prov": None}), ("Australia", None)),
    "AU-ACT": (("AU", "ACT"), ("Australia", {"prov": "ACT"}), None),
    "AU-NT": (("AU", "NT"), ("Australia", {"prov": "NT"}), None),
    "AU-QLD": (("AU", "QLD"), ("Australia", {"prov": "QLD"}), None),
    "AU-SA": (("AU", "SA"), ("Australia", {"prov": "SA"}), None),
    "AU-TAS": (("AU", "TAS"), ("Australia", {"prov": "TAS"}), None),
    "AU-VIC": (("AU", "VIC"), ("Australia", {"prov": "VIC"}), None),
    "AU-WA": (("AU", "WA"), ("Australia", {"prov": "WA"}), None),
    "NZ": (("NZ", None), ("NewZealand", {}), ("NewZealand", None)),
    "DE": (("DE", None), ("Germany", {}), ("Germany", "Settlement")),
    "DE-BB": (("DE", "BB"), ("Germany", {"prov": "BB"}), None),
    "DE-BE": (("DE", "BE"), ("Germany", {"prov": "BE"}), None),
    "DE-BW": (("DE", "BW"), ("Germany", {"prov": "BW"}), None),
    "DE-HB": (("DE", "HB"), ("Germany", {"prov": "HB"}), None),
    "DE-HE": (("DE", "HE"), ("Germany", {"prov": "HE"}), None),
    "DE-HH": (("DE", "HH"), ("Germany", {"prov": "HH"}), None),
    "DE-MV": (("DE", "MV"), ("Germany", {"prov": "MV"}), None),
    "DE-NI": (("DE", "NI"), ("Germany", {"prov": "NI"}), None),
    "DE-NW": (("DE", "NW"), ("Germany", {"prov": "NW"}), None),
    "DE-RP": (("DE", "RP"), ("Germany", {"prov": "RP"}), None),
    "DE-SH": (("DE", "SH"), ("Germany", {"prov": "SH"}), None),
    "DE-SL": (("DE", "SL"), ("Germany", {"prov": "SL"}), None),
    "DE-SN": (("DE", "SN"), ("Germany", {"prov": "SN"}), None),
    "DE-ST": (("DE", "ST"), ("Germany", {"prov": "ST"}), None),
    "DE-TH": (("DE", "TH"), ("Germany", {"prov": "TH"}), None),
    "AT": (("AT", None), ("Austria", {}), None),
    "AT-1": (("AT", "1"), ("Austria", {}), None),
    "AT-2": (("AT", "2"), ("Austria", {}), None),
    "AT-3": (("AT", "3"), ("Austria", {}), None),
    "AT-4": (("AT", "4"), ("Austria", {}), None),
    "AT-5": (("AT", "5"), ("Austria", {}), None),
    "AT-6": (("AT", "6"), ("Austria", {}), None),
    "AT-7": (("AT", "7"), ("Austria", {}), None),
    "AT-8": (("AT", "8"), ("Austria", {}), None),
    "AT-9": (("AT", "9"), ("Austria", {}), None),
    "GB": (("GB", None), ("UnitedKingdom", {}), None),
    "GB-SCT": (("GB", "SCT"), ("Scotland", {}), None),
    "GB-NIR": (("GB", "NIR"), ("NorthernIreland", {}), None),
    "IT": (("IT", None), ("Italy", {}), ("Italy", "Settlement")),
    "NL": (("NL", None), ("Netherlands", {}), None),
    "BE": (("BE", None), ("Belgium", {}), None),
    "LU": (("LU", None), ("Luxembourg", {}), None),
    "DK": (("DK", None), ("Denmark", {}), ("Denmark", None)),
    "NO": (("NO", None), ("Norway", {}), ("Norway", None)),
    "SE": (("SE", None), ("Sweden", {}), ("Sweden", None)),
    "FI": (("FI", None), ("Finland", {}), ("Finland", None)),
    "IS": (("IS", None), ("Iceland", {}), ("Iceland", None)),
    "PL": (("PL", None), ("Poland", {}), ("Poland", None)),
    "CZ": (("CZ", None), ("Czechia", {}), ("CzechRepublic", None)),
    "PT": (("PT", None), ("Portugal", {}), None),
    "EE": (("EE", None), ("Estonia", {}), None),
    "IE": (("IE", None), ("Ireland", {}), None),
    "ES": (("ES", None), ("Spain", {}), None),
    "CN": (("CN", None), None, ("China", "SSE")),
    "IN": (("IN", None), ("India", {}), ("India", "NSE")),
    "SA": (("SA", None), None, ("SaudiArabia", "Tadawul")),
    "IL": (("IL", None), ("Israel", {}), ("Israel", "Settlement")),
    "HR": (("HR", None), ("Croatia", {}), None),
    "SI": (("SI", None), ("Slovenia", {}), None),
    "LT": (("LT", None), ("Lithuania", {}), None),
    "RO": (("RO", None), None, ("Romania", None)),
    "ZA": (("ZA", None), ("SouthAfrica", {}), ("SouthAfrica", None)),
    "US-AK": (("US", "AK"), ("UnitedStates", {"state": "AK"}), None),
    "US-AL": (("US", "AL"), ("UnitedStates", {"state": "AL"}), None),
    "US-AR": (("US", "AR"), ("UnitedStates", {"state": "AR"}), None),
    "US-AZ": (("US", "AZ"), ("UnitedStates", {"state": "AZ"}), None),
    "US-CA": (("US", "CA"), ("UnitedStates", {"state": "CA"}), None),
    "US-CO": (("US", "CO"), ("UnitedStates", {"state": "CO"}), None),
    "US-CT": (("US", "CT"), ("UnitedStates", {"state": "CT"}), None),
    "US-DC": (("US", "DC"), ("UnitedStates", {"state": "DC"}), None),
    "US-DE": (("US", "DE"), ("UnitedStates", {"state": "DE"}), None),
    "US-FL": (("US", "FL"), ("UnitedStates", {"state": "FL"}), None),
    "US-GA": (("US", "GA"), ("UnitedStates", {"state": "GA"}), None),
    "US-HI": (("US", "HI"), ("UnitedStates", {"state": "HI"}), None),
    "US-IA": (("US", "IA"), ("UnitedStates", {"state": "IA"}), None),
    "US-ID": (("US", "ID"), ("UnitedStates", {"state": "ID"}), None),
    "US-IL": (("US", "IL"), ("UnitedStates", {"state": "IL"}), None),
    "US-IN": (("US", "IN"), ("UnitedStates", {"state": "IN"}), None),
    "US-KS": (("US", "KS"), ("UnitedStates", {"state": "KS"}), None),
    "US-KY": (("US", "KY"), ("UnitedStates", {"state": "KY"}), None),
    "US-LA": (("US", "LA"), ("UnitedStates", {"state": "LA"}), None),
    "US-MA": (("US", "MA"), ("UnitedStates", {"state": "MA"}), None),
    "US-MD": (("US", "MD"), ("UnitedStates", {"state": "MD"}), None),
    "US-ME": (("US", "ME"), ("UnitedStates", {"state": "ME"}), None),
    "US-MI": (("US", "MI"), ("UnitedStates", {"state": "MI"}), None),
    "US-MN": (("US", "MN"), ("UnitedStates", {"state": "MN"}), None),
    "US-MO": (("US", "MO"), ("UnitedStates", {"state": "MO"}), None),
    "US-MS": (("US", "MS"), ("UnitedStates", {"state": "MS"}), None),
    "US-MT": (("US", "MT"), ("UnitedStates", {"state": "MT"}), None),
    "US-NC": (("US", "NC"), ("UnitedStates", {"state": "NC"}), None),
    "US-ND": (("US", "ND"), ("UnitedStates", {"state": "ND"}), None),
    "US-NE": (("US", "NE"), ("UnitedStates", {"state": "NE"}), None),
    "US-NH": (("US", "NH"), ("UnitedStates", {"state": "NH"}), None),
    "US-NJ": (("US", "NJ"), ("UnitedStates", {"state": "NJ"}), None),
    "US-NM": (("US", "NM"), ("UnitedStates", {"state": "NM"}), None),
    "US-NV": (("US", "NV"), ("UnitedStates", {"state": "NV"}), None),
    "US-NY": (("US", "NY"), ("UnitedStates", {"state": "NY"}), None),
    "US-OH": (("US", "OH"), ("UnitedStates", {"state": "OH"}), None),
    "US-OK": (("US", "OK"), ("UnitedStates", {"state": "OK"}), None),
    "US-OR": (("US", "OR"), ("UnitedStates", {"state": "OR"}), None),
    "US-PA": (("US", "PA"), ("UnitedStates", {"state": "PA"}), None),
    "US-RI": (("US", "RI"), ("UnitedStates", {"state": "RI"}), None),
    "US-SC": (("US", "SC"), ("UnitedStates", {"state": "SC"}), None),
    "US-SD": (("US", "SD"), ("UnitedStates", {"state": "SD"}), None),
    "US-TN": (("US", "TN"), ("UnitedStates", {"state": "TN"}), None),
    "US-TX": (("US", "TX"), ("UnitedStates", {"state": "TX"}), None),
    "US-UT": (("US", "UT"), ("UnitedStates", {"state": "UT"}), None),
    "US-VA": (("US", "VA"), ("UnitedStates", {"state": "VA"}), None),
    "US-VT": (("US", "VT"), ("UnitedStates", {"state": "VT"}), None),
    "US-WA": (("US", "WA"), ("UnitedStates", {"state": "WA"}), None),
    "US-WI": (("US", "WI"), ("UnitedStates", {"state": "WI"}), None),
    "US-WV": (("US", "WV"), ("UnitedStates", {"state": "WV"}), None),
    "US-WY": (("US", "WY"), ("UnitedStates", {"state": "WY"}), None),
    "JP": (("JP", None), ("Japan", {}), ("Japan", None)),
    "CH": (("CH", None), ("Switzerland", {}), ("Switzerland", None)),
    "CH-AG": (("CH", "AG"), ("Switzerland", {"prov": "AG"}), None),
    "CH-AI": (("CH", "AI"), ("Switzerland", {"prov": "AI"}), None),
    "CH-AR": (("CH", "AR"), ("Switzerland", {"prov": "AR"}), None),
    "CH-BE": (("CH", "BE"), ("Switzerland", {"prov": "BE"}), None),
    "CH-BL": (("CH", "BL"), ("Switzerland", {"prov": "BL"}), None),
    "CH-BS": (("CH", "BS"), ("Switzerland", {"prov": "BS"}), None),
    "CH-FR": (("CH", "FR"), ("Switzerland", {"prov": "FR"}), None),
    "CH-GE": (("CH", "GE"), ("Switzerland", {"prov": "GE"}), None),
    "CH-GL": (("CH", "GL"), ("Switzerland", {"prov": "GL"}), None),
    "CH-GR": (("CH", "GR"), ("Switzerland", {"prov": "GR"}), None),
    "CH-JU": (("CH", "JU"), ("Switzerland", {"prov": "JU"}), None),
    "CH-LU": (("CH", "LU"), ("Switzerland", {"prov": "LU"}), None),
    "CH-NE": (("CH", "NE"), ("Switzerland", {"prov": "NE"}), None),
    "CH-NW": (("CH", "NW"), ("Switzerland", {"prov": "NW"}), None),
    "CH-OW": (("CH", "OW"), ("Switzerland", {"prov": "OW"}), None),
    "CH-SG": (("CH", "SG"), ("Switzerland", {"prov": "SG"}), None),
    "CH-SH": (("CH", "SH"), ("Switzerland", {"prov": "SH"}), None),
    "CH-SO": (("CH", "SO"), ("Switzerland", {"prov": "SO"}), None),
    "CH-SZ": (("CH", "SZ"), ("Switzerland", {"prov": "SZ"}), None),
    "CH-TG": (("CH", "TG"), ("Switzerland", {"prov": "TG"}), None),
    "CH-TI": (("CH", "TI"), ("Switzerland", {"prov": "TI"}), None),
    "CH-UR": (("CH", "UR"), ("Switzerland", {"prov": "UR"}), None),
    "CH-VD": (("CH", "VD"), ("Switzerland", {"prov": "VD"}), None),
    "CH-VS": (("CH", "VS"), ("Switzerland", {"prov": "VS"}), None),
    "CH-ZG": (("CH", "ZG"), ("Switzerland", {"prov": "ZG"}), None),
    "CH-ZH": (("CH", "ZH"), ("Switzerland", {"prov": "ZH"}), None),
    "MX": (("MX", None), ("Mexico", {}), ("Mexico", None)),
    "AR": (("AR", None), ("Argentina", {}), ("Argentina", None)),
    "CL": (("CL", None), ("Chile", {}), ("Chile", None)),
    "CO": (("CO", None), ("Colombia", {}), None),
    "PE": (("PE", None), ("Peru", {}), None),
}
# Working days that a calendar moves onto weekends (China's make-up days)
# are checked by the count of each year's working days against a reference
# calendar that works them, over the years that reference lists.
WORKED_WEEKENDS = {"CN": (("China", "IB"), range(2008, 2024))}
# The first year a file is right for, where it is not 2000: China's notices
# are listed from 2008, India's gazetted lists from 2021, Argentina from its
# Ley 27.399 (2018), and Saudi Arabia's weekend is Friday and Saturday since
# June 2013.
FIRST_YEAR = {"CN": 2008, "IN": 2021, "AR": 2018, "SA": 2013}
# The weekend, where it is not Saturday and Sunday (Monday = 0).
WEEKEND = {"SA": (4, 5), "IL": (4, 5)}


def years_of(code):
    return range(FIRST_YEAR.get(code, YEARS[0]), YEARS[-1] + 1)


def working_weekday(code, date):
    return date.weekday() not in WEEKEND.get(code, (5, 6)) and date.year in years_of(code)


def day(text):
    return dt.date.fromisoformat(text)


def years_from(first, month, days=range(1, 32), last=2040):
    return lambda d: d.year >= first and d.year <= last and d.month == month and d.day in days


def on(*dates):
    wanted = {day(d) for d in dates}
    return lambda d: d in wanted


def weekday_of(month, weekday, days, first=2000, last=2040):
    return lambda d: first <= d.year <= last and d.month == month and d.weekday() == weekday and d.day in days


def orthodox_easter_offset(d):
    return (d - easter(d.year, EASTER_ORTHODOX)).days


def easter_offsets(*offsets):
    return lambda d: (d - easter(d.year)).days in offsets


def first_monday_of_august(d):
    return d.month == 8 and d.day <= 7 and d.weekday() == 0


def hebrew_days(*spans):
    """Days of the Hebrew calendar, each span (month, first day, last day),
    months counted from Nisan as convertdate does (13: Adar II)."""
    def test(d):
        _, month, day_of_month = hebrew.from_gregorian(d.year, d.month, d.day)
        return any(month == m and first <= day_of_month <= last for m, first, last in spans)
    return test


def taken_off_weekend(*month_days):
    """A Monday or Tuesday that a weekend's holiday moved to."""
    return lambda d: d.weekday() in (0, 1) and (d.month, d.day) in month_days


def saturday_taken_on_friday(*month_days):
    """A Friday that a reference gave a Saturday's holiday to."""
    return lambda d: d.weekday() == 4 and (d.month, d.day) in month_days


def boxing_day(d):
    """26 December, or the working day a weekend moves it to."""
    return d.month == 12 and (d.day == 26 or (d.day in (27, 28) and d.weekday() in (0, 1)))


def truth_and_reconciliation(first):
    return lambda d: d.year >= first and ((d.month, d.day) == (9, 30) or ((d.month, d.day) in ((10, 1), (10, 2)) and d.weekday() == 0))


# Canada's days taken on the next working day when they fall on a weekend.
CANADA_MOVED = taken_off_weekend((1, 2), (1, 3), (6, 22), (6, 23), (6, 25), (7, 2), (7, 3), (7, 10), (7, 11),
                                 (10, 1), (10, 2), (11, 12), (11, 13), (12, 26), (12, 27), (12, 28))
CANADA_FRIDAYS = saturday_taken_on_friday((12, 31), (12, 24), (6, 30), (6, 20), (7, 8), (9, 29), (11, 10))
NO_MOVE = "the reference gives no substitute day for a holiday on a weekend; the Act gives the next working day"
ON_FRIDAY = "the reference takes a Saturday's holiday on the Friday before; the Act on the next working day"


# Switzerland's days, by the short names the entries below use.
SWISS_EASTER = {"good friday": -2, "easter monday": 1, "whit monday": 50, "corpus christi": 60}
SWISS_FIXED = {"berchtold": (1, 2), "joseph": (3, 19), "labour": (5, 1), "assumption": (8, 15), "all saints": (11, 1),
               "immaculate": (12, 8), "stephen": (12, 26), "christmas eve": (12, 24), "new year's eve": (12, 31),
               "maurice": (9, 22), "escalade": (12, 12)}


def swiss(*names):
    offsets = {SWISS_EASTER[n] for n in names if n in SWISS_EASTER}
    month_days = {SWISS_FIXED[n] for n in names if n in SWISS_FIXED}
    return lambda d: (d - easter(d.year)).days in offsets or (d.month, d.day) in month_days


SWISS_COMMUNES = "a day that only some communes, or only the Catholic or the Protestant ones, keep; not the canton's law"
SWISS_OPTIONAL = "the reference counts the day as optional; the canton's law makes it equal to Sunday"
NAEFELS_THURSDAY = ("a different definition: the reference takes the Thursday after the first Sunday of April for the Näfels "
                    "Pilgrimage; the law the first Thursday of April")
SWISS_PH_BERCHTOLD = "the reference gives Berchtold's Day to every canton; only some cantons' laws have it"
# Latin America: the days a law moves to a Monday, and the days decreed.
def moved_to_monday(*month_days):
    """A Monday within four days of one of the days: where a law keeps it."""
    return lambda d: d.weekday() == 0 and any(abs((d - dt.date(d.year, m, n)).days) <= 4 for m, n in month_days)


def weekend_holiday_taken(*month_days):
    """A Friday or Monday next to a weekend day the holiday fell on."""
    return lambda d: d.weekday() in (0, 4) and any(abs((d - dt.date(year, m, n)).days) in (1, 2)
                                                   for m, n in month_days for year in (d.year, d.year + 1))


AR_TRASLADABLES = ((6, 17), (8, 17), (10, 12), (11, 20))
AR_DECREED = on("2018-04-30", "2018-12-24", "2018-12-31", "2019-07-08", "2019-08-19", "2019-10-14", "2020-03-23",
                "2020-07-10", "2020-12-07", "2021-05-24", "2021-10-08", "2021-11-22", "2022-10-07", "2022-11-21",
                "2022-12-09", "2023-05-26", "2023-06-19", "2023-10-13", "2024-04-01", "2024-06-21", "2024-10-11",
                "2025-05-02", "2025-08-15", "2025-11-21", "2026-03-23", "2026-07-10", "2026-12-07",
                "2022-05-18", "2022-12-20", "2020-03-31")
AR_GUEMES_FRIDAYS = on("2022-06-17", "2033-06-17", "2039-06-17")
CL_MOVED = ((6, 29), (10, 12))
LATIN_AMERICA = [
    ("MX", "python-holidays", "theirs", weekend_holiday_taken((1, 1), (5, 1), (9, 16), (12, 25), (12, 1)),
     "the reference takes a holiday on a weekend on the Friday before or the Monday after; the Ley Federal del Trabajo moves none"),
    ("MX", "python-holidays", "theirs", on("2036-12-01"),
     "reference out of date: the President takes office on 1 October since 2024, not 1 December"),
    ("MX", "python-holidays", "ours", years_from(2024, 10, [1]),
     "reference out of date: the President takes office on 1 October since 2024"),
    ("MX", "python-holidays", "ours", on("2006-02-06"), "reference out of date: the Mondays of 2006's reform"),
    ("MX", "quantlib", "theirs", lambda d: easter_offsets(-3, -2)(d) or (d.month, d.day) in ((11, 2), (12, 12)),
     "definition: the banks close on Holy Thursday, Good Friday, All Souls' Day and 12 December, which are not days off by law"),
    ("MX", "quantlib", "ours", on("2006-03-21"),
     "the reference keeps Juárez's day of 2006 on the Monday; the reform of 2006 left the bicentennial on its day"),
    ("MX", "quantlib", "theirs", on("2006-03-20"),
     "the reference keeps Juárez's day of 2006 on the Monday; the reform of 2006 left the bicentennial on its day"),
    ("MX", "quantlib", "ours", lambda d: (d.month, d.day) in ((10, 1), (12, 1)),
     "definition: the banks' calendar leaves out the day the President takes office"),
    ("AR", "date-holidays", "ours", on("2018-04-30", "2018-12-24", "2018-12-31", "2019-07-08", "2019-08-19", "2019-10-14",
                                        "2025-05-02", "2025-08-15", "2025-11-21", "2026-03-23", "2026-07-10", "2026-12-07"),
     "reference incomplete: the feriados puente decreed for 2018, 2019, 2025 and 2026"),
    ("AR", "date-holidays", "ours", AR_GUEMES_FRIDAYS,
     "the reference moves Güemes' day on a Friday to Belgrano's Monday; the law keeps it on the Friday, as in 2022"),
    ("AR", "python-holidays", "ours", lambda d: moved_to_monday(*AR_TRASLADABLES)(d) or AR_DECREED(d) or AR_GUEMES_FRIDAYS(d),
     "reference out of date: it keeps the trasladables on their day and lacks the days decreed since 2018"),
    ("AR", "python-holidays", "theirs", lambda d: (d.month, d.day) in AR_TRASLADABLES or d == day("2020-04-02"),
     "reference out of date: it keeps the trasladables on their day, and Malvinas' day of 2020 that a decree moved"),
    ("AR", "python-holidays", "theirs", easter_offsets(-3),
     "definition: Maundy Thursday is a día no laborable, the employer's choice, not a day off"),
    ("AR", "quantlib", "ours", lambda d: (d.month, d.day) in ((3, 24), (4, 2), (6, 17), (6, 20), (12, 8)) or easter_offsets(-48, -47)(d)
     or moved_to_monday(*AR_TRASLADABLES)(d) or AR_DECREED(d),
     "reference out of date: the exchange's calendar of before Ley 27.399, without Carnival, 24 March, Malvinas, Güemes and the days decreed"),
    ("AR", "quantlib", "theirs", lambda d: easter_offsets(-3)(d) or (d.month, d.day) in AR_TRASLADABLES + ((12, 31), (6, 18), (6, 19))
     or moved_to_monday((6, 20), (8, 17))(d) or d == day("2020-04-02"),
     "reference out of date: the exchange's calendar of before Ley 27.399, with Maundy Thursday, 31 December and the old moves"),
    ("AR", "quantlib", "ours", years_from(2000, 12, [25]),
     "reference defect: quantlib 1.29's Merval calendar has no Christmas Day; it closes on 24 December and the last working day of the year"),
    ("AR", "quantlib", "theirs", lambda d: (d.month, d.day) == (12, 24) or d.month == 12 and d.day == 30 and d.weekday() == 4,
     "reference defect: quantlib 1.29's Merval calendar has no Christmas Day; it closes on 24 December and the last working day of the year"),
    ("CL", "date-holidays", "ours", on("2007-09-17", "2010-09-17", "2012-09-17"),
     "one-off days the reference lacks: the 17 Septembers of 2007 and 2012 and the bicentennial of 2010, each by its law"),
    ("CL", "date-holidays", "theirs", lambda d: d.year < 2007 and (d.month, d.day) == (7, 16),
     "reference error: Our Lady of Mount Carmel is a holiday since 2007 (Ley 20.148)"),
    ("CL", "date-holidays", "theirs", lambda d: d.year < 2008 and d.month in (10, 11) and d.day in (27, 31, 2),
     "reference error: the Iglesias Evangélicas' day is a holiday since 2008 (Ley 20.299)"),
    ("CL", "date-holidays", "theirs", on("2002-09-20"), "reference error: 20 September on a Friday is a day off since 2019, and in 2013"),
    ("CL", "quantlib", "theirs", lambda d: d.year < 2007 and (d.month, d.day) == (7, 16),
     "reference error: Our Lady of Mount Carmel is a holiday since 2007 (Ley 20.148)"),
    ("CL", "quantlib", "ours", on("2010-09-17", "2022-09-16"), "reference incomplete: the one-off days of 2010 and 2022"),
    ("CL", "quantlib", "ours", lambda d: d.month == 6 and d.day in (20, 21) and d.year >= 2021,
     "the reference's Pueblos Indígenas' days are not all the solstice's day in Chile's time (UTC-4), which the law names"),
    ("CL", "quantlib", "theirs", lambda d: d.month == 6 and d.day in (20, 21) and d.year >= 2021,
     "the reference's Pueblos Indígenas' days are not all the solstice's day in Chile's time (UTC-4), which the law names"),
    ("CL", "python-holidays", "ours", lambda d: moved_to_monday(*CL_MOVED)(d) or d.weekday() == 4 and d.month in (10, 11) and d.day in (27, 2),
     "reference error: it keeps on their day the holidays that Ley 19.668 and Ley 20.299 move"),
    ("CL", "python-holidays", "theirs", lambda d: (d.month, d.day) in CL_MOVED + ((10, 31),) or d.year < 2007 and (d.month, d.day) == (7, 16),
     "reference error: it keeps on their day the holidays that Ley 19.668 and Ley 20.299 move, and has Mount Carmel before 2007"),
    ("CL", "python-holidays", "theirs", lambda d: d.year < 2008 and (d.month, d.day) == (10, 31),
     "reference error: the Iglesias Evangélicas' day is a holiday since 2008"),
    ("CL", "python-holidays", "ours", lambda d: (d.month, d.day) in ((1, 2), (9, 17), (9, 16)) or d.month == 6 and d.day in (20, 21) and d.year >= 2021,
     "reference out of date: the 2 January and 17 September of the laws since 2007 and the Pueblos Indígenas' day since 2021"),
    ("CL", "python-holidays", "ours", on("2013-09-20"), "reference incomplete: the one-off day of 2013"),
    ("CL", "python-holidays", "theirs", lambda d: (d.month, d.day) == (9, 20),
     "reference error: 20 September is a day off on a Friday only"),
    ("CO", "python-holidays", "ours", lambda d: d.year >= 2026 and d.month == 7 and 9 <= d.day <= 15,
     "reference out of date: Our Lady of Chiquinquirá is a holiday since 2026 (Ley 2578 de 2026)"),
    ("PE", "python-holidays", "ours", lambda d: (d.month, d.day) in ((6, 7), (7, 23), (8, 6), (12, 9)) and d.year >= 2022,
     "reference out of date: the Batallas de Junín and de Ayacucho since 2022, Arica and the Fuerza Aérea since 2024"),
]


ISRAEL_ELECTIONS = ("2003-01-28", "2006-03-28", "2009-02-10", "2013-01-22", "2015-03-17", "2019-04-09", "2019-09-17",
                    "2020-03-02", "2021-03-23", "2022-11-01")
SAUDI_ONE_OFF_DAYS = ("2018-09-24", "2022-11-23", "2024-09-22")


def saudi_eid(d):
    """A day that is none of Saudi Arabia's national days, their moves and its one-off days."""
    national = ((d.month, d.day) == (9, 23) or (d.year >= 2022 and (d.month, d.day) == (2, 22))
                or (d.year >= 2023 and (d.month, d.day) in ((2, 21), (2, 23), (9, 22), (9, 24))))
    return not national and d.isoformat() not in SAUDI_ONE_OFF_DAYS


def fixed_or_moved(month, mday):
    """The day, or the Friday or Monday that a weekend moves it to."""
    def test(d):
        near = [d]
        if d.weekday() == 4:
            near.append(d + dt.timedelta(days=1))
        if d.weekday() == 0:
            near += [d - dt.timedelta(days=1), d - dt.timedelta(days=2)]
        return any((x.month, x.day) == (month, mday) for x in near)
    return test


def nth_weekday(month, weekday, days):
    return lambda d: d.month == month and d.weekday() == weekday and d.day in days


# The days of the US states' calendars that differ from a reference, by name.
US_DAYS = {
    "Confederate Heroes Day": fixed_or_moved(1, 19),
    "Lee-Jackson Day": nth_weekday(1, 4, range(12, 19)),
    "Washington's Birthday": nth_weekday(2, 0, range(15, 22)),
    "Lincoln's Birthday": fixed_or_moved(2, 12),
    "Susan B. Anthony Day": fixed_or_moved(2, 15),
    "Texas Independence Day": fixed_or_moved(3, 2),
    "Casimir Pulaski Day": nth_weekday(3, 0, range(1, 8)),
    "Evacuation Day": fixed_or_moved(3, 17),
    "Cesar Chavez Day": fixed_or_moved(3, 31),
    "Good Friday": easter_offsets(-2),
    "Mardi Gras": easter_offsets(-47),
    "DC Emancipation Day": fixed_or_moved(4, 16),
    "San Jacinto Day": fixed_or_moved(4, 21),
    "Confederate Memorial Day": lambda d: d.month == 4 and d.weekday() == 0 and d.day >= 22 or fixed_or_moved(4, 26)(d),
    "Confederate Memorial Day (10 May)": fixed_or_moved(5, 10),
    "Primary Election Day": lambda d: d.weekday() == 1 and (d.month, d.day) in [(5, n) for n in range(2, 9)] + [(9, n) for n in range(8, 15)],
    "Truman Day": fixed_or_moved(5, 8),
    "Malcolm X Day": fixed_or_moved(5, 19),
    "Service Reduction Day": nth_weekday(5, 4, range(22, 29)),
    "Flag Day": fixed_or_moved(6, 14),
    "Kamehameha Day": fixed_or_moved(6, 11),
    "Bunker Hill Day": fixed_or_moved(6, 17),
    "West Virginia Day": fixed_or_moved(6, 20),
    "Juneteenth": fixed_or_moved(6, 19),
    "Independence Day": fixed_or_moved(7, 4),
    "Pioneer Day": fixed_or_moved(7, 24),
    "Bennington Battle Day": lambda d: fixed_or_moved(8, 16)(d) or nth_weekday(8, 0, range(15, 22))(d),
    "Lyndon Baines Johnson Day": fixed_or_moved(8, 27),
    "Columbus Day": nth_weekday(10, 0, range(8, 15)),
    "Frances Xavier Cabrini Day": nth_weekday(10, 0, range(1, 8)),
    "Alaska Day": fixed_or_moved(10, 18),
    "Election Day": nth_weekday(11, 1, range(2, 9)),
    "Veterans Day": fixed_or_moved(11, 11),
    "Day after Thanksgiving": nth_weekday(11, 4, range(23, 30)),
    "fourth Friday of November": nth_weekday(11, 4, [22]),
    "Inauguration Day": lambda d: (d.month, d.day) in ((1, 20), (1, 21)) and d.year % 4 == 1,
    "Christmas Eve": lambda d: fixed_or_moved(12, 24)(d) or (d.month == 12 and d.day in (22, 23) and d.weekday() in (3, 4)),
    "Christmas Day": fixed_or_moved(12, 25),
    "Day after Christmas": lambda d: fixed_or_moved(12, 26)(d) or (d.month == 12 and d.day == 27 and d.weekday() == 1),
    "New Year's Eve": fixed_or_moved(12, 31),
    "New Year's Day": fixed_or_moved(1, 1),
}


def us_days(*names, first=2000, last=2040):
    return lambda d: first <= d.year <= last and any(US_DAYS[name](d) for name in names)


# The differences that are known: (calendar, reference, side, which days,
# why). side "ours": the days are off here, not in the reference; "theirs":
# the other way round.
ENGLAND_AND_WALES = [
    ("date-holidays", "ours", on("2002-06-03", "2002-06-04", "2012-06-04", "2011-04-29"),
     "one-off days the reference lacks: the jubilees' moved Spring bank holidays of 2002 and 2012, the royal wedding of 2011"),
    ("date-holidays", "theirs", on("2002-05-27", "2012-05-28"),
     "the reference keeps the Spring bank holidays that the jubilees of 2002 and 2012 moved"),
    ("python-holidays", "ours", on("2002-06-04"), "the reference lacks the Spring bank holiday moved for the 2002 jubilee"),
    ("python-holidays", "ours", on("2022-06-02", "2022-06-03", "2022-09-19", "2023-05-08"),
     "reference out of date: the days proclaimed after 2019"),
    ("python-holidays", "theirs", on("2022-05-30"),
     "reference out of date: the Spring bank holiday that the jubilee of 2022 moved"),
    ("python-holidays", "theirs", on("2002-05-27"), "the reference keeps the Spring bank holiday of 2002 that the jubilee moved"),
]
JUBILEES_NOT_IN_DATE_HOLIDAYS = [entry for entry in ENGLAND_AND_WALES if entry[0] == "date-holidays"]
NATIONS_OWN_DAYS = ((1, 2), (1, 3), (1, 4), (3, 17), (3, 18), (3, 19), (7, 12), (7, 13), (7, 14), (11, 30), (12, 1), (12, 2))
KNOWN = [(code, *entry) for code in ("GB-ENG", "GB-WLS") for entry in ENGLAND_AND_WALES] + [
    (code, *entry) for code in ("GB", "GB-SCT", "GB-NIR") for entry in JUBILEES_NOT_IN_DATE_HOLIDAYS] + [
    ("GB", "date-holidays", "theirs", lambda d: (d - easter(d.year)).days == 1 or (d.month == 8 and d.day >= 25 and d.weekday() == 0),
     "definition: the reference's GB is England and Wales, with their Easter Monday and Summer bank holiday"),
    ("GB", "python-holidays", "theirs",
     lambda d: (d - easter(d.year)).days == 1 or (d.month == 8 and d.weekday() == 0) or (d.month, d.day) in NATIONS_OWN_DAYS,
     "definition: the reference's United Kingdom has every nation's own bank holidays"),
    ("GB", "python-holidays", "ours", on("2002-06-04", "2022-06-02", "2022-06-03", "2022-09-19", "2023-05-08"),
     "reference out of date or incomplete: the moved Spring bank holiday of 2002 and the days proclaimed after 2019"),
    ("GB", "python-holidays", "theirs", on("2002-05-27", "2022-05-30"),
     "the reference keeps the Spring bank holidays that the jubilees of 2002 and 2022 moved"),
    ("GB-SCT", "date-holidays", "theirs", lambda d: d.year < 2007 and d.month in (11, 12) and d.day in (30, 1, 2),
     "reference error: St Andrew's Day is a bank holiday since 2007 only"),
    ("GB-SCT", "python-holidays", "theirs", lambda d: d.year < 2007 and (d.month, d.day) == (11, 30),
     "reference error: St Andrew's Day is a bank holiday since 2007 only"),
    ("GB-SCT", "python-holidays", "ours", lambda d: d.month == 12 and d.day in (1, 2) and d.weekday() == 0,
     "the reference does not move St Andrew's Day off a weekend; the Act of 2007 does"),
    ("GB-NIR", "python-holidays", "ours", lambda d: d.month == 7 and d.day in (13, 14) and d.weekday() == 0,
     "the reference does not move the Battle of the Boyne off a weekend"),
] + [(code, "python-holidays", side, *rest) for code in ("GB-SCT", "GB-NIR") for side, *rest in (
    ("ours", on("2002-06-04", "2022-06-02", "2022-06-03", "2022-09-19", "2023-05-08"),
     "reference out of date or incomplete: the moved Spring bank holiday of 2002 and the days proclaimed after 2019"),
    ("theirs", on("2002-05-27", "2022-05-30"), "the reference keeps the Spring bank holidays that the jubilees of 2002 and 2022 moved"),
)] + [
    ("US", "date-holidays", "ours",
     lambda d: d.month == 11 and ((d.day == 10 and d.weekday() == 4) or (d.day == 12 and d.weekday() == 0)),
     "the reference does not move Veterans Day off a weekend; OPM does"),
    ("US", "python-holidays", "ours", years_from(2021, 6, range(18, 21)),
     "reference out of date: Juneteenth is a federal holiday since 2021"),
    ("US", "quantlib", "ours", lambda d: d.weekday() == 4 and (d.month, d.day) in ((12, 31), (7, 3), (11, 10), (12, 24)),
     "the Federal Reserve's calendar keeps a holiday on a Saturday; OPM gives the Friday before"),
    ("US", "quantlib", "ours", on("2021-06-18"), "the Federal Reserve's calendar starts Juneteenth in 2022"),
    ("DE-BY", "date-holidays", "ours", years_from(2000, 8, [15]),
     "definition: the reference leaves out Assumption Day, a holiday in Bavaria's mainly Catholic communities only"),
    ("DE-BY", "quantlib", "ours", lambda d: (d.month, d.day) in ((1, 6), (8, 15), (11, 1)) or d == day("2017-10-31"),
     "definition: the settlement calendar is Germany's, without Bavaria's own days and the Reformation Day of 2017"),
    ("DE-BY", "quantlib", "theirs", years_from(2000, 12, [24]), "definition: banks close on Christmas Eve"),
    ("FR", "quantlib", "ours", easter_offsets(39, 50),
     "reference defect: quantlib 1.29's French settlement calendar misses Ascension Day and Whit Monday"),
    ("FR", "quantlib", "theirs", lambda d: d.month == 5 and d.day in (10, 21),
     "reference defect: quantlib 1.29's French settlement calendar puts Ascension Day and Whit Monday on 10 and 21 May"),
    ("BR", "python-holidays", "ours", years_from(2024, 11, [20]),
     "reference out of date: Black Consciousness Day is national since 2024"),
    ("BR", "python-holidays", "theirs", easter_offsets(-48, -47, -46, 60),
     "definition: Carnival, Ash Wednesday and Corpus Christi are pontos facultativos of the federal list, not holidays"),
    ("BR", "quantlib", "ours", years_from(2024, 11, [20]),
     "reference out of date: Black Consciousness Day is national since 2024"),
    ("BR", "quantlib", "theirs", easter_offsets(-48, -47, 60),
     "definition: Carnival and Corpus Christi are pontos facultativos of the federal list, not holidays"),
    ("AU-NSW", "date-holidays", "theirs", lambda d: d.month == 4 and d.day in (26, 27) and d.weekday() == 0,
     "the reference moves Anzac Day off a weekend; the NSW Act does not"),
    ("AU-NSW", "python-holidays", "ours", on("2022-09-22"), "reference out of date: the day of mourning of 2022"),
    ("AU-NSW", "python-holidays", "theirs", first_monday_of_august,
     "definition: the Bank Holiday of August is a day off for banks alone"),
    ("AU-NSW", "quantlib", "theirs", first_monday_of_august,
     "definition: the Bank Holiday of August is a day off for banks alone"),
    ("CA-ON", "date-holidays", "ours", taken_off_weekend((12, 27), (12, 28), (1, 2), (1, 3), (7, 2), (7, 3)),
     "the reference gives no substitute day for a holiday on a weekend; the Employment Standards Act does"),
    ("CA-ON", "date-holidays", "theirs", lambda d: d.year < 2008 and d.month == 2 and 15 <= d.day <= 21 and d.weekday() == 0,
     "reference error: Family Day is an Ontario holiday since 2008 only"),
    ("CA-ON", "date-holidays", "theirs", easter_offsets(1),
     "definition: Easter Monday is a day off for federal employees, not an Ontario public holiday"),
    ("CA-ON", "python-holidays", "ours", taken_off_weekend((12, 27), (12, 28), (1, 2), (1, 3), (7, 2), (7, 3)),
     "the reference takes a Saturday's holiday on the Friday before; the Employment Standards Act on the next working day"),
    ("CA-ON", "python-holidays", "theirs", lambda d: d.weekday() == 4 and (d.month, d.day) in ((12, 31), (12, 24), (6, 30)),
     "the reference takes a Saturday's holiday on the Friday before; the Employment Standards Act on the next working day"),
    ("CA-ON", "python-holidays", "theirs", first_monday_of_august,
     "definition: the Civic Holiday is not a public holiday in Ontario"),
    ("CA-ON", "quantlib", "theirs", first_monday_of_august,
     "definition: the Civic Holiday is not a public holiday in Ontario"),
    ("CA-ON", "quantlib", "theirs", lambda d: d.month == 11 and (d.day == 11 or (d.day in (12, 13) and d.weekday() == 0)),
     "definition: Remembrance Day is a federal holiday, not an Ontario one"),
    ("CA-ON", "quantlib", "theirs",
     lambda d: d.year >= 2021 and ((d.month, d.day) == (9, 30) or ((d.month, d.day) in ((10, 1), (10, 2)) and d.weekday() == 0)),
     "definition: the National Day for Truth and Reconciliation is a federal holiday, not an Ontario one"),
    ("CA", "date-holidays", "ours", lambda d: (d.month, d.day) not in ((1, 1), (7, 1), (12, 25)),
     "definition: the reference's national list is the days every province keeps, not the Canada Labour Code's"),
    ("CA", "python-holidays", "ours", truth_and_reconciliation(2021),
     "reference out of date: the National Day for Truth and Reconciliation is a general holiday since 2021"),
    ("CA", "python-holidays", "ours", CANADA_MOVED, ON_FRIDAY),
    ("CA", "python-holidays", "theirs", CANADA_FRIDAYS, ON_FRIDAY),
    ("CA", "quantlib", "theirs", lambda d: d.month == 10 and d.day in (1, 2) and d.weekday() == 0,
     "the reference moves the National Day for Truth and Reconciliation off a weekend; the Code gives a day off at another time"),
    ("CA", "quantlib", "theirs", lambda d: (d.month == 2 and 15 <= d.day <= 21) or first_monday_of_august(d),
     "definition: the settlement calendar is Toronto's banks', with Ontario's Family Day and the Civic Holiday"),
    ("CA-AB", "date-holidays", "ours", lambda d: d.month == 7 and d.day == 2,
     "the reference keeps Canada Day on a Sunday; the Holidays Act puts it on 2 July"),
    ("CA-AB", "python-holidays", "theirs", lambda d: first_monday_of_august(d) or boxing_day(d),
     "definition: Heritage Day and Boxing Day are optional holidays in Alberta, the employer's choice"),
    ("CA-AB", "python-holidays", "theirs", lambda d: taken_off_weekend((1, 2), (7, 3))(d) or CANADA_FRIDAYS(d),
     "the reference moves a holiday off a weekend; the Code gives no other day off"),
    ("CA-BC", "date-holidays", "ours", lambda d: d.month == 7 and d.day == 2,
     "the reference keeps Canada Day on a Sunday; the Holidays Act puts it on 2 July"),
    ("CA-BC", "date-holidays", "ours", truth_and_reconciliation(2024),
     "reference incomplete: it has the National Day for Truth and Reconciliation in 2023 only; it is a statutory holiday since 2023"),
    ("CA-BC", "date-holidays", "theirs", lambda d: d.year < 2013 and d.month == 2,
     "reference error: Family Day is a statutory holiday since 2013 only"),
    ("CA-BC", "python-holidays", "ours", truth_and_reconciliation(2023),
     "reference out of date: the National Day for Truth and Reconciliation is a statutory holiday since 2023"),
    ("CA-BC", "python-holidays", "theirs", taken_off_weekend((1, 2), (7, 3)),
     "the reference moves a holiday off a weekend; the Act gives a day's pay instead"),
    ("CA-BC", "python-holidays", "theirs", boxing_day, "definition: Boxing Day is not a statutory holiday in British Columbia"),
    ("CA-BC", "python-holidays", "theirs", CANADA_FRIDAYS, ON_FRIDAY),
] + [(code, "date-holidays", "ours", CANADA_MOVED, NO_MOVE) for code in ("CA-MB", "CA-NB", "CA-NL", "CA-NS", "CA-NT", "CA-NU", "CA-PE", "CA-YT")
] + [(code, "python-holidays", "ours", CANADA_MOVED, ON_FRIDAY) for code in ("CA-MB", "CA-NB", "CA-NL", "CA-NS", "CA-NT", "CA-NU", "CA-PE", "CA-YT")
] + [(code, "python-holidays", "theirs", CANADA_FRIDAYS, ON_FRIDAY) for code in ("CA-MB", "CA-NB", "CA-NL", "CA-NS", "CA-NT", "CA-NU", "CA-PE", "CA-YT")
] + [(code, "python-holidays", "theirs", boxing_day, "definition: Boxing Day is not a holiday of the Act")
     for code in ("CA-MB", "CA-NB", "CA-NL", "CA-NS", "CA-NT", "CA-NU", "CA-PE", "CA-YT")
] + [(code, reference, "ours", truth_and_reconciliation(first), why) for code, reference, first, why in (
    ("CA-MB", "date-holidays", 2024, "reference incomplete: it has the National Day for Truth and Reconciliation in 2023 only"),
    ("CA-MB", "python-holidays", 2023, "reference out of date: the National Day for Truth and Reconciliation is a general holiday since 2023"),
    ("CA-NT", "date-holidays", 2022, "reference incomplete: it has the National Day for Truth and Reconciliation in 2023 only"),
    ("CA-NT", "python-holidays", 2022, "reference out of date: the National Day for Truth and Reconciliation is a statutory holiday since 2022"),
    ("CA-NU", "date-holidays", 2022, "reference incomplete: it has the National Day for Truth and Reconciliation in 2023 only"),
    ("CA-NU", "python-holidays", 2022, "reference out of date: the National Day for Truth and Reconciliation is a general holiday since 2022"),
    ("CA-PE", "date-holidays", 2022, "reference incomplete: it has the National Day for Truth and Reconciliation in 2023 only"),
    ("CA-PE", "python-holidays", 2022, "reference out of date: the National Day for Truth and Reconciliation is a paid holiday since 2022"),
    ("CA-YT", "date-holidays", 2024, "reference incomplete: it has the National Day for Truth and Reconciliation in 2023 only"),
    ("CA-YT", "python-holidays", 2023, "reference out of date: the National Day for Truth and Reconciliation is a statutory holiday since 2023"),
)] + [
    ("CA-MB", "date-holidays", "theirs", lambda d: d.year < 2008 and d.month == 2,
     "reference error: Louis Riel Day is a general holiday since 2008 only"),
    ("CA-MB", "python-holidays", "theirs", lambda d: first_monday_of_august(d) or (d.month, d.day) == (11, 11),
     "definition: the Civic Holiday is no general holiday, and Remembrance Day is a day of its own Act, not of the Code"),
] + [(code, reference, "theirs", lambda d: d.year < 2004 and d.month == 11 and d.day in (11, 12, 13),
      "reference error: Remembrance Day is a paid holiday since 2004 only")
     for code in ("CA-NB", "CA-PE") for reference in ("date-holidays", "python-holidays")
] + [
    ("CA-NL", "python-holidays", "theirs", lambda d: d.weekday() == 0 and d.month in (3, 4, 6),
     "definition: St. Patrick's, St. George's and Discovery Day are days off of the public service, not public holidays of the Act"),
    ("CA-NS", "date-holidays", "theirs", lambda d: d.year < 2015 and d.month == 2,
     "reference error: Heritage Day is a general holiday since 2015 only"),
    ("CA-NS", "python-holidays", "theirs", lambda d: d.month == 11 and d.day in (12, 13) and d.weekday() == 0,
     "the reference moves Remembrance Day off a weekend; the Remembrance Day Act does not"),
    ("CA-NT", "date-holidays", "theirs", easter_offsets(1), "definition: Easter Monday is not a statutory holiday"),
    ("CA-NT", "date-holidays", "theirs", boxing_day, "definition: Boxing Day is not a statutory holiday"),
    ("CA-NT", "python-holidays", "theirs", on("2000-06-21"), "reference error: National Aboriginal Day is a statutory holiday since 2001"),
    ("CA-NU", "date-holidays", "ours", lambda d: (d.month, d.day) == (7, 9) or first_monday_of_august(d),
     "the reference lacks Nunavut Day and the Civic Holiday, general holidays of the Act"),
    ("CA-NU", "python-holidays", "ours", first_monday_of_august, "the reference lacks the Civic Holiday, a general holiday of the Act"),
    ("CA-NU", "python-holidays", "theirs", lambda d: d.year < 2020 and d.month == 7 and d.day in (9, 10),
     "reference error: Nunavut Day is a general holiday since 2020, before a day off of the public service alone"),
    ("CA-PE", "date-holidays", "ours", on("2009-02-09", "2022-09-19"),
     "the reference lacks the first Islander Day, the second Monday of February 2009, and the day of the Queen's funeral"),
    ("CA-PE", "date-holidays", "theirs", lambda d: d.year <= 2009 and d.month == 2,
     "reference error: Islander Day is a paid holiday since 2009, that year on the second Monday"),
    ("CA-PE", "date-holidays", "theirs", lambda d: d.month == 8 and d.weekday() == 4,
     "definition: the Gold Cup Parade Day is a holiday of Charlottetown alone"),
    ("CA-PE", "python-holidays", "ours", on("2022-09-19"), "reference out of date: the day of the Queen's funeral, a paid holiday once"),
    ("CA-QC", "date-holidays", "ours", lambda d: d.weekday() == 0 and (d.month, d.day) in ((6, 25), (7, 2)),
     "the reference keeps the National Holiday and Canada Day on a Sunday; the Acts put them on the Monday"),
    ("CA-QC", "python-holidays", "ours", easter_offsets(-2),
     "definition: the Act lets the employer choose Good Friday or Easter Monday; the reference has Easter Monday, this file Good Friday"),
    ("CA-QC", "python-holidays", "theirs", easter_offsets(1),
     "definition: the Act lets the employer choose Good Friday or Easter Monday; the reference has Easter Monday, this file Good Friday"),
    ("CA-QC", "python-holidays", "theirs", lambda d: taken_off_weekend((1, 2), (7, 3))(d) or CANADA_FRIDAYS(d) or boxing_day(d),
     "the reference moves a holiday off a Saturday and has Boxing Day; the Act does neither"),
    ("CA-SK", "date-holidays", "ours", lambda d: d.month == 7 and d.day == 2,
     "the reference keeps Canada Day on a Sunday; the Holidays Act puts it on 2 July"),
    ("CA-SK", "date-holidays", "theirs", lambda d: d.year < 2007 and d.month == 2,
     "reference error: Family Day is a public holiday since 2007 only"),
    ("CA-SK", "python-holidays", "theirs",
     lambda d: taken_off_weekend((1, 2), (7, 3), (11, 12), (11, 13))(d) or CANADA_FRIDAYS(d) or boxing_day(d),
     "the reference moves a holiday off a weekend and has Boxing Day; the Act gives holiday pay instead, and no Boxing Day"),
    ("CA-YT", "date-holidays", "theirs", easter_offsets(1), "definition: Easter Monday is not a statutory holiday"),
    ("CA-YT", "python-holidays", "ours", lambda d: d.year >= 2017 and d.month == 6 and d.day in range(21, 24),
     "reference out of date: National Indigenous Peoples Day is a statutory holiday since 2017"),
    ("CA-YT", "python-holidays", "theirs", lambda d: d.month == 2 and d.weekday() == 4,
     "definition: Heritage Day in February is a day off of the public service, not a statutory holiday"),
    ("AU", "date-holidays", "theirs", taken_off_weekend((1, 2), (1, 3), (1, 27), (1, 28), (12, 27), (12, 28)),
     "definition: how a day on a weekend moves is each state's; the national file moves none"),
    ("AU", "python-holidays", "ours", on("2022-09-22"), "reference out of date: the day of mourning of 2022"),
    ("AU", "python-holidays", "theirs", taken_off_weekend((1, 2), (1, 3), (1, 27), (1, 28), (12, 27), (12, 28)),
     "definition: how a day on a weekend moves is each state's; the national file moves none"),
    ("AU", "quantlib", "theirs",
     lambda d: taken_off_weekend((1, 2), (1, 3), (1, 27), (1, 28), (12, 27), (12, 28))(d) or first_monday_of_august(d)
     or (d.month == 6 and 8 <= d.day <= 14 and d.weekday() == 0) or (d.month == 10 and d.day <= 7 and d.weekday() == 0),
     "definition: the reference is Sydney's settlement calendar, with New South Wales' days and moves"),
] + [(code, "python-holidays", "ours", on("2022-09-22"), "reference out of date: the day of mourning of 2022")
     for code in ("AU-ACT", "AU-NT", "AU-QLD", "AU-TAS", "AU-WA")] + [
    ("AU-ACT", "date-holidays", "ours", lambda d: d.year < 2008 and d.month == 3,
     "reference error: Canberra Day was the third Monday of March until 2007"),
    ("AU-ACT", "date-holidays", "theirs", lambda d: d.year < 2008 and d.month == 3,
     "reference error: Canberra Day is the second Monday of March since 2008 only"),
    ("AU-ACT", "date-holidays", "ours", lambda d: 2007 <= d.year <= 2017 and d.month in (9, 10, 11),
     "the reference lacks Family and Community Day, 2007-2017"),
    ("AU-ACT", "date-holidays", "theirs", lambda d: d.year < 2018 and d.month in (5, 6) and d.weekday() == 0,
     "reference error: Reconciliation Day is a holiday since 2018 only"),
    ("AU-ACT", "python-holidays", "ours", on("2010-09-27"), "the reference lacks the Family and Community Day of 2010"),
    ("AU-ACT", "python-holidays", "ours", lambda d: d.month == 4 and d.day == 27 and d.weekday() == 0,
     "the reference does not move Anzac Day off a Saturday; the Act gives the Monday"),
    ("AU-NT", "date-holidays", "theirs", lambda d: (d.month, d.day) in ((12, 24), (12, 31)),
     "definition: Christmas Eve and New Year's Eve are public holidays from 7 pm only"),
    ("AU-NT", "python-holidays", "theirs", lambda d: d.month == 4 and d.day == 27 and d.weekday() == 0,
     "the reference moves Anzac Day off a Saturday; the Act moves it off a Sunday only"),
    ("AU-QLD", "date-holidays", "ours", lambda d: d.year <= 2015 and d.month == 6,
     "reference error: the Queen's Birthday was the second Monday of June until 2015 (in 2012 as well as 1 October)"),
    ("AU-QLD", "date-holidays", "theirs", lambda d: d.year <= 2015 and d.month in (5, 10),
     "reference error: it gives the dates of 2016 on (Labour Day in May, the Queen's Birthday in October) to the years before"),
    ("AU-QLD", "date-holidays", "theirs", years_from(2000, 12, [24]), "definition: Christmas Eve is a public holiday from 6 pm only"),
    ("AU-QLD", "python-holidays", "theirs", lambda d: d.month == 8 and d.weekday() == 2,
     "definition: the Royal Queensland Show's day is a holiday in Brisbane alone"),
    ("AU-SA", "date-holidays", "ours", lambda d: d.year < 2006 and d.month == 5,
     "reference error: Adelaide Cup Day was the third Monday of May until 2005"),
    ("AU-SA", "date-holidays", "theirs", lambda d: d.year < 2006 and d.month == 3,
     "reference error: Adelaide Cup Day is in March since 2006 only"),
    ("AU-SA", "date-holidays", "theirs", lambda d: (d.month, d.day) in ((12, 24), (12, 31)),
     "definition: Christmas Eve and New Year's Eve are public holidays from 7 pm only"),
    ("AU-SA", "python-holidays", "ours", lambda d: d == day("2022-09-22") or (d.year < 2006 and d.month == 5),
     "reference out of date or wrong: the day of mourning of 2022, Adelaide Cup Day in May until 2005"),
    ("AU-SA", "python-holidays", "theirs", lambda d: d.year < 2006 and d.month == 3,
     "reference error: Adelaide Cup Day is in March since 2006 only"),
    ("AU-SA", "date-holidays", "ours", lambda d: d.month == 4 and d.day == 26 and d.weekday() == 0,
     "the reference does not move Anzac Day off a Sunday; the Act gives the Monday"),
    ("AU-VIC", "date-holidays", "theirs", lambda d: d.year > 2026 and d.month == 9,
     "the reference guesses the Friday before the AFL Grand Final for years not yet set"),
    ("AU-VIC", "python-holidays", "ours", on("2022-09-22", "2015-10-02", "2020-10-23", "2022-09-23"),
     "reference out of date or wrong: the day of mourning of 2022, the Grand Final Fridays of 2015, 2020 and 2022 as set"),
    ("AU-VIC", "python-holidays", "theirs", lambda d: d in (day("2015-09-25"), day("2020-09-25"), day("2022-09-30")) or d.year > 2026,
     "the reference's rule for the Friday before the Grand Final missed 2015, 2020 and 2022, and guesses the years not yet set"),
    ("AU-WA", "date-holidays", "ours", on("2011-10-28", "2012-10-01"),
     "the reference lacks the Queen's Birthdays proclaimed for 2011 (for CHOGM) and 2012"),
    ("AU-WA", "date-holidays", "theirs", lambda d: d.month == 9 and (d.year in (2011, 2012) or d.year > 2026),
     "the reference's last Monday of September for 2011 and 2012, proclaimed otherwise, and for years not yet proclaimed"),
    ("AU-WA", "python-holidays", "ours", lambda d: d.month in (9, 10) and d.weekday() in (0, 4) and d != day("2022-09-22"),
     "the reference's rule misses the Queen's and King's Birthdays as proclaimed (2001, 2007, 2011, 2018, 2024)"),
    ("AU-WA", "python-holidays", "theirs", lambda d: d.month in (9, 10) and d.weekday() == 0,
     "the reference's rule for the King's Birthday differs from the days proclaimed, and guesses the years not yet proclaimed"),
    ("NZ", "date-holidays", "theirs", lambda d: d.year < 2014 and d.weekday() == 0 and (d.month, d.day) in ((2, 7), (2, 8), (4, 26), (4, 27)),
     "reference error: Waitangi Day and ANZAC Day move off a weekend since 2014 only"),
    ("NZ", "python-holidays", "ours", lambda d: d == day("2022-09-26") or (d.year >= 2022 and d.month in (6, 7) and d.weekday() == 4),
     "reference out of date: Matariki since 2022, Queen Elizabeth II Memorial Day of 2022"),
    ("NZ", "quantlib", "ours", lambda d: d == day("2022-09-26") or (d.year >= 2022 and d.month in (6, 7) and d.weekday() == 4),
     "reference out of date: Matariki since 2022, Queen Elizabeth II Memorial Day of 2022"),
    ("NZ", "quantlib", "theirs", lambda d: d.month == 1 and 19 <= d.day <= 25 and d.weekday() == 0,
     "definition: the reference is Wellington's, with its anniversary day"),
    ("DE", "quantlib", "ours", on("2017-10-31"), "the reference lacks the Reformation Day of 2017, once in every state"),
    ("DE", "quantlib", "theirs", lambda d: (d.month, d.day) in ((12, 24), (12, 31)) or (d - easter(d.year)).days == 60,
     "definition: the settlement calendar is the banks', closed on Christmas Eve, New Year's Eve and Corpus Christi"),
    ("DE-BE", "python-holidays", "ours", on("2025-05-08"), "reference out of date: the Liberation Day of 2025"),
    ("DE-MV", "python-holidays", "ours", years_from(2023, 3, [8]),
     "reference out of date: International Women's Day is a holiday in Mecklenburg-Western Pomerania since 2023"),
    ("CZ", "date-holidays", "theirs", lambda d: d.year < 2016 and (d - easter(d.year)).days == -2,
     "reference error: Good Friday is a holiday since 2016 only (Act 359/2015)"),
    ("CZ", "quantlib", "theirs", on("2004-01-02", "2004-12-31"), "definition: days the Prague exchange closed"),
    ("DK", "python-holidays", "theirs", lambda d: d.year >= 2024 and (d - easter(d.year)).days == 26,
     "reference out of date: Great Prayer Day is no holiday since 2024"),
    ("DK", "quantlib", "theirs", lambda d: d.year >= 2024 and (d - easter(d.year)).days == 26,
     "reference out of date: Great Prayer Day is no holiday since 2024"),
    ("DK", "quantlib", "theirs", years_from(2000, 6, [5]),
     "definition: Constitution Day is a day off by agreement; the banks close"),
    ("ES", "date-holidays", "theirs", lambda d: d.month == 12 and d.day == 26 and d.weekday() == 0,
     "definition: the Monday after a Christmas on a Sunday is a day that communities add, not a national one"),
    ("FI", "python-holidays", "theirs", lambda d: (d.month, d.day) == (12, 24) or (d.month == 6 and 19 <= d.day <= 25 and d.weekday() == 4),
     "definition: Midsummer Eve and Christmas Eve are days off by agreement, not by the law"),
    ("FI", "quantlib", "theirs", lambda d: (d.month, d.day) == (12, 24) or (d.month == 6 and 18 <= d.day <= 25 and d.weekday() == 4),
     "definition: Midsummer Eve and Christmas Eve are days off by agreement, not by the law"),
    ("IE", "date-holidays", "ours", on("2022-03-18"), "the reference lacks the Day of Remembrance and Recognition of 2022"),
    ("IE", "python-holidays", "ours", lambda d: d == day("2022-03-18") or (d.year >= 2023 and d.month == 2 and d.day <= 7),
     "reference out of date: the day of 2022 and Saint Brigid's Day since 2023"),
    ("IE", "python-holidays", "theirs", lambda d: d.weekday() in (0, 1) and (d.month, d.day) in ((1, 2), (1, 3), (3, 18), (3, 19), (12, 27), (12, 28)),
     "the reference moves a holiday off a weekend; the Act gives a day off, leave or pay instead, the employer's choice"),
    ("IS", "date-holidays", "ours", lambda d: d.month == 4 and d.day == 25 and d.weekday() == 3,
     "reference error: the First Day of Summer is the first Thursday after 18 April, 25 April when the 18th is a Thursday"),
    ("IS", "date-holidays", "theirs", lambda d: d.month == 4 and d.day == 18 and d.weekday() == 3,
     "reference error: the First Day of Summer is the first Thursday after 18 April, not on it"),
    ("IS", "date-holidays", "theirs", lambda d: (d.month, d.day) in ((12, 24), (12, 31)),
     "definition: Christmas Eve and New Year's Eve are holidays from 13:00 only"),
    ("IS", "python-holidays", "theirs", lambda d: (d.month, d.day) in ((12, 24), (12, 31)),
     "definition: Christmas Eve and New Year's Eve are holidays from 13:00 only"),
    ("IT", "python-holidays", "ours", lambda d: d == day("2011-03-17") or (d.year >= 2026 and (d.month, d.day) == (10, 4)),
     "the reference lacks the 150th anniversary of unification (2011) and Saint Francis' day, a holiday again since 2026"),
    ("IT", "quantlib", "ours", lambda d: d == day("2011-03-17") or (d.year >= 2026 and (d.month, d.day) == (10, 4)),
     "the reference lacks the 150th anniversary of unification (2011) and Saint Francis' day, a holiday again since 2026"),
    ("HR", "python-holidays", "ours", lambda d: d.year >= 2020 and (d.month, d.day) in ((5, 30), (11, 18)),
     "reference out of date: Statehood Day on 30 May and Remembrance Day since the law of 2019"),
    ("HR", "python-holidays", "theirs", lambda d: d.year >= 2020 and (d.month, d.day) in ((6, 25), (10, 8)),
     "reference out of date: 25 June and 8 October are no days off since 2020"),
    ("LT", "date-holidays", "theirs", on("2002-06-24"), "reference error: St. John's Day is a public holiday since 2003"),
    ("LT", "python-holidays", "ours", lambda d: d.year >= 2020 and (d.month, d.day) == (11, 2),
     "reference out of date: All Souls' Day is a public holiday since 2020"),
    ("RO", "date-holidays", "theirs",
     lambda d: d.year < 2008 and ((d.month, d.day) == (8, 15) or orthodox_easter_offset(d) == 50),
     "reference error: Assumption Day and Whit Monday are legal holidays since 2008"),
    ("RO", "quantlib", "ours", lambda d: (d.year >= 2018 and orthodox_easter_offset(d) == -2) or (d.year >= 2024 and d.month == 1 and d.day in (6, 7)),
     "reference out of date: Good Friday since 2018, Epiphany and St John the Baptist since 2024"),
    ("RO", "quantlib", "theirs",
     lambda d: (d.year < 2017 and (d.month, d.day) == (1, 24)) or (d.year < 2012 and (d.month, d.day) == (11, 30))
     or (d.year < 2008 and ((d.month, d.day) == (8, 15) or orthodox_easter_offset(d) == 50)),
     "reference error: it keeps later laws' days in the years before them (Union Day 2017, St Andrew 2012, Assumption and Whit Monday 2008)"),
    ("RO", "quantlib", "theirs", on("2014-12-24", "2014-12-31"), "definition: days the Bucharest exchange closed"),
    ("SI", "date-holidays", "ours", lambda d: d.year <= 2012 and (d.month, d.day) == (1, 2),
     "reference error: 2 January was a holiday until 2012, and again since 2017"),
    ("ZA", "date-holidays", "ours", on("2004-04-14", "2006-03-01", "2009-04-22", "2011-05-18", "2014-05-07", "2016-08-03",
                                        "2019-05-08", "2021-11-01", "2000-01-03", "2008-05-02", "2011-12-27", "2016-12-27",
                                        "2022-12-27"),
     "the reference lacks the election days and the days the President declared"),
    ("ZA", "python-holidays", "ours", on("2016-12-27", "2021-11-01", "2022-12-27", "2023-12-15", "2024-05-29"),
     "reference out of date or incomplete: election and declared days"),
    ("ZA", "quantlib", "ours", on("2006-03-01", "2011-05-18", "2014-05-07", "2016-12-27", "2019-05-08", "2021-11-01",
                                   "2023-12-15", "2024-05-29", "2000-01-03", "2008-05-02", "2011-12-27"),
     "the reference lacks election days and days the President declared"),
    ("NL", "python-holidays", "theirs", lambda d: (d.month, d.day) == (5, 5) and d.year % 5 == 0,
     "definition: Liberation Day is a day off by collective agreement only, for most every fifth year"),
    ("NO", "quantlib", "theirs", years_from(2000, 12, [24]), "definition: the banks close on Christmas Eve"),
    ("PL", "python-holidays", "ours", years_from(2025, 12, [24]), "reference out of date: Christmas Eve is a day off since 2025"),
    ("PL", "quantlib", "ours", years_from(2025, 12, [24]), "reference out of date: Christmas Eve is a day off since 2025"),
    ("PT", "date-holidays", "theirs",
     lambda d: 2013 <= d.year <= 2015 and ((d - easter(d.year)).days == 60 or (d.month, d.day) in ((10, 5), (11, 1), (12, 1))),
     "reference error: Corpus Christi, 5 October, 1 November and 1 December were no holidays in 2013-2015 (Lei 23/2012)"),
    ("SE", "date-holidays", "ours", lambda d: d.year <= 2004 and (d - easter(d.year)).days == 50,
     "the reference lacks Whit Monday, a holiday until 2004"),
    ("SE", "python-holidays", "theirs",
     lambda d: (d.month, d.day) in ((12, 24), (12, 31)) or (d.month == 6 and 19 <= d.day <= 25 and d.weekday() == 4),
     "definition: Midsummer Eve, Christmas Eve and New Year's Eve are days off by custom, not by the law"),
    ("SE", "quantlib", "theirs",
     lambda d: (d.month, d.day) in ((12, 24), (12, 31)) or (d.month == 6 and 19 <= d.day <= 25 and d.weekday() == 4),
     "definition: Midsummer Eve, Christmas Eve and New Year's Eve are days off by custom, not by the law"),
    ("CN", "date-holidays", "ours", lambda d: d.year <= 2026,
     "the reference has the decree's days without the State Council's yearly notices (2021's aside): the weekdays each notice joins to a holiday are missing"),
    ("CN", "date-holidays", "ours", lambda d: d.year >= 2027 and (d.month <= 2 or (d.month, d.day) == (5, 2)),
     "reference out of date: the Spring Festival's third day is off since 2014, the second of May since 2025"),
    ("CN", "date-holidays", "ours", on("2033-09-08"),
     "reference error: its Chinese calendar puts 2033's leap month after the seventh month, not the eleventh, so Mid-Autumn falls a month late"),
    ("CN", "date-holidays", "theirs", on("2033-10-07"),
     "reference error: its Chinese calendar puts 2033's leap month after the seventh month, not the eleventh, so Mid-Autumn falls a month late"),
    ("CN", "date-holidays", "theirs", lambda d: (d.month, d.day) in ((3, 8), (5, 4), (6, 1), (8, 1)),
     "definition: Women's Day, Youth Day, Children's Day and Army Day are days off for women, the young, children or the army alone"),
    ("CN", "date-holidays", "theirs", on("2014-01-30", "2024-02-09"),
     "the reference keeps the Spring Festival's eve, no day off from 2014 to 2024: the notices of 2014 and 2024 left it a working day"),
    ("CN", "quantlib", "ours", lambda d: d.year >= 2024,
     "reference out of date: quantlib 1.29's list of the exchange's closed days ends with 2023"),
    ("IN", "date-holidays", "ours", lambda d: 2021 <= d.year <= 2026,
     "the reference lacks the gazetted list's days of the Hindu, Islamic, Jain, Buddhist and Sikh calendars"),
    ("IN", "python-holidays", "ours", lambda d: 2021 <= d.year <= 2026,
     "the reference lacks the gazetted list's days of the Hindu, Islamic, Jain, Buddhist and Sikh calendars"),
    ("IN", "python-holidays", "ours", easter_offsets(-2),
     "reference error: python-holidays 0.10.1 lacks Good Friday, one of the fourteen compulsory holidays"),
    ("IN", "python-holidays", "ours", years_from(2021, 4, [14]),
     "reference out of date: Ambedkar Jayanti is a closed holiday of the central government since 2021"),
    ("IN", "python-holidays", "theirs", lambda d: (d.month, d.day) in ((1, 14), (5, 1)),
     "definition: Makar Sankranti is a restricted holiday of the central list, Labour Day none of it"),
    ("IN", "quantlib", "ours", lambda d: 2021 <= d.year <= 2026,
     "reference out of date: quantlib 1.29's list of the exchange's closed days ends with 2020, its festivals with it"),
    ("IN", "quantlib", "theirs", years_from(2021, 5, [1]), "definition: the exchange in Mumbai closes on Maharashtra Day"),
    ("SA", "date-holidays", "ours", on(*SAUDI_ONE_OFF_DAYS),
     "one-off days the reference lacks: National Day of 2018 and 2024 lengthened by a royal order and the Ministry, the World Cup victory of 2022"),
    ("SA", "date-holidays", "ours", lambda d: d.year >= 2023 and (d.month, d.day) in ((2, 21), (2, 23), (9, 22), (9, 24)),
     "the reference does not move Founding Day and National Day off the weekend (a Saturday's to the Sunday, a Friday's to the Thursday)"),
    ("SA", "date-holidays", "ours", lambda d: d.year >= 2032 and saudi_eid(d),
     "from 2032 the reference's Hijri calendar and ICU's Umm al-Qura tables start some months a day apart"),
    ("SA", "date-holidays", "theirs", lambda d: d.year >= 2032,
     "from 2032 the reference's Hijri calendar and ICU's Umm al-Qura tables start some months a day apart"),
    ("SA", "quantlib", "theirs", lambda d: d < day("2013-06-29") and d.weekday() == 3,
     "the weekend was Thursday and Friday until 28 June 2013"),
    ("SA", "quantlib", "ours", lambda d: saudi_eid(d) and d < day("2029-03-01"),
     "definition: the exchange's Eid closures are its own, beginning and ending on other days than the Labor Law's holidays"),
    ("SA", "quantlib", "theirs", lambda d: d >= day("2013-06-29") and saudi_eid(d),
     "definition: the exchange's Eid closures are its own, beginning and ending on other days than the Labor Law's holidays"),
    ("SA", "quantlib", "ours", lambda d: saudi_eid(d) and d >= day("2029-03-01"),
     "reference out of date: quantlib 1.29's list of the exchange's Eid closures ends early in 2029"),
    ("SA", "quantlib", "ours", lambda d: d.year >= 2022 and (d.month, d.day) in ((2, 21), (2, 22), (2, 23)),
     "reference out of date: Founding Day is a holiday since 2022"),
    ("SA", "quantlib", "ours", lambda d: d.year >= 2023 and (d.month, d.day) in ((9, 22), (9, 24)),
     "the reference does not move National Day off the weekend (a Saturday's to the Sunday, a Friday's to the Thursday)"),
    ("SA", "quantlib", "ours", on(*SAUDI_ONE_OFF_DAYS),
     "one-off days the reference lacks: National Day of 2018 and 2024 lengthened by a royal order and the Ministry, the World Cup victory of 2022"),
    ("IL", "date-holidays", "ours", on("2003-01-28", "2006-03-28", "2009-02-10", "2013-01-22", "2022-11-01"),
     "one-off days the reference lacks: the Knesset election days of 2003, 2006, 2009, 2013 and 2022"),
    ("IL", "python-holidays", "ours", on(*ISRAEL_ELECTIONS), "one-off days the reference lacks: the Knesset election days"),
    ("IL", "python-holidays", "theirs",
     hebrew_days((1, 14, 14), (1, 16, 20), (2, 2, 5), (2, 18, 18), (3, 5, 5), (6, 29, 29), (7, 9, 9), (7, 14, 14), (7, 16, 21),
                 (9, 25, 30), (10, 1, 3), (12, 12, 14), (13, 12, 14)),
     "definition: the reference counts the eves, the intermediate days of Pesach and Sukkot, Hanukkah, Purim, Memorial Day, "
     "Lag BaOmer and Independence Day's unmoved date, none a day of rest"),
    ("IL", "quantlib", "ours", lambda d: d.year <= 2012,
     "reference out of date: quantlib 1.29's Israeli calendar starts with 2013"),
    ("IL", "quantlib", "ours", on(*ISRAEL_ELECTIONS), "one-off days the reference lacks: the Knesset election days"),
    ("IL", "quantlib", "ours", on("2038-05-11"),
     "reference error: it keeps Independence Day 2038 on 5 Iyar, a Monday; the Knesset's rule of 2004 moves it to the Tuesday"),
    ("IL", "quantlib", "theirs",
     hebrew_days((1, 14, 14), (1, 20, 20), (2, 2, 5), (3, 5, 5), (5, 9, 10), (6, 29, 29), (7, 9, 9), (7, 14, 14), (7, 21, 21),
                 (12, 14, 14), (13, 14, 14)),
     "definition: the settlement calendar also closes on the festivals' eves, Purim, Memorial Day and Tisha B'Av"),
    ("JP", "date-holidays", "ours", on("2032-09-21"),
     "reference defect: no citizen's holiday between Respect for the Aged Day (20 September 2032) and the equinox day (22)"),
    ("JP", "python-holidays", "ours", on("2021-07-22", "2021-07-23", "2021-08-09"),
     "reference out of date: Marine Day, Sports Day and Mountain Day moved for the Olympic Games of 2021"),
    ("JP", "python-holidays", "theirs", on("2021-07-19", "2021-08-11", "2021-10-11"),
     "reference out of date: the days of 2021 that Marine Day, Sports Day and Mountain Day moved from"),
    ("JP", "python-holidays", "ours", on("2025-02-24", "2031-02-24"),
     "reference out of date: its table of substitute holidays has 24 February for 2020 alone; 23 February, "
     "the Emperor's Birthday, falls on a Sunday in 2025 and 2031 too"),
    ("JP", "quantlib", "theirs", lambda d: (d.month, d.day) in ((1, 2), (1, 3), (12, 31)),
     "definition: banks close on 2 and 3 January and 31 December, which are no national holidays"),
    ("JP", "quantlib", "theirs", on("2003-05-06"),
     "reference defect: 4 May 2003 was a Sunday, which no day replaces (substitutes were for holidays, it was none)"),
    # Switzerland: the Confederation's law has only the National Day; the
    # references' national calendars hold the days of most cantons.
    ("CH", "date-holidays", "theirs", swiss("good friday", "easter monday", "whit monday", "stephen"),
     "the reference's national calendar has days most cantons keep, not all (Valais, Ticino)"),
    ("CH", "python-holidays", "theirs", swiss("good friday", "easter monday", "whit monday"),
     "the reference's national calendar has days most cantons keep, not all (Valais, Ticino)"),
    ("CH", "quantlib", "theirs", swiss("good friday", "easter monday", "whit monday", "stephen", "labour", "berchtold"),
     "the reference is the exchange's calendar, with days most cantons keep, not all"),
    ("CH-AG", "date-holidays", "theirs", swiss("berchtold", "labour", "corpus christi", "assumption", "all saints", "immaculate"),
     SWISS_COMMUNES),
    ("CH-AG", "python-holidays", "theirs", swiss("berchtold"), SWISS_PH_BERCHTOLD),
    ("CH-AI", "date-holidays", "ours", swiss("immaculate"), "the reference lacks the Immaculate Conception, in the canton's law"),
    ("CH-AI", "date-holidays", "ours", swiss("stephen"), "the reference has St Stephen's Day only in some years"),
    ("CH-AI", "date-holidays", "theirs", swiss("maurice"), "St Maurice's Day is kept in the parish of Appenzell only"),
    ("CH-AR", "date-holidays", "ours", swiss("stephen"), "the reference has St Stephen's Day only in some years"),
    ("CH-FR", "date-holidays", "theirs", swiss("corpus christi", "assumption", "all saints", "immaculate"),
     "the Catholic communes' days; not the whole canton's"),
    ("CH-FR", "python-holidays", "theirs", swiss("easter monday", "whit monday", "stephen", "berchtold"),
     "the Protestant communes' days; not the whole canton's"),
    ("CH-GE", "python-holidays", "ours", lambda d: d.month == 9 and d.weekday() == 3,
     "the reference lacks the Genevan Fast, in the canton's law"),
    ("CH-GE", "python-holidays", "theirs", swiss("berchtold", "escalade"),
     "Berchtold's Day and the Escalade (12 December) are no days off in the canton's law"),
    ("CH-GL", "date-holidays", "ours", on("2004-04-01", "2027-04-01", "2032-04-01", "2038-04-01"), NAEFELS_THURSDAY),
    ("CH-GL", "date-holidays", "theirs", on("2004-04-15", "2027-04-08", "2032-04-08", "2038-04-08"), NAEFELS_THURSDAY),
    ("CH-GL", "date-holidays", "theirs", swiss("christmas eve", "new year's eve"), "customary, not in the canton's law"),
    ("CH-GL", "python-holidays", "ours", on("2039-04-14"), "the reference keeps the Näfels Pilgrimage of 2039 on Maundy Thursday"),
    ("CH-GL", "python-holidays", "theirs", on("2039-04-07"), "the reference keeps the Näfels Pilgrimage of 2039 on Maundy Thursday"),
    ("CH-GL", "python-holidays", "theirs", swiss("berchtold"), SWISS_PH_BERCHTOLD),
    ("CH-GR", "python-holidays", "theirs", swiss("good friday"), SWISS_COMMUNES),
    ("CH-GR", "python-holidays", "theirs", swiss("berchtold"), SWISS_PH_BERCHTOLD),
    ("CH-LU", "date-holidays", "ours", swiss("easter monday", "whit monday"), SWISS_OPTIONAL),
    ("CH-LU", "python-holidays", "theirs", swiss("berchtold"), SWISS_PH_BERCHTOLD),
    ("CH-NE", "date-holidays", "theirs", swiss("corpus christi"), SWISS_COMMUNES),
    ("CH-NE", "python-holidays", "theirs", swiss("whit monday"), "customary, not in the canton's law"),
    ("CH-NE", "python-holidays", "theirs", swiss("berchtold", "stephen"),
     "the reference has 2 January and 26 December every year; the law only after a Sunday"),
    ("CH-NW", "date-holidays", "ours", swiss("easter monday", "whit monday", "stephen"), SWISS_OPTIONAL),
    ("CH-OW", "date-holidays", "ours", swiss("easter monday", "whit monday", "stephen"), SWISS_OPTIONAL),
    ("CH-OW", "python-holidays", "theirs", swiss("berchtold"), SWISS_PH_BERCHTOLD),
    ("CH-SH", "date-holidays", "ours", swiss("berchtold"), SWISS_OPTIONAL),
    ("CH-SO", "date-holidays", "theirs", swiss("labour"), "Labour Day is off from noon only"),
    ("CH-SO", "date-holidays", "theirs", swiss("joseph"), SWISS_COMMUNES),
    ("CH-SO", "python-holidays", "ours", swiss("corpus christi", "assumption", "all saints"),
     "the reference lacks days of the canton's law"),
    ("CH-SO", "python-holidays", "theirs", swiss("easter monday", "whit monday", "stephen"), SWISS_COMMUNES),
    ("CH-SO", "python-holidays", "theirs", swiss("labour"), "Labour Day is off from noon only"),
    ("CH-SO", "python-holidays", "theirs", swiss("berchtold"), SWISS_PH_BERCHTOLD),
    ("CH-TI", "python-holidays", "theirs", swiss("good friday"), "Good Friday is no holiday in Ticino"),
    ("CH-UR", "date-holidays", "ours", swiss("stephen"), "the reference has St Stephen's Day only in some years"),
    ("CH-VS", "date-holidays", "theirs", swiss("labour", "whit monday", "christmas eve"), "customary in places, not in the canton's law"),
    ("CH-VS", "python-holidays", "theirs", swiss("whit monday"), "customary in places, not in the canton's law"),
    ("CH-ZG", "date-holidays", "ours", swiss("easter monday", "whit monday", "stephen"), SWISS_OPTIONAL),
    ("CH-ZG", "python-holidays", "theirs", swiss("berchtold"), SWISS_PH_BERCHTOLD),
    ("CH-ZH", "date-holidays", "ours", swiss("berchtold"), SWISS_OPTIONAL),
] + LATIN_AMERICA

# Japan's equinox days as the National Astronomical Observatory of Japan
# publishes them (its yearly 暦要項, https://eco.mtk.nao.ac.jp/koyomi/yoko/,
# announced each February for the next year; 2028-2030 from its computed
# tables of the years ahead): the day of March and of September. Each agrees
# with python3-holidays' and date-holidays' equinox days.
EQUINOX_DAYS = {
    2000: (20, 23), 2001: (20, 23), 2002: (21, 23), 2003: (21, 23), 2004: (20, 23), 2005: (20, 23), 2006: (21, 23),
    2007: (21, 23), 2008: (20, 23), 2009: (20, 23), 2010: (21, 23), 2011: (21, 23), 2012: (20, 22), 2013: (20, 23),
    2014: (21, 23), 2015: (21, 23), 2016: (20, 22), 2017: (20, 23), 2018: (21, 23), 2019: (21, 23), 2020: (20, 22),
    2021: (20, 23), 2022: (21, 23), 2023: (21, 23), 2024: (20, 22), 2025: (20, 23), 2026: (20, 23), 2027: (21, 23),
    2028: (20, 22), 2029: (20, 23), 2030: (20, 23),
}
# The years python3-holidays' Japan is compared with for its substitute and
# citizen's holidays by name: those its rules of about 2019 know.
JAPAN_NAMED_YEARS = range(2000, 2020)


# The US states' calendars are the days off of each state's employees; the
# references give the public's, with the federal days that a state does not keep.
DH, PY = "date-holidays", "python-holidays"
VETERANS_NOT_MOVED = "the reference does not move Veterans Day off a weekend; the state does"
JUNETEENTH_FEDERAL = ("definition: the reference gives every state the federal Juneteenth since 2021; "
                      "the state's employees have it off later or not at all")
JUNETEENTH_NEW = "reference out of date: Juneteenth is a day off of the state's employees since the year its file gives"
COLUMBUS_NOT_KEPT = "definition: Columbus Day is a public holiday in the reference, not a day off of the state's employees"
NO_DAY_AFTER_THANKSGIVING = "the reference lacks the day after Thanksgiving, a day off of the state's employees"
WASHINGTON_NOT_KEPT = "definition: Washington's Birthday is a public holiday in the reference, not a day off of the state's employees"
NO_CHRISTMAS_EVE = "the reference lacks Christmas Eve, or moves it otherwise; the state's employees have it off"
NO_ELECTION_DAY = "the reference lacks the general election day, a day off of the state's employees"
SUSAN_B_ANTHONY = "definition: Susan B. Anthony Day is a day of commemoration, not a day off"
ELECTION_DAY_FROM_2008 = "the reference has the general election day from 2008 only"
CHRISTMAS_EVE_WORKED = "the reference has Christmas Eve, or a holiday moved onto it, where the state's employees work"
SATURDAY_NOT_MOVED = "the state does not move a holiday on a Saturday (its employees get the day otherwise); the reference gives the Friday before"
NO_NEW_YEARS_EVE = "the reference lacks New Year's Eve, or moves it otherwise; the state's employees have it off"
NO_DAY_AFTER_CHRISTMAS = "the reference lacks the day after Christmas, or moves it otherwise; the state's employees have it off"
FOURTH_FRIDAY = "reference error: it gives the fourth Friday of November, not the day after Thanksgiving"
ELECTION_DAY_WORKED = "definition: the reference has an election day that is not a day off of the state's employees"
LINCOLN_NOT_MOVED = "the reference does not move Lincoln's Birthday off a weekend; the state does"
INAUGURATION_ELSEWHERE = "definition: Inauguration Day is a day off in the District's region, not in the state"
US_STATES = {
    "US-AK": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "ours", us_days("Alaska Day"), "the reference does not move Alaska Day off a weekend; the state does"),
        (DH, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
    ],
    "US-AL": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
    ],
    "US-AR": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "ours", us_days("Christmas Eve"), NO_CHRISTMAS_EVE),
        (DH, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Christmas Eve"), NO_CHRISTMAS_EVE),
    ],
    "US-AZ": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
    ],
    "US-CA": [
        (DH, "ours", us_days("Columbus Day"), "the reference lacks Columbus Day, a day off of the state's employees until 2008"),
        (DH, "ours", us_days("Lincoln's Birthday"), "the reference lacks Lincoln's Birthday, a day off of the state's employees until 2008"),
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Cesar Chavez Day"), "reference error: Cesar Chavez Day is a day off of the state's employees since 2001"),
        (DH, "theirs", us_days("Christmas Eve", "New Year's Eve", "Independence Day"), SATURDAY_NOT_MOVED),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
        (PY, "theirs", us_days("Lincoln's Birthday"), "the reference keeps Lincoln's Birthday after 2008, or moves it otherwise"),
        (PY, "theirs", us_days("Cesar Chavez Day"), "reference error: Cesar Chavez Day is a day off of the state's employees since 2001"),
        (PY, "theirs", us_days("Veterans Day", "Christmas Eve", "New Year's Eve", "Independence Day"), SATURDAY_NOT_MOVED),
        (PY, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (PY, "theirs", us_days("Susan B. Anthony Day"), SUSAN_B_ANTHONY),
    ],
    "US-CO": [
        (DH, "ours", us_days("Columbus Day"), "the reference lacks Columbus Day, a legal holiday of the state until 2019"),
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Frances Xavier Cabrini Day"), "reference out of date: Frances Xavier Cabrini Day is a legal holiday since 2020"),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
        (PY, "theirs", us_days("Columbus Day"), "reference out of date: Frances Xavier Cabrini Day took Columbus Day's place in 2020"),
    ],
    "US-CT": [
        (DH, "ours", us_days("Lincoln's Birthday"), LINCOLN_NOT_MOVED),
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
    ],
    "US-DC": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "ours", us_days("Inauguration Day"), "the reference lacks Inauguration Day, every four years a holiday of the District"),
        (DH, "ours", us_days("DC Emancipation Day"), "the reference does not move DC Emancipation Day off a weekend; the District does"),
        (DH, "theirs", us_days("DC Emancipation Day"), "reference error: DC Emancipation Day is a holiday since 2005"),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
    ],
    "US-DE": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Election Day"), ELECTION_DAY_FROM_2008),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
    ],
    "US-FL": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Susan B. Anthony Day"), SUSAN_B_ANTHONY),
        (DH, "theirs", us_days("Washington's Birthday"), WASHINGTON_NOT_KEPT),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "theirs", us_days("Susan B. Anthony Day"), SUSAN_B_ANTHONY),
        (PY, "theirs", us_days("Washington's Birthday"), WASHINGTON_NOT_KEPT),
    ],
    "US-GA": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "ours", us_days("Confederate Memorial Day"), "the governor sets the day of April's State Holiday; the reference keeps 26 April or the Monday near it"),
        (DH, "ours", us_days("Christmas Eve"), "the governor sets the day of Washington's Birthday near Christmas; the reference moves it otherwise"),
        (DH, "theirs", us_days("Confederate Memorial Day"), "the governor sets the day of April's State Holiday; the reference keeps 26 April or the Monday near it"),
        (DH, "theirs", us_days("Day after Christmas"), "the governor sets the day of Washington's Birthday near Christmas; the reference moves it otherwise"),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Christmas Eve"), "the governor sets the day of Washington's Birthday near Christmas; the reference moves it otherwise"),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
        (PY, "theirs", us_days("Day after Christmas"), "the governor sets the day of Washington's Birthday near Christmas; the reference moves it otherwise"),
    ],
    "US-HI": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Good Friday"), "the reference lacks Good Friday, a state holiday of the statute"),
        (PY, "ours", us_days("Kamehameha Day"), "the reference does not move Kamehameha Day off a weekend; the state does"),
        (PY, "ours", us_days("Election Day"), ELECTION_DAY_FROM_2008),
    ],
    "US-IA": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
        (DH, "theirs", us_days("Washington's Birthday"), WASHINGTON_NOT_KEPT),
        (DH, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (DH, "theirs", us_days("Lincoln's Birthday"), "definition: Lincoln's Birthday is a public holiday in the reference, not a day off of the state's employees"),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
        (PY, "theirs", us_days("Lincoln's Birthday"), "definition: Lincoln's Birthday is a public holiday in the reference, not a day off of the state's employees"),
        (PY, "theirs", us_days("Washington's Birthday"), WASHINGTON_NOT_KEPT),
        (PY, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
    ],
    "US-ID": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
    ],
    "US-IL": [
        (DH, "ours", us_days("Lincoln's Birthday"), LINCOLN_NOT_MOVED),
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
        (DH, "theirs", us_days("Casimir Pulaski Day"), "definition: Casimir Pulaski Day is a school holiday, not a day off of the state's employees"),
        (DH, "theirs", us_days("Malcolm X Day"), "definition: Malcolm X Day is a day of commemoration, not a day off"),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Election Day"), ELECTION_DAY_FROM_2008),
        (PY, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
        (PY, "theirs", us_days("Casimir Pulaski Day"), "definition: Casimir Pulaski Day is a school holiday, not a day off of the state's employees"),
    ],
    "US-IN": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "ours", us_days("Christmas Eve"), "definition: the state observes Washington's Birthday near Christmas"),
        (DH, "ours", us_days("Day after Christmas"), "definition: the state observed Washington's Birthday of 2014 on the day after Christmas"),
        (DH, "theirs", us_days("Washington's Birthday"), "definition: the state observes Washington's Birthday near Christmas, not in February"),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Primary Election Day", "Election Day"), "the reference has the election days of every year from 2015 only"),
        (PY, "ours", us_days("Day after Thanksgiving"), "the reference has Lincoln's Birthday on the day after Thanksgiving from 2010 only"),
        (PY, "ours", us_days("Christmas Eve"), "definition: the state observes Washington's Birthday near Christmas"),
        (PY, "ours", us_days("Day after Christmas"), "definition: the state observed Washington's Birthday of 2014 on the day after Christmas"),
        (PY, "theirs", us_days("Washington's Birthday"), "definition: the state observes Washington's Birthday near Christmas, not in February"),
    ],
    "US-KS": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "theirs", us_days("Washington's Birthday"), WASHINGTON_NOT_KEPT),
        (PY, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (PY, "theirs", us_days("Christmas Eve"), CHRISTMAS_EVE_WORKED),
    ],
    "US-KY": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
        (DH, "ours", us_days("Christmas Eve"), NO_CHRISTMAS_EVE),
        (DH, "ours", us_days("New Year's Eve"), NO_NEW_YEARS_EVE),
        (DH, "theirs", us_days("Good Friday"), "definition: Good Friday is a half day off of the state's employees"),
        (DH, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
        (PY, "ours", us_days("Christmas Eve"), NO_CHRISTMAS_EVE),
        (PY, "ours", us_days("New Year's Eve"), NO_NEW_YEARS_EVE),
        (PY, "theirs", us_days("Washington's Birthday"), WASHINGTON_NOT_KEPT),
        (PY, "theirs", us_days("Good Friday"), "definition: Good Friday is a half day off of the state's employees"),
        (PY, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
    ],
    "US-LA": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Washington's Birthday"), WASHINGTON_NOT_KEPT),
        (DH, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (DH, "theirs", us_days("Election Day"), ELECTION_DAY_WORKED),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "theirs", us_days("Washington's Birthday"), WASHINGTON_NOT_KEPT),
        (PY, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (PY, "theirs", us_days("Inauguration Day"), INAUGURATION_ELSEWHERE),
        (PY, "theirs", us_days("Election Day"), ELECTION_DAY_WORKED),
    ],
    "US-MA": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Evacuation Day"), "definition: Evacuation Day is a holiday in Suffolk County only"),
        (DH, "theirs", us_days("Bunker Hill Day"), "definition: Bunker Hill Day is a holiday in Suffolk County only"),
        (DH, "theirs", us_days("Christmas Eve", "New Year's Eve", "Independence Day"), SATURDAY_NOT_MOVED),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
        (PY, "theirs", us_days("Evacuation Day"), "definition: Evacuation Day is a holiday in Suffolk County only"),
        (PY, "theirs", us_days("Veterans Day", "Christmas Eve", "New Year's Eve", "Independence Day"), SATURDAY_NOT_MOVED),
    ],
    "US-MD": [
        (DH, "ours", us_days("Election Day"), NO_ELECTION_DAY),
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Day after Thanksgiving"), "reference error: American Indian Heritage Day is a holiday since 2008"),
        (DH, "theirs", us_days("Service Reduction Day"), "definition: the days without pay of 2009-2015 were furlough days, not holidays"),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Election Day"), NO_ELECTION_DAY),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
        (PY, "theirs", us_days("Inauguration Day"), INAUGURATION_ELSEWHERE),
    ],
    "US-ME": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
    ],
    "US-MI": [
        (DH, "ours", us_days("Election Day"), NO_ELECTION_DAY),
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
        (DH, "ours", us_days("Christmas Eve"), NO_CHRISTMAS_EVE),
        (DH, "ours", us_days("New Year's Eve"), NO_NEW_YEARS_EVE),
        (DH, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Election Day"), NO_ELECTION_DAY),
        (PY, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
        (PY, "ours", us_days("Christmas Eve"), NO_CHRISTMAS_EVE),
        (PY, "ours", us_days("New Year's Eve"), NO_NEW_YEARS_EVE),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
        (PY, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (PY, "theirs", us_days("Christmas Eve"), CHRISTMAS_EVE_WORKED),
    ],
    "US-MN": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
        (DH, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
        (PY, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
    ],
    "US-MO": [
        (DH, "ours", us_days("Lincoln's Birthday"), "the reference lacks Lincoln's Birthday or does not move it off a weekend; it is a holiday of the statute"),
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "ours", us_days("Truman Day"), "the reference does not move Truman Day off a weekend; the state does"),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Lincoln's Birthday"), "the reference lacks Lincoln's Birthday or does not move it off a weekend; it is a holiday of the statute"),
        (PY, "ours", us_days("Truman Day"), "the reference does not move Truman Day off a weekend; the state does"),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
        (PY, "theirs", us_days("Confederate Memorial Day (10 May)"), "the reference moves Truman Day on a Saturday to the Monday after; the state to the Friday before"),
    ],
    "US-MS": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Confederate Memorial Day"), "reference error: Confederate Memorial Day is the last Monday of April, not the fourth"),
        (PY, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (PY, "theirs", us_days("Confederate Memorial Day"), "reference error: Confederate Memorial Day is the last Monday of April, not the fourth"),
    ],
    "US-MT": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Election Day"), ELECTION_DAY_WORKED),
        (DH, "theirs", us_days("Christmas Eve"), CHRISTMAS_EVE_WORKED),
        (DH, "theirs", us_days("New Year's Eve"), "the reference moves New Year's Day onto New Year's Eve, where the state's employees work"),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Election Day"), ELECTION_DAY_FROM_2008),
    ],
    "US-NC": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "ours", us_days("Day after Christmas"), NO_DAY_AFTER_CHRISTMAS),
        (DH, "theirs", us_days("Christmas Eve"), CHRISTMAS_EVE_WORKED),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Day after Christmas"), NO_DAY_AFTER_CHRISTMAS),
        (PY, "ours", us_days("Christmas Eve"), NO_CHRISTMAS_EVE),
        (PY, "theirs", us_days("Washington's Birthday"), WASHINGTON_NOT_KEPT),
        (PY, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (PY, "theirs", us_days("Day after Christmas"), "the reference moves a holiday onto the day after Christmas, where the state's employees work"),
        (PY, "theirs", us_days("Christmas Eve"), CHRISTMAS_EVE_WORKED),
    ],
    "US-ND": [
        (DH, "ours", us_days("Good Friday"), "the reference lacks Good Friday, a holiday of the state's statute"),
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Good Friday"), "the reference lacks Good Friday, a holiday of the state's statute"),
        (PY, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
    ],
    "US-NE": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
    ],
    "US-NH": [
        (DH, "ours", us_days("Columbus Day"), "the reference lacks Columbus Day, a legal holiday of the state"),
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Election Day"), ELECTION_DAY_FROM_2008),
    ],
    "US-NJ": [
        (DH, "ours", us_days("Lincoln's Birthday"), LINCOLN_NOT_MOVED),
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (PY, "ours", us_days("Election Day"), NO_ELECTION_DAY),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
    ],
    "US-NM": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Washington's Birthday"), WASHINGTON_NOT_KEPT),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
    ],
    "US-NV": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "ours", us_days("Day after Thanksgiving"), FOURTH_FRIDAY),
        (DH, "theirs", us_days("fourth Friday of November"), FOURTH_FRIDAY),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
    ],
    "US-NY": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Susan B. Anthony Day"), SUSAN_B_ANTHONY),
        (DH, "theirs", us_days("Election Day", "Lincoln's Birthday"), "definition: Lincoln's Birthday and Election Day are floating holidays of the state's employees, taken on another day"),
        (DH, "theirs", us_days("Christmas Eve", "New Year's Eve", "Independence Day"), SATURDAY_NOT_MOVED),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
        (PY, "theirs", us_days("Lincoln's Birthday", "Election Day"), "definition: Lincoln's Birthday and Election Day are floating holidays of the state's employees, taken on another day"),
        (PY, "theirs", us_days("Veterans Day", "Christmas Eve", "New Year's Eve", "Independence Day"), SATURDAY_NOT_MOVED),
        (PY, "theirs", us_days("Susan B. Anthony Day"), SUSAN_B_ANTHONY),
    ],
    "US-OH": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
    ],
    "US-OK": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
    ],
    "US-OR": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
        (PY, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
    ],
    "US-PA": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
        (DH, "theirs", us_days("Flag Day"), "definition: Flag Day is a day of commemoration, not a day off"),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
    ],
    "US-RI": [
        (DH, "ours", us_days("Election Day"), NO_ELECTION_DAY),
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Election Day"), NO_ELECTION_DAY),
    ],
    "US-SC": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
        (DH, "ours", us_days("Christmas Eve"), NO_CHRISTMAS_EVE),
        (DH, "ours", us_days("Confederate Memorial Day (10 May)"), "the reference lacks the state's Confederate Memorial Day on 10 May, or does not move it off a weekend"),
        (DH, "ours", us_days("Day after Christmas"), NO_DAY_AFTER_CHRISTMAS),
        (DH, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Confederate Memorial Day (10 May)"), "the reference lacks the state's Confederate Memorial Day on 10 May, or does not move it off a weekend"),
        (PY, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
        (PY, "ours", us_days("Day after Christmas"), NO_DAY_AFTER_CHRISTMAS),
        (PY, "ours", us_days("Christmas Eve"), NO_CHRISTMAS_EVE),
        (PY, "theirs", us_days("Confederate Memorial Day"), "reference error: the state's Confederate Memorial Day is 10 May"),
        (PY, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
    ],
    "US-SD": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
    ],
    "US-TN": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
        (DH, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (DH, "theirs", us_days("Christmas Eve"), CHRISTMAS_EVE_WORKED),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
        (PY, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
    ],
    "US-TX": [
        (DH, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (DH, "theirs", us_days("Independence Day", "New Year's Eve"), "the state does not observe a holiday on a weekend; the reference moves it"),
        (DH, "theirs", us_days("Juneteenth"), "definition: a state holiday kept by a skeleton crew, not a day on which the state's offices close"),
        (PY, "theirs", us_days("Confederate Heroes Day", "Texas Independence Day", "Juneteenth", "Lyndon Baines Johnson Day", "San Jacinto Day"), "definition: a state holiday kept by a skeleton crew, not a day on which the state's offices close"),
        (PY, "theirs", us_days("Cesar Chavez Day", "Good Friday"), "definition: an optional holiday, not a day on which the state's offices close"),
        (PY, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (PY, "theirs", us_days("Veterans Day", "Independence Day", "New Year's Eve"), "the state does not observe a holiday on a weekend; the reference moves it"),
        (PY, "theirs", us_days("Christmas Eve"), "definition: the state's offices close on Christmas Eve only on a weekday; the reference moves the days of Christmas"),
    ],
    "US-UT": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "ours", us_days("Pioneer Day"), "the reference does not move Pioneer Day off a weekend; the state does"),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
    ],
    "US-VA": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
        (DH, "ours", us_days("Juneteenth"), "the reference starts Juneteenth in 2021; the state's employees had it off since 2020"),
        (DH, "ours", us_days("Election Day"), "reference out of date: the general election day is a holiday since 2020"),
        (PY, "ours", us_days("Day after Thanksgiving"), NO_DAY_AFTER_THANKSGIVING),
        (PY, "ours", us_days("Juneteenth"), "the reference starts Juneteenth in 2021; the state's employees had it off since 2020"),
        (PY, "ours", us_days("Election Day"), "reference out of date: the general election day is a holiday since 2020"),
        (PY, "theirs", us_days("Inauguration Day"), INAUGURATION_ELSEWHERE),
        (PY, "theirs", us_days("Lee-Jackson Day"), "reference out of date: Lee-Jackson Day is no holiday since 2021"),
    ],
    "US-VT": [
        (DH, "ours", us_days("Bennington Battle Day"), "the reference puts Bennington Battle Day on a Monday near 16 August; the statute on the day"),
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Bennington Battle Day"), "the reference puts Bennington Battle Day on a Monday near 16 August; the statute on the day"),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
    ],
    "US-WA": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "ours", us_days("Day after Thanksgiving"), "the reference lacks Native American Heritage Day, a holiday since 2015"),
        (DH, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Day after Thanksgiving"), "the reference lacks Native American Heritage Day, a holiday since 2015"),
        (PY, "ours", us_days("Juneteenth"), JUNETEENTH_NEW),
        (PY, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
    ],
    "US-WI": [
        (DH, "ours", us_days("Christmas Eve"), NO_CHRISTMAS_EVE),
        (DH, "ours", us_days("New Year's Eve"), NO_NEW_YEARS_EVE),
        (DH, "theirs", us_days("Susan B. Anthony Day"), SUSAN_B_ANTHONY),
        (DH, "theirs", us_days("Washington's Birthday"), WASHINGTON_NOT_KEPT),
        (DH, "theirs", us_days("Primary Election Day"), "definition: the reference has a primary election day that is not a day off of the state's employees"),
        (DH, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (DH, "theirs", us_days("Election Day"), ELECTION_DAY_WORKED),
        (DH, "theirs", us_days("Veterans Day"), "definition: Veterans Day is a public holiday in the reference, not a day off of the state's employees"),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Christmas Eve"), NO_CHRISTMAS_EVE),
        (PY, "ours", us_days("New Year's Eve"), NO_NEW_YEARS_EVE),
        (PY, "theirs", us_days("Susan B. Anthony Day"), SUSAN_B_ANTHONY),
        (PY, "theirs", us_days("Washington's Birthday"), WASHINGTON_NOT_KEPT),
        (PY, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (PY, "theirs", us_days("Veterans Day"), "definition: Veterans Day is a public holiday in the reference, not a day off of the state's employees"),
        (PY, "theirs", us_days("Christmas Eve"), CHRISTMAS_EVE_WORKED),
    ],
    "US-WV": [
        (DH, "ours", us_days("Election Day"), NO_ELECTION_DAY),
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "ours", us_days("Day after Thanksgiving"), FOURTH_FRIDAY),
        (DH, "ours", us_days("West Virginia Day"), "the reference does not move West Virginia Day off a weekend; the state does"),
        (DH, "theirs", us_days("Susan B. Anthony Day"), SUSAN_B_ANTHONY),
        (DH, "theirs", us_days("fourth Friday of November"), FOURTH_FRIDAY),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "ours", us_days("Election Day"), ELECTION_DAY_FROM_2008),
    ],
    "US-WY": [
        (DH, "ours", us_days("Veterans Day"), VETERANS_NOT_MOVED),
        (DH, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
        (DH, "theirs", us_days("Juneteenth"), JUNETEENTH_FEDERAL),
        (PY, "theirs", us_days("Columbus Day"), COLUMBUS_NOT_KEPT),
    ],
}
KNOWN += [(code, *entry) for code, entries in US_STATES.items() for entry in entries]


def run(*args):
    result = subprocess.run([PROGRAM, *args], capture_output=True, text=True, timeout=60)
    if result.returncode != 0:
        raise SystemExit(f"{PROGRAM} {' '.join(args)}: status {result.returncode}: {result.stderr}")
    return result.stdout


def named_days(code, years):
    """Each day off of the years, with its names, every weekday."""
    days = []
    for year in years:
        for line in run("holidays", code, str(year)).splitlines():
            date, _, names = line.partition(" ")
            days.append((day(date), names))
    return days


def ours(code):
    return {date for date, _ in named_days(code, years_of(code)) if working_weekday(code, date)}


def japan_equinoxes():
    """The equinox days of the JP calendar that differ from the Observatory's."""
    days = named_days("JP", EQUINOX_DAYS)
    problems = []
    for year, (march, september) in EQUINOX_DAYS.items():
        for name, wanted in (("Vernal Equinox Day", dt.date(year, 3, march)), ("Autumnal Equinox Day", dt.date(year, 9, september))):
            got = [d for d, names in days if d.year == year and names.startswith(name) and not names.endswith("(substitute day)")]
            if got != [wanted]:
                problems.append(f"JP {name} {year}: {', '.join(map(str, got)) or 'none'}, where the Observatory gives {wanted}")
    print(f"JP      equinox days      {2 * len(EQUINOX_DAYS):5} days compared with the Observatory's, {len(problems)} differ")
    return problems


# --- date-holidays, with Debian's nodejs ---------------------------------

NODE_SCRIPT = r"""
// astronomia's data files load as {default: ...} under this Node; hand out the default.
const Module = require('module');
const load = Module._load;
Module._load = function (request) {
  const loaded = load.apply(this, arguments);
  return /astronomia[\\/]data/.test(request) && loaded && loaded.default ? loaded.default : loaded;
};
const Holidays = require('date-holidays');
// Every calendar asked for at once, on standard input: {calendars: [[country, state or null]], first, last}.
const asked = JSON.parse(require('fs').readFileSync(0, 'utf8'));
const answers = asked.calendars.map(([country, state]) => {
  const calendar = state === null ? new Holidays(country) : new Holidays(country, state);
  const days = [];
  for (let year = asked.first; year <= asked.last; ++year)
    for (const holiday of calendar.getHolidays(year)) {
      if (holiday.type !== 'public')
        continue;
      // A holiday of several days (Saudi Arabia's Eids) is one entry, from start to end.
      const first = Date.parse(holiday.date.slice(0, 10) + 'T00:00:00Z');
      const length = Math.max(1, Math.round((holiday.end - holiday.start) / 86400000));
      for (let i = 0; i < length; ++i)
        days.push(new Date(first + i * 86400000).toISOString().slice(0, 10));
    }
  return days;
});
console.log(JSON.stringify(answers));
"""


def asked_at_once(command, package, calendars, **run):
    """Each calendar's days, from one run of a reference asked for all of them."""
    request = json.dumps({"calendars": calendars, "first": YEARS[0], "last": YEARS[-1]})
    result = subprocess.run(command, input=request, capture_output=True, text=True, timeout=300, **run)
    if result.returncode != 0:
        raise SystemExit(f"{package} failed: {result.stderr}")
    return [set(map(day, days)) for days in json.loads(result.stdout)]


def date_holidays():
    """The function giving calendars' days, or the reason it cannot be had."""
    node = shutil.which("node") or shutil.which("nodejs")
    npm = shutil.which("npm")
    if not node or not npm:
        return "Debian's nodejs and npm are missing (tools/deps.sh installs them)"
    folder = os.path.join(WORK, "date-holidays")
    package = os.path.join(folder, "node_modules", "date-holidays", "package.json")
    wanted = DATE_HOLIDAYS.split("@")[1]
    if not os.path.exists(package) or json.load(open(package))["version"] != wanted:
        os.makedirs(folder, exist_ok=True)
        result = subprocess.run([npm, "install", "--no-audit", "--no-fund", "--prefix", folder, DATE_HOLIDAYS],
                                capture_output=True, text=True, timeout=240)
        if result.returncode != 0:
            return f"npm could not install {DATE_HOLIDAYS}: {result.stderr.strip().splitlines()[-1:]}"
    script = os.path.join(folder, "days.js")
    with open(script, "w") as out:
        out.write(NODE_SCRIPT)
    return lambda calendars: asked_at_once([node, script], "date-holidays", calendars, cwd=folder,
                                           env=dict(os.environ, NODE_PATH=os.path.join(folder, "node_modules")))


# --- python3-holidays 0.10.1 and quantlib-python: Debian's, in Debian's python3 ---

PYTHON_SCRIPT = r"""
import datetime as dt, json, sys
kind = sys.argv[1]
asked = json.load(sys.stdin)
first, last = asked["first"], asked["last"]
answers = []
if kind == "holidays":
    import holidays
    for name, extra in asked["calendars"]:
        answers.append([d.isoformat() for d in getattr(holidays, name)(years=range(first, last + 1), **extra)])
else:
    import QuantLib as ql
    for name, extra in asked["calendars"]:
        calendar = getattr(ql, name)(getattr(getattr(ql, name), extra)) if extra else getattr(ql, name)()
        days, d = [], dt.date(first, 1, 1)
        while d.year <= last:
            if calendar.isHoliday(ql.Date(d.day, d.month, d.year)):
                days.append(d.isoformat())
            d += dt.timedelta(days=1)
        answers.append(days)
print(json.dumps(answers))
"""


def debian_python(kind, module, package):
    python = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else shutil.which("python3")
    probe = subprocess.run([python, "-c", f"import {module}"], capture_output=True, text=True, timeout=60)
    if probe.returncode != 0:
        return f"{package} is missing (tools/deps.sh installs it)"
    return lambda calendars: asked_at_once([python, "-c", PYTHON_SCRIPT, kind], package, calendars)


WORKDAYS_SCRIPT = r"""
import json, sys
import QuantLib as ql
name, market, first, last = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
calendar = getattr(ql, name)(getattr(getattr(ql, name), market))
print(json.dumps({year: calendar.businessDaysBetween(ql.Date(1, 1, year), ql.Date(1, 1, year + 1), True, False)
                  for year in range(first, last + 1)}))
"""


def worked_weekends():
    """Each year's count of working days against quantlib's, for the calendars
    of WORKED_WEEKENDS; the problems found."""
    python = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else shutil.which("python3")
    problems = []
    for code, ((name, market), years) in WORKED_WEEKENDS.items():
        result = subprocess.run([python, "-c", WORKDAYS_SCRIPT, name, market, str(years[0]), str(years[-1])],
                                capture_output=True, text=True, timeout=120)
        if result.returncode != 0:
            raise SystemExit(f"quantlib-python failed for {name} {market}: {result.stderr}")
        theirs = {int(year): count for year, count in json.loads(result.stdout).items()}
        differing = []
        for year in years:
            mine = int(run("between", "--workdays", "--country", code, f"{year}-01-01", f"{year + 1}-01-01").strip())
            if mine != theirs[year]:
                differing.append(f"{code} against quantlib {name} {market}: {year} has {mine} working days here, {theirs[year]} there")
        print(f"{code:7} {'quantlib ' + market:16} {len(years):5} years' working days compared, {len(differing)} differ")
        problems += differing
    return problems


JAPAN_KINDS_SCRIPT = r"""
import json, sys
import holidays
calendar = holidays.Japan(years=range(int(sys.argv[1]), int(sys.argv[2]) + 1))
print(json.dumps([[d.isoformat(), name] for d, name in calendar.items() if name in ("振替休日", "国民の休日")]))
"""


def japan_moved_days():
    """JP's substitute and citizen's holidays against python3-holidays' own, by name; the reason when it cannot be had."""
    python = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else shutil.which("python3")
    result = subprocess.run([python, "-c", JAPAN_KINDS_SCRIPT, str(JAPAN_NAMED_YEARS[0]), str(JAPAN_NAMED_YEARS[-1])],
                            capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        print("JP substitute and citizen's holidays: left out: python3-holidays is missing (tools/deps.sh installs it)")
        return []
    # Weekdays only: a Saturday between two holidays (4 May 2002) is off
    # anyway, and the rules make no citizen's holiday of it.
    kinds = {"振替休日": "substitute", "国民の休日": "citizen's"}
    theirs = {(d, kinds[name]) for d, name in ((day(d), name) for d, name in json.loads(result.stdout)) if d.weekday() < 5}
    mine = set()
    for date, names in named_days("JP", JAPAN_NAMED_YEARS):
        if names.endswith("(substitute day)"):
            mine.add((date, "substitute"))
        elif names.startswith("Citizen's Holiday"):
            mine.add((date, "citizen's"))
    differing = sorted(mine ^ theirs)
    print(f"JP      python-holidays  {len(mine | theirs):5} substitute and citizen's holidays of "
          f"{JAPAN_NAMED_YEARS[0]}-{JAPAN_NAMED_YEARS[-1]} compared, {len(differing)} differ")
    return [f"JP {kind} holiday {date} {'only here' if (date, kind) in mine else 'only in python-holidays'}"
            for date, kind in differing]


def main():
    references = {
        "date-holidays": date_holidays(),
        "python-holidays": debian_python("holidays", "holidays", "python3-holidays"),
        "quantlib": debian_python("quantlib", "QuantLib", "quantlib-python"),
    }
    for name, reference in references.items():
        if isinstance(reference, str):
            print(f"{name}: left out: {reference}")
    if all(isinstance(r, str) for r in references.values()):
        print("skipped: no reference can be had")
        return 77
    # Each reference is asked once for all its calendars; this program once a calendar and year, side by side.
    found = {}
    for index, (reference, days_of) in enumerate(references.items()):
        if not isinstance(days_of, str):
            asked = list({json.dumps(names[index]): names[index] for names in CALENDARS.values() if names[index]}.values())
            found[reference] = dict(zip(map(json.dumps, asked), days_of(asked)))
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        mine_of = dict(zip(CALENDARS, pool.map(ours, CALENDARS)))
    problems = []
    used = set()
    for code, names in CALENDARS.items():
        mine = mine_of[code]
        for index, reference in enumerate(references):
            if reference not in found or names[index] is None:
                continue
            theirs = {d for d in found[reference][json.dumps(names[index])] if working_weekday(code, d)}
            unexplained = []
            for side, differing in (("ours", mine - theirs), ("theirs", theirs - mine)):
                for date in sorted(differing):
                    known = [i for i, k in enumerate(KNOWN) if k[:3] == (code, reference, side) and k[3](date)]
                    used.update(known)
                    if not known:
                        unexplained.append(f"{date} {'only here' if side == 'ours' else 'only in ' + reference}")
            mismatches = len(mine ^ theirs)
            print(f"{code:7} {reference:16} {len(mine | theirs):5} days compared, {mismatches:3} differ, "
                  f"{len(unexplained)} unexplained")
            problems += [f"{code} against {reference}: {u}" for u in unexplained]
    for i, (code, reference, side, _, why) in enumerate(KNOWN):
        if i not in used and not isinstance(references[reference], str):
            problems.append(f"{code} against {reference} ({side}): listed as differing, but no longer does: {why}")
    problems += japan_equinoxes()
    if not isinstance(references["quantlib"], str):
        problems += worked_weekends()
    if not isinstance(references["python-holidays"], str):
        problems += japan_moved_days()
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Dates said from today, read by the built command under a clock fixed with
libfaketime (preloaded, FAKETIME set to an instant): the forms GNU date -d
shares against date -d itself, under the same clock and zone, and the ones
it does not have (in N weeks, months and years at a month's end) against
dateutil.relativedelta, the spans' rule. Fixed instants (a Friday late in
the day, month ends, a leap day, the last day of the range) in zones where
the instant falls on different days; the words of the catalogs; a date said
in several words as arguments and as a line of standard input.

    test_relative_dates.py PROGRAM

Exits 0 when every case agrees, 1 with the differences, 77 (skipped) when
libfaketime or dateutil is missing."""

import datetime as dt
import glob
import os
import subprocess
import sys
from zoneinfo import ZoneInfo

try:
    from dateutil.relativedelta import relativedelta
except ImportError:
    print("python3-dateutil is missing (tools/deps.sh installs it)", file=sys.stderr)
    sys.exit(77)

FAKETIME_LIBRARIES = glob.glob("/usr/lib/*/faketime/libfaketime.so.1")
if not FAKETIME_LIBRARIES:
    print("libfaketime is missing (tools/deps.sh installs faketime)", file=sys.stderr)
    sys.exit(77)

PROGRAM = sys.argv[1]
UTC = dt.timezone.utc
# Instants, each named; in the zones below most fall on two different days.
INSTANTS = {
    "a Friday late in the day": dt.datetime(2026, 12, 25, 23, 30, tzinfo=UTC),
    "the end of January": dt.datetime(2026, 1, 31, 12, 0, tzinfo=UTC),
    "the end of March": dt.datetime(2026, 3, 31, 20, 0, tzinfo=UTC),
    "a leap day early on": dt.datetime(2024, 2, 29, 6, 0, tzinfo=UTC),
    "the year's last day": dt.datetime(2026, 12, 31, 9, 0, tzinfo=UTC),
}
ZONES = ["UTC", "America/Los_Angeles", "Pacific/Kiritimati", "Asia/Kolkata"]
WEEKDAYS = ["monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"]
EARLIEST, LATEST = dt.date(1752, 9, 14), dt.date(3999, 12, 31)
MAXIMUM = "Maximum date of Dec. 31, 3999 exceeded"
failures = []


def clock(instant, zone):
    env = dict(os.environ, LD_PRELOAD=FAKETIME_LIBRARIES[0], FAKETIME_FMT="%s", FAKETIME="@%d" % instant.timestamp(),
               TZ=zone, XDG_CONFIG_HOME="/nonexistent", LANGUAGE="", LC_ALL="C.UTF-8")
    # faketime preloads its library ahead of a sanitizer build's runtime.
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "verify_asan_link_order=0"]))
    return env


def run(args, env, stdin=""):
    result = subprocess.run(args, input=stdin, capture_output=True, text=True, timeout=60, env=env)
    return result.returncode, result.stdout, result.stderr


def gnu_dates(forms, env):
    """GNU date's answers, one a form, read from one list under the same clock."""
    status, out, err = run(["date", "-f", "-", "+%F"], env, "".join(form + "\n" for form in forms))
    assert status == 0, err
    return out.splitlines()


def tarvin_dates(forms, env, language=""):
    """The command's answers to `add FORM 0`, one line each on standard input (an empty line for a refusal)."""
    status, out, err = run([PROGRAM, "add"], dict(env, LANGUAGE=language), "".join(form + " 0\n" for form in forms))
    refused = sum(1 for line in err.splitlines() if line.startswith("tarvin: line "))
    if status != (1 if refused else 0) or out.count("\n") != len(forms):
        failures.append(f"add under {env['TZ']} {language}: status {status}, {out.count(chr(10))} lines: {err}")
    return out.splitlines()


def expect(what, got, expected):
    if got != expected:
        failures.append(f"{what}:\n  got      {got!r}\n  expected {expected!r}")


def shared_forms(today):
    """The forms GNU date has too, as we write them and as GNU does ("in 3 days" is its "3 days")."""
    rows = [("today", "today"), ("now", "now"), ("yesterday", "yesterday"), ("tomorrow", "tomorrow"),
            ("Tomorrow", "tomorrow")]
    for name in WEEKDAYS:
        rows += [(name, name), (name[:3], name[:3]), ("next " + name, "next " + name), ("last " + name, "last " + name)]
    for n in (0, 1, 3, 40, 400):
        rows += [(f"in {n} days", f"{n} days"), (f"{n} days ago", f"{n} days ago"),
                 (f"in {n} weeks", f"{n} weeks"), (f"{n} weeks ago", f"{n} weeks ago")]
    # Months and years where GNU's arithmetic and the spans' agree: the day is in the month reached.
    for n in (1, 2, 11, 13, 100):
        for ours, gnus, delta in ((f"in {n} months", f"{n} months", relativedelta(months=n)),
                                  (f"{n} months ago", f"{n} months ago", relativedelta(months=-n)),
                                  (f"in {n} years", f"{n} years", relativedelta(years=n)),
                                  (f"{n} years ago", f"{n} years ago", relativedelta(years=-n))):
            if (today + delta).day == today.day:
                rows.append((ours, gnus))
    return rows


def spans_rule_forms(today):
    """Months, years and weeks as a span moves a date, with the answers of dateutil's relativedelta."""
    rows = []
    for n in (1, 2, 3, 11, 12, 13, 48, 1000):
        rows += [(f"in {n} months", today + relativedelta(months=n)), (f"{n} months ago", today - relativedelta(months=n)),
                 (f"in {n} weeks", today + relativedelta(weeks=n)), (f"{n} week ago", today - relativedelta(weeks=n)),
                 (f"in {n} years", today + relativedelta(years=n)), (f"{n} years ago", today - relativedelta(years=n))]
    # Past the range's ends: an empty answer line (and the refusal on standard error).
    return [(form, date.isoformat() if EARLIEST <= date <= LATEST else "") for form, date in rows]


# The same dates in the catalogs' words, each with its English form.
IN_LANGUAGES = {
    "de": [("heute", "today"), ("Gestern", "yesterday"), ("morgen", "tomorrow"), ("Freitag", "friday"),
           ("nächsten Freitag", "next friday"), ("letzten Samstag", "last saturday"), ("in 3 Tagen", "in 3 days"),
           ("vor 1 Tag", "1 day ago"), ("in 2 Wochen", "in 2 weeks"), ("vor 2 Jahren", "2 years ago")],
    "fr": [("aujourd'hui", "today"), ("hier", "yesterday"), ("demain", "tomorrow"), ("vendredi", "friday"),
           ("vendredi prochain", "next friday"), ("samedi dernier", "last saturday"), ("dans 3 jours", "in 3 days"),
           ("il y a 1 jour", "1 day ago"), ("il y a 2 semaines", "2 weeks ago"), ("dans 2 ans", "in 2 years")],
    "es": [("hoy", "today"), ("ayer", "yesterday"), ("mañana", "tomorrow"), ("viernes", "friday"),
           ("el próximo viernes", "next friday"), ("el sábado pasado", "last saturday"), ("en 3 días", "in 3 days"),
           ("hace 1 día", "1 day ago"), ("dentro de 2 semanas", "in 2 weeks"), ("hace 2 años", "2 years ago")],
}


def check_clock(name, instant, zone):
    env = clock(instant, zone)
    today = dt.date.fromisoformat(gnu_dates(["today"], env)[0])
    # The clock and the zone took: else every comparison below would be of the real today.
    expect(f"{name} in {zone}: today under faketime", today, instant.astimezone(ZoneInfo(zone)).date())

    rows = shared_forms(today)
    ours = tarvin_dates([form for form, _ in rows], env)
    gnus = gnu_dates([gnu for _, gnu in rows], env)
    for (form, gnu), got, wanted in zip(rows, ours, gnus):
        expect(f"{name} ({today}) in {zone}: {form!r} against date -d {gnu!r}", got, wanted)
    expect(f"{name} in {zone}: answers", len(ours), len(rows))

    rows = spans_rule_forms(today)
    ours = tarvin_dates([form for form, _ in rows], env)
    for (form, wanted), got in zip(rows, ours):
        expect(f"{name} ({today}) in {zone}: {form!r} against the spans' rule", got, wanted)

    for language, pairs in IN_LANGUAGES.items():
        theirs = tarvin_dates([word for word, _ in pairs], env, language)
        english = tarvin_dates([form for _, form in pairs], env)
        for (word, form), got, wanted in zip(pairs, theirs, english):
            expect(f"{name} ({today}) in {zone}, LANGUAGE={language}: {word!r} as {form!r}", got, wanted)


def check_words_as_operands():
    """A date said in several words takes as many arguments, or as many words of a line."""
    env = clock(INSTANTS["a Friday late in the day"], "UTC")   # Friday 2026-12-25
    rows = [
        (["between", "next", "friday", "last", "monday"], "11\n"),
        (["between", "in 3 weeks", "2026-12-25"], "21\n"),
        (["add", "in", "3", "weeks", "1m"], "2027-02-15\n"),
        (["subtract", "il", "y", "a", "3", "jours", "1"], None),   # French words without a French catalog
        (["week", "tomorrow"], "2026-W52-6\n"),
        (["day-of-year", "last", "sun"], "354\n"),
    ]
    for args, wanted in rows:
        status, out, err = run([PROGRAM] + args, env)
        if wanted is None:
            expect(f"{args}: a usage error", (status, out), (2, ""))
        else:
            expect(f"{args}: the answer", (status, out, err), (0, wanted, ""))
    status, out, err = run([PROGRAM, "between"], env, "next friday last monday\nin 3 days 2026-12-25\nnext month 2026-12-25\n")
    expect("between on standard input: the answers", (status, out), (1, "11\n3\n\n"))
    expect("between on standard input: the refusal", err.startswith("tarvin: line 3: "), True)
    status, out, err = run([PROGRAM, "subtract"], dict(env, LANGUAGE="fr"), "il y a 3 jours 1\n")
    expect("French words of five on a line", (status, out, err), (0, "2026-12-21\n", ""))


def check_range_ends():
    """An answer outside the range is refused as that date written out is; so is a clock outside it."""
    env = clock(dt.datetime(3999, 12, 31, 12, 0, tzinfo=UTC), "UTC")
    for form in ("tomorrow", "next friday", "in 1 day", "in 1 month"):
        status, out, err = run([PROGRAM, "day-of-year", form], env)
        expect(f"{form!r} on 3999-12-31", (status, out, err), (1, "", f"tarvin: {form}: {MAXIMUM}\n"))
    status, out, err = run([PROGRAM, "day-of-year", "yesterday"], env)
    expect("'yesterday' on 3999-12-31", (status, out), (0, "364\n"))
    status, out, err = run([PROGRAM, "show", "in 1 year"], dict(env, DISPLAY="", WAYLAND_DISPLAY=""))
    expect("show 'in 1 year' on 3999-12-31: refused without a window",
           (status, out, err), (1, "", f"tarvin: in 1 year: {MAXIMUM}\n"))
    env = clock(dt.datetime(4000, 1, 1, 12, 0, tzinfo=UTC), "UTC")
    status, out, err = run([PROGRAM, "day-of-year", "yesterday"], env)
    expect("'yesterday' with the clock on 4000-01-01", (status, err), (1, f"tarvin: yesterday: {MAXIMUM}\n"))


for name, instant in INSTANTS.items():
    for zone in ZONES:
        check_clock(name, instant, zone)
check_words_as_operands()
check_range_ends()

if failures:
    print("\n".join(failures))
    print(f"{len(failures)} differences")
    sys.exit(1)
print("every relative date agrees")

#!/usr/bin/python3
"""The desktop's search providers as the desktops call them: the build
installed into a prefix of its own, a D-Bus session whose services folder is
that install's (dbus-run-session), each method called with gdbus, and the
answers held against the installed command line's for the same dates and
spans. A query that is no date sum, span or date gets nothing from either
provider; the service ends when idle; a chosen answer starts the window on its
date. Started in each of the shipped languages, the service answers in that
language's words and weekday names, the dates still ISO 8601, and reads that
language's relative words and the locale's own date forms. A calculation
outside the range answers with the refusal in the command line's (the
window's) words. KRunner's match pattern, from the installed plugin file,
accepts every query the service answers and no plain word.

    search_providers_test.py BUILD-DIR
"""
import datetime
import os
import pathlib
import re
import signal
import subprocess
import sys
import tempfile
import time

from gi.repository import GLib

SERVICE = "org.tarvin.Tarvin.SearchProvider"
GNOME = ("/org/tarvin/Tarvin/SearchProvider", "org.gnome.Shell.SearchProvider2")
KRUNNER = ("/org/tarvin/Tarvin/KRunner", "org.kde.krunner1")

# query, and the command line's command that answers the same question
ANSWERED = [
    ("today + 90", ["add", "today", "90"]),
    ("2026-12-25 + 90", ["add", "2026-12-25", "90"]),
    ("2026-12-25 - 3", ["subtract", "2026-12-25", "3"]),
    ("2000-02-28 + 1", ["add", "2000-02-28", "1"]),
    ("1752-09-15 - 1", ["subtract", "1752-09-15", "1"]),
    ("3999-12-30 + 1", ["add", "3999-12-30", "1"]),
    ("2026-W52-5 + 7", ["add", "2026-W52-5", "7"]),
    ("2026-12-25 - 3m", ["subtract", "2026-12-25", "3m"]),
    ("2026-01-31 + 1m", ["add", "2026-01-31", "1m"]),
    ("2024-02-29 + 1y", ["add", "2024-02-29", "1y"]),
    ("today + 1y2m3w4d", ["add", "today", "1y2m3w4d"]),
    ("2026-03-31 - 1m1d", ["subtract", "2026-03-31", "1m1d"]),
    ("2026-01-01 to 2026-12-25", ["between", "--detail", "2026-01-01", "2026-12-25"]),
    ("2026-12-25 to 2026-01-01", ["between", "--detail", "2026-12-25", "2026-01-01"]),
    ("2025-12-30 to 2027-03-04", ["between", "--detail", "2025-12-30", "2027-03-04"]),
    ("2026-03-01 to 2026-03-02", ["between", "--detail", "2026-03-01", "2026-03-02"]),
    ("today to 2026-12-31", ["between", "--detail", "today", "2026-12-31"]),
    ("2026-12-25", ["week", "2026-12-25"]),
    ("2027-01-01", ["week", "2027-01-01"]),
    ("2026-253", ["week", "2026-253"]),
    ("today", ["week", "today"]),
    # Operators without blanks: a date's own hyphens are no operator.
    ("2026-12-25+90", ["add", "2026-12-25", "90"]),
    ("2026-12-25-3m", ["subtract", "2026-12-25", "3m"]),
    ("2026-W52-5-1", ["subtract", "2026-W52-5", "1"]),
    ("today+1y2m", ["add", "today", "1y2m"]),
    ("2026-01-01 +1w", ["add", "2026-01-01", "1w"]),
    # Dates said from today, as the command line reads them.
    ("in 90 days", ["week", "in 90 days"]),
    ("next friday", ["week", "next friday"]),
    ("Tomorrow", ["week", "tomorrow"]),
    ("3 weeks ago", ["week", "3 weeks ago"]),
    ("next friday + 3", ["add", "next friday", "3"]),
    ("yesterday-1m", ["subtract", "yesterday", "1m"]),
    ("tomorrow to next friday", ["between", "--detail", "tomorrow", "next friday"]),
    # The locale's own forms, as a paste reads them: here C's, the program's English.
    ("12/25/26 + 90", ["add", "2026-12-25", "90"]),
    ("Friday, December 25, 2026 - 1", ["subtract", "2026-12-25", "1"]),
    ("December 25, 2026", ["week", "2026-12-25"]),
]
# A calculation (or a date) outside the range: the refusal, in the words of
# the command line's refusal of the same question.
REFUSED = [
    ("3999-12-31 + 1", ["add", "3999-12-31", "1"]),
    ("3999-12-31+1", ["add", "3999-12-31", "1"]),
    ("1752-09-14 - 1", ["subtract", "1752-09-14", "1"]),
    ("3999-12-25 + 1m", ["add", "3999-12-25", "1m"]),
    ("2026-12-25 + 1000000", ["add", "2026-12-25", "1000000"]),
    ("1752-09-13", ["week", "1752-09-13"]),
    ("4000-01-01 to 2026-01-01", ["between", "4000-01-01", "2026-01-01"]),
    ("in 3000 years", ["week", "in 3000 years"]),
    ("300 years ago + 1", ["add", "300 years ago", "1"]),
]
# Nothing for these, from either provider.
UNANSWERED = ["hello", "2026-12-25 + 2m1y", "2026-12-25 + 1M", "2026-13-01", "2026-02-29", "2026-12-25 + x", "2026-12-25 +",
              "2026-01-01 to", "to 2026-01-01", "2026-01-01 to 2026-13-01", "2026-12-25 * 2", "26-12-25",
              "2026-12-25 2026-12-26", "next month", "in three days", "friday the 13th", "tomorrowland", "2026-12-25++1"]
# Plain words typed into KRunner that must not wake the service.
PLAIN_WORDS = ["firefox", "hello", "konsole", "system settings", "weather", "calculator", "tomorrowland", "mondays",
               "frida", "Sonnenschein", "lundis", "sábados", "hi", "12"]

# The answers a person reads, in each language, for these queries; under C,
# POSIX and US English the program's own English.
IN_LANGUAGES_QUERIES = ["2026-12-25 + 90", "2026-12-25", "2026-01-01 to 2026-12-25", "2026-03-01 to 2026-03-02",
                        "2026-03-01 to 2026-03-08", "2025-12-30 to 2027-03-04"]
ENGLISH = [
    ("Thursday, 2027-03-25", "2027-W12-4 \u00b7 day 84 of the year"),
    ("Friday, 2026-12-25", "2026-W52-5 \u00b7 day 359 of the year"),
    ("358 days", "51 weeks, 1 day \u00b7 0 years, 11 months, 24 days"),
    ("1 day", "0 weeks, 1 day \u00b7 0 years, 0 months, 1 day"),
    ("7 days", "1 week, 0 days \u00b7 0 years, 0 months, 7 days"),
    ("429 days", "61 weeks, 2 days \u00b7 1 year, 2 months, 4 days"),
]
# The locale variables the service is started with, and its answers.
IN_LANGUAGES = [
    ({"LANG": "C.UTF-8"}, ENGLISH),
    ({"LC_ALL": "POSIX"}, ENGLISH),
    ({"LANG": "en_US.UTF-8"}, ENGLISH),
    ({"LANG": "de_DE.UTF-8"}, [
        ("Donnerstag, 2027-03-25", "2027-W12-4 \u00b7 Tag 84 des Jahres"),
        ("Freitag, 2026-12-25", "2026-W52-5 \u00b7 Tag 359 des Jahres"),
        ("358 Tage", "51 Wochen, 1 Tag \u00b7 0 Jahre, 11 Monate, 24 Tage"),
        ("1 Tag", "0 Wochen, 1 Tag \u00b7 0 Jahre, 0 Monate, 1 Tag"),
        ("7 Tage", "1 Woche, 0 Tage \u00b7 0 Jahre, 0 Monate, 7 Tage"),
        ("429 Tage", "61 Wochen, 2 Tage \u00b7 1 Jahr, 2 Monate, 4 Tage"),
    ]),
    # French: the singular for 0 too, and no comma after the weekday.
    ({"LANG": "fr_FR.UTF-8"}, [
        ("jeudi 2027-03-25", "2027-W12-4 \u00b7 jour 84 de l\u2019ann\u00e9e"),
        ("vendredi 2026-12-25", "2026-W52-5 \u00b7 jour 359 de l\u2019ann\u00e9e"),
        ("358 jours", "51 semaines, 1 jour \u00b7 0 an, 11 mois, 24 jours"),
        ("1 jour", "0 semaine, 1 jour \u00b7 0 an, 0 mois, 1 jour"),
        ("7 jours", "1 semaine, 0 jour \u00b7 0 an, 0 mois, 7 jours"),
        ("429 jours", "61 semaines, 2 jours \u00b7 1 an, 2 mois, 4 jours"),
    ]),
    ({"LANG": "es_ES.UTF-8"}, [
        ("jueves, 2027-03-25", "2027-W12-4 \u00b7 d\u00eda 84 del a\u00f1o"),
        ("viernes, 2026-12-25", "2026-W52-5 \u00b7 d\u00eda 359 del a\u00f1o"),
        ("358 d\u00edas", "51 semanas, 1 d\u00eda \u00b7 0 a\u00f1os, 11 meses, 24 d\u00edas"),
        ("1 d\u00eda", "0 semanas, 1 d\u00eda \u00b7 0 a\u00f1os, 0 meses, 1 d\u00eda"),
        ("7 d\u00edas", "1 semana, 0 d\u00edas \u00b7 0 a\u00f1os, 0 meses, 7 d\u00edas"),
        ("429 d\u00edas", "61 semanas, 2 d\u00edas \u00b7 1 a\u00f1o, 2 meses, 4 d\u00edas"),
    ]),
    # The weekday is LC_TIME's, as in the window; the words are the messages'.
    ({"LANG": "de_DE.UTF-8", "LC_TIME": "en_US.UTF-8"}, [
        ("Thursday, 2027-03-25", "2027-W12-4 \u00b7 Tag 84 des Jahres"),
        ("Friday, 2026-12-25", "2026-W52-5 \u00b7 Tag 359 des Jahres"),
        ("358 Tage", "51 Wochen, 1 Tag \u00b7 0 Jahre, 11 Monate, 24 Tage"),
        ("1 Tag", "0 Wochen, 1 Tag \u00b7 0 Jahre, 0 Monate, 1 Tag"),
        ("7 Tage", "1 Woche, 0 Tage \u00b7 0 Jahre, 0 Monate, 7 Tage"),
        ("429 Tage", "61 Wochen, 2 Tage \u00b7 1 Jahr, 2 Monate, 4 Tage"),
    ]),
]
TEST_LOCALES = ["de_DE.utf8", "fr_FR.utf8", "es_ES.utf8", "en_US.utf8"]
# The catalogs' texts of the relative words, as the program marks them.
DAY_WORDS = ["today|now", "yesterday", "tomorrow"]
WEEKDAY_NAMES = ["monday|mon", "tuesday|tue", "wednesday|wed", "thursday|thu", "friday|fri", "saturday|sat",
                 "sunday|sun"]
WEEKDAY_FORMS = ["next %s", "last %s"]
COUNT_FORMS = ["in %s days|in %s day", "%s days ago|%s day ago", "in %s weeks|in %s week", "%s weeks ago|%s week ago",
               "in %s months|in %s month", "%s months ago|%s month ago", "in %s years|in %s year",
               "%s years ago|%s year ago"]
# Each language's own date forms, as its locale writes them: 2026-12-25 plus 90 days is 2027-03-25.
LOCALE_FORMS = {
    "de_DE.UTF-8": ["25.12.2026 + 90", "25.12.26+90", "Freitag, 25. Dezember 2026 + 90"],
    "fr_FR.UTF-8": ["25/12/2026 + 90", "vendredi 25 décembre 2026 + 90"],
    "es_ES.UTF-8": ["25/12/2026 + 90", "viernes, 25 de diciembre de 2026 + 90"],
}
SKIPPED = 77
IDLE_TIME_MS = 2000


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def gdbus(object_path, interface, method, *arguments):
    """The method's answer, read from gdbus's text of it."""
    out = subprocess.run(["gdbus", "call", "--session", "--dest", SERVICE, "--object-path", object_path,
                          "--method", f"{interface}.{method}", *arguments],
                         check=True, capture_output=True, text=True, timeout=30).stdout
    return GLib.Variant.parse(None, out.strip(), None, None).unpack()


def gdbus_bus(method, *arguments):
    out = subprocess.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
                          "/org/freedesktop/DBus", "--method", f"org.freedesktop.DBus.{method}", *arguments],
                         check=True, capture_output=True, text=True, timeout=30).stdout
    return GLib.Variant.parse(None, out.strip(), None, None).unpack()


def strv(items):
    return GLib.Variant("as", items).print_(False)


def catalog(language):
    """The msgid to msgstr of the source tree's catalog (texts without plurals), each
    joined from its quoted lines as msgmerge wraps them."""
    path = pathlib.Path(__file__).resolve().parents[2] / "po" / f"{language}.po"
    texts, entry, field = {}, {}, None
    def keep():
        if entry.get("msgid") and "msgstr" in entry:
            texts[entry["msgid"]] = entry["msgstr"]
    for line in path.read_text(encoding="utf-8").splitlines() + [""]:
        keyword, _, rest = line.partition(" ")
        if keyword in ("msgid", "msgstr"):
            if keyword == "msgid":
                keep()
                entry = {}
            field = keyword
            entry[field] = ""
            line = rest
        elif not line.startswith('"'):
            field = None
            continue
        if field:
            entry[field] += line.strip()[1:-1].replace('\\"', '"')
    keep()
    return texts


def relative_queries(language):
    """Every relative form of the language's catalog, its %s a weekday's name or a count."""
    texts = catalog(language)
    forms = lambda msgid: texts[msgid].split("|")   # an untranslated text fails here, as it should
    weekdays = [forms(names)[0] for names in WEEKDAY_NAMES]
    queries = [word for msgid in DAY_WORDS for word in forms(msgid)]
    queries += [name for names in WEEKDAY_NAMES for name in forms(names)]
    queries += [form.replace("%s", day) for msgid in WEEKDAY_FORMS for form in forms(msgid) for day in weekdays]
    queries += [form.replace("%s", "3") for msgid in COUNT_FORMS for form in forms(msgid)]
    return queries


def krunner_pattern(prefix):
    r"""Whether KRunner would ask the service about a query, as the installed plugin file tells it.

    KRunner searches the query with QRegularExpression (PCRE2, unanchored, no
    Unicode properties: \d, \w and \b ASCII only, letters of any script
    matched without case): Python's re with re.ASCII is the same for the
    pattern's ASCII classes, and the pattern names the accented letters in
    both cases, which re.ASCII does not fold. The file's value is unescaped
    as KConfig does (\\ is one backslash).
    """
    entries = dict(line.split("=", 1) for line in
                   (prefix / "share/krunner/dbusplugins/org.tarvin.Tarvin.desktop").read_text(encoding="utf-8").splitlines()
                   if "=" in line and not line.startswith("#"))
    pattern = re.compile(entries["X-Plasma-Runner-Match-Regex"].replace("\\\\", "\\"), re.ASCII)
    shortest = int(entries["X-Plasma-Runner-Min-Letter-Count"])
    return lambda query: len(query) >= shortest and pattern.search(query) is not None


def tarvin(prefix, arguments, env=None):
    result = subprocess.run([str(prefix / "bin/tarvin"), *arguments], capture_output=True, text=True, timeout=30, env=env)
    if result.returncode != 0:
        fail(f"tarvin {' '.join(arguments)}: {result.stderr}")
    return result.stdout.splitlines()


def refusal_words(prefix, command):
    """The command line's refusal of the same question, without its program's name and operand."""
    result = subprocess.run([str(prefix / "bin/tarvin"), *command], capture_output=True, text=True, timeout=30)
    if result.returncode != 1 or result.stdout:
        fail(f"tarvin {' '.join(command)} was not refused: {result}")
    words = result.stderr.strip().removeprefix("tarvin: ")
    for operand in command[1:]:
        words = words.removeprefix(f"{operand}: ")
    return words


def expected_answer(prefix, command):
    """The title and details the search should show, from the command line's answers."""
    if command[0] in ("add", "subtract"):
        return day_answer(prefix, tarvin(prefix, command)[0])
    if command[0] == "between":
        days, detail = tarvin(prefix, command)
        years_months_days, weeks_days = detail.split("; ")
        title = "1 day" if days == "1" else f"{days} days"
        return title, f"{weeks_days} \u00b7 {years_months_days}", None
    return day_answer(prefix, tarvin(prefix, ["add", command[1], "0"])[0])


def day_answer(prefix, iso):
    """A day's weekday (from Python's calendar, not from the program), ISO week and day of the year."""
    weekday = datetime.date.fromisoformat(iso).strftime("%A")
    week, day = tarvin(prefix, ["week", iso])[0], tarvin(prefix, ["day-of-year", iso])[0]
    return f"{weekday}, {iso}", f"{week} \u00b7 day {day} of the year", iso


def awaited(condition, seconds=20):
    """Whether the condition came to hold within that many seconds."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.05)
    return True


def start_service(prefix, idle_time, env=None):
    """The service started by hand, once it holds its name on the bus."""
    service = subprocess.Popen([str(prefix / "libexec/tarvin/tarvin-search"), f"--idle-time={idle_time}"], env=env)
    # Asked of the bus, which would otherwise start one more.
    if awaited(lambda: service.poll() is not None or service_process() == service.pid):
        if service.poll() is None:
            return service
        fail(f"the service ended with status {service.returncode} before taking its name")
    service.kill()
    service.wait(timeout=20)
    fail("waited 20 s for the service started by hand to take its name")


def end_started(service, what):
    """SIGTERM to a service started by hand, and its end awaited."""
    service.terminate()
    try:
        service.wait(timeout=20)
    except subprocess.TimeoutExpired:
        service.kill()
        service.wait()
        fail(f"waited 20 s for {what} to end on SIGTERM")


def service_process():
    """The process that holds the service's name, or None."""
    name = GLib.Variant("s", SERVICE).print_(False)
    try:
        return gdbus_bus("GetConnectionUnixProcessID", name)[0] if gdbus_bus("NameHasOwner", name) == (True,) else None
    except subprocess.CalledProcessError:   # the name let go in between
        return None


def in_languages(prefix):
    """Each language's answers from a service started in that locale, as a desktop session starts it."""
    available = subprocess.run(["locale", "-a"], capture_output=True, text=True, check=True).stdout.split()
    missing = [name for name in TEST_LOCALES if name not in available]
    if missing:
        print(f"SKIP: the answers in other languages: the C library lacks {' '.join(missing)} "
              "(tools/deps.sh generates them)")
        return False
    plain = {name: value for name, value in os.environ.items()
             if not name.startswith("LC_") and name not in ("LANG", "LANGUAGE")}
    for variables, answers in IN_LANGUAGES:
        service = start_service(prefix, 60000, dict(plain, **variables))
        try:
            for query, (title, details) in zip(IN_LANGUAGES_QUERIES, answers):
                metas = gdbus(*GNOME, "GetResultMetas", strv([query]))[0]
                if len(metas) != 1 or (metas[0]["name"], metas[0]["description"]) != (title, details):
                    fail(f"GNOME Shell under {variables}, {query!r}: {metas}, expected {title!r} / {details!r}")
                matches = gdbus(*KRUNNER, "Match", GLib.Variant("s", query).print_(False))[0]
                if len(matches) != 1 or (matches[0][1], matches[0][5].get("subtext")) != (title, details):
                    fail(f"KRunner under {variables}, {query!r}: {matches}, expected {title!r} / {details!r}")
        finally:   # ended at once, failed or not: its idle time would keep the test's output open
            end_started(service, f"the service started under {variables}")
    asks = krunner_pattern(prefix)
    for language, locale in (("de", "de_DE.UTF-8"), ("fr", "fr_FR.UTF-8"), ("es", "es_ES.UTF-8")):
        service = start_service(prefix, 60000, dict(plain, LANG=locale))
        try:
            # The catalog's relative words, each the date the command line reads in that language.
            for query in relative_queries(language) + LOCALE_FORMS[locale]:
                if query in LOCALE_FORMS[locale]:
                    iso = "2027-03-25"
                else:
                    iso = tarvin(prefix, ["add", query, "0"], dict(plain, LANG=locale))[0]
                matches = gdbus(*KRUNNER, "Match", GLib.Variant("s", query).print_(False))[0]
                if len(matches) != 1 or not matches[0][1].endswith(iso):
                    fail(f"KRunner under {locale}, {query!r}: {matches}, expected the day {iso}")
                metas = gdbus(*GNOME, "GetResultMetas", strv([query]))[0]
                if len(metas) != 1 or not metas[0]["name"].endswith(iso):
                    fail(f"GNOME Shell under {locale}, {query!r}: {metas}, expected the day {iso}")
                if not asks(query):
                    fail(f"KRunner's match pattern leaves out {query!r}, which the service answers under {locale}")
        finally:
            end_started(service, f"the service started under {locale}")
    return True


def inside(prefix):
    # Ends when idle: the service started by hand, with a short idle time
    # that a call starts again. Long enough for the call to reach this
    # service on a loaded machine; had it ended first, D-Bus would have
    # started another one from the service file to answer.
    service = start_service(prefix, IDLE_TIME_MS)
    gdbus(*GNOME, "GetInitialResultSet", strv(["today"]))
    try:
        status = service.wait(timeout=20)
    except subprocess.TimeoutExpired:
        service.kill()
        fail(f"waited 20 s for the service to end when idle for {IDLE_TIME_MS} ms")
    if status != 0:
        fail(f"the service ended with status {status}")
    if not awaited(lambda: service_process() != service.pid):
        fail("waited 20 s for the bus to let the ended service's name go")
    if service_process() is not None:
        fail(f"the call came after the service had ended on its idle time of {IDLE_TIME_MS} ms: "
             "D-Bus started another to answer it")

    # From here on D-Bus starts the service, from the install's service file.
    checked = 0
    for query, command in ANSWERED:
        title, details, _ = expected_answer(prefix, command)
        ids = gdbus(*GNOME, "GetInitialResultSet", strv(query.split()))[0]
        if ids != [query]:
            fail(f"GNOME Shell, {query!r}: results {ids}")
        ids = gdbus(*GNOME, "GetSubsearchResultSet", strv(["2026"]), strv(query.split()))[0]
        if ids != [query]:
            fail(f"GNOME Shell, {query!r}: sub-search results {ids}")
        metas = gdbus(*GNOME, "GetResultMetas", strv(ids))[0]
        if len(metas) != 1 or metas[0]["id"] != query or metas[0]["name"] != title \
                or metas[0]["description"] != details:
            fail(f"GNOME Shell, {query!r}: {metas}, expected {title!r} / {details!r}")
        matches = gdbus(*KRUNNER, "Match", GLib.Variant("s", query).print_(False))[0]
        if len(matches) != 1 or matches[0][0] != query or matches[0][1] != title \
                or matches[0][5].get("subtext") != details:
            fail(f"KRunner, {query!r}: {matches}, expected {title!r} / {details!r}")
        checked += 1
    for query in UNANSWERED:
        if gdbus(*GNOME, "GetInitialResultSet", strv(query.split()))[0] != []:
            fail(f"GNOME Shell answered {query!r}")
        if gdbus(*GNOME, "GetResultMetas", strv([query]))[0] != []:
            fail(f"GNOME Shell described {query!r}")
        if gdbus(*KRUNNER, "Match", GLib.Variant("s", query).print_(False))[0] != []:
            fail(f"KRunner answered {query!r}")
    for query, command in REFUSED:
        words = refusal_words(prefix, command)
        metas = gdbus(*GNOME, "GetResultMetas", strv([query]))[0]
        if gdbus(*GNOME, "GetInitialResultSet", strv(query.split()))[0] != [query] or len(metas) != 1 \
                or (metas[0]["name"], metas[0]["description"]) != (words, ""):
            fail(f"GNOME Shell, {query!r}: {metas}, expected the refusal {words!r}")
        matches = gdbus(*KRUNNER, "Match", GLib.Variant("s", query).print_(False))[0]
        if len(matches) != 1 or (matches[0][1], matches[0][5].get("subtext")) != (words, ""):
            fail(f"KRunner, {query!r}: {matches}, expected the refusal {words!r}")

    # KRunner asks about every query answered, and about no plain word, which gets nothing anyway.
    asks = krunner_pattern(prefix)
    for query in [query for query, _ in ANSWERED + REFUSED]:
        if not asks(query):
            fail(f"KRunner's match pattern leaves out {query!r}, which the service answers")
    for word in PLAIN_WORDS:
        if asks(word):
            fail(f"KRunner's match pattern takes the plain word {word!r}")
        if gdbus(*KRUNNER, "Match", GLib.Variant("s", word).print_(False))[0] != []:
            fail(f"KRunner answered the plain word {word!r}")
    if gdbus(*KRUNNER, "Actions")[0] != []:
        fail("KRunner: actions offered")
    gdbus(*KRUNNER, "Teardown")

    # A chosen answer starts the window's program on its date.
    for provider, call in ((GNOME, ["ActivateResult", "2026-12-25 + 90", strv(["2026-12-25", "+", "90"]), "0"]),
                           (KRUNNER, ["Run", "2026-01-01 to 2026-12-25", ""])):
        date = "2027-03-25" if provider is GNOME else "2026-01-01"
        gdbus(*provider, *call)
        if not awaited(lambda: windows_of(prefix, ["show", date])):
            fail(f"{provider[1]}: waited 20 s for a window started on {date}")
        windows = windows_of(prefix, ["show", date])
        if len(windows) != 1:
            fail(f"{provider[1]}: {len(windows)} windows started on {date}")
        end_process(windows[0], f"the window started on {date}")
    # Ended here rather than after its idle time, which would keep the test's output open.
    end_process(service_process(), "the service that D-Bus started")
    if not awaited(lambda: service_process() is None):
        fail("waited 20 s for the service that D-Bus started to let its name go")
    print(f"both providers: {checked} queries answered as the command line answers them, "
          f"{len(REFUSED)} refused in its words, {len(UNANSWERED)} given nothing; KRunner's pattern takes each "
          f"answered query and none of {len(PLAIN_WORDS)} plain words; idle end; the window started on the chosen date")
    if not in_languages(prefix):
        sys.exit(SKIPPED)
    print(f"both providers: {len(IN_LANGUAGES_QUERIES)} answers in each of {len(IN_LANGUAGES)} locales; "
          "each catalog's relative words and each locale's own date forms read")


def windows_of(prefix, arguments):
    """The window programs of this install running with these arguments.
    Told by their path, which is this test's own: a window of another run
    or another test may have the same arguments."""
    program = str(prefix / "libexec/tarvin/tarvin-window").encode()
    found = []
    for entry in pathlib.Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            argv = (entry / "cmdline").read_bytes().split(b"\0")[:-1]
        except OSError:
            continue
        if argv and argv[0] == program and [a.decode() for a in argv[1:]] == arguments:
            found.append(int(entry.name))
    return found


def running(pid):
    """Whether the process is there and not a zombie; it is no child of
    this test's, whose end only its parent collects."""
    try:
        stat = pathlib.Path(f"/proc/{pid}/stat").read_text()
    except OSError:
        return False
    return stat.rsplit(")", 1)[1].split()[0] != "Z"


def end_process(pid, what):
    """SIGTERM, as a desktop ends a program, and its end awaited."""
    if pid is None:
        fail(f"{what} is not running")
    try:
        os.kill(pid, signal.SIGTERM)
        if not awaited(lambda: not running(pid)):
            os.kill(pid, signal.SIGKILL)
            fail(f"waited 20 s for {what} to end on SIGTERM")
    except ProcessLookupError:   # ended meanwhile
        pass


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--inside":
        inside(pathlib.Path(sys.argv[2]))
        return
    build = pathlib.Path(sys.argv[1])
    with tempfile.TemporaryDirectory() as work:
        prefix = pathlib.Path(work) / "install"
        subprocess.run(["cmake", "--install", str(build), "--prefix", str(prefix)], check=True,
                       stdout=subprocess.DEVNULL)
        config = pathlib.Path(work) / "session.conf"
        config.write_text(
            '<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"\n'
            ' "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">\n'
            "<busconfig>\n  <include>/usr/share/dbus-1/session.conf</include>\n"
            f"  <servicedir>{prefix}/share/dbus-1/services</servicedir>\n</busconfig>\n")
        # The window a chosen answer starts needs no display.
        # The service that D-Bus starts answers in the program's own English,
        # whatever the locale the test runs in.
        env = {name: value for name, value in os.environ.items()
               if not name.startswith("LC_") and name not in ("LANG", "LANGUAGE")}
        env.update(LANG="C.UTF-8", QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=work, HOME=work)
        sys.exit(subprocess.run(["dbus-run-session", f"--config-file={config}", "--", sys.executable, __file__,
                                 "--inside", str(prefix)], env=env).returncode)


main()

#!/usr/bin/python3
"""The desktop's search providers as the desktops call them: the build
installed into a prefix of its own, a D-Bus session whose services folder is
that install's (dbus-run-session), each method called with gdbus, and the
answers held against the installed command line's for the same dates and
spans. A query that is no date sum, span or date gets nothing from either
provider; the service ends when idle; a chosen answer starts the window on its
date.

    search_providers_test.py BUILD-DIR
"""
import datetime
import os
import pathlib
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
]
# Nothing for these, from either provider.
UNANSWERED = ["hello", "2026-12-25 + 2m1y", "2026-12-25 + 1M", "3999-12-25 + 1m", "2026-13-01", "2026-02-29", "1752-09-13", "2026-12-25 + x", "2026-12-25 +",
              "3999-12-31 + 1", "1752-09-14 - 1", "2026-12-25 + 1000000", "2026-01-01 to", "to 2026-01-01",
              "2026-01-01 to 2026-13-01", "2026-12-25 * 2", "26-12-25", "2026-12-25 2026-12-26"]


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


def tarvin(prefix, arguments):
    result = subprocess.run([str(prefix / "bin/tarvin"), *arguments], capture_output=True, text=True, timeout=30)
    if result.returncode != 0:
        fail(f"tarvin {' '.join(arguments)}: {result.stderr}")
    return result.stdout.splitlines()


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


def inside(prefix):
    # Ends when idle: the service started by hand, with a short idle time.
    service = subprocess.Popen([str(prefix / "libexec/tarvin/tarvin-search"), "--idle-time=300"])
    for _ in range(200):   # asked of the bus, which would otherwise start one more
        if gdbus_bus("NameHasOwner", GLib.Variant("s", SERVICE).print_(False)) == (True,):
            break
        time.sleep(0.05)
    gdbus(*GNOME, "GetInitialResultSet", strv(["today"]))
    try:
        status = service.wait(timeout=20)
    except subprocess.TimeoutExpired:
        service.kill()
        fail("the service did not end when idle")
    if status != 0:
        fail(f"the service ended with status {status}")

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
    if gdbus(*KRUNNER, "Actions")[0] != []:
        fail("KRunner: actions offered")
    gdbus(*KRUNNER, "Teardown")

    # A chosen answer starts the window's program on its date.
    for provider, call in ((GNOME, ["ActivateResult", "2026-12-25 + 90", strv(["2026-12-25", "+", "90"]), "0"]),
                           (KRUNNER, ["Run", "2026-01-01 to 2026-12-25", ""])):
        date = "2027-03-25" if provider is GNOME else "2026-01-01"
        gdbus(*provider, *call)
        window = None
        for _ in range(200):
            window = find_process(["show", date])
            if window:
                break
            time.sleep(0.05)
        if not window:
            fail(f"{provider[1]}: no window started on {date}")
        os.kill(window, 15)
    # Ended here rather than after its idle time, which would keep the test's output open.
    os.kill(gdbus_bus("GetConnectionUnixProcessID", GLib.Variant("s", SERVICE).print_(False))[0], 15)
    print(f"both providers: {checked} queries answered as the command line answers them, "
          f"{len(UNANSWERED)} given nothing; idle end; the window started on the chosen date")


def find_process(tail):
    """A tarvin-window process whose arguments end with tail."""
    for entry in pathlib.Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            argv = (entry / "cmdline").read_bytes().split(b"\0")[:-1]
        except OSError:
            continue
        if argv and argv[0].endswith(b"tarvin-window") and [a.decode() for a in argv[1:]] == tail:
            return int(entry.name)
    return None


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
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=work, HOME=work)
        sys.exit(subprocess.run(["dbus-run-session", f"--config-file={config}", "--", sys.executable, __file__,
                                 "--inside", str(prefix)], env=env).returncode)


main()

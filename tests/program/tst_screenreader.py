#!/usr/bin/python3
"""What a screen reader gets from the built program through the desktop's
accessibility bridge (AT-SPI): the program runs on a virtual display with its
own D-Bus session and accessibility bus; the tree is read with pyatspi, the
program is worked through it (Today, a month from the list, a calculation)
and the names, texts and announcements must follow.

Run inside dbus-run-session, with the window program as the argument. Exits
77 when a tool is missing, so that CTest reports a skip.
"""

import contextlib
import datetime
import os
import random
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
MONTHS = ["January", "February", "March", "April", "May", "June", "July",
          "August", "September", "October", "November", "December"]
WEEKDAYS = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what, flush=True)
    if not condition:
        failures.append(what)


def start_display():
    """Xvfb on a display of its own; returns (process, ':N').

    The number is picked here, at random in a wide range, and a taken one is
    tried again: Xvfb's own pick lets two servers that start at once take the
    same number. -noreset keeps the server from resetting whenever its last
    client leaves, which refuses the clients that connect meanwhile."""
    for _ in range(10):
        number = str(random.randrange(1000, 31000))
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", ":" + number, "-displayfd", str(write_end), "-screen", "0",
                                 "1024x768x24", "-nolisten", "tcp", "-noreset"], pass_fds=[write_end],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        ready = b""
        deadline = time.monotonic() + 15
        while not ready.endswith(b"\n") and time.monotonic() < deadline:
            readable, _, _ = select.select([read_end], [], [], 0.5)
            if readable:
                chunk = os.read(read_end, 16)
                if not chunk:
                    break
                ready += chunk
        os.close(read_end)
        if ready.strip() == number.encode() and xvfb.poll() is None:
            return xvfb, ":" + number
        xvfb.kill()
        xvfb.wait()
    sys.exit("Xvfb did not start")


class Session:
    def __init__(self, pyatspi, GLib):
        self.pyatspi = pyatspi
        self.GLib = GLib
        self.announcements = []
        self.in_status_bar = []
        self.focused = []   # (role name, name, description) of each object that took the focus
        self.selections = []   # (name, selections left) of each edit whose selection changed
        pyatspi.Registry.registerEventListener(self._on_showing, "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(self._on_selection, "object:text-selection-changed")
        pyatspi.Registry.registerEventListener(self._on_focused, "object:state-changed:focused")

    def _on_showing(self, event):
        try:
            if event.detail1 and event.source.getRole() == self.pyatspi.ROLE_NOTIFICATION:
                self.announcements.append(event.source.name)
                # Orca speaks a notification in a status bar without the word "notification".
                self.in_status_bar.append(event.source.parent.getRole() == self.pyatspi.ROLE_STATUS_BAR)
        except Exception:  # the source may be gone already
            pass

    def _on_focused(self, event):
        try:
            if event.detail1:
                self.focused.append((event.source.getRoleName(), event.source.name, event.source.description))
        except Exception:  # the source may be gone already
            pass

    def _on_selection(self, event):
        try:
            self.selections.append((event.source.name, event.source.queryText().getNSelections()))
        except Exception:  # the source may be gone already
            pass

    def pump(self):
        context = self.GLib.MainContext.default()
        while context.pending():
            context.iteration(False)

    def wait(self, condition, seconds=10):
        """True as soon as the condition holds; False after the timeout."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.pump()
            try:
                if condition():
                    return True
            except Exception:  # a tree that changes under the query
                pass
            time.sleep(0.05)
        self.pump()
        return bool(condition())


def children(node):
    return [c for c in (node.getChildAtIndex(i) for i in range(node.childCount)) if c is not None]


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def find(root, role, name):
    for node in walk(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def find_prefix(root, role, prefix):
    for node in walk(root):
        if node.getRoleName() == role and node.name.startswith(prefix):
            return node
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "click", "Press"):
            action.doAction(i)
            return
    action.doAction(0)


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", name], timeout=10, capture_output=True)
        time.sleep(0.2)


def type_keys(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], timeout=10, capture_output=True)


def title(date):
    return "%s, %d" % (MONTHS[date.month - 1], date.year)


def long_date(date):
    """Sunday, April 4, 2027"""
    return "%s, %s %d, %d" % (WEEKDAYS[(date.weekday() + 1) % 7], MONTHS[date.month - 1], date.day, date.year)


def missing_for_a_desktop(tools):
    """What a desktop of the test's own lacks: the tools named, the
    accessibility bus, pyatspi, a D-Bus session."""
    missing = [tool for tool in tools if not shutil.which(tool)]
    if not os.access(BUS_LAUNCHER, os.X_OK):
        missing.append(BUS_LAUNCHER)
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import GLib  # noqa: F401
        import pyatspi  # noqa: F401  (imported again once the bus runs)
    except Exception as error:  # pragma: no cover
        missing.append("pyatspi (%s)" % error)
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        missing.append("a D-Bus session (run under dbus-run-session)")
    return missing


def end(process):
    """SIGTERM, and SIGKILL after five seconds."""
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            check(False, "%s ends on SIGTERM within 5 s" % " ".join(process.args))
            process.kill()
            process.wait()


def await_accessibility_bus(GLib):
    """Until the bus launcher started by the test answers for the bus: asked
    earlier, D-Bus would start a second launcher, and the program and the
    test could then meet on two different buses."""
    from gi.repository import Gio
    session_bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline:
        try:
            owned = session_bus.call_sync(
                "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                GLib.Variant("(s)", ("org.a11y.Bus",)), GLib.VariantType("(b)"),
                Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
            if owned:
                # The address comes once the launcher has started the bus itself.
                session_bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                      GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 10000, None)
                return
        except GLib.Error:
            pass
        time.sleep(0.05)
    sys.exit("the accessibility bus did not start")


@contextlib.contextmanager
def own_desktop(prefix):
    """A folder, a virtual display and an accessibility bus of the test's
    own; yields (folder, session, processes). What is added to processes is
    ended at the end, the last started first, and the folder removed."""
    folder = tempfile.mkdtemp(prefix=prefix)
    processes = []
    try:
        runtime = os.path.join(folder, "runtime")
        os.mkdir(runtime, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = runtime
        xvfb, display = start_display()
        processes.append(xvfb)
        os.environ["DISPLAY"] = display
        processes.append(subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"],
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        from gi.repository import GLib
        await_accessibility_bus(GLib)
        import pyatspi
        yield folder, Session(pyatspi, GLib), processes
    finally:
        for process in reversed(processes):
            end(process)
        shutil.rmtree(folder, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: tst_screenreader.py WINDOW_PROGRAM")
    missing = missing_for_a_desktop(("Xvfb", "xdotool"))
    if missing:
        print("SKIP: missing " + ", ".join(missing))
        return SKIP

    with own_desktop("tarvin-a11y-") as (folder, session, processes):
        import pyatspi

        # The program in a folder of its own: it keeps its settings beside itself.
        program = os.path.join(folder, os.path.basename(sys.argv[1]))
        shutil.copy(sys.argv[1], program)
        today = datetime.date.today()
        # A day off without a name, on a weekday of the year the left
        # calendar shows after the calculation below, the 200th day or after.
        year = (today + datetime.timedelta(days=10)).year
        day_off = datetime.date(year, 1, 1) + datetime.timedelta(days=199)
        while day_off.weekday() >= 5:
            day_off += datetime.timedelta(days=1)
        config = os.path.join(folder, "config")
        os.makedirs(os.path.join(config, "tarvin"))
        with open(os.path.join(config, "tarvin", "holidays"), "w") as rules:
            rules.write(day_off.isoformat() + "\n")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=config)
        app_process = subprocess.Popen([program], env=env, cwd=folder)
        processes.append(app_process)

        desktop = pyatspi.Registry.getDesktop(0)
        found = {}

        def the_app():
            for app in children(desktop):
                if app.get_process_id() == app_process.pid:
                    frames = [c for c in children(app) if c.getRoleName() == "frame"]
                    if frames and find_prefix(frames[0], "table", title(today)):
                        found["frame"] = frames[0]
                        return True
            return False

        if not session.wait(the_app, 20):
            check(False, "the program's window is in the accessibility tree")
            return 1
        frame = found["frame"]

        # The dialog is a part of the window, not a second dialog.
        check(not any(c.getRoleName() == "dialog" for c in children(frame)), "no dialog inside the window")

        # Names say what a control is for, starting with its visible text;
        # a symbol is said in words.
        for role, name in [("radio button", "Start with the left calendar"),
                           ("radio button", "Start with the right calendar"),
                           ("radio button", "Plus, add days"),
                           ("radio button", "Minus, subtract days"),
                           ("push button", "Today, left calendar"),
                           ("push button", "Previous month, right calendar"),
                           ("push button", "Next month, left calendar"),
                           ("text", "Day of Year (julian day), left calendar"),
                           ("combo box", "Month, left calendar"),
                           ("combo box", "Day, right calendar"),
                           ("text", "Days, number of days to add or subtract")]:
            check(find(frame, role, name) is not None, "%s named %r" % (role, name))
        # The radio pairs are groups named by their boxes; lines are not told.
        for group, radio in [("Start With", "Start with the left calendar"),
                             ("Plus/Minus", "Minus, subtract days")]:
            node = find(frame, "radio button", radio)
            check(node is not None and node.parent.name == group, "%r is in the group %r" % (radio, group))
        check(not any(n.name == "Line" for n in walk(frame)), "no decorative line in the tree")

        # Readouts are their current text.
        left_title = find(frame, "label", title(today) + ", left calendar")
        check(left_title is not None, "the left title reads %r" % (title(today) + ", left calendar"))
        between = find(frame, "text", "days between")
        check(between is not None and text_of(between) == "0", "days between reads 0")
        month_list = find(frame, "combo box", "Month, left calendar")
        check(month_list is not None and text_of(month_list) == MONTHS[today.month - 1],
              "the month list's text is its choice, said whole")

        # The grids are tables of seven columns under the weekday names.
        tables = [n for n in walk(frame) if n.getRoleName() == "table"]
        check(len(tables) == 2, "two tables of days")
        table = tables[0].queryTable()
        check(table.nColumns == 7 and table.nRows == 6, "six weeks of seven days")
        check([table.getColumnDescription(c) for c in range(7)] == WEEKDAYS, "columns headed by the weekdays")
        header = table.getColumnHeader(0)
        check(header is not None and header.name == "Sunday", "the first column's header is Sunday")
        today_cells = [c for c in walk(tables[0]) if c.name == "%d, today" % today.day]
        check(len(today_cells) == 1 and today_cells[0].getState().contains(pyatspi.STATE_SELECTED),
              "today's cell says so and is selected")

        # A navigation step: the title follows and the new month is announced.
        before = today.replace(day=1) - datetime.timedelta(days=1)
        heard = len(session.announcements)
        press(find(frame, "push button", "Previous month, left calendar"))
        check(session.wait(lambda: left_title.name == title(before) + ", left calendar"),
              "after '<<' the title reads %r" % title(before))
        check(session.wait(lambda: any(a.startswith("Left calendar: ") for a in session.announcements[heard:])),
              "'<<' announces the calendar: %r" % session.announcements[heard:])

        # Today: back to today's month, announced with the day and the days between.
        press(find(frame, "push button", "Today, left calendar"))
        said = "Left calendar: %s. 0 days between." % long_date(today)
        check(session.wait(lambda: said in session.announcements), "Today announces %r" % said)
        check(left_title.name == title(today) + ", left calendar", "after Today the title reads today's month")
        check(session.in_status_bar and all(session.in_status_bar), "each announcement comes from a status bar")

        # A month picked from the list with the keyboard.
        # With no window manager the window is given the keyboard as one would.
        windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(app_process.pid)],
                                 timeout=10, capture_output=True, text=True).stdout.split()
        for window in windows:
            subprocess.run(["xdotool", "windowfocus", window], timeout=10, capture_output=True)
        check(session.wait(lambda: frame.getState().contains(pyatspi.STATE_ACTIVE)), "the window is active")
        month_list.queryComponent().grabFocus()
        check(session.wait(lambda: month_list.getState().contains(pyatspi.STATE_FOCUSED)), "the month list has the focus")
        heard = len(session.announcements)
        subprocess.run(["xdotool", "key", "Down" if today.month < 12 else "Up"], timeout=10, capture_output=True)
        picked = today.replace(day=1, month=today.month + 1 if today.month < 12 else 11)
        check(session.wait(lambda: left_title.name == title(picked) + ", left calendar"),
              "the list's choice moves the title to %r" % title(picked))
        check(session.wait(lambda: text_of(month_list) == MONTHS[picked.month - 1]),
              "the list's text is the new choice")
        check(session.wait(lambda: any(a.startswith("Left calendar: ") and str(picked.year) in a
                                       for a in session.announcements[heard:])),
              "the choice is announced: %r" % session.announcements[heard:])

        # A refusal that quotes symbols is spoken in the words of their names;
        # the box shows the program's text.
        count = find(frame, "text", "Days, number of days to add or subtract")
        count.queryComponent().grabFocus()
        check(session.wait(lambda: count.getState().contains(pyatspi.STATE_FOCUSED)), "the day count has the focus")
        type_keys("5")
        keys("Return")
        alert = {}

        def the_alert():
            for child in children(frame.parent):
                if child.getRoleName() == "alert":
                    labels = [n for n in walk(child) if n.getRoleName() == "label" and n.name.startswith("Please")]
                    if labels:
                        alert["label"] = labels[0]
                        return True
            return False
        check(session.wait(the_alert), "a refusal's box opens")
        if alert:
            check(alert["label"].name == "Please select 'Start with the left calendar' or 'Start with the right "
                                         "calendar' under 'Start With' option", "the refusal is said in words: %r" % alert["label"].name)
        keys("Return")
        check(session.wait(lambda: not the_alert()), "the box closes")
        for window in windows:
            subprocess.run(["xdotool", "windowfocus", window], timeout=10, capture_output=True)
        count.queryEditableText().setTextContents("")

        # A calculation: from the right calendar (today) plus 10 days, into the left.
        press(find(frame, "radio button", "Start with the right calendar"))
        press(find(frame, "radio button", "Plus, add days"))
        count.queryEditableText().setTextContents("10")
        calculate = find(frame, "push button", "Calculate")
        check(session.wait(lambda: calculate.getState().contains(pyatspi.STATE_SENSITIVE)),
              "a count enables Calculate")
        press(calculate)
        result = today + datetime.timedelta(days=10)
        said = "Left calendar: %s. 10 days between." % long_date(result)
        check(session.wait(lambda: said in session.announcements), "Calculate announces %r" % said)
        check(session.wait(lambda: text_of(between) == "10"),
              "days between reads 10")
        check(left_title.name == title(result) + ", left calendar", "the left title shows the result's month")

        # The right grid by keyboard: one Tab stop before its "<<"; its
        # selected day takes the focus with its details, and an arrow moves it.
        find(frame, "push button", "Previous month, right calendar").queryComponent().grabFocus()
        heard = len(session.focused)
        subprocess.run(["xdotool", "key", "shift+Tab"], timeout=10, capture_output=True)
        today_cell = "%d, today" % today.day
        check(session.wait(lambda: any(f[0] == "table cell" and f[1] == today_cell and f[2].startswith("today")
                                       for f in session.focused[heard:])),
              "Shift+Tab from '<<' focuses the right grid's %r with its details: %r" % (today_cell, session.focused[heard:]))
        heard, spoken = len(session.focused), len(session.announcements)
        subprocess.run(["xdotool", "key", "Right"], timeout=10, capture_output=True)
        moved = today + datetime.timedelta(days=1)
        check(session.wait(lambda: any(f[0] == "table cell" and f[1] == str(moved.day) for f in session.focused[heard:])),
              "Right moves the focus to the day %d: %r" % (moved.day, session.focused[heard:]))
        said = "Right calendar: %s." % long_date(moved)
        check(session.wait(lambda: any(a.startswith(said) for a in session.announcements[spoken:])),
              "the move announces %r: %r" % (said, session.announcements[spoken:]))

        # Down: the focus goes to the same weekday a week on, in the next row
        # of the table under the same header. A screen reader reads each
        # showing cell of a row the focus enters: the other days of that week
        # are not showing while the grid has the focus, every other day is.
        grid = tables[1]
        table = grid.queryTable()

        def position(cell):
            index = cell.getIndexInParent()
            return table.getRowAtIndex(index), table.getColumnAtIndex(index)
        before = next((c for c in children(grid) if c.getState().contains(pyatspi.STATE_FOCUSED)), None)
        heard, spoken = len(session.focused), len(session.announcements)
        subprocess.run(["xdotool", "key", "Down"], timeout=10, capture_output=True)
        week_on = moved + datetime.timedelta(days=7)
        focused = {}

        def the_day_a_week_on():
            for cell in children(grid):
                if cell.name.split(",")[0] == str(week_on.day) and cell.getState().contains(pyatspi.STATE_FOCUSED):
                    focused["cell"] = cell
                    return True
            return False
        check(session.wait(the_day_a_week_on) and any(f[0] == "table cell" and f[1].split(",")[0] == str(week_on.day)
                                                      for f in session.focused[heard:]),
              "Down moves the focus to the day %d: %r" % (week_on.day, session.focused[heard:]))
        said = "Right calendar: %s." % long_date(week_on)
        check(session.wait(lambda: any(a.startswith(said) for a in session.announcements[spoken:])),
              "the move announces %r: %r" % (said, session.announcements[spoken:]))
        if focused and before is not None and week_on.month == moved.month:
            row, column = position(focused["cell"])
            check((row, column) == (position(before)[0] + 1, position(before)[1]),
                  "the day is in the next row, the same column: %r after %r" % ((row, column), position(before)))
            check(table.getColumnHeader(column).name == WEEKDAYS[(week_on.weekday() + 1) % 7],
                  "its column's header is its weekday")
            showing = [[table.getAccessibleAt(r, c).getState().contains(pyatspi.STATE_SHOWING)
                        for c in range(table.nColumns)] for r in range(table.nRows)]
            check(all(showing[r][c] == (r != row or c == column) for r in range(table.nRows) for c in range(table.nColumns)),
                  "of its week only the focused day is showing, every other week is: %r" % showing)
        session.pump()
        told = [a for a in session.announcements[spoken:] if a.startswith("Right calendar: ")]
        check(len(told) == 1, "the move is said once: %r" % told)

        # The readout of days between takes the focus; its description is the span told several ways.
        readout = find(frame, "text", "days between")
        count_between = text_of(readout) if readout else ""
        check(readout is not None and readout.getState().contains(pyatspi.STATE_FOCUSABLE)
              and readout.getState().contains(pyatspi.STATE_READ_ONLY), "the readout takes the focus, read-only")
        check(readout is not None and readout.description.startswith(
                  "%s days (%d counting both ends)" % (count_between, int(count_between or 0) + 1)),
              "the readout's description tells the span: %r" % (readout.description if readout else None))

        # Typed into the left Day of Year, each digit moves the calendar; what
        # the typing gave is said once, when it pauses, and the day off is
        # said as one.
        doy = find(frame, "text", "Day of Year (julian day), left calendar")
        doy.queryComponent().grabFocus()
        check(session.wait(lambda: doy.getState().contains(pyatspi.STATE_FOCUSED)), "the left Day of Year has the focus")
        # The grid left, its days are all in view again.
        check(session.wait(lambda: all(c.getState().contains(pyatspi.STATE_SHOWING) for c in children(grid))),
              "out of the grid every day is showing: %r" % [c.name for c in children(grid)
                                                           if not c.getState().contains(pyatspi.STATE_SHOWING)])
        keys("ctrl+a")
        heard = len(session.announcements)
        type_keys("%03d" % day_off.timetuple().tm_yday)
        said = "Left calendar: %s, day off. %d days between." % (long_date(day_off), abs((day_off - week_on).days))
        check(session.wait(lambda: said in session.announcements[heard:]), "the typed day is said as a day off: %r: %r"
              % (said, session.announcements[heard:]))
        time.sleep(1.5)   # twice the pause, in which nothing more may be said
        session.pump()
        told = [a for a in session.announcements[heard:] if a.startswith("Left calendar: ")]
        check(told == [said], "the typed day is said once: %r" % told)
        check(text_of(doy) == "%03d" % day_off.timetuple().tm_yday, "the field holds what was typed: %r" % text_of(doy))

        # Up in a year whose text is selected writes the new year over it; the
        # selection stays, untold, where Qt's line edit would drop it and a
        # screen reader say "Text unselected".
        year_edit = find(frame, "text", "Year, left calendar")
        year_edit.queryComponent().grabFocus()
        check(session.wait(lambda: year_edit.getState().contains(pyatspi.STATE_FOCUSED)), "the left Year has the focus")
        keys("ctrl+a")
        session.wait(lambda: year_edit.queryText().getNSelections() == 1)
        year_before = text_of(year_edit)
        selected = len(session.selections)
        keys("Up")
        check(session.wait(lambda: text_of(year_edit) == str(int(year_before) + 1)),
              "Up writes the next year: %r after %r" % (text_of(year_edit), year_before))
        session.pump()
        check(session.selections[selected:] == [], "no selection change is told: %r" % session.selections[selected:])
        whole = year_edit.queryText().getSelection(0) if year_edit.queryText().getNSelections() == 1 else None
        check(whole == (0, len(text_of(year_edit))), "the new year stays selected: %r" % (whole,))
        keys("Down")
        # Tab into an edit selects its text without telling it apart: the
        # focus says the value, and a selection told after it said it again.
        year_edit.queryText().setCaretOffset(0)
        session.wait(lambda: year_edit.queryText().getNSelections() == 0)
        keys("Tab")
        check(session.wait(lambda: not year_edit.getState().contains(pyatspi.STATE_FOCUSED)), "Tab leaves the left Year")
        selected = len(session.selections)
        keys("shift+Tab")
        check(session.wait(lambda: year_edit.getState().contains(pyatspi.STATE_FOCUSED)
                           and year_edit.queryText().getNSelections() == 1),
              "Shift+Tab comes back to the left Year, its text selected")
        session.pump()
        told = [s for s in session.selections[selected:] if s[0] == "Year, left calendar"]
        check(told == [], "entering the Year tells no selection change: %r" % told)

        # Mnemonics are the controls' key bindings: a button's own, a group box's for what it leads to.
        for role, name, binding in [("push button", "Today, left calendar", "Alt+T"),
                                    ("push button", "Calculate", "Alt+C"),
                                    ("text", "Day of Year (julian day), left calendar", "Alt+Y"),
                                    ("text", "Days, number of days to add or subtract", "Alt+D"),
                                    ("radio button", "Start with the left calendar", "Alt+S"),
                                    ("radio button", "Minus, subtract days", "Alt+P")]:
            node = find(frame, role, name)
            told = node.queryAction().getKeyBinding(0) if node is not None else None
            check(told == binding, "%s %r has the key binding %s: %r" % (role, name, binding, told))

        # F10 opens the first menu.
        focused = len(session.focused)
        keys("F10")
        exit_item = find(frame, "menu item", "Exit")
        check(session.wait(lambda: ("menu item", "File", "") in session.focused[focused:]
                           and exit_item.getState().contains(pyatspi.STATE_SHOWING)),
              "F10 opens the File menu: %r" % session.focused[focused:])
        keys("Escape", "Escape")

        # Menu items: a check mark is a checkable item; a shortcut is the item's accelerator.
        check(find(frame, "check box", "Always On Top") is not None, "Always On Top is a checkable item")
        check(find(frame, "check box", "Toggle 'Start With' After Calculation") is not None,
              "the Start With option is a checkable item")
        for name, shortcut in [("Help...", "F1"), ("Exit", "Ctrl+Q")]:
            item = find(frame, "menu item", name)
            binding = item.queryAction().getKeyBinding(0) if item is not None else ""
            check(binding.endswith(";" + shortcut), "%s tells its shortcut %s: %r" % (name, shortcut, binding))
        heard = len(session.announcements)
        press(find(frame, "check box", "Always On Top"))
        check(session.wait(lambda: any(a.startswith("Always On Top: ") for a in session.announcements[heard:])),
              "Always On Top says its new state: %r" % session.announcements[heard:])

        # About: each figure told label first, in the box's order.
        press(find(frame, "menu item", "About..."))
        about = {}

        def the_about():
            for child in children(frame.parent):
                if child.getRoleName() == "dialog" and child.name == "About":
                    about["box"] = child
                    return True
            return False
        check(session.wait(the_about), "About opens")
        if about:
            told = [n.name for n in walk(about["box"]) if n.getRoleName() == "label" and n.name]
            expected = ["Tarvin v1.0, a date calculator for days between dates and dates plus days",
                        "Qt version ", "Kernel version ", "Memory available ", "Memory free "]
            check(len(told) == len(expected) and all(t.startswith(e) for t, e in zip(told, expected))
                  and told[-1].endswith(" %"), "About reads label, value: %r" % told)
        keys("Escape")
        check(session.wait(lambda: not the_about()), "Escape closes About")

        # Help reads as a document: a caret, Tab to each link, a followed link's heading.
        for window in windows:
            subprocess.run(["xdotool", "windowfocus", window], timeout=10, capture_output=True)
        keys("F1")
        page = {}

        def the_page():
            for child in children(frame.parent):
                if child.name == "Tarvin help":
                    for node in walk(child):
                        if node.name == "Help page":
                            page["text"] = node
                            return node.getState().contains(pyatspi.STATE_FOCUSED)
            return False
        check(session.wait(the_page), "F1 opens Help with the page focused")
        if page:
            check(page["text"].getRoleName() == "document frame",
                  "the page is told as a document: %r" % page["text"].getRoleName())
            caret = page["text"].queryText()
            check(caret.caretOffset == 0, "the caret starts at the top")
            keys("Down")
            check(session.wait(lambda: page["text"].queryText().caretOffset > 0), "Down moves the caret")
            heard = len(session.announcements)
            keys("Tab")
            check(session.wait(lambda: "Days between two dates, link" in session.announcements[heard:]),
                  "Tab reaches the first link and says it: %r" % session.announcements[heard:])
            keys("Return")
            check(session.wait(lambda: "Days between two dates, heading" in session.announcements[heard:]),
                  "following it says its heading: %r" % session.announcements[heard:])
            text = page["text"].queryText()
            line = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0]
            check(line.strip() == "Days between two dates", "the caret is on that heading: %r" % line)

    print("%d failed" % len(failures) if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

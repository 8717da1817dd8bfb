#!/usr/bin/python3
"""The tasks of tools/orca_check.sh, and their judge.

  orca_tasks.py english|german PID TASKS_FILE [ORCA_LOG]
                                         works the window of process PID by
                                         keyboard (the English tasks, or About
                                         in German), writing each task's start;
                                         with ORCA_LOG, until Orca has written
                                         out its speech
  orca_tasks.py --judge ORCA_LOG TASKS SPOKEN
                                         prints what Orca spoke in each task
                                         and exits 1 unless each was heard;
                                         SPOKEN is the file speech-dispatcher
                                         wrote each text it was given to

Controls are given the focus through the accessibility bus, by the names a
listener hears; everything else is keys, as a user would press them.
"""

import datetime
import re
import subprocess
import sys
import time

# (task, what it does, the speech that must be heard in it, in this order;
# a pattern after "!" must not be heard in it)
CALENDAR = r"calendar: \w+day, \w+ \d+, \d{4}\. \d+ days? between\."
# Two days' numerals one after the other: a row of a grid read.
ROW = r"^\d+(, today)?\.\n\d+(, today)?\.$"
# The name of the day off in orca_check.sh's rules file.
HOLIDAY = "Harvest Day"


def now():
    return datetime.datetime.now().strftime("%H:%M:%S.%f")


def key(*names, pause=0.25):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], timeout=10)
        time.sleep(pause)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "120", text], timeout=20)
    time.sleep(0.3)


class Window:
    def __init__(self, pid):
        import pyatspi
        self.pyatspi = pyatspi
        self.pid = pid
        self.frame = None
        deadline = time.monotonic() + 20
        while self.frame is None and time.monotonic() < deadline:
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.get_process_id() == pid and app.childCount:
                    self.frame = app.getChildAtIndex(0)
            time.sleep(0.2)
        if self.frame is None:
            sys.exit("the program's window is not on the accessibility bus")
        self.take_keyboard()

    def take_keyboard(self):
        """Gives the window the keyboard, as a click on it would."""
        windows = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.pid)],
                                 timeout=20, capture_output=True, text=True).stdout.split()
        for window in windows:
            subprocess.run(["xdotool", "windowfocus", window], timeout=10, capture_output=True)

    def open_menu(self, keys, item):
        """Opens a menu by its keys, again when the keys were missed (Orca
        may take a key for itself while the machine is busy, and a window
        mapped anew may not have the keyboard yet); the item is one of the
        menu's. A loaded machine loses keys while Orca is slow to answer for
        them, so each try waits longer."""
        for attempt in range(5):
            if attempt:
                self.take_keyboard()
            key(keys, pause=0.5 * (attempt + 1))
            if self.menu_open(item):
                return
            key("Escape", pause=0.5 * (attempt + 1))

    def press_until(self, keys, done):
        """Presses the keys until done() holds, at most three times: a
        loaded machine loses a key now and then, and Orca then hears a
        lone Alt, which opens the menu bar, undone by Escape."""
        for attempt in range(3):
            key(*keys, pause=0.5 * (attempt + 1))
            if done():
                return
            key("Escape", "Escape", pause=0.5)

    def focused(self, role, name, seconds=3):
        """Whether the control has the focus, waiting up to the seconds."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            node = self.find(role, name)
            if node is not None and node.getState().contains(self.pyatspi.STATE_FOCUSED):
                return True
            time.sleep(0.1)
        return False

    def menu_open(self, item, seconds=5):
        """Whether the menu holding the item is open, waiting up to the seconds."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            bar = self.find("menu bar", "")
            for node in self.walk(bar) if bar is not None else []:
                if node.name == item and node.getState().contains(self.pyatspi.STATE_SHOWING):
                    return True
            time.sleep(0.1)
        return False

    @staticmethod
    def walk(node):
        yield node
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                yield from Window.walk(child)

    def find(self, role, name):
        for node in self.walk(self.frame):
            if node.getRoleName() == role and (node.name == name or node.name.endswith(name)):
                return node
        return None

    def focus(self, role, name):
        """Gives the control the focus; False when it has none or takes none."""
        node = self.find(role, name)
        if node is None:
            return False
        node.queryComponent().grabFocus()
        time.sleep(0.6)
        # A grid takes the focus on its selected day.
        return any(n.getState().contains(self.pyatspi.STATE_FOCUSED) for n in [node] + [
            node.getChildAtIndex(i) for i in range(node.childCount) if node.getChildAtIndex(i) is not None])


def run(pid, tasks_file):
    window = Window(pid)
    tasks = open(tasks_file, "a")   # the start is written as the program starts

    def task(name, *expected):
        tasks.write("%s\t%s\t%s\n" % (now(), name, "\t".join(expected)))
        tasks.flush()

    def settle(seconds=2.5):
        time.sleep(seconds)

    settle(3)

    for side in ("left", "right"):
        # A day picked by keyboard: in the grid when it takes the focus, else from the day list.
        # The grid is the Tab stop before the calendar's "<<".
        window.focus("push button", "Previous month, %s calendar" % side)
        key("shift+Tab", pause=0.8)
        grid = window.find("table", "%s calendar" % side)
        if grid is not None and any(grid.getChildAtIndex(i).getState().contains(window.pyatspi.STATE_FOCUSED)
                                    for i in range(grid.childCount) if grid.getChildAtIndex(i) is not None):
            task("pick a day by keyboard, %s calendar (grid)" % side, side.capitalize() + " " + CALENDAR)
            key("Right")
            if side == "left":
                settle()
                # The week's other numerals are not read before the sentence.
                task("a step down in a grid: the day, then its sentence", r"^\d+\.$", "^Left " + CALENDAR, "!" + ROW)
                key("Down")
                settle()
                # orca_check.sh's rules file names the day nine days from today.
                task("a holiday by keyboard: its name in the details and the sentence", r" · %s · " % HOLIDAY,
                     r"^Left calendar: \w+day, \w+ \d+, \d{4}, %s\. \d+ days? between\." % HOLIDAY)
                key("Right")
        else:
            window.focus("combo box", "Day, %s calendar" % side)
            task("pick a day by keyboard, %s calendar (day list)" % side, side.capitalize() + " " + CALENDAR)
            key("Down")
        settle()

    window.focus("text", "Days, number of days to add or subtract")
    key("ctrl+a")
    type_text("100")
    task("a refusal (no Start With chosen)",
         r"Please select 'Start with the left calendar' or 'Start with the right calendar' under 'Start With' option")
    key("Return")
    settle()
    key("Return")   # the box's OK

    window.focus("radio button", "Start with the left calendar")
    key("space")
    window.focus("radio button", "Plus, add days")
    key("space")
    window.focus("text", "Days, number of days to add or subtract")
    task("add 100 days", r"^Right calendar: \w+day, \w+ \d+, \d{4}\. 100 days between\.")
    key("Return")
    settle()

    window.focus("text", "Year, left calendar")
    key("ctrl+a")
    task("typed year", r"Left calendar: \w+day, \w+ \d+, 2030\.")
    type_text("2030")
    settle()

    window.focus("text", "Day of Year (julian day), left calendar")
    key("ctrl+a")
    task("typed day of year", r"Left calendar: Wednesday, April 10, 2030\.")
    type_text("100")
    settle()

    key("ctrl+a")
    task("refused day of year, said once", r"Invalid julian day - value must be between 001 & 365")
    type_text("400")
    settle()
    key("Return")
    settle(1)

    window.focus("text", "Year, right calendar")
    key("ctrl+a")
    type_text("2028")
    settle()
    window.focus("text", "Day of Year (julian day), right calendar")
    key("ctrl+a")
    task("typed entry: 366 in a leap year, said once", r"^Right calendar: Sunday, December 31, 2028\.")
    type_text("366")
    settle()

    window.focus("push button", "Today, left calendar")
    task("copy", r"Copied 2030-\d\d-\d\d")
    key("ctrl+c")
    settle(1.5)
    window.focus("push button", "Today, right calendar")
    task("paste", r"Right calendar: \w+day, \w+ \d+, 2030\. 0 days between\.")
    key("ctrl+v")
    settle()
    window.focus("push button", "Calculate")
    key("ctrl+c")
    settle(1)
    window.focus("push button", "Today, right calendar")
    task("paste without a date", r"The clipboard holds no date")
    key("ctrl+v")
    settle()

    if window.focus("text", "days between"):
        task("the readout's description on where am I", r"counting both ends")
        key("KP_Enter")
        settle()

    task("menu items: shortcut and check mark", r"Always On Top check box (not )?checked", r"Help\.\.\. F1")
    settle(1)
    window.open_menu("alt+o", "Always On Top")
    key("Down", "Up", pause=0.8)
    key("Escape", "Escape")
    settle(2)
    window.open_menu("alt+h", "About...")
    settle(1.5)
    key("Escape", "Escape")
    settle(2)
    task("Always On Top", r"Always On Top: (on|off)")
    window.open_menu("alt+o", "Always On Top")
    key("a")
    settle()

    task("About", r"Tarvin v1\.0, a date calculator", r"Qt version \d+\.\d+", r"Kernel version \d+\.\d+",
         r"Memory available [\d ]+ [KMGT]B", r"Memory free \d+ %")
    # Kept on top, the window is mapped anew: it has the keyboard again, and
    # the menu is open, before the item's letter comes.
    window.take_keyboard()
    window.open_menu("alt+h", "About...")
    key("a")
    settle(4)
    key("Escape")
    settle(1)

    window.focus("push button", "Today, left calendar")
    task("a mnemonic: Alt+Y to the Day of Year", r"Day of Year \(julian day\), left calendar")
    window.press_until(["alt+y"], lambda: window.focused("text", "Day of Year (julian day), left calendar"))
    settle()
    task("F10 opens the menu bar", r"File")
    window.press_until(["F10"], lambda: window.menu_open("Exit", seconds=2))
    settle()
    key("Escape", "Escape")
    settle(1)

    window.focus("text", "Year, right calendar")
    key("ctrl+a")
    type_text("3999")
    settle()
    window.focus("combo box", "Month, right calendar")
    key("End")
    settle()
    window.focus("push button", "Previous month, right calendar")
    key("shift+Tab", pause=0.8)
    key("End")
    settle()
    task("a refusal in a grid", r"Maximum date of Dec\. 31, 3999 exceeded")
    key("Down")
    settle()
    task("after the refusal box, the day said once and no row", r"^31\.$", "!" + ROW)
    key("Return")
    settle(3)

    task("Help", r"Tarvin help", r"Help page")
    key("F1")
    settle(3)
    task("Help: lines by arrow keys", r"Tarvin shows two month calendars")
    key("Down", pause=1)
    key("Down")
    settle()
    task("Help: Tab to a link", r"Days between two dates")
    key("Tab")
    settle()
    task("Help: following a link speaks its heading", r"Days between two dates.*heading|heading.*Days between two dates")
    key("Return")
    settle()
    task("Help: Say All", r"Click a day in the left calendar")
    key("KP_Add")
    settle(5)
    tasks.close()


def run_german(pid, tasks_file):
    """About, with the program in German."""
    window = Window(pid)
    tasks = open(tasks_file, "a")
    time.sleep(3)
    tasks.write("%s\t%s\t%s\n" % (now(), "About in German", "\t".join([
        r"Tarvin v1\.0, ein Datumsrechner", r"Version von Qt \d+\.\d+", r"Version des Kernels \d+\.\d+",
        r"Verfügbarer Speicher [\d\s.,]+ [KMGT]B", r"Freier Speicher \d+ %"])))
    tasks.flush()
    window.open_menu("alt+h", "Über...")
    key("b")
    time.sleep(4)
    key("Escape")
    time.sleep(1)
    tasks.write("%s\tend\t\n" % now())
    tasks.close()


def written_out(log_path, seconds=60):
    """Waits until Orca's debug file holds the speech of one last focus move:
    Orca writes its file in blocks, so keys (which Orca logs at length) are
    pressed until the block with that speech is out."""
    mark = now()
    subprocess.run(["xdotool", "key", "Escape"], timeout=10)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        with open(log_path, errors="replace") as log:
            for line in log:
                if line[:15] >= mark[:15] and "SPEECH OUTPUT" in line:
                    return True
        key("shift", "shift", "shift", "shift", pause=0.05)
    return False


# What Orca speaks: each text as it goes to the speech server, and Say All's
# sentences, which go another way and are logged as Say All hands each on.
STAMP = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - ")
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'")
SAID_ALL = re.compile(r"DEFAULT SAY ALL: .*? '(.*)' \(-?\d+--?\d+, current: -?\d+\)$", re.S)
# Orca's words when it has no speech server.
NO_SPEECH_SERVER = ("Speech Dispatcher service failed to connect", "SPEECH: Not available")


def records(log_path):
    """(time, text) of each entry of Orca's debug file; an entry goes on
    over the indented lines that follow it."""
    at, lines = None, []
    with open(log_path, errors="replace") as log:
        for line in log:
            m = STAMP.match(line)
            if m:
                if at:
                    yield at, "".join(lines).rstrip("\n")
                at, lines = m.group(1), [line[m.end():]]
            elif at:
                lines.append(line)
    if at:
        yield at, "".join(lines).rstrip("\n")


def speech_in(log_path):
    """(time, text) of everything Orca spoke, in order, and its entries that tell it had no speech server."""
    speech, without = [], []
    for at, entry in records(log_path):
        m = SPOKEN.match(entry.split("\n", 1)[0])
        if m:
            text = re.sub(r"'\s*voice=\w+$|' ?\{.*$", "", m.group(1)).rstrip("'").strip()
        else:
            m = SAID_ALL.match(entry)
            text = " ".join(m.group(1).split()) if m else ""
        if text:
            speech.append((at, text))
        if any(words in entry for words in NO_SPEECH_SERVER):
            without.append(entry.split("\n", 1)[0])
    return speech, without


def judge(log_path, tasks_path, spoken_path):
    speech, without_server = speech_in(log_path)
    with open(spoken_path, errors="replace") as spoken:
        produced = sum(1 for line in spoken if line.strip())
    if not produced:
        print("No speech was produced: speech-dispatcher was given no text.")
        for line in without_server[:2]:
            print("        Orca: " + line)
        print("        Orca logged %d texts it would have spoken." % len(speech))
        return 1
    tasks = []
    with open(tasks_path) as f:
        for line in f:
            at, name, *expected = line.rstrip("\n").split("\t")
            tasks.append((at, name, [e for e in expected if e]))
    failed = 0
    for i, (at, name, expected) in enumerate(tasks):
        end = tasks[i + 1][0] if i + 1 < len(tasks) else "99"
        said = [text for when, text in speech if at <= when < end]
        if name == "end":
            continue
        heard = " | ".join(said)
        missing = []
        position = 0
        forbidden = [p[1:] for p in expected if p.startswith("!")]
        expected = [p for p in expected if not p.startswith("!")]
        heard_wrongly = [p for p in forbidden if re.search(p, "\n".join(said), re.M)]
        for pattern in expected:
            joined = "\n".join(said[position:])
            m = re.search(pattern, joined, re.M)
            if not m:
                missing.append(pattern)
                continue
            position += joined[:m.start()].count("\n")
        once = "said once" not in name or sum(bool(re.search(expected[0], s)) for s in said) == 1
        ok = not missing and once and not heard_wrongly
        failed += not ok
        print("%s  %s" % ("ok  " if ok else "FAIL", name))
        for text in said:
            print("        Orca: %s" % text)
        for pattern in missing:
            print("        not heard: %s" % pattern)
        if not once:
            print("        heard more than once")
        for pattern in heard_wrongly:
            print("        heard, and should not be: %s" % pattern)
    print("%d of %d tasks not heard as expected" % (failed, len(tasks) - 1) if failed else "every task heard")
    print("speech-dispatcher wrote %d lines of speech" % produced)
    return 1 if failed else 0


if __name__ == "__main__":
    if sys.argv[1] == "--judge":
        sys.exit(judge(sys.argv[2], sys.argv[3], sys.argv[4]))
    {"english": run, "german": run_german}[sys.argv[1]](int(sys.argv[2]), sys.argv[3])
    if len(sys.argv) > 4:
        sys.exit(0 if written_out(sys.argv[4]) else "Orca's speech was not written out")

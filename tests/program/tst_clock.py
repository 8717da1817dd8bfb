#!/usr/bin/python3
"""The built window under a system clock set by faketime, read from outside
through the accessibility bridge as tst_screenreader.py reads it: a clock
outside the range opens on the nearest end of the range with no day marked
today and the status line saying so; a midnight passed while the program runs
moves the status line on to the new day.

Run inside dbus-run-session, with the window program as the argument. Exits
77 when a tool is missing, so that CTest reports a skip.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile

from tst_screenreader import SKIP, check, children, failures, find_prefix, missing_for_a_desktop, own_desktop, walk

OUTSIDE = "The system clock's date lies outside the range this program can show."

# (clock at the start, the status line seen first or None, the left
# calendar's title, the status line once settled); no day shown is today in
# any of them once settled.
CASES = [
    ("1752-09-13 12:00:00", None, "September, 1752", OUTSIDE),
    ("4000-01-01 12:00:00", None, "December, 3999", OUTSIDE),
    ("10000-01-01 12:00:00", None, "December, 3999", OUTSIDE),
    # faketime's clock runs on from its start, so this one crosses a midnight
    # while the window is up (it is seen on the 31st first, with time to
    # spare for a slow start); the calendars keep showing December, whose
    # 31st is no longer today.
    ("2026-12-31 23:59:45", "Thursday, December 31, 2026", "December, 2026", "Friday, January 1, 2027"),
]


def parent_of(pid):
    with open("/proc/%d/stat" % pid) as stat:
        return int(stat.read().rsplit(")", 1)[1].split()[1])


def send(pids, signal_number):
    """The signal to each process that is still there."""
    for pid in pids:
        try:
            os.kill(pid, signal_number)
        except ProcessLookupError:
            pass


def run_case(session, program, clock, before, left_title, status):
    folder = tempfile.mkdtemp(prefix="tarvin-clock-")
    copy = os.path.join(folder, os.path.basename(program))
    shutil.copy(program, copy)
    env = dict(os.environ, TZ="UTC", QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # faketime preloads its library ahead of a sanitizer build's runtime.
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "verify_asan_link_order=0"]))
    process = subprocess.Popen(["faketime", clock, copy], env=env, cwd=folder)
    desktop = session.pyatspi.Registry.getDesktop(0)
    found = {}

    def the_frame():
        for app in children(desktop):
            pid = app.get_process_id()
            if pid == process.pid or parent_of(pid) == process.pid:
                frames = [c for c in children(app) if c.getRoleName() == "frame"]
                if frames and len([n for n in walk(frames[0]) if n.getRoleName() == "table"]) == 2:
                    found["frame"] = frames[0]
                    return True
        return False

    try:
        if not session.wait(the_frame, 20):
            check(False, "under %r the window is in the accessibility tree" % clock)
            return
        frame = found["frame"]

        # The status line's name is its date and then what it tells, ", today";
        # the sentence of a clock outside the range is told as it reads.
        def status_line(text):
            node = find_prefix(frame, "label", text)
            return node is not None and node.name == (text if text == OUTSIDE else text + ", today")
        if before:
            check(session.wait(lambda: status_line(before), 15),
                  "under %r the status line first reads %r" % (clock, before))
        check(session.wait(lambda: status_line(status), 30), "under %r the status line reads %r" % (clock, status))
        title = find_prefix(frame, "label", left_title + ", left calendar")
        check(title is not None, "under %r the left calendar shows %r" % (clock, left_title))
        marked = [n.name for t in (n for n in walk(frame) if n.getRoleName() == "table")
                  for n in walk(t) if n.name.endswith(", today")]
        check(not marked,
              "under %r the days marked today are %r" % (clock, marked))
    finally:
        if process.poll() is None:
            # The window program is ended, not faketime around it: faketime
            # then ends of itself and takes its shared memory away with it.
            try:
                with open("/proc/%d/task/%d/children" % (process.pid, process.pid)) as listed:
                    programs = [int(pid) for pid in listed.read().split()]
            except OSError:
                programs = []
            send(programs or [process.pid], signal.SIGTERM)
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                check(False, "under %r the window ends on SIGTERM within 5 s" % clock)
                send(programs + [process.pid], signal.SIGKILL)
                process.wait()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: tst_clock.py WINDOW_PROGRAM")
    missing = missing_for_a_desktop(("Xvfb", "faketime"))
    if missing:
        print("SKIP: missing " + ", ".join(missing))
        return SKIP

    with own_desktop("tarvin-clock-run-") as (_, session, _processes):
        for case in CASES:
            run_case(session, sys.argv[1], *case)

    print("%d failed" % len(failures) if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Runs a test so that it cannot hang the suite: the test has SECONDS to end,
and whatever it started ends with it.

    run_contained.py SECONDS COMMAND [ARGUMENT...]

This process adopts every orphan of the test (prctl's child subreaper), so a
program that outlives its parent is still found here: a service that D-Bus
started, a window started detached, a server the test forgot. Any of them
still holds the test's output open, and CTest would wait for it until its
own timeout, telling nothing.

When the test ends, what it left running has a few seconds to end on its
own (a bus that was just told to end); what is still there then is named,
ended, and the test fails. When the test overruns, every process still
running is named with the kernel function it sleeps in, and all are ended.
The test's own status otherwise.
"""
import ctypes
import os
import signal
import subprocess
import sys
import time

PR_SET_CHILD_SUBREAPER = 36
SETTLE_SECONDS = 5     # for what the test has just told to end
END_SECONDS = 5        # between SIGTERM and SIGKILL


def say(message):
    print("run_contained: " + message, file=sys.stderr, flush=True)


def read(path):
    try:
        with open(path, "rb") as file:
            return file.read()
    except OSError:
        return b""


def processes():
    """pid: (parent pid, state) of every process."""
    table = {}
    for name in os.listdir("/proc"):
        if name.isdigit():
            stat = read(f"/proc/{name}/stat").decode(errors="replace")
            if stat:
                fields = stat.rsplit(")", 1)[1].split()
                table[int(name)] = (int(fields[1]), fields[0])
    return table


def descendants():
    """The pids of every living process below this one."""
    table = processes()
    found, parents = [], {os.getpid()}
    while parents:
        children = [pid for pid, (parent, state) in table.items() if parent in parents and state != "Z"]
        found += children
        parents = set(children)
    return found


def reap(test):
    """Collects the orphans that ended here; the test's own status is left to its Popen."""
    for pid, (parent, state) in processes().items():
        if parent == os.getpid() and state == "Z" and pid != test.pid:
            try:
                os.waitpid(pid, os.WNOHANG)
            except ChildProcessError:
                pass


def describe(pid):
    command = read(f"/proc/{pid}/cmdline").replace(b"\0", b" ").decode(errors="replace").strip()
    waiting = read(f"/proc/{pid}/wchan").decode(errors="replace") or "?"
    return f"{pid} {command or '(no command line)'}  [waiting in {waiting}]"


def end_all(test):
    """SIGTERM to each, SIGKILL to those still there after END_SECONDS."""
    for signal_number in (signal.SIGTERM, signal.SIGKILL):
        for pid in descendants():
            try:
                os.kill(pid, signal_number)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + END_SECONDS
        while descendants() and time.monotonic() < deadline:
            reap(test)
            time.sleep(0.05)
        if not descendants():
            break
    reap(test)
    test.poll()


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: run_contained.py SECONDS COMMAND [ARGUMENT...]")
    seconds = float(sys.argv[1])
    command = sys.argv[2:]
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        say(f"cannot adopt the test's orphans: {os.strerror(ctypes.get_errno())}; running the test alone")
        os.execvp(command[0], command)

    test = subprocess.Popen(command)
    deadline = time.monotonic() + seconds
    while test.poll() is None and time.monotonic() < deadline:
        reap(test)
        time.sleep(0.05)
    if test.poll() is None:
        say(f"the test did not end within {seconds:g} s; still running:")
        for pid in descendants():
            say("  " + describe(pid))
        end_all(test)
        return 1

    settled = time.monotonic() + SETTLE_SECONDS
    while descendants() and time.monotonic() < settled:
        reap(test)
        time.sleep(0.05)
    left = descendants()
    if not left:
        return test.returncode
    say(f"the test ended (status {test.returncode}) and left running:")
    for pid in left:
        say("  " + describe(pid))
    end_all(test)
    return 1


if __name__ == "__main__":
    sys.exit(main())

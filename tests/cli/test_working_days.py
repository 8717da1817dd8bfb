#!/usr/bin/env python3
"""The built program's working days, span in detail, ISO week and ordinal
dates and "today", against Python's datetime and dateutil (the same
independent calendar as the core's reference cases).

    cli_working_days.py PROGRAM

Exits 0 when every case agrees, 1 with the differences, 77 (skipped) when
dateutil is missing."""

import datetime as dt
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "core"))
try:
    import reference_cases as ref
    from dateutil.relativedelta import relativedelta
except ImportError:
    print("python3-dateutil is missing (tools/deps.sh installs it)", file=sys.stderr)
    sys.exit(77)

PROGRAM = sys.argv[1]
failures = []


def run(args, stdin="", env=None):
    result = subprocess.run([PROGRAM] + args, input=stdin, capture_output=True, text=True, timeout=120,
                            env=env if env is not None else dict(os.environ, XDG_CONFIG_HOME="/nonexistent"))
    return result.returncode, result.stdout, result.stderr


def expect(what, got, expected):
    if got != expected:
        failures.append(f"{what}:\n  got      {got!r}\n  expected {expected!r}")


def plural(n, unit):
    return f"{n} {unit}" + ("" if n == 1 else "s")


def detail(a, b):
    earlier, later = min(a, b), max(a, b)
    r = relativedelta(later, earlier)
    days = (later - earlier).days
    return (f"{days}\n{plural(r.years, 'year')}, {plural(r.months, 'month')}, {plural(r.days, 'day')}; "
            f"{plural(days // 7, 'week')}, {plural(days % 7, 'day')}\n")


def main():
    folder = tempfile.mkdtemp(prefix="tarvin-cli-")
    # Spans in detail, through standard input, month ends and 29 February among them.
    pairs = [(dt.date(2026, 3, 1), dt.date(2026, 5, 30)), (dt.date(2024, 2, 29), dt.date(2025, 2, 28)),
             (dt.date(2024, 1, 31), dt.date(2024, 2, 29)), (ref.EARLIEST, ref.LATEST), (ref.LATEST, ref.LATEST)]
    pairs += [(ref.random_date(), ref.random_date()) for _ in range(2000)]
    status, out, err = run(["between", "--detail"], "".join(f"{a} {b}\n" for a, b in pairs))
    expect("between --detail, status", (status, err), (0, ""))
    expect("between --detail", out, "".join(detail(a, b) for a, b in pairs))
    # A refused set leaves as many empty lines as an answer has.
    status, out, err = run(["between", "--detail"], "2026-01-01 2026-01-08\nnot-a-date 2026-01-01\n2026-01-01 2026-01-02\n")
    expect("between --detail with a refused line", (status, out, err.startswith("tarvin: line 2: not-a-date: ")),
           (1, "7\n0 years, 0 months, 7 days; 1 week, 0 days\n\n\n1\n0 years, 0 months, 1 day; 0 weeks, 1 day\n", True))

    # Working days under each rule set, the holiday file named with --holidays.
    for name, rules in ref.RULE_SETS.items():
        path = os.path.join(folder, name)
        with open(path, "w", newline="") as f:
            f.write(rules["text"])
        q = ref.working_prefix(rules)
        pairs = [(ref.random_date(), ref.random_date()) for _ in range(300)]
        pairs += [(dt.date(2026, 10, 8), dt.date(2026, 10, 12)), (dt.date(2025, 12, 20), dt.date(2026, 1, 5))]
        lo_hi = [sorted((ref.index(a), ref.index(b))) for a, b in pairs]
        status, out, err = run(["between", "--workdays", "--holidays", path], "".join(f"{a} {b}\n" for a, b in pairs))
        expect(f"between --workdays under {name}", (status, out, err),
               (0, "".join(f"{q[hi + 1] - q[lo + 1]}\n" for lo, hi in lo_hi), ""))
        steps = [(ref.random_date(), ref.rng.randrange(400)) for _ in range(300)] + [(dt.date(2026, 10, 10), 1), (ref.LATEST, 1)]
        for command, sign in (("add", 1), ("subtract", -1)):
            expected, any_refused = [], False
            for d, n in steps:
                i = ref.index(d)
                if n == 0:
                    r = d
                elif sign > 0:
                    import bisect
                    j = bisect.bisect_left(q, q[i + 1] + n, i + 2) - 1
                    r = ref.EARLIEST + dt.timedelta(days=j) if j < ref.RANGE else None
                else:
                    import bisect
                    t = q[i] - n
                    r = ref.EARLIEST + dt.timedelta(days=bisect.bisect_right(q, t) - 1) if t >= 0 else None
                expected.append(f"{r}\n" if r else "\n")
                any_refused |= r is None
            status, out, err = run([command, "--holidays=" + path, "--workdays"], "".join(f"{d} {n}\n" for d, n in steps))
            expect(f"{command} --workdays under {name}", (status, out), (1 if any_refused else 0, "".join(expected)))

    # The default file: tarvin/holidays under XDG_CONFIG_HOME, else ~/.config.
    config = os.path.join(folder, "config")
    os.makedirs(os.path.join(config, "tarvin"))
    with open(os.path.join(config, "tarvin", "holidays"), "w") as f:
        f.write("weekend fri sat\nwork 2026-10-09\n")
    env = dict(os.environ, XDG_CONFIG_HOME=config)
    expect("the default file under XDG_CONFIG_HOME", run(["between", "--workdays", "2026-10-07", "2026-10-14"], env=env),
           (0, "6\n", ""))
    home = os.path.join(folder, "home")
    os.makedirs(os.path.join(home, ".config", "tarvin"))
    with open(os.path.join(home, ".config", "tarvin", "holidays"), "w") as f:
        f.write("weekend sun\n")
    env = {k: v for k, v in os.environ.items() if k != "XDG_CONFIG_HOME"}
    env["HOME"] = home
    expect("the default file under ~/.config", run(["between", "--workdays", "2026-10-07", "2026-10-14"], env=env),
           (0, "6\n", ""))
    expect("no file: sat sun off", run(["between", "--workdays", "2026-10-07", "2026-10-14"]), (0, "5\n", ""))

    # A bad line stops the command with its number; so does a file that is not there.
    bad = os.path.join(folder, "bad")
    with open(bad, "w") as f:
        f.write("weekend sat sun\n# fine so far\n11 thu 9\n")
    status, out, err = run(["add", "--workdays", "--holidays", bad, "2026-01-01", "3"])
    expect("a bad holiday line", (status, out, err.strip()),
           (2, "", f"tarvin: the holiday rules cannot be used: {bad}, line 3: "
                   "the week must be 1 to 5, or -1 to -5 counted from the month's end: \"9\""))
    status, out, err = run(["between", "--workdays", "2026-01-01", "2026-01-09"],
                           env=dict(os.environ, XDG_CONFIG_HOME=config.replace("config", "badconfig")))
    expect("a missing default file is no error", (status, out), (0, "6\n"))
    os.makedirs(os.path.join(folder, "badconfig", "tarvin"))
    os.symlink(bad, os.path.join(folder, "badconfig", "tarvin", "holidays"))
    status, out, err = run(["between", "--workdays", "2026-01-01", "2026-01-09"],
                           env=dict(os.environ, XDG_CONFIG_HOME=os.path.join(folder, "badconfig")))
    expect("a bad default file", (status, out, ", line 3: " in err), (2, "", True))
    status, out, err = run(["between", "--workdays", "--holidays", os.path.join(folder, "none"), "2026-01-01", "2026-01-09"])
    expect("a named file that is not there", (status, out, "no such file" in err), (2, "", True))

    # Usage errors.
    for args in (["between", "--holidays", bad, "2026-01-01", "2026-01-02"], ["week", "--workdays", "2026-01-01"],
                 ["between", "--detail", "--workdays", "2026-01-01", "2026-01-02"], ["add", "--workdays", "--holidays"]):
        expect(f"usage error: {' '.join(args)}", run(args)[0], 2)

    # ISO week and ordinal dates in and out, and today.
    dates = [ref.random_date() for _ in range(500)] + [dt.date(2026, 12, 31), dt.date(2027, 1, 1), dt.date(2021, 1, 3)]
    status, out, err = run(["week"], "".join(f"{d}\n" for d in dates))
    expect("week", (status, out), (0, "".join(ref.week_form(d) + "\n" for d in dates)))
    status, out, err = run(["add"], "".join(f"{ref.week_form(d)} 0\n{d.year:04d}-{d.timetuple().tm_yday:03d} 1\n" for d in dates
                                            if d < ref.LATEST))
    expect("week and ordinal dates read", (status, out),
           (0, "".join(f"{d}\n{d + dt.timedelta(days=1)}\n" for d in dates if d < ref.LATEST)))
    expect("a week before the range", run(["week", "1752-W37-3"])[0], 1)
    expect("week 53 of a year of 52", run(["week", "2025-W53-1"])[0], 1)
    before = dt.date.today()
    status, out, err = run(["between", "today", "2000-01-01"])
    after = dt.date.today()
    expect("today", (status, int(out) in {(before - dt.date(2000, 1, 1)).days, (after - dt.date(2000, 1, 1)).days}), (0, True))
    status, out, err = run(["week", "today"])
    expect("week of today", out.strip() in {ref.week_form(before), ref.week_form(after)}, True)

    # The examples of the man page and the README, with the example holiday file as ~/office-days.
    page = open(os.path.join(HERE, "..", "..", "resources", "man", "tarvin.1")).read().replace("\\-", "-")
    example = page[page.index("An example:"):]
    office = os.path.join(folder, "office-days")
    with open(office, "w") as f:
        f.write(example[example.index(".nf\n") + 4:example.index(".fi\n")])
    shown = [block.split(".EE\n")[0] for block in page.split(".EX\n")[1:]]
    readme = open(os.path.join(HERE, "..", "..", "README.md")).read()
    shown += ["\n".join(line[4:] for line in block.split("\n")) for block in readme.split("\n\n") if block.startswith("    $ tarvin")]
    shown += [f"$ {m[0]}\n{m[1]}\n" + (f"{m[2]}\n" if m[2] else "")
              for m in re.findall(r"`(tarvin [^`]+)` prints `([^`]+)`(?: and `([^`]+)`)?", readme)]
    commands = 0
    for block in shown:
        for example in block.split("$ ")[1:]:
            command, answer = example.split("\n", 1)
            if not command.startswith("tarvin "):
                continue   # a pipe: the line-by-line behaviour is test_against_python's
            commands += 1
            status, out, err = run(command.replace("~/office-days", office).split()[1:])
            expect(f"example: {command}", out + err, answer if answer.endswith("\n") else answer + "\n")
    expect("examples checked", commands >= 15, True)

    if failures:
        print("\n".join(failures))
        return 1
    print("the command line agrees with the reference")
    return 0


sys.exit(main())

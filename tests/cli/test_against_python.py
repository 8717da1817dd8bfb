#!/usr/bin/env python3
"""The built program's commands against Python's own calendar (datetime), on
random cases over the whole range, and how the command line behaves: lines on
standard input, refusals with their line numbers, exit statuses, no display.

Run: test_against_python.py PATH_TO_TARVIN
"""
import datetime
import os
import random
import select
import shutil
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None
EARLIEST = datetime.date(1752, 9, 14)
LATEST = datetime.date(3999, 12, 31)
LARGEST_COUNT = 999999
R6 = "Calculation invalid! Answer exceeds earliest Gregorian calendar date of: Sept. 14, 1752"
R7 = "Calculation invalid! Answer exceeds maximum date of: Dec. 31, 3999"


def no_display_env():
    """An environment in which any start of Qt's window system would fail."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["QT_QPA_PLATFORM"] = "xcb"
    return env


def run(args, stdin=""):
    return subprocess.run([PROGRAM] + args, input=stdin, capture_output=True, text=True, timeout=120,
                          env=no_display_env())


def random_date(rng, first=EARLIEST, last=LATEST):
    return datetime.date.fromordinal(rng.randint(first.toordinal(), last.toordinal()))


def random_count(rng):
    # Mostly counts that stay in the range, some that leave it, and the ends.
    return rng.choice([rng.randint(0, 400), rng.randint(0, 40000), rng.randint(0, LARGEST_COUNT), 0, LARGEST_COUNT])


class AgreesWithPython(unittest.TestCase):
    """Thousands of random sets a command, fed as lines on standard input."""

    def setUp(self):
        self.rng = random.Random(1752)

    def check_lines(self, command, lines, expected):
        result = run([command], "".join(line + "\n" for line in lines))
        answers = result.stdout.split("\n")
        self.assertEqual(answers[-1], "", "the last answer ends its line")
        answers = answers[:-1]
        self.assertEqual(len(answers), len(lines))
        refused = [n for n, e in enumerate(expected, 1) if e[0] is None]
        problems = [p for p in result.stderr.split("\n") if p]
        self.assertEqual(len(problems), len(refused), result.stderr[:2000])
        for number, (line, answer, (want, refusal)) in enumerate(zip(lines, answers, expected), 1):
            self.assertEqual(answer, want or "", f"line {number}: {command} {line}")
        for number, problem in zip(refused, problems):
            self.assertEqual(problem, f"tarvin: line {number}: {expected[number - 1][1]}")
        self.assertEqual(result.returncode, 1 if refused else 0)

    def test_between(self):
        pairs = [(random_date(self.rng), random_date(self.rng)) for _ in range(20000)]
        pairs += [(EARLIEST, LATEST), (LATEST, EARLIEST), (LATEST, LATEST)]
        self.check_lines("between", [f"{a} {b}" for a, b in pairs],
                         [(str(abs((a - b).days)), None) for a, b in pairs])

    def step_cases(self, sign):
        cases = [(random_date(self.rng), random_count(self.rng)) for _ in range(20000)]
        cases += [(EARLIEST, 820807), (LATEST, 820807), (EARLIEST, 820808), (LATEST, 820808), (EARLIEST, 0),
                  (LATEST, 0), (datetime.date(2000, 2, 28), 1), (datetime.date(1900, 2, 28), 1)]
        expected = []
        for start, count in cases:
            ordinal = start.toordinal() + sign * count
            if ordinal < EARLIEST.toordinal():
                expected.append((None, R6))
            elif ordinal > LATEST.toordinal():
                expected.append((None, R7))
            else:
                expected.append((datetime.date.fromordinal(ordinal).isoformat(), None))
        return [f"{d} {n}" for d, n in cases], expected

    def test_add(self):
        lines, expected = self.step_cases(+1)
        self.assertTrue(any(e[0] is None for e in expected) and any(e[0] for e in expected))
        self.check_lines("add", lines, expected)
        # A tab between the operands: the full reading, not the fast path of the common shape.
        self.check_lines("add", [line.replace(" ", "\t") for line in lines], expected)

    def test_subtract(self):
        lines, expected = self.step_cases(-1)
        self.check_lines("subtract", lines, expected)
        self.check_lines("subtract", [line.replace(" ", "\t") for line in lines], expected)

    def test_day_of_year(self):
        dates = [random_date(self.rng) for _ in range(20000)]
        dates += [EARLIEST, LATEST, datetime.date(1752, 12, 31), datetime.date(2000, 12, 31), datetime.date(1900, 12, 31)]
        self.check_lines("day-of-year", [str(d) for d in dates],
                         [(str(d.timetuple().tm_yday), None) for d in dates])

    def test_as_arguments(self):
        for _ in range(40):
            a, b = random_date(self.rng), random_date(self.rng)
            count = random_count(self.rng)
            result = run(["between", str(a), str(b)])
            self.assertEqual((result.returncode, result.stdout, result.stderr), (0, f"{abs((a - b).days)}\n", ""))
            ordinal = a.toordinal() + count
            result = run(["add", str(a), str(count)])
            if ordinal > LATEST.toordinal():
                self.assertEqual((result.returncode, result.stdout, result.stderr), (1, "", f"tarvin: {R7}\n"))
            else:
                want = datetime.date.fromordinal(ordinal).isoformat()
                self.assertEqual((result.returncode, result.stdout, result.stderr), (0, want + "\n", ""))


class Operands(unittest.TestCase):
    def refusal_of(self, args):
        result = run(args)
        self.assertEqual(result.returncode, 1, result)
        self.assertEqual(result.stdout, "")
        return result.stderr

    def test_dates_outside_the_range_in_the_windows_words(self):
        rows = {
            "1752-09-13": "Earliest Gregorian date is Sept. 14, 1752",
            "1752-08-31": "Invalid year/month combination - Earliest Gregorian date is Sept. 14, 1752",
            "1700-01-01": "Invalid year - Earliest Gregorian date is Sept. 14, 1752",
            "4000-01-01": "Maximum date of Dec. 31, 3999 exceeded",
        }
        for date, words in rows.items():
            self.assertEqual(self.refusal_of(["day-of-year", date]), f"tarvin: {date}: {words}\n")

    def test_not_a_date(self):
        for text in ["2001-02-29", "1900-02-29", "2001-13-01", "2001-04-31", "2001-1-01", "20010101", "next month",
                     "2001-01-01x", "+2001-01-01", "２００１-01-01"]:
            self.assertIn(f"tarvin: {text}: Not a date", self.refusal_of(["day-of-year", text]))

    def test_not_a_count(self):
        for text in ["1000000", "99999999999999999999999"]:
            self.assertIn(f"tarvin: {text}: Not a count of days", self.refusal_of(["add", "2000-01-01", text]))
            self.assertIn(f"tarvin: {text}: Not a count of days", self.refusal_of(["add", "--workdays", "2000-01-01", text]))
        for text in ["-1", "+5", "1e3", "12a"]:
            self.assertIn(f"tarvin: {text}: Not a span", self.refusal_of(["add", "2000-01-01", text]))
            self.assertIn(f"tarvin: {text}: Not a count of days", self.refusal_of(["add", "--workdays", "2000-01-01", text]))
        self.assertEqual(run(["add", "2000-01-01", "000017"]).stdout, "2000-01-18\n")

    def test_usage_errors(self):
        for args in [["frobnicate"], ["add", "2000-01-01"], ["between", "2000-01-01", "2000-01-02", "2000-01-03"],
                     ["--help", "add"]]:
            result = run(args)
            self.assertEqual(result.returncode, 2, args)
            self.assertEqual(result.stdout, "")
            self.assertIn("Usage: tarvin", result.stderr)

    def test_help_lists_the_commands(self):
        result = run(["--help"])
        self.assertEqual(result.returncode, 0)
        for synopsis in ["between DATE DATE", "add DATE SPAN", "subtract DATE SPAN", "day-of-year DATE"]:
            self.assertIn(synopsis, result.stdout)


class Lines(unittest.TestCase):
    def test_refused_lines_keep_their_place(self):
        text = "2000-01-01 10\n\n2000-13-01 1\n3999-12-31 1\n2000-01-01\n2000-01-01 1 2\n1999-12-31 1"
        result = run(["add"], text)
        self.assertEqual(result.stdout, "2000-01-11\n\n\n\n\n\n2000-01-01\n")
        self.assertEqual(result.stderr.splitlines(), [
            "tarvin: line 2: expected DATE SPAN (add)",
            "tarvin: line 3: 2000-13-01: Not a date: give YYYY-MM-DD, YYYY-Www-D, YYYY-DDD or today, from 1752-09-14 to 3999-12-31",
            f"tarvin: line 4: {R7}",
            "tarvin: line 5: expected DATE SPAN (add)",
            "tarvin: line 6: expected DATE SPAN (add)",
        ])
        self.assertEqual(result.returncode, 1)

    def test_blanks_tabs_and_crlf(self):
        result = run(["between"], "  2000-01-01\t 2000-01-31  \r\n2000-01-31 2000-01-01\r\n")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "30\n30\n", ""))

    def test_no_input_no_answers(self):
        result = run(["between"], "")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))

    def test_a_line_too_long_is_refused_not_kept(self):
        for text in ["x" * 300000 + "\n2000-02-01\n" + "y" * 70000, " " * 65535 + "2000-02-01\n2000-02-02\n"]:
            result = run(["day-of-year"], text)
            self.assertEqual(result.returncode, 1)
            self.assertEqual(result.stdout, "\n32\n\n" if text.startswith("x") else "\n33\n")
            self.assertIn("tarvin: line 1: the line is too long (65536 characters or more)", result.stderr)
        # A line that fits is answered, blanks and all.
        result = run(["day-of-year"], " " * 65000 + "2000-02-01\n")
        self.assertEqual((result.returncode, result.stdout), (0, "32\n"))

    def test_each_answer_comes_as_its_line_is_typed(self):
        # Someone typing at the program: the answer must not wait for more
        # input or for the end of it.
        process = subprocess.Popen([PROGRAM, "add"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                   env=no_display_env())
        try:
            for line, want in [("2000-01-01 1", "2000-01-02"), ("2000-01-01 2", "2000-01-03")]:
                process.stdin.write(line + "\n")
                process.stdin.flush()
                ready, _, _ = select.select([process.stdout], [], [], 20)
                self.assertTrue(ready, "no answer while standard input stays open")
                self.assertEqual(process.stdout.readline(), want + "\n")
        finally:
            process.stdin.close()
            self.assertEqual(process.wait(timeout=20), 0)
            process.stdout.close()

    def test_output_that_cannot_be_written_is_not_success(self):
        rows = [(["add", "2000-01-01", "1"], "", "the answers"), (["add"], "2000-01-01 1\n", "the answers"),
                (["--version"], "", "the version"), (["--help"], "", "the help"),
                (["-style", "fusion", "--version"], "", "the version")]
        for args, stdin, what in rows:
            for stdout in ("/dev/full", None):   # a full disk; a closed standard output
                with open("/dev/full", "w") as full:
                    result = subprocess.run([PROGRAM] + args, input=stdin, stdout=full if stdout else subprocess.DEVNULL,
                                            stderr=subprocess.PIPE, text=True, timeout=60, env=no_display_env(),
                                            **({} if stdout else {"preexec_fn": lambda: os.close(1)}))
                reason = "No space left on device" if stdout else "Bad file descriptor"
                self.assertEqual((result.returncode, result.stderr), (1, f"tarvin: cannot write {what}: {reason}\n"),
                                 (args, stdout))


class Clock(unittest.TestCase):
    """A system clock outside the range: today is refused, never cut to fit."""

    def at(self, clock, args):
        if not shutil.which("faketime"):
            self.skipTest("faketime is missing (tools/deps.sh installs it)")
        # faketime comes in by LD_PRELOAD, ahead of the sanitizers' runtime.
        env = dict(no_display_env(), ASAN_OPTIONS="verify_asan_link_order=0:detect_leaks=1")
        return subprocess.run(["faketime", clock, PROGRAM] + args, capture_output=True, text=True, timeout=60, env=env)

    def test_today_outside_the_range_is_refused(self):
        rows = [("1752-09-13 12:00:00", "Earliest Gregorian date is Sept. 14, 1752"),
                ("4000-01-01 12:00:00", "Maximum date of Dec. 31, 3999 exceeded"),
                ("67536-01-01 12:00:00", "Maximum date of Dec. 31, 3999 exceeded"),   # 2000-01-01 in 16 bits
                ("@-62198755200", "Invalid year - Earliest Gregorian date is Sept. 14, 1752")]   # year -1
        for clock, words in rows:
            result = self.at(clock, ["between", "today", "2000-01-01"])
            self.assertEqual((result.returncode, result.stdout, result.stderr), (1, "", f"tarvin: today: {words}\n"),
                             clock)

    def test_today_at_the_ranges_ends(self):
        for clock, answer in [("1752-09-14 12:00:00", "1752-09-14"), ("3999-12-31 12:00:00", "3999-12-31")]:
            result = self.at(clock, ["add", "today", "0"])
            self.assertEqual((result.returncode, result.stdout, result.stderr), (0, answer + "\n", ""), clock)


class TheWindowsProgram(unittest.TestCase):
    def test_missing_it_is_said_not_hidden(self):
        with tempfile.TemporaryDirectory() as folder:
            alone = os.path.join(folder, "tarvin")
            shutil.copy(PROGRAM, alone)
            result = subprocess.run([alone], capture_output=True, text=True, timeout=60, env=no_display_env())
            self.assertEqual(result.returncode, 1)
            self.assertIn("tarvin: cannot start the window", result.stderr)
            # The commands need nothing beside them.
            self.assertEqual(subprocess.run([alone, "day-of-year", "2000-03-01"], capture_output=True, text=True,
                                            timeout=60).stdout, "61\n")


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=1)

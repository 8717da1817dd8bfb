#!/usr/bin/env python3
"""The built program's arguments as GNU tools take theirs: options anywhere
among the operands, "--" ending them, "-" for standard input, help for one
command, --version with its licence; and every usage error with status 2 and
the usage line.

    test_arguments.py PROGRAM
"""
import os
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None


def run(args, stdin=""):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME="/nonexistent", LANGUAGE="C", LC_ALL="C")
    return subprocess.run([PROGRAM] + args, input=stdin, capture_output=True, text=True, timeout=60, env=env)


class ArgumentOrders(unittest.TestCase):
    def test_the_same_answer_in_every_order(self):
        # Each group: one question asked in several orders and forms; all must answer alike.
        with tempfile.NamedTemporaryFile("w", suffix=".rules") as rules:
            rules.write("--12-21\n")
            rules.flush()
            groups = [
                ("90\n0 years, 2 months, 29 days; 12 weeks, 6 days\n",
                 [["between", "--detail", "2026-03-01", "2026-05-30"], ["between", "2026-03-01", "2026-05-30", "--detail"],
                  ["between", "2026-03-01", "--detail", "2026-05-30"]]),
                ("2\n", [["between", "--inclusive", "--workdays", "2026-12-18", "2026-12-21"],
                         ["between", "2026-12-18", "2026-12-21", "--workdays", "--inclusive"],
                         ["between", "--workdays", "2026-12-18", "--inclusive", "2026-12-21"]]),
                ("0\n", [["between", "--workdays", "--holidays", rules.name, "2026-12-18", "2026-12-21"],
                         ["between", "2026-12-18", "2026-12-21", "--workdays", f"--holidays={rules.name}"],
                         ["between", "2026-12-18", f"--holidays={rules.name}", "2026-12-21", "--workdays"]]),
                ("2026-12-21\n", [["add", "--workdays", "2026-12-19", "1"], ["add", "2026-12-19", "1", "--workdays"],
                                  ["add", "2026-12-19", "--workdays", "--", "1"]]),
                ("2000-01-06\n", [["add", "2000-01-01", "5"], ["add", "--", "2000-01-01", "5"],
                                  ["add", "2000-01-01", "--", "5"]]),
            ]
            for want, orders in groups:
                for args in orders:
                    result = run(args)
                    self.assertEqual((result.returncode, result.stdout, result.stderr), (0, want, ""), args)

    def test_dash_reads_standard_input(self):
        lines = "2000-01-01 10\n2000-01-01 1y2m\n"
        for args in (["add"], ["add", "-"], ["add", "--", "-"]):
            result = run(args, lines)
            self.assertEqual((result.returncode, result.stdout), (0, "2000-01-11\n2001-03-01\n"), args)
        # "-" is standard input only as the operands: beside another, it is a date that is not one.
        result = run(["add", "-", "1"], lines)
        self.assertEqual((result.returncode, result.stdout), (1, ""))
        self.assertTrue(result.stderr.startswith("tarvin: -: Not a date"), result.stderr)
        result = run(["between", "-", "--detail"], "2026-03-01 2026-05-30\n")
        self.assertEqual(result.stdout, "90\n0 years, 2 months, 29 days; 12 weeks, 6 days\n")

    def test_after_dashes_an_option_is_an_operand(self):
        # "--detail" after "--" is a date that is not one, not the option.
        for args in (["between", "2026-03-01", "--", "--detail"], ["day-of-year", "--", "--detail"]):
            result = run(args)
            self.assertEqual((result.returncode, result.stdout), (1, ""), args)
            self.assertTrue(result.stderr.startswith("tarvin: --detail: Not a date"), result.stderr)

    def test_a_minus_and_a_digit_is_an_operand(self):
        result = run(["add", "2000-01-01", "-5"])
        self.assertEqual(result.returncode, 1)
        self.assertTrue(result.stderr.startswith("tarvin: -5: Not a span"), result.stderr)


class Help(unittest.TestCase):
    def test_a_commands_usage(self):
        for name, variants in [("between", ["between DATE DATE", "between --detail DATE DATE", "between --workdays"]),
                               ("add", ["add DATE SPAN", "add --workdays DATE COUNT"]),
                               ("week", ["week DATE"]), ("show", ["show DATE"])]:
            answers = [run(["help", name]), run([name, "--help"]), run([name, "-h"])]
            if name != "show":
                answers.append(run([name, "2000-01-01", "--help"]))
            for result in answers:
                self.assertEqual((result.returncode, result.stderr), (0, ""), name)
                self.assertTrue(result.stdout.startswith("Usage: tarvin " + name), result.stdout)
                for variant in variants:
                    self.assertIn("tarvin " + variant, result.stdout)
                self.assertEqual(result.stdout, answers[0].stdout)
        # One command's usage, not the others'.
        self.assertNotIn("day-of-year", run(["help", "add"]).stdout)
        self.assertIn("--holidays FILE", run(["help", "between"]).stdout)
        self.assertNotIn("--holidays", run(["help", "week"]).stdout)

    def test_help_alone_is_the_whole_help(self):
        self.assertEqual(run(["help"]).stdout, run(["--help"]).stdout)
        self.assertIn("tarvin help [COMMAND]", run(["--help"]).stdout)

    def test_version_with_its_licence(self):
        result = run(["--version"])
        self.assertEqual(result.returncode, 0)
        lines = result.stdout.splitlines()
        self.assertEqual(lines[0], "tarvin 1.0")
        self.assertRegex(lines[1], r"^Copyright \(C\) 20\d\d Tarvin developers$")
        self.assertIn("License GPLv3+: GNU GPL version 3 or later", result.stdout)
        self.assertIn("NO WARRANTY", result.stdout)


class UsageErrors(unittest.TestCase):
    def test_status_two_and_the_usage_line(self):
        rows = [
            (["frobnicate"], "tarvin: unknown command 'frobnicate'"),
            (["help", "frobnicate"], "tarvin: unknown command 'frobnicate'"),
            (["help", "add", "between"], "tarvin: help takes at most one COMMAND"),
            (["between", "--frobnicate", "2000-01-01", "2000-01-02"], "tarvin: between has no option --frobnicate"),
            (["between", "2000-01-01", "2000-01-02", "-x"], "tarvin: between has no option -x"),
            (["between", "2000-01-01", "2000-01-02", "--detail", "--detail"], "tarvin: --detail is given twice"),
            (["between", "2000-01-01", "2000-01-02", "--workdays", "--detail"],
             "tarvin: --workdays and --detail do not go together"),
            (["add", "2000-01-01"], "tarvin: add takes DATE SPAN, or nothing to read them from standard input"),
            (["add", "2000-01-01", "1", "2"], "tarvin: add takes DATE SPAN, or nothing to read them from standard input"),
            (["between", "--workdays", "2000-01-01", "2000-01-02", "--holidays"], "tarvin: --holidays takes a FILE"),
            (["between", "--holidays=", "--workdays", "2000-01-01", "2000-01-02"], "tarvin: --holidays takes a FILE"),
            (["between", "--holidays", "x", "2000-01-01", "2000-01-02"], "tarvin: --holidays goes with --workdays"),
            (["--help", "add"], "tarvin: --help takes nothing more"),
            (["--version", "x"], "tarvin: --version takes nothing more"),
            (["-V"], "tarvin: unknown option '-V'"),
            (["--frobnicate"], "tarvin: unknown option '--frobnicate'"),
            (["-style"], "tarvin: -style takes a value"),
            (["show"], "tarvin: show takes a DATE"),
        ]
        for args, first in rows:
            result = run(args)
            self.assertEqual((result.returncode, result.stdout), (2, ""), args)
            self.assertTrue(result.stderr.startswith(first + "\n"), (args, result.stderr))
            self.assertIn("Usage: tarvin", result.stderr, args)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=1)

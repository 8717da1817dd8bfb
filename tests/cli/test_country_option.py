#!/usr/bin/env python3
"""Choosing a shipped calendar by its code: --country with between, add and
subtract --workdays, a user's file on top of it, a rules line `country CODE`,
the refusal of an unknown code, the line said past a calendar's last known
year, tarvin holidays CODE [YEAR] and --list; then the same from an install
of the build, which finds its calendars in share/tarvin/holidays/ under the
prefix it was moved to.

    test_country_option.py PROGRAM BUILD_FOLDER"""

import datetime as dt
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None
BUILD = None


def tarvin(*args, program=None, env=None, stdin=None):
    return subprocess.run([program or PROGRAM, *args], capture_output=True, text=True, timeout=60, input=stdin,
                          env=env)


class CountryOption(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp()
        # No user file of the caller's may count.
        cls.env = dict(os.environ, HOME=cls.work, XDG_CONFIG_HOME=os.path.join(cls.work, "config"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work)

    def write(self, name, text):
        path = os.path.join(self.work, name)
        with open(path, "w") as out:
            out.write(text)
        return path

    def answer(self, *args):
        result = tarvin(*args, env=self.env)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout.split("\n")[0], result.stderr

    def test_counts_and_steps_over_the_countrys_days(self):
        cases = [
            # Bavaria: Christmas, Boxing Day; 2026-12-25 is a Friday.
            (["between", "--workdays", "--country", "DE-BY", "2026-12-23", "2026-12-31"], "5"),
            (["between", "--workdays", "--country=de-by", "2026-12-23", "2026-12-31"], "5"),
            (["between", "--workdays", "2026-12-23", "2026-12-31"], "6"),
            # England: Good Friday and Easter Monday 2026 are 3 and 6 April.
            (["add", "--workdays", "--country", "GB-ENG", "2026-04-02", "1"], "2026-04-07"),
            (["subtract", "--workdays", "--country", "GB-WLS", "2026-04-07", "1"], "2026-04-02"),
            # US: Independence Day 2026 on a Saturday is taken on Friday the 3rd.
            (["add", "--workdays", "--country", "US", "2026-07-02", "1"], "2026-07-06"),
        ]
        for args, wanted in cases:
            with self.subTest(args=args):
                self.assertEqual(self.answer(*args)[0], wanted)

    def test_a_users_file_applies_on_top(self):
        # Christmas Eve off on top of Bavaria's days; then Boxing Day worked.
        office = self.write("office", "2026-12-24 # Closed\n")
        base = ["between", "--workdays", "--country", "DE-BY", "2026-12-23", "2026-12-31"]
        self.assertEqual(self.answer(*base, "--holidays", office)[0], "4")
        monday = self.write("monday", "work 2025-12-26\n")
        self.assertEqual(self.answer("between", "--workdays", "--country", "DE-BY", "--holidays", monday,
                                     "2025-12-24", "2025-12-31")[0], "4")
        # The default file counts too when --holidays names none.
        config = os.path.join(self.work, "config", "tarvin")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "holidays"), "w") as out:
            out.write("2026-12-24\n")
        try:
            self.assertEqual(self.answer(*base)[0], "4")
        finally:
            os.remove(os.path.join(config, "holidays"))

    def test_a_country_line_in_a_file(self):
        rules = self.write("rules", "country FR   # France\n2026-07-13 # Bridge day\n")
        self.assertEqual(self.answer("between", "--workdays", "--holidays", rules, "2026-07-10", "2026-07-15")[0], "1")
        bad = self.write("bad", "country ZZ\n")
        result = tarvin("between", "--workdays", "--holidays", bad, "2026-01-01", "2026-02-01", env=self.env)
        self.assertEqual(result.returncode, 2)
        self.assertIn("line 1", result.stderr)
        self.assertIn("ZZ", result.stderr)

    def test_an_unknown_code_is_a_usage_error_naming_known_codes(self):
        cases = [
            (["between", "--workdays", "--country", "AU-XX", "2026-01-01", "2026-02-01"], "AU-NT, AU-SA, AU-WA"),
            (["holidays", "GB-WAL"], "GB-WLS, "),   # its country's codes, the closest by spelling first
            (["holidays", "FX"], "FR"),   # no calendar of that country: the closest by spelling
        ]
        for args, named in cases:
            with self.subTest(args=args):
                result = tarvin(*args, env=self.env)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, "")
                self.assertIn(named, result.stderr)
        result = tarvin("week", "--country", "FR", "2026-01-01", env=self.env)
        self.assertEqual(result.returncode, 2)
        self.assertIn("--country goes with --workdays", result.stderr)

    def test_past_the_last_known_year_one_line_says_so(self):
        known = int(next(line.split()[1] for line in open(self.calendar_file("DE-BY")) if line.startswith("known-until")))
        after = f"{known + 3}"
        answer, said = self.answer("between", "--workdays", "--country", "DE-BY", f"{after}-01-01", f"{after}-12-31")
        every_year = tarvin("between", "--workdays", "--holidays", self.every_year_rules("DE-BY"),
                            f"{after}-01-01", f"{after}-12-31", env=self.env).stdout.strip()
        self.assertEqual(answer, every_year)
        self.assertEqual(len(said.splitlines()), 1, said)
        self.assertIn(str(known), said)
        # Once a run, however many lines go past it; nothing said within the known years.
        lines = "".join(f"{after}-0{m}-01 {after}-0{m}-28\n" for m in range(1, 6))
        result = tarvin("between", "--workdays", "--country", "DE-BY", env=self.env, stdin=lines)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        self.assertEqual(self.answer("between", "--workdays", "--country", "DE-BY", f"{known}-01-01", f"{known}-12-31")[1], "")
        # A step that lands past it says so too.
        self.assertNotEqual(self.answer("add", "--workdays", "--country", "DE-BY", f"{known}-12-01", "300")[1], "")

    def calendar_file(self, code):
        return os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "holidays", code)

    def every_year_rules(self, code):
        """The calendar's rules without its dated lines and its known-until."""
        kept = [line for line in open(self.calendar_file(code))
                if not re.match(r"\d{4}-|known-until|work ", line)]
        return self.write(f"{code}-every-year", "".join(kept))

    def test_holidays_lists_a_years_days_off(self):
        english = dict(self.env, LANGUAGE="", LC_ALL="C.UTF-8")
        lines = tarvin("holidays", "FR", "2026", env=english).stdout.splitlines()
        self.assertEqual(lines[0], "2026-01-01 New Year's Day")
        self.assertIn("2026-07-14 National Day", lines)
        self.assertEqual(len(lines), 11)
        self.assertEqual([line[:10] for line in lines], sorted(line[:10] for line in lines))
        # This year by default.
        this_year = tarvin("holidays", "FR", env=self.env).stdout
        self.assertTrue(this_year.startswith(f"{dt.date.today().year}-01-01 "), this_year)
        for args in (["holidays"], ["holidays", "FR", "26"], ["holidays", "FR", "2026", "2027"]):
            with self.subTest(args=args):
                self.assertEqual(tarvin(*args, env=self.env).returncode, 2)

    def test_holidays_named_in_the_users_language(self):
        # The name in the first of the user's languages that the file gives, else the English.
        for code, language, first in (("FR", "fr", "2026-01-01 Jour de l'an"), ("FR", "fr_CA:de", "2026-01-01 Jour de l'an"),
                                      ("DE-BY", "de_AT", "2026-01-01 Neujahr"), ("BR", "pt_BR", "2026-01-01 Confraternização Universal"),
                                      ("CA-ON", "fr", "2026-01-01 Jour de l'An"), ("DE-BY", "it", "2026-01-01 New Year's Day"),
                                      ("US", "fr", "2026-01-01 New Year's Day")):
            with self.subTest(code=code, language=language):
                result = tarvin("holidays", code, "2026", env=dict(self.env, LANGUAGE=language, LC_ALL="C.UTF-8"))
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout.splitlines()[0], first)
        # A moved day says so in the same language.
        moved = tarvin("holidays", "CA-ON", "2022", env=dict(self.env, LANGUAGE="fr", LC_ALL="C.UTF-8")).stdout.splitlines()
        self.assertIn("2022-01-03 Jour de l'An (jour de remplacement)", moved)
        # gettext reads no LANGUAGE under the plain C locale, and neither do the names.
        plain = tarvin("holidays", "FR", "2026", env=dict(self.env, LANGUAGE="fr", LC_ALL="C")).stdout
        self.assertTrue(plain.startswith("2026-01-01 New Year's Day\n"), plain)
        # The same days in every language.
        self.assertEqual(tarvin("holidays", "FR", "2026", env=dict(self.env, LANGUAGE="de", LC_ALL="C.UTF-8")).stdout.count("\n"), 11)

    def test_list_names_every_calendar(self):
        result = tarvin("holidays", "--list", env=self.env)
        self.assertEqual(result.returncode, 0, result.stderr)
        codes = [line.split(" ", 1)[0] for line in result.stdout.splitlines()]
        self.assertEqual(codes, sorted(codes))
        for code in ("US", "GB-ENG", "GB-WLS", "DE-BY", "FR", "BR", "AU-NSW", "CA-ON", "CN", "IN", "SA", "IL", "US-CA", "US-DC", "US-WY"):
            self.assertIn(code, codes)
        self.assertIn("DE-BY Germany: Bavaria", result.stdout.splitlines())

    def test_list_names_the_calendars_in_the_users_language(self):
        # The header's own name in the language where it has one; else its
        # country as ICU names it in that language, the rest in English.
        for language, lines in (("de", ["DE-BY Deutschland: Bayern", "DK Dänemark", "AU-NSW Australien: New South Wales"]),
                                ("fr", ["FR France (métropolitaine, hors Alsace-Moselle)", "DK Danemark", "US-CA États-Unis: California"]),
                                ("", ["DK Denmark", "AU-NSW Australia: New South Wales"])):
            with self.subTest(language=language):
                listed = tarvin("holidays", "--list", env=dict(self.env, LANGUAGE=language, LC_ALL="C.UTF-8")).stdout.splitlines()
                for line in lines:
                    self.assertIn(line, listed)

    def test_an_install_moved_to_another_prefix_finds_its_calendars(self):
        with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as root:
            subprocess.run(["cmake", "--install", BUILD, "--prefix", first], check=True, capture_output=True,
                           timeout=120)
            moved = os.path.join(root, "elsewhere")
            shutil.move(first, moved)
            os.makedirs(first)   # for the TemporaryDirectory to remove
            program = os.path.join(moved, "bin", "tarvin")
            listed = tarvin("holidays", "--list", program=program, env=self.env)
            self.assertEqual(listed.stdout, tarvin("holidays", "--list", env=self.env).stdout)
            self.assertTrue(os.path.isfile(os.path.join(moved, "share", "tarvin", "holidays", "DE-BY")))
            self.assertEqual(tarvin("between", "--workdays", "--country", "DE-BY", "2026-12-23", "2026-12-31",
                                    program=program, env=self.env).stdout, "5\n")


if __name__ == "__main__":
    PROGRAM, BUILD = sys.argv.pop(1), sys.argv.pop(1)
    sys.exit(0 if unittest.main(verbosity=1, exit=False).result.wasSuccessful() else 1)

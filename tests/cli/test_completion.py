#!/usr/bin/env python3
"""The shells' completion of tarvin, each in the shell itself, from an
install of the build: bash (the function called with COMP_WORDS and
COMP_CWORD set, after bash-completion, as it loads it), zsh (compadd
captured) and fish (complete -C, the install's vendor folder on
fish_complete_path, its bin/ on the PATH; a home of the test's own). Holiday files complete after --holidays; country codes
after --country come from share/tarvin/holidays when it exists.

    test_completion.py BUILD_FOLDER

Exits 77 (skipped) when none of the shells is there."""
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import unittest

BUILD = None
PREFIX = None
BASH_COMPLETION = "/usr/share/bash-completion/bash_completion"
COMMANDS = {"between", "add", "subtract", "day-of-year", "week", "show", "help", "holidays"}
DATES = {"today", "yesterday", "tomorrow", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday",
         "sunday", "next", "last", "in", "ago"}

# (the words typed, the last being completed; the candidates wanted, or a
# set that must be among them when the second item is "some")
CASES = [
    (["tarvin", ""], COMMANDS | {"--help", "--version"}),
    (["tarvin", "b"], {"between"}),
    (["tarvin", "d"], {"day-of-year"}),
    (["tarvin", "--v"], {"--version"}),
    (["tarvin", "help", ""], COMMANDS),
    (["tarvin", "help", "s"], {"subtract", "show"}),
    (["tarvin", "h"], {"help", "holidays"}),
    (["tarvin", "between", "--"], {"--detail", "--inclusive", "--workdays", "--holidays", "--country", "--help"}),
    (["tarvin", "between", "2026-01-01", "--i"], {"--inclusive"}),
    (["tarvin", "add", "--"], {"--workdays", "--holidays", "--country", "--help"}),
    (["tarvin", "week", "--"], {"--help"}),
    (["tarvin", "add", "t"], {"today", "tomorrow", "tuesday", "thursday"}),
    (["tarvin", "between", "today", "ye"], {"yesterday"}),
    (["tarvin", "show", "n"], {"next"}),
    (["tarvin", "between", "--workdays", "--holidays", "office"], {"office-days", "office.ics"}),
    (["tarvin", "add", "--workdays", "--country", ""], {"de", "us"}),
    (["tarvin", "add", "--workdays", "--country", "d"], {"de"}),
    (["tarvin", "holidays", ""], {"de", "us"}),
    (["tarvin", "holidays", "u"], {"us"}),
    (["tarvin", "holidays", "--"], {"--list", "--help"}),
]


def words_line(words):
    return " ".join(shlex.quote(w) if w else "" for w in words).rstrip() + (" " if words[-1] == "" else "")


class Completion(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp()
        # Files to complete after --holidays, in the folder the shells run in.
        for name in ("office-days", "office.ics", "other"):
            open(os.path.join(cls.work, name), "w").close()
        # Country calendars, as an install would bring them.
        cls.data = os.path.join(cls.work, "data")
        os.makedirs(os.path.join(cls.data, "tarvin", "holidays"))
        for name in ("de.ics", "us.ics"):
            open(os.path.join(cls.data, "tarvin", "holidays", name), "w").close()
        # The second of the system's data folders, as the desktop lists them with colons.
        cls.env = dict(os.environ, HOME=cls.work, XDG_DATA_HOME=os.path.join(cls.work, "none"),
                       XDG_DATA_DIRS=os.path.join(cls.work, "none") + ":" + cls.data,
                       XDG_CONFIG_HOME=os.path.join(cls.work, "config"),
                       # fish loads the completion of a command that is on the PATH.
                       PATH=os.path.join(PREFIX, "bin") + os.pathsep + os.environ["PATH"])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work)

    def shell(self, args):
        result = subprocess.run(args, capture_output=True, text=True, timeout=60, cwd=self.work, env=self.env)
        self.assertEqual(result.returncode, 0, result.stderr)
        return set(line for line in result.stdout.split("\n") if line)

    def check(self, name, complete):
        for words, wanted in CASES:
            if name == "fish" and words == ["tarvin", ""]:
                wanted = COMMANDS   # fish offers options once a "-" is typed
            with self.subTest(shell=name, words=words):
                self.assertEqual(complete(words), wanted)

    def test_bash(self):
        if not shutil.which("bash") or not os.path.exists(BASH_COMPLETION):
            self.skipTest("bash-completion is missing (tools/deps.sh installs it)")
        script = os.path.join(PREFIX, "share", "bash-completion", "completions", "tarvin")

        def complete(words):
            line = words_line(words)
            program = (f"source {BASH_COMPLETION}; source {shlex.quote(script)}; "
                       f"COMP_WORDS=({' '.join(shlex.quote(w) for w in words)}); COMP_CWORD={len(words) - 1}; "
                       f"COMP_LINE={shlex.quote(line)}; COMP_POINT={len(line)}; "
                       f"_tarvin tarvin {shlex.quote(words[-1])} {shlex.quote(words[-2])}; "
                       "printf '%s\\n' \"${COMPREPLY[@]}\"")
            return self.shell(["bash", "--norc", "--noprofile", "-c", program])

        self.check("bash", complete)

    def test_zsh(self):
        if not shutil.which("zsh"):
            self.skipTest("zsh is missing (tools/deps.sh installs it)")
        script = os.path.join(PREFIX, "share", "zsh", "vendor-completions", "_tarvin")
        # compadd as zsh's own filters its candidates by the prefix typed;
        # _files stands for zsh's file completion, which the words show.
        capture = r'''
compadd() {
  local -a found
  while (( $# )); do
    case $1 in
      --) shift; found+=("$@"); break ;;
      -a) found+=(${(P)2}); shift 2 ;;
      *) shift ;;
    esac
  done
  print -rl -- ${(M)found:#${PREFIX}*}
}
_files() { compadd -- *(N) }
'''

        def complete(words):
            program = (capture + f"words=({' '.join(shlex.quote(w) for w in words)}); CURRENT={len(words)}; "
                       f"PREFIX={shlex.quote(words[-1])}; source {shlex.quote(script)}")
            return self.shell(["zsh", "-f", "-c", program])

        self.check("zsh", complete)

    def test_fish(self):
        if not shutil.which("fish"):
            self.skipTest("fish is missing (tools/deps.sh installs it)")
        folder = os.path.join(PREFIX, "share", "fish", "vendor_completions.d")

        def complete(words):
            program = (f"set -p fish_complete_path {shlex.quote(folder)}; "
                       f"complete -C {shlex.quote(words_line(words))} | cut -f1")
            return self.shell(["fish", "-c", program])

        self.check("fish", complete)

    def test_no_countries_without_their_folder(self):
        env = dict(self.env, XDG_DATA_DIRS=os.path.join(self.work, "none"))
        words = ["tarvin", "add", "--country", ""]
        if shutil.which("fish"):
            folder = os.path.join(PREFIX, "share", "fish", "vendor_completions.d")
            result = subprocess.run(["fish", "-c", f"set -p fish_complete_path {folder}; "
                                     f"complete -C {shlex.quote(words_line(words))}"],
                                    capture_output=True, text=True, timeout=60, cwd=self.work, env=env)
            self.assertEqual(result.stdout, "")


if __name__ == "__main__":
    BUILD = sys.argv.pop(1)
    if not any(shutil.which(s) for s in ("bash", "zsh", "fish")):
        sys.exit(77)
    with tempfile.TemporaryDirectory() as prefix:
        PREFIX = prefix
        subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True, capture_output=True, timeout=120)
        result = unittest.main(verbosity=1, exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)

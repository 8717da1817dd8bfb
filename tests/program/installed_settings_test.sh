#!/usr/bin/env bash
# An installed program never writes beside itself: the build installed into
# a prefix of the test's own (not the one it was configured with) keeps its
# settings in the user's configuration folder, whoever runs it, root
# included, and reads no file planted beside it, even where it could write.
# The same programs copied as the build tree holds them (bin/ alone) stay
# portable and keep their file beside themselves.
#
# As root the test runs the program as nobody too, from a folder of its own
# that nobody can enter: the build tree may lie in a private folder (a clone
# under /root or in a folder of mktemp -d).
set -euo pipefail
build=$1          # the build tree to install
work=$(mktemp -d)
chmod 755 "$work"
pid=
trap '[[ -n $pid ]] && kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

configured=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
[[ $prefix != "$configured" ]] || fail "the prefix of the test is the build's own"
# Folders anyone may write, and a file beside each program that must not be read.
chmod 777 "$prefix/bin" "$prefix/libexec/tarvin"
planted=$'[Location]\nx=300\ny=200\n\n[Options]\nonTop=0\n'
for folder in "$prefix/bin" "$prefix/libexec/tarvin"; do printf '%s' "$planted" > "$folder/Molkar10.ini"; done
chmod 666 "$prefix/bin/Molkar10.ini" "$prefix/libexec/tarvin/Molkar10.ini"
listing() { find "$prefix/bin" "$prefix/libexec" -printf '%P %s %T@\n' | sort; }
before=$(listing)

catches_term() {   # the window's program runs, and SIGTERM (15) has a handler of its own
  local mask
  [[ $(readlink "/proc/$pid/exe" 2>/dev/null) == */tarvin-window ]] || return 1
  mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null) || return 1
  [[ -n $mask ]] && (( (16#$mask >> 14) & 1 ))
}
# Runs the program on the offscreen platform with the home given, as the
# user given (empty: as the test runs), and ends it as a desktop does.
run_and_end() {
  local program=$1 home=$2 user=$3
  local as_user=()
  [[ -n $user ]] && as_user=(setpriv --reuid="$user" --regid="$user" --clear-groups)
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home" "${as_user[@]}" \
    "$program" -platform offscreen 2>"$work/stderr" &
  pid=$!
  local started=false
  for _ in $(seq 400); do catches_term && started=true && break; sleep 0.05; done
  $started || { cat "$work/stderr"; fail "$program did not start within 20 s (its window's program with its SIGTERM handler)"; }
  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  pid=
  [[ $status -eq 0 ]] || { cat "$work/stderr"; fail "$program ended with status $status"; }
}
defaults=$'[Location]\nx=20\ny=20\n\n[Options]\nonTop=1'

users=("")
if [[ $(id -u) -eq 0 ]]; then
  nobody=$(id -u nobody 2>/dev/null) || fail "root runs this test as nobody too, and there is no user nobody"
  # A private TMPDIR would keep nobody out of the test's own folder too.
  if setpriv --reuid="$nobody" --regid="$nobody" --clear-groups test -x "$prefix/bin/tarvin"; then
    users+=("$nobody")
  else
    echo "note: nobody cannot reach $work (TMPDIR=${TMPDIR:-}): the program was not run as nobody"
  fi
fi
for user in "${users[@]}"; do
  home=$work/home-${user:-self}
  mkdir -p "$home"
  [[ -n $user ]] && chown "$user" "$home"
  run_and_end "$prefix/bin/tarvin" "$home" "$user"
  [[ $(listing) == "$before" ]] || fail "the installed program changed its folders: $(diff <(echo "$before") <(listing))"
  own=$home/.config/tarvin/Molkar10.ini
  [[ -f $own ]] || fail "no settings in the user's folder ($own)"
  [[ $(cat "$own") == "$defaults" ]] || fail "the settings were read from beside the program: $(cat "$own")"
  [[ $(stat -c %u "$own") == "${user:-$(id -u)}" ]] || fail "the settings are not the user's own"
done

# As the build tree holds them: portable, beside themselves.
copy=$work/copy/bin
mkdir -p "$copy"
cp "$build/bin/tarvin" "$build/bin/tarvin-window" "$copy/"
home=$work/home-build
mkdir -p "$home"
run_and_end "$copy/tarvin" "$home" ""
[[ $(cat "$copy/Molkar10.ini") == "$defaults" ]] || fail "the build's programs copied have no portable settings file"
[[ ! -e $home/.config ]] || fail "run from a copy of its build folder, the program wrote to the user's folder"
echo "installed into $prefix (configured for $configured): nothing written into bin/ or libexec/tarvin/" \
     "as ${#users[@]} user(s), settings in each home; a copy of the build's bin/ keeps its portable file"

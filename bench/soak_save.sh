#!/usr/bin/env bash
# Kills the program with SIGKILL while it saves its settings, many times, and
# counts what the settings file then holds. Not part of the tests: a soak.
#
#   bench/soak_save.sh [TRIALS] [BUILD-FOLDER]      (1000 trials, build/)
#
# Each trial starts the built program on a virtual display (Xvfb) with a
# settings file that places it at 100, 200, moves its window to 300, 400,
# asks it to end (SIGTERM: it saves and ends) and kills it (SIGKILL) after a
# random delay that spreads the kills before, across and after the save
# (where the save lies is measured first).
# Then the file must hold all of the old state or all of the new:
#   torn      the file is neither state, nor a mix of them
#   mixed     x of one state and y of the other
#   lost      no file, or an empty one
#   leftover  a temporary beside the file after the kill
#   survived  a leftover still there after a later save ran to its end
# Needs Xvfb and xdotool (apt-get install xvfb xdotool).
set -euo pipefail
cd "$(dirname "$0")/.."
trials=${1:-1000}
build=${2:-build}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "needs $tool: apt-get install xvfb xdotool" >&2; exit 1; }
done
[[ -x $build/bin/tarvin && -x $build/bin/tarvin-window ]] || { echo "build the program first (in $build)" >&2; exit 1; }

# A folder on the build's disk, where a sync costs what it costs on a real one.
work=$(mktemp -d "$(realpath "$build")/soak.XXXXXX")
xvfb=
cleanup() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
run=$work/run   # the program, its settings and nothing else
mkdir "$run"
cp "$build/bin/tarvin" "$build/bin/tarvin-window" "$run/"
settings=$run/Molkar10.ini
printf '[Location]\nx=100\ny=200\n\n[Options]\nonTop=1\n' >"$work/old"
printf '[Location]\nx=300\ny=400\n\n[Options]\nonTop=1\n' >"$work/new"
others() { (cd "$run" && ls -A | grep -v -x -e Molkar10.ini -e tarvin -e tarvin-window || true); }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
rm "$work/display"

# Starts the program on the old state and moves its window; sets $pid.
start_moved() {
  cp "$work/old" "$settings"
  "$run/tarvin" 2>/dev/null &
  pid=$!
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name 'Tarvin' | head -n1) || return 1
  xdotool windowmove "$window" 300 400
  sleep 0.1   # the program hears of the move
}

# A pause without starting a process (sleep(1) costs about a millisecond):
# a read, with a time limit, of a pipe that never has anything to read.
exec {never}<> <(:)
pause_us() { read -r -t "$(printf '%d.%06d' $(( $1 / 1000000 )) $(( $1 % 1000000 )))" -u "$never" || true; }

# Sends SIGTERM, then SIGKILL after the delay in microseconds; sets $status.
term_then_kill() {
  kill -TERM "$pid"
  (( $1 > 0 )) && pause_us "$1"
  kill -KILL "$pid" 2>/dev/null || true
  status=0
  wait "$pid" 2>/dev/null || status=$?
}

# Where the save lies after SIGTERM: the shortest of these delays after which
# three kills in a row find the new state saved. The trials' delays then
# spread evenly over twice that, before the save, across it and after it.
save_us=
for delay in 125 250 500 1000 2000 4000 8000 16000 32000 64000 128000; do
  saved=0
  for _ in 1 2 3; do
    start_moved || { echo "the program did not come up" >&2; exit 1; }
    term_then_kill "$delay"
    cmp -s "$settings" "$work/new" && saved=$((saved + 1))
  done
  if (( saved == 3 )); then save_us=$delay; break; fi
done
[[ -n $save_us ]] || { echo "no kill found the new state saved" >&2; exit 1; }
max_delay_us=$(( save_us * 2 ))
echo "kills ${save_us} us after SIGTERM find the save done; the trials' kills come 0..${max_delay_us} us after it"

torn=0 mixed=0 lost=0 old_kept=0 new_saved=0 leftover=0 survived=0 ended_first=0
previous_leftovers=""
for trial in $(seq "$trials"); do
  start_moved || { echo "trial $trial: the program did not come up" >&2; exit 1; }
  term_then_kill $(( (RANDOM * 32768 + RANDOM) % (max_delay_us + 1) ))
  [[ $status -eq 0 ]] && ended_first=$((ended_first + 1))

  if [[ ! -s $settings ]]; then
    lost=$((lost + 1))
    state=lost
  else
    content=$(cat "$settings")
    if cmp -s "$settings" "$work/old"; then
      old_kept=$((old_kept + 1)); state=old
    elif cmp -s "$settings" "$work/new"; then
      new_saved=$((new_saved + 1)); state=new
    elif [[ $content == *x=300*y=200* || $content == *x=100*y=400* ]]; then
      mixed=$((mixed + 1)); state=mixed
    else
      torn=$((torn + 1)); state=torn
    fi
  fi
  leftovers=$(others)
  [[ -n $leftovers ]] && leftover=$((leftover + 1))
  # A save that ran to its end clears what earlier saves left.
  if [[ $state == new && -n $previous_leftovers ]]; then
    for name in $previous_leftovers; do
      [[ -e $run/$name ]] && survived=$((survived + 1))
    done
  fi
  previous_leftovers=$leftovers
  (( trial % 100 == 0 )) && echo "  $trial trials"
done

# One more run that ends in order: nothing may be left beside the file.
start_moved
kill -TERM "$pid"
wait "$pid" || true
remaining=$(others | wc -l)

echo "trials $trials: torn $torn, mixed $mixed, lost $lost; old state kept $old_kept, new state saved $new_saved"
echo "ended by themselves before the kill: $ended_first"
echo "trials with a leftover after the kill: $leftover; leftovers that survived a later complete save: $survived"
echo "left beside the file after a last orderly run: $remaining"
[[ $torn -eq 0 && $mixed -eq 0 && $lost -eq 0 && $survived -eq 0 && $remaining -eq 0 ]]

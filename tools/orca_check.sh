#!/usr/bin/env bash
# What the Orca screen reader says while the window is worked by keyboard:
# runs the built window program under Orca on a virtual display, with a D-Bus
# session and the accessibility bus of its own, presses keys a listener
# would (the radio pairs, a calculation, "<<", Today, a month and a day from
# the lists) and prints every line Orca spoke. Speech goes to ALSA's null
# device, so no sound card is needed.
#
#   tools/orca_check.sh [build/bin/tarvin-window]
set -euo pipefail
if [[ ${1:-} != --inside ]]; then
  cd "$(dirname "$0")/.."
  program=$(realpath "${1:-build/bin/tarvin-window}")
  for tool in orca Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (apt-get install orca xvfb xdotool dbus at-spi2-core)" >&2; exit 1; }
  done
  exec dbus-run-session -- "$(realpath "$0")" --inside "$program"
fi
program=$2
work=$(mktemp -d)
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
cp "$program" "$work/"

pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; wait 2>/dev/null || true; }
trap 'cleanup; rm -rf "$work"' EXIT

Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp 9>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)

log=$work/orca.log
orca --replace --debug-file "$log" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -qa "Screen reader on" "$log" 2>/dev/null && break; sleep 0.1; done

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/$(basename "$program")" &
app=$!
pids+=($app)
window=$(xdotool search --sync --onlyvisible --pid "$app" | head -1)
xdotool windowfocus "$window"
sleep 1.5

# Each key, then time for Orca to speak.
key() { xdotool key "$1"; sleep "${2:-0.8}"; }
key Down                 # "-->" checked
key Tab; key space       # "+" checked
key Tab                  # the day count
xdotool type --delay 100 10; sleep 0.8
key Tab; key space 2     # Calculate
key Tab; key Tab         # Calculate, then "<<"
key space 2              # a month back
key Tab; key space 2     # Today
key Tab; key Tab         # ">>", then the month list
key Up 2                 # the month before
key Tab; key Down 2      # the next day
key Tab 2               # on to the year

grep -a "SPEECH OUTPUT" "$log" | sed -e 's/^[0-9:.]* - //' -e "s/{'established': False}//"

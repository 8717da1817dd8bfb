#!/usr/bin/env bash
# Always On Top under a real X server and window manager (Xvfb, openbox):
# switched from the menu, the same window gets the window manager's "above"
# state, keeps its place and keeps the keyboard focus; the state is stored.
set -euo pipefail
program=$1
for tool in Xvfb openbox xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (tools/deps.sh installs it)"; exit 77; }
done
source "$(dirname "$0")/window_test_lib.sh"

start_xvfb
export DISPLAY=$xvfb_display
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
openbox --sm-disable >"$work/openbox.log" 2>&1 &
# Openbox names itself on the root window at once, but sets its desktops
# (and _NET_WORKAREA with them) only once its start-up is done; a window
# mapped between the two may never be managed, so the test waits for both.
wm_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
    && xprop -root _NET_WORKAREA 2>/dev/null | grep -q '='
}
await wm_running || { cat "$work/openbox.log"; fail "openbox did not start"; }

copy_program "$program"
printf '[Location]\nx=300\ny=200\n\n[Options]\nonTop=1\n' > "$work/Molkar10.ini"
"$work/tarvin" 2>"$work/stderr" &
pid=$!
find_window() { window=$(xdotool search --onlyvisible --name '^Tarvin v1\.0$' | head -1); [[ -n $window ]]; }
# What stood on the display when no window was found.
no_window() {
  cat "$work/stderr"
  kill -0 "$pid" 2>/dev/null && echo "the program is running" || echo "the program has ended"
  xwininfo -root -tree | grep -E '^ +0x' || true
  fail "no window$1"
}
await find_window || no_window ""
xdotool windowactivate "$window"
await test "$(xdotool getwindowfocus)" = "$window" || fail "the window did not take the focus"
position() { xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x "," y}'; }
state() { xprop -id "$window" _NET_WM_STATE 2>/dev/null; }
before=$(position)
state | grep -q _NET_WM_STATE_ABOVE && fail "on top before the switch"

# Options > Always On Top, from the keyboard as a user would.
menu_open() { [[ $(xdotool search --onlyvisible --class tarvin | grep -cvx "$window") -ge 1 ]]; }
xdotool key alt+o
await menu_open || fail "the Options menu did not open"
xdotool key a
above() { state | grep -q _NET_WM_STATE_ABOVE; }
await above || fail "no _NET_WM_STATE_ABOVE after the switch: $(state)"
xwininfo -id "$window" | grep -q 'Map State: IsViewable' || fail "the window is no longer mapped"
[[ $(xdotool search --onlyvisible --name '^Tarvin v1\.0$') == "$window" ]] || fail "another window stands in its place"
[[ $(position) == "$before" ]] || fail "the window moved from $before to $(position)"
await test "$(xdotool getwindowfocus)" = "$window" || fail "the focus went to $(xdotool getwindowfocus)"

status=0
end_program "$pid" || status=$?
[[ $status -eq 0 ]] || { cat "$work/stderr"; fail "the program ended with status $status"; }
grep -qx 'onTop=0' "$work/Molkar10.ini" || fail "the state was not stored: $(cat "$work/Molkar10.ini")"
grep -qx 'x=300' "$work/Molkar10.ini" && grep -qx 'y=200' "$work/Molkar10.ini" \
  || fail "the position was not kept: $(cat "$work/Molkar10.ini")"

# The next start comes up on top.
"$work/tarvin" 2>"$work/stderr" &
pid=$!
await find_window || no_window " at the second start"
await above || fail "the stored state did not come back: $(state)"
end_program "$pid" || fail "the second run failed"
echo "on top in place: window $window, at $before, focus kept, stored and restored"

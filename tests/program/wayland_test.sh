#!/usr/bin/env bash
# The program on Wayland alone, inside weston's headless backend: a stored
# position of 300, 200 survives a run (Wayland tells no position, and what
# Qt reports there in its place is not stored), and Always On Top is shown
# unavailable with its stored choice kept (tests/app/tst_wayland). With both Wayland and X11
# offered, the program runs on X11 unless the user chose Wayland.
set -euo pipefail
program=$1
frame_test=$2
command -v weston >/dev/null || { echo "SKIP: weston is missing (tools/deps.sh installs it)"; exit 77; }
plugins=$(dirname "$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' -print -quit)")
[[ $plugins != . ]] || { echo "SKIP: Qt's Wayland platform is missing (qt6-wayland; tools/deps.sh installs it)"; exit 77; }
source "$(dirname "$0")/window_test_lib.sh"

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=tarvin-test-$$-$RANDOM
unset DISPLAY QT_QPA_PLATFORM
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$work/weston.log" 2>&1 &
await test -S "$XDG_RUNTIME_DIR/$socket" || { cat "$work/weston.log"; fail "weston did not start"; }
export WAYLAND_DISPLAY=$socket

# The built program, no platform chosen: Wayland is all there is.
copy_program "$program"
printf '[Location]\nx=300\ny=200\n\n[Options]\nonTop=0\n' > "$work/Molkar10.ini"
WAYLAND_DEBUG=client "$work/tarvin" 2>"$work/stderr" &
pid=$!
# Up once it has answered the compositor's first configure and drawn.
configured() { grep -q 'xdg_surface@[0-9]*\.ack_configure' "$work/stderr" && grep -q 'wl_surface@[0-9]*\.commit' "$work/stderr"; }
await configured || { tail -20 "$work/stderr"; fail "the window did not come up on Wayland"; }
status=0
end_program "$pid" || status=$?
[[ $status -eq 0 ]] || { grep -v '^\[' "$work/stderr" | tail; fail "the program ended with status $status"; }
expected=$'[Location]\nx=300\ny=200\n\n[Options]\nonTop=0'
[[ $(cat "$work/Molkar10.ini") == "$expected" ]] || fail "the settings changed: $(cat "$work/Molkar10.ini")"

# The frame itself: position record, Always On Top, stored state.
QT_QPA_PLATFORM=wayland timeout 60 "$frame_test" >"$work/frame.log" 2>&1 || { cat "$work/frame.log"; fail "tst_wayland"; }
grep -q 'Totals: 3 passed, 0 failed, 0 skipped' "$work/frame.log" || { cat "$work/frame.log"; fail "tst_wayland did not run"; }

# With X11 offered too (XWayland), X11; the user's choice wins.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  start_xvfb
  on_x11() { DISPLAY=$xvfb_display xdotool search --name '^Tarvin v1\.0$' >/dev/null; }
  # As a Wayland session says of itself, which Qt alone would follow.
  DISPLAY=$xvfb_display XDG_SESSION_TYPE=wayland "$work/tarvin" 2>"$work/stderr" &
  pid=$!
  await on_x11 || { tail -20 "$work/stderr"; cat "$work/xvfb.log"; fail "with both offered, the window is not on X11"; }
  status=0; end_program "$pid" || status=$?
  [[ $status -eq 0 ]] || { grep -v "^\[" "$work/stderr" | tail -80; fail "the program ended with status $status"; }
  : >"$work/stderr"
  DISPLAY=$xvfb_display QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$work/tarvin" 2>"$work/stderr" &
  pid=$!
  await configured || fail "QT_QPA_PLATFORM=wayland did not run on Wayland"
  on_x11 && fail "QT_QPA_PLATFORM=wayland ran on X11"
  status=0; end_program "$pid" || status=$?
  [[ $status -eq 0 ]] || { grep -v "^\[" "$work/stderr" | tail -80; fail "the program ended with status $status"; }
  # An X server that cannot be reached (XWayland not running): Wayland serves.
  : >"$work/stderr"
  DISPLAY=unix:$work/no-such-socket:0 WAYLAND_DEBUG=client "$work/tarvin" 2>"$work/stderr" &
  pid=$!
  await configured || { grep -v '^\[' "$work/stderr" | tail; fail "with X11 unreachable, the window did not come up on Wayland"; }
  status=0; end_program "$pid" || status=$?
  [[ $status -eq 0 ]] || { grep -v "^\[" "$work/stderr" | tail -80; fail "the program ended with status $status"; }
  echo "both offered: X11; Wayland where X11 cannot be reached; the user's choice of Wayland kept"
fi
echo "Wayland alone: 300,200 kept through a run; Always On Top greyed with its hint, its stored choice kept"

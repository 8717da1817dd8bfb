# Helpers of the tests that run the built program under a real window system
# (sourced by ontop_x11_test.sh and wayland_test.sh): a work folder and the
# processes started, both cleared away at the end; bounded waits; an orderly
# end of the program; a virtual X server (needs xdotool).
work=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Waits up to twenty seconds for a condition.
await() { for _ in $(seq 400); do "$@" && return 0; sleep 0.05; done; "$@"; }
# Ends the program as a desktop does; its exit status, or a failure when it does not end.
gone() { ! kill -0 "$1" 2>/dev/null || [[ $(ps -o stat= -p "$1") == Z* ]]; }
end_program() {
  kill -TERM "$1"
  await gone "$1" || { kill -KILL "$1"; fail "the program did not end on SIGTERM"; }
  local status=0
  wait "$1" || status=$?
  return "$status"
}
# Starts Xvfb on a display number of its own choosing; sets xvfb_display.
start_xvfb() {
  exec 3<> >(:)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  local number
  read -r -t 10 number <&3 || fail "Xvfb did not start"
  exec 3<&-
  xvfb_display=:$number
  # Up once it takes a client.
  await env DISPLAY="$xvfb_display" xdotool getdisplaygeometry >/dev/null 2>&1 \
    || { cat "$work/xvfb.log"; fail "Xvfb $xvfb_display takes no client"; }
}
# Puts the command and the window's program beside it into the work folder.
copy_program() { cp "$1" "$(dirname "$1")/tarvin-window" "$work/"; }

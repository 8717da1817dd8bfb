# Helpers of the tests that run the built program under a real window system
# (sourced by ontop_x11_test.sh and wayland_test.sh): a work folder and the
# processes started, both cleared away at the end; bounded waits; an orderly
# end of the program; a virtual X server (needs xdotool).
work=$(mktemp -d)
fail() { echo "FAIL: $*" >&2; exit 1; }
# Waits up to twenty seconds for a condition.
await() { for _ in $(seq 400); do "$@" && return 0; sleep 0.05; done; "$@"; }
gone() { ! kill -0 "$1" 2>/dev/null || [[ $(ps -o stat= -p "$1") == Z* ]]; }
# Only the processes still running are ended: the number of one that ended
# may by now be another program's. One that does not end on SIGTERM is
# named and killed rather than waited for.
cleanup() {
  local pid
  for pid in $(jobs -p); do
    kill "$pid" 2>/dev/null || continue
    await gone "$pid" || { echo "cleanup: $(ps -o args= -p "$pid") did not end on SIGTERM" >&2; kill -KILL "$pid" 2>/dev/null || true; }
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Ends the program as a desktop does; its exit status, or a failure when it does not end.
end_program() {
  kill -TERM "$1"
  await gone "$1" || { kill -KILL "$1"; fail "the program did not end on SIGTERM"; }
  local status=0
  wait "$1" || status=$?
  return "$status"
}
# Starts Xvfb on a display of its own; sets xvfb_display. The number is
# picked here, at random in a wide range, and a taken one is tried again:
# Xvfb's own pick (-displayfd alone) lets two servers that start at once
# both take the same number, and one of them then listens nowhere.
# -noreset: a server resets whenever its last client leaves, and refuses
# the clients that connect meanwhile (a probe that ends, then openbox).
start_xvfb() {
  local number ready server
  for _ in $(seq 10); do
    number=$((1000 + RANDOM % 30000))
    exec 3<> >(:)
    Xvfb ":$number" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    server=$!
    # The number comes back once the server listens; a taken one makes it end instead.
    ready=
    read -r -t 10 ready <&3 || true
    exec 3<&-
    if [[ $ready == "$number" ]] && kill -0 "$server" 2>/dev/null; then
      xvfb_display=:$number
      await env DISPLAY="$xvfb_display" xdotool getdisplaygeometry >/dev/null 2>&1 \
        || { cat "$work/xvfb.log"; fail "Xvfb $xvfb_display takes no client"; }
      return 0
    fi
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  done
  cat "$work/xvfb.log"
  fail "Xvfb did not start"
}
# Puts the command and the window's program beside it into the work folder.
copy_program() { cp "$1" "$(dirname "$1")/tarvin-window" "$work/"; }

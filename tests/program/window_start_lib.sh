# Sourced by the install and package tests: waits until the window's program
# started as PID runs with its own SIGTERM (15) handler, polling 50 ms at a
# time for at most SECONDS; fails with WHAT and its standard error otherwise.
#   await_term_handler PID SECONDS WHAT STDERR_FILE
await_term_handler() {
  local pid=$1 tries=$(( $2 * 20 )) what=$3 stderr=$4 mask
  for _ in $(seq "$tries"); do
    if [[ $(readlink "/proc/$pid/exe" 2>/dev/null) == */tarvin-window ]] \
       && mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null) \
       && [[ -n $mask ]] && (( (16#$mask >> 14) & 1 )); then
      return 0
    fi
    sleep 0.05
  done
  cat "$stderr"
  fail "$what did not start within $2 s (its window's program with its SIGTERM handler)"
}

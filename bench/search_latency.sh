#!/usr/bin/env bash
# Times the search providers' answers over a D-Bus session of their own:
# the built service started once, then bench_search's interleaved calls.
#
#   bench/search_latency.sh [BUILD-DIR] [ROUNDS]
set -euo pipefail
build=${1:-build}
rounds=${2:-2000}
exec dbus-run-session -- bash -c '
  "$1/bin/tarvin-search" --idle-time=600000 &
  service=$!
  for _ in $(seq 100); do
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
      --method org.freedesktop.DBus.NameHasOwner org.tarvin.Tarvin.SearchProvider 2>/dev/null | grep -q true && break
    sleep 0.05
  done
  "$1/bench/bench_search" "$2"
  kill "$service"
' bench "$build" "$rounds" 2> >(grep -v "fd limit" >&2)

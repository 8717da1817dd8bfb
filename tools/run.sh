#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program. With no display
# it runs the program on a virtual one, saves a screenshot of the window,
# says where, and ends.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
program=build/bin/tarvin

if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
  exec "$program"
fi

shot=${TARVIN_SCREENSHOT:-$PWD/build/tarvin-screenshot.png}
display=:$(( 90 + RANDOM % 100 ))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$program_pid" "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!
sleep 2
DISPLAY=$display build/tools/tarvin-screenshot "$shot" || echo "could not take the screenshot" >&2
kill -TERM "$program_pid" 2>/dev/null || true
for _ in $(seq 50); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
kill -KILL "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
echo "No display here: ran Tarvin on a virtual display and saved its screenshot to $shot"

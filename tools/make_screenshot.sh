#!/usr/bin/env bash
# Makes the screenshot that the AppStream metainfo shows, from the real
# window: the built program at twice its size on a virtual X display (Xvfb, no window manager,
# so the picture is the window alone), its left calendar on 2026-03-01 and its
# right one on today, and the days between them; taken by the project's own
# screenshot tool.
#
#   tools/make_screenshot.sh [BUILD-DIR]   writes resources/desktop/screenshot-main.png
#
# The picture goes to https://tarvin.org/screenshots/main.png (README).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=resources/desktop/screenshot-main.png
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (tools/deps.sh installs it)" >&2; exit 1; }
done
work=$(mktemp -d)
pids=()
# The program first, then its display.
trap 'for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; wait "${pids[i]}" 2>/dev/null || true; done; rm -rf "$work"' EXIT
# A folder of its own, so that the run's settings file stays out of the build tree.
cp "$build/bin/tarvin" "$build/bin/tarvin-window" "$work/"
exec 3<> >(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
pids+=($!)
read -r -t 10 number <&3 || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number
# Twice the size, as on a high-density screen: software centres show pictures of 620 pixels and more.
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work" \
  "$work/tarvin" show 2026-03-01 &
pids+=($!)
window=
for _ in $(seq 200); do
  window=$(xdotool search --name '^Tarvin v1\.0$' 2>/dev/null | head -1) && [[ -n $window ]] && break
  sleep 0.05
done
[[ -n $window ]] || { echo "the window did not come up" >&2; exit 1; }
sleep 1   # its first paint
XDG_RUNTIME_DIR="$work" "$build/tools/tarvin-screenshot" "$out" "$window"
# The width and height of a PNG: bytes 16 to 23, big-endian.
read -r w h < <(od -An -tu1 -j16 -N8 "$out" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
echo "wrote $out: ${w}x$h (the metainfo's <image> says the same size)"

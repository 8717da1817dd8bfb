#!/usr/bin/env bash
# What the Orca screen reader says while the window is worked by keyboard,
# task by task, and whether each task was heard as it should be.
#
#   tools/orca_check.sh [build/bin/tarvin-window]
#   ORCA_CHECK_LOG=FILE tools/orca_check.sh   also keeps Orca's debug file there
#
# Everything runs in a session of its own: a process namespace (so that the
# Orca this one starts sees no other Orca of the user, and none is replaced
# or ended), a virtual display with a window manager, a D-Bus session and
# its accessibility bus, and a speech-dispatcher with a configuration of its
# own, whose output module writes each text to a file instead of sounding it.
# Orca writes what it speaks to its debug file in blocks; the file is read
# once the block with the last task's speech is out. The program keeps its
# settings in the session's folder and reads a rules file of the session's
# own; it runs twice, in English for the tasks, then in German for About.
# Exits 1 when a task was not heard as expected or no speech was produced at
# all, 77 when a tool is missing. Takes about two minutes and a half.
set -euo pipefail
if [[ ${1:-} != --inside ]]; then
  cd "$(dirname "$0")/.."
  program=$(realpath "${1:-build/bin/tarvin-window}")
  for tool in orca speech-dispatcher /usr/lib/speech-dispatcher-modules/sd_generic Xvfb openbox xdotool \
    dbus-run-session unshare /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || {
      echo "missing: $tool (apt-get install orca speech-dispatcher xvfb openbox xdotool dbus at-spi2-core util-linux)" >&2
      exit 77
    }
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "missing: python3-pyatspi" >&2; exit 77; }
  # A user's own namespace where the user is not root: Orca then runs as
  # "root" of that namespace, alone in it.
  namespace=(unshare --pid --fork --mount-proc)
  [[ $(id -u) -eq 0 ]] || namespace=(unshare --user --map-root-user --pid --fork --mount-proc)
  exec "${namespace[@]}" dbus-run-session -- "$(realpath "$0")" --inside "$program"
fi
program=$2
work=$(mktemp -d)
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
# The program in a folder of its own, where it keeps its settings, laid out
# as installed so that it finds its catalogs beside it: copied alone, it
# found none and spoke English whatever LANGUAGE said.
window=$work/libexec/tarvin/$(basename "$program")
mkdir -p "$(dirname "$window")" "$work/share"
cp "$program" "$window"
for catalogs in "$(dirname "$program")/../share/locale" "$(dirname "$program")/../../share/locale"; do
  [[ -d $catalogs ]] && { ln -s "$(realpath "$catalogs")" "$work/share/locale"; break; }
done
# A day off with a name, nine days from today, where the tasks step to it.
mkdir -p "$XDG_CONFIG_HOME/tarvin"
printf '%s  # Harvest Day\n' "$(date -d '+9 days' +%F)" >"$XDG_CONFIG_HOME/tarvin/holidays"

pids=()
# The last started first: the program before its display.
cleanup() { for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done; wait 2>/dev/null || true; }
trap 'cleanup; rm -rf "$work"' EXIT

# A speech-dispatcher of its own, with a configuration of its own: a private
# session has none of the desktop's, and with the system's alone (sound
# through PulseAudio) Orca stalls after its first words. Its one output
# module writes each text it is given to a file, so that no synthesizer or
# sound device is needed, and the file shows whether speech was produced.
speechd=$XDG_CONFIG_HOME/speech-dispatcher
mkdir -p "$speechd/modules" "$work/speechd-log"
cat >"$speechd/speechd.conf" <<'END'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "file" "sd_generic" "file.conf"
DefaultModule "file"
DefaultLanguage "en"
END
# The module quotes the text for the shell; one line a text.
printf '%s\n' "GenericExecuteSynth \"printf '%s\\\\n' \\'\$DATA\\' >>$work/spoken\"" \
  'AddVoice "en" "MALE1" "en"' 'GenericLanguage "en" "en" "utf-8"' >"$speechd/modules/file.conf"
: >"$work/spoken"
speech-dispatcher --run-single --timeout 0 --config-dir "$speechd" --log-dir "$work/speechd-log" >/dev/null 2>&1 &
pids+=($!)
socket=$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock
for _ in $(seq 100); do [[ -S $socket ]] && break; sleep 0.1; done
if [[ ! -S $socket ]]; then
  echo "No speech: speech-dispatcher did not start within 10 s; its log:" >&2
  cat "$work"/speechd-log/*.log >&2 2>/dev/null || true
  exit 1
fi

Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp -noreset 9>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
# A window manager gives the window the keyboard back when a box or About closes.
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
# Its desktops are set once its start-up is done; a window mapped earlier may go unmanaged.
for _ in $(seq 100); do xprop -root _NET_WORKAREA 2>/dev/null | grep -q '=' && break; sleep 0.1; done
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
# Orca and the program meet on this launcher's bus only once it answers for
# it; asked earlier, D-Bus would start a second launcher.
for _ in $(seq 100); do
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner org.a11y.Bus 2>/dev/null | grep -q true && break
  sleep 0.1
done

log=$work/orca.log
orca --debug-file "$log" >"$work/orca.out" 2>&1 &
orca=$!
sleep 3   # Orca settles on the bus (its log is written out only at its end)

printf '%s\tstart\tTarvin v1\\.0 frame\n' "$(date +%H:%M:%S.%N | cut -c1-15)" >"$work/tasks"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$window" &
app=$!
pids+=($app)

started=$(date +%s)
tasks=$(dirname "$(realpath "$0")")/orca_tasks.py
/usr/bin/python3 "$tasks" english "$app" "$work/tasks" || true
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
# Then in German. gettext passes over LANGUAGE under the C locale, which a
# session without LANG has: the messages' locale is set too.
german=C.UTF-8
locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8' && german=de_DE.UTF-8
LANGUAGE=de LANG=$german LC_ALL= LC_MESSAGES= QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$window" &
app=$!
pids+=($app)
/usr/bin/python3 "$tasks" german "$app" "$work/tasks" "$log" || true
# Its speech is out; Orca ends on no signal while it waits for events.
kill -KILL "$orca" 2>/dev/null || true
wait "$orca" 2>/dev/null || true

[[ -n ${ORCA_CHECK_LOG:-} ]] && cp "$log" "$ORCA_CHECK_LOG"
status=0
/usr/bin/python3 "$tasks" --judge "$log" "$work/tasks" "$work/spoken" || status=$?
echo "took $(( $(date +%s) - started )) s of tasks"
exit $status

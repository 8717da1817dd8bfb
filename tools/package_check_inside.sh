#!/usr/bin/env bash
# The part of tools/package_check.sh that runs inside the fresh chroot:
#
#   check.sh TREE INSTALL-COMMAND   TREE holds build/tarvin_*.deb, where the
#                                   README's install command finds it
set -euo pipefail
tree=$1
install_command=$2
export DEBIAN_FRONTEND=noninteractive
fail() { echo "FAIL: $*" >&2; exit 1; }
await() { for _ in $(seq 200); do "$@" && return 0; sleep 0.05; done; "$@"; }
# Every file of the system that a package could leave behind.
snapshot() {
  find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /tmp -o -path /run -o -path /var/cache \
    -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /var/log -o -path /home -o -path /root \) -prune \
    -o -print | sort
}
# The package's folders, and every settings file in them.
package_settings() { find /usr/bin /usr/libexec -name Molkar10.ini 2>/dev/null; }

echo "== apt-get update; the tools of this check (not of the package): Xvfb, xdotool, a D-Bus session, gdbus"
apt-get update -q >/dev/null
apt-get install -y -q --no-install-recommends xvfb xauth xdotool procps dbus-daemon libglib2.0-bin >/dev/null
id -u tester >/dev/null 2>&1 || useradd --create-home tester
# The answer a person gives at apt-get's question, so that the README's
# command runs as it is written.
echo 'APT::Get::Assume-Yes "true";' >/etc/apt/apt.conf.d/90tarvin-check-yes
snapshot >/tmp/before

echo "== $install_command"
(cd "$tree" && $install_command) >/tmp/install.log 2>&1 || { cat /tmp/install.log; fail "$install_command"; }
grep -E '^Setting up tarvin|newly installed' /tmp/install.log
dpkg -L tarvin | while read -r f; do [[ -f $f ]] && echo "$f"; done >/tmp/files
echo "installed files of tarvin: $(wc -l </tmp/files)"

echo "== The command"
command -v tarvin
# Only the command is on the PATH; the window's program and the search service are in libexec.
if command -v tarvin-window tarvin-search; then fail "a program of libexec is on the PATH"; fi
ls /usr/libexec/tarvin
tarvin --version
tarvin --help >/tmp/help && head -1 /tmp/help
tarvin between 2000-01-01 2000-03-01
man -w tarvin 2>/dev/null || ls -l /usr/share/man/man1/tarvin.1*
echo "== Menu entry and icons"
ls /usr/share/applications/org.tarvin.Tarvin.desktop /usr/share/metainfo/org.tarvin.Tarvin.metainfo.xml
grep -E '^(Name|Exec|Icon)=' /usr/share/applications/org.tarvin.Tarvin.desktop
for s in 16 24 32 48 64 128 256; do
  [[ -f /usr/share/icons/hicolor/${s}x$s/apps/org.tarvin.Tarvin.png ]] || fail "no ${s}-pixel icon"
done
[[ -f /usr/share/icons/hicolor/scalable/apps/org.tarvin.Tarvin.svg ]] || fail "no scalable icon"
echo "icons: 16 24 32 48 64 128 256 and scalable"

exec 3<> >(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >/tmp/xvfb.log 2>&1 &
xvfb=$!
read -r -t 20 number <&3 || fail "Xvfb did not start within 20 s"
export DISPLAY=:$number
find_window() { xdotool search --name '^Tarvin v1\.0$' >/dev/null 2>&1; }
# Runs the command (its arguments after the user's name, "root" or "tester")
# until its window shows, then ends it as a desktop does.
run_window() {
  local user=$1 home
  shift
  home=$(getent passwd "$user" | cut -d: -f6)
  setpriv --reuid="$user" --regid="$user" --init-groups env -i PATH=/usr/bin:/bin HOME="$home" DISPLAY="$DISPLAY" \
    "$@" >/tmp/tarvin.out 2>/tmp/tarvin.err &
  pid=$!
  await find_window || { cat /tmp/tarvin.err; fail "no window within 10 s: $*, as $user"; }
  echo "window: \"$(xdotool getwindowname "$(xdotool search --name '^Tarvin v1\.0$' | head -1)")\"," \
       "process of user $(ps -o user= -p "$pid"), $(readlink /proc/$pid/exe) $(tr '\0' ' ' </proc/$pid/cmdline)"
  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  echo "ended by SIGTERM with status $status"
  [[ $status -eq 0 ]] || { cat /tmp/tarvin.err; fail "the program failed"; }
  if [[ -s /tmp/tarvin.err ]]; then echo "standard error:"; sed 's/^/  /' /tmp/tarvin.err; fi
}

echo "== The window, run by root under Xvfb: its settings in /root/.config/tarvin/, none in the package's folders"
touch /tmp/before-root
run_window root tarvin
[[ -f /root/.config/tarvin/Molkar10.ini ]] || fail "root's settings are not in /root/.config/tarvin/Molkar10.ini"
echo "root's settings: /root/.config/tarvin/Molkar10.ini: $(tr '\n' ' ' </root/.config/tarvin/Molkar10.ini)"
[[ -z $(package_settings) ]] || fail "root's run wrote settings into the package's folders: $(package_settings)"
written=$(find /usr /etc /opt -xdev -newer /tmp/before-root 2>/dev/null || true)
[[ -z $written ]] || fail "root's run wrote under /usr, /etc or /opt: $written"
echo "nothing written under /usr, /etc or /opt"
# Values of root's own that no other user starts from.
printf '[Location]\nx=333\ny=222\n\n[Options]\nonTop=0\n' >/root/.config/tarvin/Molkar10.ini

echo "== The window, run by a normal user under Xvfb"
run_window tester tarvin
own=/home/tester/.config/tarvin/Molkar10.ini
[[ -f $own ]] || fail "the user's settings are not in $own"
echo "the user's settings: $own: $(tr '\n' ' ' <"$own")"
grep -qx 'onTop=1' "$own" && ! grep -qE '^(x=333|y=222)$' "$own" || fail "the user started from root's values"
echo "the user started from the program's own values, not root's"
[[ -z $(package_settings) ]] || fail "the user's run wrote settings into the package's folders: $(package_settings)"

echo "== tarvin show 2026-W52-5, as the normal user"
# The command hands its process to the window's program, with the date as the command line writes it.
run_window tester tarvin show 2026-W52-5

echo "== A settings file of root's in /usr/libexec/tarvin/, as the package of 1.0-1 let root leave it"
printf '[Location]\nx=333\ny=222\n\n[Options]\nonTop=0\n' >/usr/libexec/tarvin/Molkar10.ini
rm -rf /home/tester/.config/tarvin
run_window tester tarvin
grep -qx 'onTop=1' "$own" && ! grep -qE '^(x=333|y=222)$' "$own" || fail "the user started from the file root left in /usr/libexec/tarvin/"
echo "the user's settings: $(tr '\n' ' ' <"$own"): not the values beside the program"

kill "$xvfb"; wait "$xvfb" 2>/dev/null || true


echo "== The desktop's search, through D-Bus as the normal user: started by the bus, answered, ended"
search_check() {
  local d=(--session --dest org.tarvin.Tarvin.SearchProvider)
  gdbus call "${d[@]}" --object-path /org/tarvin/Tarvin/SearchProvider \
    --method org.gnome.Shell.SearchProvider2.GetResultMetas "['2026-12-25 + 90', '2026-01-01 to 2026-12-25']"
  gdbus call "${d[@]}" --object-path /org/tarvin/Tarvin/KRunner --method org.kde.krunner1.Match '2026-12-25 - 3m'
  gdbus call "${d[@]}" --object-path /org/tarvin/Tarvin/KRunner --method org.kde.krunner1.Match 'hello'
}
export -f search_check
setpriv --reuid=tester --regid=tester --init-groups env HOME=/home/tester dbus-run-session -- bash -c search_check \
  2>/tmp/search.err | tee /tmp/search.out || { cat /tmp/search.err; fail "the search service"; }
grep -q "'name': <'Thursday, 2027-03-25'>" /tmp/search.out || fail "GNOME Shell's provider did not answer"
grep -q "'Friday, 2026-09-25'" /tmp/search.out || fail "KRunner's runner did not answer"
grep -qx '(@a(sssida{sv}) \[\],)' /tmp/search.out || fail "KRunner's runner answered a query that is no date"

echo "== apt-get remove tarvin"
apt-get remove -y -q tarvin >/tmp/remove.log 2>&1 || { cat /tmp/remove.log; fail "apt-get remove"; }
grep -E '^Removing' /tmp/remove.log
left=0
while read -r f; do [[ -e $f ]] && { echo "left behind: $f"; left=1; }; done </tmp/files
[[ $left -eq 0 ]] || fail "files of tarvin were left"
echo "every one of the $(wc -l </tmp/files) files of tarvin is gone"
echo "== apt-get purge tarvin"
apt-get purge -y -q tarvin >/tmp/purge.log 2>&1 || { cat /tmp/purge.log; fail "apt-get purge"; }
grep -E '^Purging' /tmp/purge.log
[[ ! -e /usr/libexec/tarvin ]] || fail "the purge left /usr/libexec/tarvin: $(ls -A /usr/libexec/tarvin)"
echo "/usr/libexec/tarvin and the settings file root left there are gone"
echo "== apt-get autoremove --purge (the libraries it pulled in)"
apt-get autoremove --purge -y -q >/dev/null
snapshot >/tmp/after
comm -13 /tmp/before /tmp/after >/tmp/new
if grep -i tarvin /tmp/new; then fail "files of tarvin were left"; fi
if [[ -s /tmp/new ]]; then
  # Such as systemd's machine id: pulled in through the libraries' own
  # dependencies, kept by their maintainer scripts, named by no package.
  echo "left by the purge of the libraries' own dependencies, none of them tarvin's:"
  sed 's/^/  /' /tmp/new
else
  echo "the system's files are as before the install"
fi
echo "PACKAGE CHECK PASSED"

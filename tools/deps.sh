#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when
# any are missing. As root it uses apt-get, otherwise sudo; with neither it
# names the missing packages and fails.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
  libbenchmark-dev libgtest-dev
  python3
  fonts-liberation fonts-dejavu-core fonts-urw-base35 fonts-wqy-microhei
  xvfb xauth x11-utils libxcb1-dev libxcb-damage0-dev
  desktop-file-utils appstream man-db lintian dpkg-dev
  python3-dateutil faketime
  python3-icalendar python3-recurring-ical-events python3-numpy hyperfine time
  libicu-dev python3-lunardate python3-convertdate python3-holidays
  openbox xdotool
  dbus dbus-daemon at-spi2-core python3-pyatspi python3-gi python3-dbus libglib2.0-bin
  weston qt6-wayland qt6ct
  gettext locales po4a
  bash-completion zsh fish
  nodejs python3-holidays quantlib-python
)
# The shipped calendars' test installs date-holidays with npm: Debian's, unless
# the nodejs installed brings its own.
command -v npm >/dev/null 2>&1 || packages+=(npm)

# The languages the tests run the program in.
test_locales=(de_DE.UTF-8 fr_FR.UTF-8 es_ES.UTF-8 en_GB.UTF-8 en_US.UTF-8
  it_IT.UTF-8 nl_NL.UTF-8 pt_BR.UTF-8 pl_PL.UTF-8 ru_RU.UTF-8 uk_UA.UTF-8 tr_TR.UTF-8
  ja_JP.UTF-8 zh_CN.UTF-8 ko_KR.UTF-8 ar_EG.UTF-8 he_IL.UTF-8)

as_root() {
  if [[ $(id -u) -eq 0 ]]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1 && { [[ -t 0 ]] || sudo -n true 2>/dev/null; }; then
    sudo "$@"
  else
    echo "Run as root: $*" >&2
    return 1
  fi
}

# Generates the test locales that the C library does not have yet.
generate_locales() {
  local wanted=() name
  for name in "${test_locales[@]}"; do
    locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}" || wanted+=("$name")
  done
  [[ ${#wanted[@]} -eq 0 ]] && return 0
  echo "Generating locales: ${wanted[*]}"
  for name in "${wanted[@]}"; do
    as_root sed -i "s/^# *\(${name} UTF-8\)/\1/" /etc/locale.gen
    grep -q "^${name} UTF-8" /etc/locale.gen || echo "${name} UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
  done
  as_root locale-gen
}

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$p")
done
if [[ ${#missing[@]} -eq 0 ]]; then
  generate_locales
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
  apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
elif command -v sudo >/dev/null 2>&1 && { [[ -t 0 ]] || sudo -n true 2>/dev/null; }; then
  # sudo may ask for the password at a terminal; elsewhere only when it need not.
  apt=(sudo env DEBIAN_FRONTEND=noninteractive apt-get)
else
  echo "These packages are missing: ${missing[*]}" >&2
  echo "Install them as root (apt-get install ${missing[*]}) and run this again." >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${apt[@]}" update -q
"${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
generate_locales

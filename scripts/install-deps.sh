#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need.
# Idempotent: does nothing (and says nothing) when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-noto-cjk
  libsqlite3-dev sqlite3
  nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libx11-dev libgl1-mesa-dri
  time clang-format
  vorbis-tools python3 fonttools
  valgrind
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another install (a second shell, unattended upgrades) holds the package lock for a
# while: wait for it rather than fail at once.
lock=(-o DPkg::Lock::Timeout=300)
note_waiting() {
  if pgrep -x 'apt|apt-get|aptitude|dpkg|unattended-upgr' >/dev/null 2>&1; then
    echo "Another package install is running: waiting for it to finish (up to 5 minutes)..."
  fi
}
note_waiting
$sudo apt-get "${lock[@]}" update -qq
note_waiting
$sudo apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

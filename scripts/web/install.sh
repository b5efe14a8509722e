#!/usr/bin/env bash
# Installs what the browser build needs: emscripten, fonttools (the font cut),
# vorbis-tools and sox (the sounds made smaller), tcl (SQLite's amalgamation)
# and the source entries for Debian's own library sources. Idempotent and quiet
# when everything is there.
set -euo pipefail
packages=(emscripten fonttools vorbis-tools sox tcl dpkg-dev ninja-build cmake python3 googletest)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
lock=(-o DPkg::Lock::Timeout=300)
export DEBIAN_FRONTEND=noninteractive
updated=0
# The libraries are built from the archive's own sources: add a deb-src twin of
# the entry apt already uses, once.
src_list=/etc/apt/sources.list.d/timeparcel-src.sources
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $sudo tee "$src_list" >/dev/null
  else
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $sudo tee /etc/apt/sources.list.d/timeparcel-src.list >/dev/null
  fi
  $sudo apt-get "${lock[@]}" update -qq
  updated=1
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  [ $updated -eq 1 ] || $sudo apt-get "${lock[@]}" update -qq
  # Without --no-install-recommends emscripten drags in a systemd upgrade.
  $sudo apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

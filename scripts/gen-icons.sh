#!/usr/bin/env bash
# Rasters the game's icon (assets/Images/Icon, drawn by scripts/gen-art.py) to the
# PNG sizes the web page's manifest and the desktop's icon theme ask for.
#
#     scripts/gen-icons.sh
#
# The PNGs are committed; run this after changing scripts/art/icon.py.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v rsvg-convert >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends librsvg2-bin >/dev/null
fi

python3 scripts/gen-art.py >/dev/null
icon=assets/Images/Icon/App.svg
maskable=assets/Images/Icon/AppMaskable.svg

raster() {  # svg size out
  rsvg-convert -w "$2" -h "$2" "$1" -o "$3"
}

for size in 192 512; do
  raster "$icon" "$size" "web/icons/icon-$size.png"
  raster "$maskable" "$size" "web/icons/maskable-$size.png"
done
# iOS rounds the corners itself and shows no transparency: the full-bleed version.
raster "$maskable" 180 web/icons/apple-touch-icon.png
raster "$icon" 32 web/icons/favicon-32.png
# The loading card draws it at any pixel ratio.
cp "$maskable" web/icons/loading.svg

for size in 48 64 128 256 512; do
  raster "$icon" "$size" "dist/linux/icons/timeparcel-$size.png"
done
echo "wrote web/icons and dist/linux/icons"

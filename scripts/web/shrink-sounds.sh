#!/usr/bin/env bash
# Makes the page's sounds smaller, as a phone's download and speaker want them:
# the music (the Oggs) is encoded again at Vorbis quality 0 (about half the
# bytes; at its own rate, which the mixer plays without resampling, so that the
# loop's restart stays free of clicks), and the longer effects become
# 4-bit IMA ADPCM WAVs, which SDL decodes as it does plain ones (a quarter of
# the bytes; the short clicks of the typing and the buttons stay as they are).
# The desktop keeps the assets as shipped.
#   shrink-sounds.sh PACKED
set -euo pipefail
packed="${1:?usage: shrink-sounds.sh PACKED}"
for tool in oggdec oggenc sox; do
  command -v "$tool" >/dev/null || { echo "shrink-sounds: $tool is missing: bash scripts/web/install.sh" >&2; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Effects under this many bytes are too short for their size to matter.
adpcm_from=16384

find "$packed/assets" -name '*.ogg' -print0 | while IFS= read -r -d '' file; do
  oggdec -Q -o "$work/decoded.wav" "$file"
  # a fixed stream serial number: the same input encodes to the same bytes
  oggenc -Q -q 0 --serial 1 -o "$work/small.ogg" "$work/decoded.wav"
  mv "$work/small.ogg" "$file"
done
find "$packed/assets" -name '*.wav' -size +"${adpcm_from}"c -print0 | while IFS= read -r -d '' file; do
  sox -q "$file" -e ima-adpcm "$work/small.wav"
  mv "$work/small.wav" "$file"
done

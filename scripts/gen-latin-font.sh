#!/usr/bin/env bash
# Writes assets/Fonts/TimeParcelLatin.otf: the Latin letters, digits and
# punctuation of the system's Noto Sans CJK JP, so that a screen in English draws
# exactly the glyphs it always did without opening the 19 MB CJK font. Renamed,
# as the font's licence (assets/Fonts/OFL.txt) asks of a modified version.
# Needs fonttools (installed here when missing); the game itself does not.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v pyftsubset >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update
  $sudo apt-get install -y fonttools fonts-noto-cjk
fi
source=$(fc-match -f '%{file}' 'Noto Sans CJK JP:style=Regular')
index=$(fc-match -f '%{index}' 'Noto Sans CJK JP:style=Regular')
out=assets/Fonts/TimeParcelLatin.otf
pyftsubset "$source" --font-number="$index" --output-file="$out" \
  --unicodes='U+0020-007E,U+00A0-017F,U+2010-2027,U+2030-203A,U+20AC,U+2122' \
  --layout-features='*' --name-IDs='*' --name-languages='*' --no-glyph-names
# fontTools lives with the interpreter pyftsubset runs on.
"$(sed -n "1s/^#!//p" "$(command -v pyftsubset)")" - "$out" <<'PY'
import sys
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1])
names = {1: "Time Parcel Latin", 2: "Regular", 3: "TimeParcelLatin-Regular", 4: "Time Parcel Latin",
         6: "TimeParcelLatin-Regular", 16: "Time Parcel Latin", 17: "Regular"}
table = font["name"]
table.names = [n for n in table.names if n.nameID not in names and n.nameID not in (18, 21, 22)]
for nameID, text in names.items():
    table.setName(text, nameID, 3, 1, 0x409)
if "CFF " in font:
    cff = font["CFF "].cff
    cff.fontNames = ["TimeParcelLatin-Regular"]
    top = cff.topDictIndex[0]
    for key in ("FullName", "FamilyName"):
        if hasattr(top, key):
            setattr(top, key, "Time Parcel Latin")
font.save(sys.argv[1])
PY
echo "wrote $out ($(stat -c %s "$out") bytes) from $source (face $index)"

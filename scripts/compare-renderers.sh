#!/usr/bin/env bash
# Takes screenshots of the game's screens in a 540 x 960 window under Xvfb on the
# software renderer and on OpenGL (llvmpipe), and compares each pair pixel by
# pixel. The runs use a fixed frame time, so both renderers reach the same game
# state in the same frame. Screenshots are saved as shown (with the partial
# redraws that led to them), into DIR (default: screenshots/renderers).
# Usage: compare-renderers.sh [DIR] [--binary PATH]
set -euo pipefail
cd "$(dirname "$0")/.."
out="screenshots/renderers"
bin=""
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) bin="$(realpath "$2")"; shift 2 ;;
    *) out="$1"; shift ;;
  esac
done
bash scripts/install-deps.sh
[ -n "$bin" ] || bin="$(bash scripts/build-game.sh release)"
mkdir -p "$out"
out="$(realpath "$out")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

printf 'wait 1.5\nscreenshot title\ntap @TapToStart\nwait 4\nscreenshot opening\nquit\n' >"$work/first.txt"
printf '%s\n' 'wait 2' 'screenshot visit' 'read-talks' 'wait-for @ButtonMenuOpen' 'wait 2' 'screenshot main' \
  'tap @ButtonMenuOpen' 'wait 1' 'screenshot menu' 'tap @ButtonSetting' 'wait 1' 'screenshot settings' \
  'quit' >"$work/returning.txt"
printf 'wait 1.5\nscreenshot preview-typing\nwait 4\nscreenshot preview-complete\nquit\n' >"$work/preview.txt"

cat >"$work/inner.sh" <<INNER
set -euo pipefail
for renderer in software opengl; do
  if [ \$renderer = software ]; then unset SDL_RENDER_DRIVER; else export SDL_RENDER_DRIVER=opengl; fi
  common=(--lang en --seed 3 --size 540x960 --fixed-dt 0.0166667 --screenshot-dir "$out/\$renderer")
  rm -rf "$work/first" "$work/returning"
  "$bin" "\${common[@]}" --data-dir "$work/first" --script "$work/first.txt" 2>>"$work/log"
  "$bin" --headless --data-dir "$work/returning" --script <(printf 'wait 0.2\nquit\n') 2>>"$work/log"
  python3 - "$work/returning/prefs.sqlite3" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for key, value in {"PrefKey_1": 1, "PrefKey_3": 5000, "PrefKey_5": 1000, "PrefKey_6": 500}.items():
    db.execute("insert or replace into prefs values (?, ?)", (key, value))
db.commit()
PY
  "$bin" "\${common[@]}" --data-dir "$work/returning" --script "$work/returning.txt" 2>>"$work/log"
  "$bin" "\${common[@]}" --data-dir "$work/preview" --preview-talk I_AirCleaner_0 --script "$work/preview.txt" \
    2>>"$work/log"
done
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inner.sh" || { tail -20 "$work/log"; exit 1; }

python3 - "$out" <<'PY'
import os, struct, sys, zlib

def read_png(path):
    data = open(path, "rb").read()
    pos, idat, width, height, channels = 8, b"", 0, 0, 4
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            channels = {2: 3, 6: 4}[colour]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride = zlib.decompress(idat), width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows

soft, gl = os.path.join(sys.argv[1], "software"), os.path.join(sys.argv[1], "opengl")
print(f"{'screen':18s} {'differing px':>12s} {'share':>7s} {'max':>4s}  where (x0,y0)-(x1,y1)")
for name in sorted(os.listdir(soft)):
    if not os.path.exists(os.path.join(gl, name)):
        print(f"{name:18s} missing on opengl")
        continue
    w1, h1, c1, a = read_png(os.path.join(soft, name))
    w2, h2, c2, b = read_png(os.path.join(gl, name))
    if (w1, h1) != (w2, h2):
        print(f"{name:18s} sizes differ: {w1}x{h1} and {w2}x{h2}")
        continue
    count, worst, box = 0, 0, [w1, h1, -1, -1]
    for y in range(h1):
        ra, rb = a[y], b[y]
        if ra == rb: continue
        for x in range(w1):
            d = max(abs(ra[x * c1 + k] - rb[x * c2 + k]) for k in range(3))
            if d > 8:
                count += 1
                worst = max(worst, d)
                box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
    where = f"({box[0]},{box[1]})-({box[2]},{box[3]})" if count else "-"
    print(f"{name[:-4]:18s} {count:12d} {100.0 * count / (w1 * h1):6.2f}% {worst:4d}  {where}")
PY

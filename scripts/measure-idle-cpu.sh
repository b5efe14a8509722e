#!/usr/bin/env bash
# Measures the real game binary (release build) in a 540 x 960 window under Xvfb
# on one renderer:
#   - the talk preview of I_AirCleaner_0: the CPU share of one core and the
#     presents per second while its first page types, then while the page is
#     complete and only the idle motion runs; the peak memory (max RSS);
#   - the main screen of a returning player: CPU and presents per second while
#     it stands still but for the idle motion (the 4 s before the menu is
#     opened, 10 s after his visit talk), and the frames per second while the
#     menu opens (a transition, which should run at the display's rate).
# The game's --frame-trace gives the phases, the presents and its CPU seconds.
# Goals: typing at most 5 % (software) / 10 % (opengl), complete at most 2 % / 5 %;
# no more presents than what moves needs (at most 20 a second when idle); peak
# memory at most 60 / 100 MiB; a transition at the display's rate (60) within 1.
#
# Usage: measure-idle-cpu.sh [--renderer software|opengl|forced-software]
#                            [--complete-seconds S] [--binary PATH]
#   software         the default path (SDL_RENDER_DRIVER unset, no GPU here)
#   forced-software  SDL_RENDER_DRIVER=software, which must be as light
#   opengl           SDL_RENDER_DRIVER=opengl (llvmpipe under Xvfb)
#   --binary         measure another build of the game instead of building this one
set -euo pipefail
cd "$(dirname "$0")/.."
renderer=software
complete_seconds=6
bin=""
while [ $# -gt 0 ]; do
  case "$1" in
    --renderer) renderer="$2"; shift 2 ;;
    --complete-seconds) complete_seconds="$2"; shift 2 ;;
    --binary) bin="$(realpath "$2")"; shift 2 ;;
    *) echo "usage: $0 [--renderer software|opengl|forced-software] [--complete-seconds S] [--binary PATH]" >&2
       exit 2 ;;
  esac
done
case "$renderer" in
  software) driver="" ;;
  forced-software) driver=software ;;
  opengl) driver=opengl ;;
  *) echo "unknown renderer \"$renderer\" (software, opengl or forced-software)" >&2; exit 2 ;;
esac
bash scripts/install-deps.sh
[ -n "$bin" ] || bin="$(bash scripts/build-game.sh release)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A returning player with the opening done: the main screen comes after his visit talk.
"$bin" --headless --data-dir "$work/main" --script <(printf 'wait 0.2\nquit\n') >/dev/null 2>&1
python3 - "$work/main/prefs.sqlite3" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for key, value in {"PrefKey_1": 1, "PrefKey_3": 5000, "PrefKey_5": 1000, "PrefKey_6": 500}.items():
    db.execute("insert or replace into prefs values (?, ?)", (key, value))
db.commit()
PY
printf 'read-talks\nwait-for @ButtonMenuOpen\nwait 10\ntap @ButtonMenuOpen\nwait 1.5\nquit\n' >"$work/menu.txt"

cat >"$work/inner.sh" <<INNER
set -euo pipefail
if [ -n "$driver" ]; then export SDL_RENDER_DRIVER="$driver"; else unset SDL_RENDER_DRIVER; fi
"$bin" --preview-talk I_AirCleaner_0 --lang en --size 540x960 --data-dir "$work/preview" \
  --frame-trace "$work/preview.trace" 2>"$work/preview.log" &
pid=\$!
for _ in \$(seq 300); do grep -q "talk complete" "$work/preview.trace" 2>/dev/null && break; sleep 0.1; done
sleep "$complete_seconds"
awk '/VmHWM/ {print \$2}' /proc/\$pid/status >"$work/peak"
kill -TERM \$pid
wait \$pid
"$bin" --lang en --seed 3 --size 540x960 --data-dir "$work/main" --script "$work/menu.txt" \
  --frame-trace "$work/menu.trace" 2>"$work/menu.log"
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/inner.sh"

python3 - "$renderer" "$work" <<'PY'
import sys
renderer, work = sys.argv[1], sys.argv[2]

def read(name):
    rows = []
    for line in open(f"{work}/{name}.trace"):
        wall, cpu, _frame, event = line.split(" ", 3)
        rows.append((float(wall), float(cpu), event.strip()))
    return rows

def first(rows, event, after=-1.0):
    return next(r for r in rows if r[2] == event and r[0] > after)

def phase(rows, start, end, name):
    presents = sum(1 for r in rows if r[2] == "present" and start[0] < r[0] <= end[0])
    seconds = end[0] - start[0]
    cpu = 100.0 * (end[1] - start[1]) / seconds
    print(f"{name:9s} CPU {cpu:5.2f} % of a core, {presents / seconds:5.1f} presents/s over {seconds:.2f} s")

log = open(f"{work}/preview.log").read().splitlines()
print(f"renderer: {renderer}:", " ".join(l for l in log if "Renderer" in l or "Presents" in l) or "?")
preview = read("preview")
typing = first(preview, "talk typing")
complete = first(preview, "talk complete", typing[0])
# The page's first characters and its last one are left out, where other things settle.
phase(preview, typing, complete, "typing")
settled = next(r for r in preview if r[0] >= complete[0] + 0.5)
phase(preview, settled, preview[-1], "complete")
peak = int(open(f"{work}/peak").read().split()[0])
print(f"peak memory {peak / 1024:.1f} MiB (VmHWM of the preview)")

menu = read("menu")
end = menu[-1][0]
window = [r for r in menu if end - 6.0 <= r[0] <= end - 2.0]
if len(window) >= 2:
    phase(menu, window[0], window[-1], "main idle")
presents = [r[0] for r in menu if r[2] == "present"]
runs, run = [], [presents[0]]
for t in presents[1:]:
    if t - run[-1] < 0.04:  # a frame late under load is still part of the run
        run.append(t)
    else:
        runs.append(run)
        run = [t]
runs.append(run)
longest = max(runs, key=len)
if len(longest) < 3:
    print("transition: no run of back-to-back frames found")
else:
    fps = (len(longest) - 1) / (longest[-1] - longest[0])
    print(f"transition {fps:5.1f} fps over {len(longest)} frames in a row "
          f"(the longest run of frames under 40 ms apart, main screen: the menu opening)")
PY

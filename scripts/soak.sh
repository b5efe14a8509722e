#!/usr/bin/env bash
# Plays DAYS simulated days of the real game in one process (sends, afternoons and nights
# away through the clock, endings and the runs after them, HP running out: see
# scripts/plays/soak.py), and measures its resident memory as the game logs it at the
# end of each day. Fails when day DAYS holds more than 5 % over day 1, or when a store
# copied at a day's end, or the one left at the end, is not one the play passes through
# (scripts/check-save.py check-plan: the kill trials' checks, for a longer play).
# Also fails when the heap in use grows more than 5 %: the allocator's holes make the
# resident size swing by a few MB from day to day, the heap does not.
# Usage: soak.sh [DAYS]   (default 30)   TP_BUILD=debug uses the debug build;
# TP_SOAK_LIMIT=PERCENT allows another resident growth (CI's short soak allows 10).
set -euo pipefail
cd "$(dirname "$0")/.."
days="${1:-30}"
limit="${TP_SOAK_LIMIT:-5}"
build="${TP_BUILD:-release}"
case "$build" in release | debug) ;; *) echo "TP_BUILD is release or debug, not $build" >&2 && exit 2 ;; esac
[ "$days" -ge 2 ] 2>/dev/null || { echo "usage: soak.sh [DAYS]   (DAYS at least 2)" >&2 && exit 2; }

bash scripts/install-deps.sh >/dev/null
game="$(bash scripts/build-game.sh "$build")"
checker="$PWD/scripts/check-save.py"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT  # kept when the soak failed (see the end)

python3 scripts/plays/soak.py "$days" "$work/play.txt" "$work/plan.json"
# A fresh store, as the game leaves it after its first start: the keys it must keep.
printf 'wait 0.5\nquit\n' >"$work/quit.txt"
"$game" --headless --lang en --seed 7 --fixed-dt 0.1 --data-dir "$work/fresh" --script "$work/quit.txt" \
    >/dev/null 2>&1

began=$(date +%s)
"$game" --headless --lang en --seed 7 --fixed-dt 0.1 --data-dir "$work/D" --script "$work/play.txt" \
    >"$work/log" 2>&1 &
pid=$!
# At each day's memory line, a copy of the store as it stands (SQLite's backup: a whole
# committed state even while the game writes).
python3 - "$pid" "$work" <<'WATCH'
import os, sqlite3, sys, time
pid, work = int(sys.argv[1]), sys.argv[2]
copied, offset = set(), 0
def copy_days():
    global offset
    with open(os.path.join(work, "log"), errors="replace") as f:
        f.seek(offset)
        text = f.read()
    lines = text.split("\n")
    offset += len(text) - len(lines[-1])  # a line still being written is read again
    for line in lines[:-1]:
        if line.startswith("[info] Memory day_"):
            day = line.split()[2].rstrip(":")
            if day not in copied and os.path.exists(os.path.join(work, "D", "prefs.sqlite3")):
                src = sqlite3.connect(os.path.join(work, "D", "prefs.sqlite3"), timeout=10)
                dst = sqlite3.connect(os.path.join(work, day + ".sqlite3"))
                src.backup(dst)
                dst.close(), src.close()
                copied.add(day)
def alive():  # the game is not reaped until this ends: a zombie has stopped
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] not in ("Z", "X")
    except OSError:
        return False
while True:
    running = alive()
    copy_days()
    if not running:
        break
    time.sleep(0.05)
WATCH
status=0
wait "$pid" || status=$?
took=$(($(date +%s) - began))
if [ "$status" != 0 ]; then
    echo "soak: the play stopped (status $status):" >&2
    grep -v "^\[info\]" "$work/log" | tail -5 >&2
fi

# Resident memory (and heap in use, where told) at the end of each day, as the game logged it.
sed -n 's/^\[info\] Memory day_\([0-9]*\): resident \([0-9]*\) kB, heap in use \([0-9]*\).*$/\1 \2 \3/p' \
    "$work/log" >"$work/rss"
failed=0
[ "$status" = 0 ] || failed=1
faults=0
for day in $(seq "$days"); do
    [ -f "$work/day_$day.sqlite3" ] || continue
    from=$(python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['days'][sys.argv[2]])" "$work/plan.json" "$day")
    verdict=$(python3 "$checker" check-plan "$work/fresh/prefs.sqlite3" "$work/plan.json" "$work/day_$day.sqlite3" \
        "$took" "$from") || { faults=$((faults + 1)) && echo "  day $day: $verdict" >&2; }
done
if [ "$status" = 0 ]; then
    from=$(python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['days'][sys.argv[2]])" "$work/plan.json" "$days")
    verdict=$(python3 "$checker" check-plan "$work/fresh/prefs.sqlite3" "$work/plan.json" "$work/D/prefs.sqlite3" \
        "$took" "$from") || { faults=$((faults + 1)) && echo "  at the end: $verdict" >&2; }
    echo "  the store at the end: $verdict"
fi
[ "$faults" = 0 ] || failed=1
loops=$(sqlite3 "$work/D/prefs.sqlite3" "SELECT value FROM prefs WHERE key = 'PrefKey_2'" 2>/dev/null || echo "?")
seen=$(sqlite3 "$work/D/prefs.sqlite3" "SELECT COUNT(*) FROM prefs WHERE key LIKE 'EndingKey_%' AND value = 1" \
    2>/dev/null || echo "?")
copies=$(find "$work" -maxdepth 1 -name 'day_*.sqlite3' | wc -l)
echo "soak: $days days in $took s ($build build), $loops runs ended, $seen endings seen; $copies day stores checked, faults $faults"
if ! awk -v days="$days" -v limit="$limit" '
    { byDay = byDay sprintf(" %.1f", $2 / 1024) }
    $1 == 1 { first = $2; heap1 = $3 } $1 == days { last = $2; heapN = $3 } { if ($2 > peak) peak = $2 }
    END {
        if (first == "" || last == "") { print "  no resident size logged for day 1 and day " days; exit 1 }
        growth = (last - first) * 100.0 / first
        printf "  resident memory: day 1 %d kB, day %d %d kB, growth %+.1f %% (peak at a day end %d kB)\n",
            first, days, last, growth, peak
        if (heap1 != "") printf "  heap in use: day 1 %d kB, day %d %d kB\n", heap1, days, heapN
        printf "  resident by day (MB):%s\n", byDay
        if (growth > limit) { printf "  resident growth over %s %%\n", limit; exit 1 }
        if (heap1 != "" && heapN > heap1 * 1.05) { print "  heap in use grew over 5 %"; exit 1 }
        exit 0
    }' "$work/rss"; then
    failed=1
fi
[ "$failed" = 0 ] && exit 0
trap - EXIT
echo "  the soak's log, plan and stores are kept under $work" >&2
exit 1

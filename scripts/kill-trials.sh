#!/usr/bin/env bash
# Kills the real game with SIGKILL at random moments of a scripted play (three sends
# by name, the second completing a combination, the third reaching an ending), then
# checks each save: SQLite's integrity check, every key present with a value the game
# accepts, the sends settled wholly or not at all (scripts/check-save.py), and a new
# start on it that completes without moving the save aside. A quarter of the kills
# follow a send's settling by at most 10 ms, so that they land in its save.
# Usage: kill-trials.sh [N] [SEED]   (default 1000 trials, a seed from the clock)
# TP_BUILD=debug uses the debug build; TP_JOBS sets the trials run at once.
set -euo pipefail
cd "$(dirname "$0")/.."
trials="${1:-1000}"
seed="${2:-$(date +%s)}"
build="${TP_BUILD:-release}"
jobs="${TP_JOBS:-$(nproc)}"
case "$build" in release | debug) ;; *) echo "TP_BUILD is release or debug, not $build" >&2 && exit 2 ;; esac

bash scripts/install-deps.sh >/dev/null
game="$(bash scripts/build-game.sh "$build")"
checker="$PWD/scripts/check-save.py"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT  # kept when a trial failed (see the end)
run() { "$game" --headless --lang en --seed 7 --fixed-dt 0.1 "$@"; }

# A fresh store, as the game leaves it after its first start: the keys it must keep.
printf 'wait 0.5\nquit\n' >"$work/quit.txt"
printf 'wait 2\nquit\n' >"$work/restart.txt"
run --data-dir "$work/fresh" --script "$work/quit.txt" >/dev/null 2>&1
cat >"$work/play.txt" <<'PLAY'
read-talks
tap @I_Water
tap @ButtonSend
read-talks
tap @I_Pen
tap @ButtonSend
read-talks
tap @I_Cake
tap @ButtonSend
read-talks
wait-for @TapToStart
quit
PLAY

# Uninterrupted plays, as many at once as the trials run: the longest spreads the
# kill moments over the whole run, as long as it takes under that load.
play() {
    local dir="$work/clean$1" start
    mkdir -p "$dir/D"
    python3 "$checker" prepare "$work/fresh/prefs.sqlite3" "$dir/before.sqlite3"
    cp "$dir/before.sqlite3" "$dir/D/prefs.sqlite3"
    start=$(date +%s.%N)
    if ! run --data-dir "$dir/D" --script "$work/play.txt" >"$dir/log" 2>&1; then
        echo "an uninterrupted play failed:" >&2 && tail -5 "$dir/log" >&2 && return 1
    fi
    awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.2f\n", e - s }' >"$dir/length"
    if ! python3 "$checker" check "$work/fresh/prefs.sqlite3" "$dir/before.sqlite3" "$dir/D/prefs.sqlite3" \
        "$(cat "$dir/length")" | grep -q "state=ending"; then
        echo "an uninterrupted play did not reach its ending" >&2 && return 1
    fi
}
for n in $(seq "$jobs"); do play "$n" & done
for n in $(seq "$jobs"); do wait -n || exit 1; done
length=$(cat "$work"/clean*/length | sort -n | tail -1)
echo "kill trials: $trials, seed $seed, $build build, a play of ${length} s, $jobs at once"

# One trial: its number and the moment of the kill (seconds after the start, or after a
# send's settling).
cat >"$work/trial.sh" <<'TRIAL'
set -uo pipefail
n="$1" moment="$2"
dir="$work/t$n"
mkdir -p "$dir/D"
exec 2>"$dir/stderr"  # the shell's own note of the killed game
python3 "$checker" prepare "$work/fresh/prefs.sqlite3" "$dir/before.sqlite3"
cp "$dir/before.sqlite3" "$dir/D/prefs.sqlite3"
start=$(date +%s.%N)
"$game" --headless --lang en --seed 7 --fixed-dt 0.1 --data-dir "$dir/D" --script "$work/play.txt" \
    >"$dir/log" 2>&1 &
pid=$!
case "$moment" in
    save:*) # K:D, D seconds after the K-th settling's log line: inside its save
        python3 - "$pid" "$dir/log" "${moment#save:}" <<'KILL'
import os, signal, sys, time
pid, log, (k, delay) = int(sys.argv[1]), sys.argv[2], sys.argv[3].split(":")
deadline = time.monotonic() + 120
while time.monotonic() < deadline:
    with open(log, errors="replace") as f:
        if f.read().count("NowPoint =") >= int(k):
            break
    time.sleep(0.0002)
time.sleep(float(delay))
try:
    os.kill(pid, signal.SIGKILL)
except ProcessLookupError:
    pass
KILL
        ;;
    *) sleep "$moment" && kill -KILL "$pid" 2>/dev/null ;;
esac
wait "$pid" 2>/dev/null
status=$?  # 137 when killed, 0 when the play ended first
seconds=$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.2f", e - s }')
# The check reads a copy, so that the new start below meets the files as the kill left them.
mkdir "$dir/copy"
cp "$dir/D/"prefs.sqlite3* "$dir/copy/" 2>/dev/null
python3 "$checker" check "$work/fresh/prefs.sqlite3" "$dir/before.sqlite3" "$dir/copy/prefs.sqlite3" \
    "$seconds" >"$dir/verdict" 2>&1
rc=$?
verdict=$(tr '\n' ' ' <"$dir/verdict")
case "$verdict" in *"|"*) ;; *) [ "$rc" = 0 ] || verdict="$verdict | the check failed" ;; esac
case "$status" in 0 | 137) ;; *) verdict="$verdict | the play ended with status $status" ;; esac
restart=1 aside=0
"$game" --headless --lang en --seed 7 --fixed-dt 0.1 --data-dir "$dir/D" --script "$work/restart.txt" \
    >"$dir/restart.log" 2>&1 || restart=0
grep -q "moved aside" "$dir/restart.log" && aside=1
echo "trial=$n moment=$moment $verdict restart=$restart aside=$aside" | sed 's/ | /\t| /'
case "$verdict" in *"|"*) ;; *) [ "$restart" = 1 ] && [ "$aside" = 0 ] && rm -rf "$dir" ;; esac
exit 0
TRIAL

began=$(date +%s)
python3 - "$trials" "$seed" "$length" <<'MOMENTS' |
import random, sys
trials, seed, length = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3])
r = random.Random(seed)
# One in four kills follows a send's settling by up to 10 ms, to land in its save.
for n in range(1, trials + 1):
    if r.random() < 0.25:
        print(n, f"save:{r.randint(1, 3)}:{r.uniform(0.0, 0.01):.4f}")
    else:
        print(n, f"{r.uniform(0.0, length * 1.05):.3f}")
MOMENTS
    work="$work" game="$game" checker="$checker" xargs -P "$jobs" -n 2 bash "$work/trial.sh" >"$work/results"
took=$(($(date +%s) - began))

awk -v took="$took" -v seed="$seed" '
    { n++ }
    /readable=1/ { readable++ }
    /consistent=1/ { consistent++ }
    /aside=1/ || /restart=0/ { aside += /aside=1/; failedStart += /restart=0/ }
    /lost=1/ { lost++ }
    match($0, /state=[^ \t]+/) { states[substr($0, RSTART + 6, RLENGTH - 6)]++ }
    /state=1_sends,_combination_flag_raised/ { flagAhead++ }
    /\t\|/ || /restart=0/ || /aside=1/ { faults++; if (shown++ < 10) print "  fault: " $0 }
    END {
        printf "trials %d, readable %d, consistent %d, moved aside %d, lost progress %d\n",
            n, readable, consistent, aside, lost
        printf "  restart failed %d, combination flag saved before its send settled %d\n", failedStart, flagAhead
        line = "  left as:"
        for (s in states) line = line " " s " " states[s] ","
        print substr(line, 1, length(line) - 1)
        printf "  faults %d; seed %s; %d s\n", faults, seed, took
        exit faults > 0 ? 1 : 0
    }' "$work/results" && exit 0
trap - EXIT
echo "  the failed trials' folders are kept under $work" >&2
exit 1

#!/usr/bin/env bash
# Plays the debug build of the real game headless under valgrind memcheck through a
# scripted playthrough by name (scripts/plays/memcheck/): a first start and its opening,
# every menu panel and setting, sends with a combination, an ending to its last tap, the
# next run and the ending list. Fails on any memcheck error and on any definitely or
# indirectly lost byte (tests/valgrind.supp names the system libraries' own one-time
# allocations that are not ours).
# Usage: memcheck-play.sh [full|short]
#   full (the default): the opening read through, ten sends, an hour away and a random
#   talk, the ending replayed from the list. short (CI): the opening skipped, three sends,
#   the list shown.
set -euo pipefail
cd "$(dirname "$0")/.."
form="${1:-full}"
case "$form" in
    full) parts="opening.txt menus.txt sends-ten.txt ending.txt" exp=5800 ;;
    short) parts="opening-skipped.txt menus.txt sends-three.txt ending-listed.txt" exp=8600 ;;
    *) echo "usage: memcheck-play.sh [full|short]" >&2 && exit 2 ;;
esac

bash scripts/install-deps.sh >/dev/null
game="$(bash scripts/build-game.sh debug)"
plays="$PWD/scripts/plays/memcheck"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT  # kept when the run failed (see the end)

memcheck() {  # NAME SCRIPT: one run of the game under memcheck on the data folder
    local name="$1" script="$2"
    valgrind --error-exitcode=99 --leak-check=full --show-leak-kinds=definite,indirect \
        --errors-for-leak-kinds=definite,indirect --suppressions="$PWD/tests/valgrind.supp" \
        --num-callers=40 --log-file="$work/$name.valgrind" \
        "$game" --headless --lang en --seed 7 --fixed-dt 0.1 --data-dir "$work/D" --script "$script" \
        --screenshot-dir "$work/shots" >"$work/$name.log" 2>&1
}
summary() {  # NAME: the memcheck figures of that run, on one line
    awk -v name="$1" '
        /ERROR SUMMARY:/ { errors = $4; suppressed = $(NF - 1) + 0 }
        /definitely lost:/ { definite = $4 } /indirectly lost:/ { indirect = $4 }
        /suppressed:/ && /bytes/ { supp = $3 }
        END { printf "  %s: errors %s, definitely lost %s B, indirectly lost %s B, suppressed %s B\n",
                     name, errors, definite == "" ? 0 : definite, indirect == "" ? 0 : indirect, supp == "" ? 0 : supp }
    ' "$work/$1.valgrind"
}
failed=0
check() {  # NAME STATUS
    summary "$1"
    case "$2" in
        0) ;;
        99) failed=1 && echo "  $1: memcheck found errors; see $work/$1.valgrind" >&2 ;;
        *) failed=1 && echo "  $1: the play failed (status $2):" >&2 && tail -5 "$work/$1.log" >&2 ;;
    esac
}

began=$(date +%s)
# The first start makes a fresh store; the play then runs on it, its Money and EXP set
# so that the sends can pay and the last one fills EXP.
printf 'wait 0.5\nquit\n' >"$work/first.txt"
status=0 && memcheck first "$work/first.txt" || status=$?
check first "$status"
python3 - "$work/D/prefs.sqlite3" "$exp" <<'PREPARE'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executemany("UPDATE prefs SET value = ? WHERE key = ?", [(100000, "PrefKey_6"), (int(sys.argv[2]), "PrefKey_4")])
db.commit()
PREPARE
(cd "$plays" && cat $parts) >"$work/play.txt"
status=0 && memcheck play "$work/play.txt" || status=$?
check play "$status"
# The play went all the way: one run ended in an ending, and the next began.
python3 - "$work/D/prefs.sqlite3" <<'ENDED' || failed=1
import sqlite3, sys
prefs = dict(sqlite3.connect(sys.argv[1]).execute("SELECT key, value FROM prefs"))
seen = [k for k, v in prefs.items() if k.startswith("EndingKey_") and v == 1]
if prefs.get("PrefKey_2") != 1 or len(seen) != 1 or prefs.get("PrefKey_1") != 1:
    sys.exit(f"  the play did not end a run and begin the next: loops {prefs.get('PrefKey_2')}, endings {seen}")
ENDED
echo "memcheck playthrough ($form): $(($(date +%s) - began)) s"
[ "$failed" = 0 ] && exit 0
trap - EXIT
echo "  the run's logs are kept under $work" >&2
exit 1

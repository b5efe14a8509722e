#!/usr/bin/env bash
# Measures the CPU share of one core that the game takes in a window under Xvfb
# while nothing on screen moves (goal: under 2 %), over 10 seconds after a
# 2-second settling time. Usage: measure-idle-cpu.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target timeparcel >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat >"$work/measure.sh" <<INNER
set -euo pipefail
"$PWD/build/release/src/timeparcel" --data-dir "$work/data" 2>"$work/log" &
pid=\$!
sleep 2
ticks() { awk '{print \$14 + \$15}' /proc/\$pid/stat; }
t0=\$(ticks); s0=\$(date +%s.%N)
sleep "$seconds"
t1=\$(ticks); s1=\$(date +%s.%N)
kill -TERM \$pid
wait \$pid
echo "\$t0 \$t1 \$s0 \$s1 \$(getconf CLK_TCK)"
INNER
read -r t0 t1 s0 s1 hz < <(xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/measure.sh")
awk -v t0="$t0" -v t1="$t1" -v s0="$s0" -v s1="$s1" -v hz="$hz" 'BEGIN {
  printf "idle window: %.2f %% of one core over %.1f s (%d ticks of 1/%d s)\n", 100 * (t1 - t0) / hz / (s1 - s0), s1 - s0, t1 - t0, hz }'
grep -q "Renderer" "$work/log" && grep -E "Renderer|First frame" "$work/log" | sed 's/^/  /'
if test -f "$work/data/prefs.sqlite3"; then echo "  saved on quit: yes"; else echo "  saved on quit: NO"; fi

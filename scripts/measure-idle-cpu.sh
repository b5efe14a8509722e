#!/usr/bin/env bash
# Measures the CPU share of one core that the game takes in a window under Xvfb,
# over SECONDS (default 10) after SETTLE seconds (default 2). With SAVE, the game
# starts from a copy of that prefs.sqlite3 (e.g. a returning player whose gauges
# animate at first and then rest). Goals: under 2 % while nothing moves, under 10 %
# while the gauges or the money count animate.
# Usage: measure-idle-cpu.sh [SECONDS] [SETTLE] [SAVE]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
settle="${2:-2}"
save="${3:-}"
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target timeparcel >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
if [ -n "$save" ]; then mkdir -p "$work/data" && cp "$save" "$work/data/prefs.sqlite3"; fi

cat >"$work/measure.sh" <<INNER
set -euo pipefail
"$PWD/build/release/src/timeparcel" --data-dir "$work/data" 2>"$work/log" &
pid=\$!
sleep $settle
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
  printf "window: %.2f %% of one core over %.1f s (%d ticks of 1/%d s)\n", 100 * (t1 - t0) / hz / (s1 - s0), s1 - s0, t1 - t0, hz }'
grep -q "Renderer" "$work/log" && grep -E "Renderer|First frame" "$work/log" | sed 's/^/  /'
if test -f "$work/data/prefs.sqlite3"; then echo "  saved on quit: yes"; else echo "  saved on quit: NO"; fi

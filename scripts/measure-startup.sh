#!/usr/bin/env bash
# Measures the real game binary (release build): the time from process start to
# the first presented frame, headless and in a window under Xvfb (goal: under
# 100 ms), and the peak memory of a short run in both forms (goal: under 60 MiB).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target timeparcel tp_bench >/dev/null
bin="$PWD/build/release/src/timeparcel"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'wait 1\nscreenshot first\nquit\n' >"$work/run.txt"

echo "== Process start to first presented frame (mean of 20 runs each)"
xvfb-run -a -s "-screen 0 1280x1024x24" build/release/bench/tp_bench --benchmark_filter=Startup

echo
echo "== Peak memory of a run that waits a second, takes a screenshot and quits"
peak() {  # form, then the command
  local form="$1"
  shift
  local kib
  kib=$("$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}')
  awk -v form="$form" -v kib="$kib" 'BEGIN { printf "%-9s %6.1f MiB\n", form, kib / 1024 }'
}
peak headless /usr/bin/time -v "$bin" --headless --data-dir "$work/d1" --script "$work/run.txt" \
  --screenshot-dir "$work/shots"
peak window xvfb-run -a -s "-screen 0 1280x1024x24" /usr/bin/time -v "$bin" --data-dir "$work/d2" \
  --script "$work/run.txt" --screenshot-dir "$work/shots"

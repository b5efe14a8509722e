#!/usr/bin/env bash
# Measures the real game binary (release build) under Xvfb, on one renderer:
# the time from process start to the first text in the bubble of the talk
# preview of I_AirCleaner_0 at 540 x 960, with the picture cache empty (cold)
# and filled by an earlier start (warm), as the median of 11 starts each; then
# the time to the first presented frame and the peak memory of a short run.
# Usage: scripts/measure-startup.sh [--renderer software|opengl|both]
# TIMEPARCEL_BIN=PATH measures another build of the game (an older one, to compare).
set -euo pipefail
cd "$(dirname "$0")/.."
renderer=software
while [ $# -gt 0 ]; do
  case "$1" in
    --renderer) renderer="${2:?--renderer takes software, opengl or both}"; shift 2 ;;
    --renderer=*) renderer="${1#*=}"; shift ;;
    *) echo "usage: $0 [--renderer software|opengl|both]" >&2; exit 2 ;;
  esac
done
case "$renderer" in
  software | opengl) renderers=("$renderer") ;;
  both) renderers=(software opengl) ;;
  *) echo "$0: --renderer takes software, opengl or both, not \"$renderer\"" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target timeparcel tp_bench >/dev/null
bin="${TIMEPARCEL_BIN:-$PWD/build/release/src/timeparcel}"
export TIMEPARCEL_BIN="$bin"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'wait 1\nscreenshot first\nquit\n' >"$work/run.txt"
xvfb=(xvfb-run -a -s "-screen 0 1280x1024x24")

# software: what the game picks without a GPU (no driver forced); opengl: forced.
with_renderer() {
  local r="$1"
  shift
  if [ "$r" = opengl ]; then
    env SDL_RENDER_DRIVER=opengl "$@"
  else
    env -u SDL_RENDER_DRIVER "$@"
  fi
}

for r in "${renderers[@]}"; do
  echo "== Renderer: $r"
  echo "-- Start to first text in the bubble, I_AirCleaner_0 at 540 x 960 (median of 11 starts)"
  with_renderer "$r" "${xvfb[@]}" build/release/bench/tp_bench --benchmark_filter='FirstText' \
    --benchmark_report_aggregates_only=true 2>/dev/null |
    awk '/_median/ { sub(/\/.*/, "", $1); sub(/BM_FirstText/, "", $1); printf "%-5s %8.1f ms\n", $1, $2 }'

  echo "-- Start to first presented frame, main game (mean of 20 starts; the cache warm after the first)"
  with_renderer "$r" "${xvfb[@]}" build/release/bench/tp_bench \
    --benchmark_filter='StartupToFirstFrameWindow' 2>/dev/null | awk '/^BM_/ { printf "window %8.1f ms\n", $2 }'

  echo "-- Peak memory of a run that waits a second, takes a screenshot and quits"
  kib=$(with_renderer "$r" "${xvfb[@]}" /usr/bin/time -v env XDG_CACHE_HOME="$work/cache" "$bin" \
    --data-dir "$work/d-$r" --script "$work/run.txt" --screenshot-dir "$work/shots" 2>&1 >/dev/null |
    awk -F': ' '/Maximum resident set size/ {print $2}')
  awk -v kib="$kib" 'BEGIN { printf "window %8.1f MiB\n", kib / 1024 }'
  echo
done

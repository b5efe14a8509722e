#!/usr/bin/env bash
# Start to first presented frame of the real binary, headless, over a few runs.
# Usage: bench/FrameStartup.sh [path/to/timeparcel] [runs]
set -euo pipefail
bin=${1:-build/release/src/timeparcel}
runs=${2:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait 0.02\nquit\n' > "$work/script.txt"
for i in $(seq "$runs"); do
    # A fresh data folder each time: the first launch, with its new save.
    start=$(date +%s%N)
    "$bin" --headless --data-dir "$work/data$i" --script "$work/script.txt" 2> "$work/log$i.txt"
    end=$(date +%s%N)
    first=$(sed -n 's/.*First frame presented \([0-9]*\) ms after start.*/\1/p' "$work/log$i.txt")
    echo "run $i: first frame ${first:-?} ms after main, whole run $(( (end - start) / 1000000 )) ms"
done

#!/usr/bin/env bash
# Rebuilds the shipped talk sets (and string tables) from their sources and checks them.
#
#   scripts/build-content.sh [--author PATH] [--out DIR]
#
# --author: the timeparcel-author to use (default: the debug build's, built first if missing).
# --out:    where to write (default: assets); the files go to DIR/Talk/JP.json and so on,
#           so a test can build into a scratch folder and compare with the committed files.
set -euo pipefail
cd "$(dirname "$0")/.."
author=build/debug/src/timeparcel-author
out=assets
while [[ $# -gt 0 ]]; do
  case "$1" in
    --author) author="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    *) echo "usage: scripts/build-content.sh [--author PATH] [--out DIR]" >&2; exit 2 ;;
  esac
done
if [[ ! -x "$author" ]]; then
  cmake --preset debug >/dev/null
  cmake --build --preset debug --target timeparcel-author
fi

talk=assets/Talk/src
mkdir -p "$out/Talk"
"$author" talk build --lang ja --out "$out/Talk/JP.json" --pool "$talk/JP/pool.csv" \
  "$talk/JP/items.csv" "$talk/JP/story.csv" "$talk/JP/purposes.csv"
"$author" talk build --lang en --out "$out/Talk/EN.json" --pool "$talk/EN/pool.csv" \
  "$talk/EN/items.csv" "$talk/EN/story.csv" "$talk/EN/purposes.csv" "$talk/EN/random_fixed.csv"
"$author" talk check "$out/Talk/JP.json"
"$author" talk check "$out/Talk/EN.json"

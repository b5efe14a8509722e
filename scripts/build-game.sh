#!/usr/bin/env bash
# Builds the game with a preset (default release), quietly, and prints the
# binary's path: the measuring and checking scripts run the real game.
#   game="$(bash scripts/build-game.sh [PRESET])"
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" --target timeparcel >/dev/null
echo "$PWD/build/$preset/src/timeparcel"

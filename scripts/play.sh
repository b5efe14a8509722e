#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the game
# (see `timeparcel --help`).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target timeparcel
exec build/release/src/timeparcel "$@"

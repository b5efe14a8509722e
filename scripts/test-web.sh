#!/usr/bin/env bash
# The browser build's tests: builds the game and the test programs for the
# browser, and runs the test programs under node (ctest's emulator). Tests that
# need what a page lacks (other programs, time zones, a sound thread) skip, saying why.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-web.sh --tests
source scripts/web/env.sh
export TP_WEB_PREFIX="$(bash scripts/web/build-libs.sh | tail -1)"
jobs="${TP_WEB_JOBS:-$(nproc)}"
[ "$jobs" -gt 8 ] && jobs=8
ctest --preset web -j "$jobs"
# The browser test drives a real Chromium through the whole opening; on a loaded
# machine its talk reading has once stalled with the game itself fine (the log
# went on to the title). One more try tells that apart from a real fault.
if ! bash scripts/test-browser.sh; then
  echo "test-web: the browser test failed; trying it once more" >&2
  bash scripts/test-browser.sh
fi

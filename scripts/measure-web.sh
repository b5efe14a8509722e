#!/usr/bin/env bash
# Figures of the browser build in headless Chromium: the files' sizes (gzipped
# total), page load to first frame, idle CPU of the browser on the main screen,
# and the save through 20 reloads with a send between each.
#   scripts/measure-web.sh [--runs N] [--reloads N] [--idle-seconds S] [--dpr R]
# Builds the site first (scripts/build-web.sh) unless TP_WEB_SITE names one.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
site="${TP_WEB_SITE:-}"
if [ -z "$site" ]; then
  bash scripts/build-web.sh >/dev/null
  site="$root/build/web/site"
fi
source "$root/scripts/browser-env.sh"
node "$root/tests/browser/measure.js" "$site" "$@"

#!/usr/bin/env bash
# The browser test: plays the built site (build/web/site, from scripts/build-web.sh)
# in Debian's Chromium at a phone's size and writes its screenshots to build/web/shots.
#   scripts/test-browser.sh [SITE_DIR]
# Installs chromium and, once into a cache outside the checkout keyed by the lock
# file, puppeteer-core (without its own browser download).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
site="${1:-$root/build/web/site}"
[ -f "$site/index.html" ] || { echo "test-browser: no site in $site (run scripts/build-web.sh)" >&2; exit 1; }
source "$root/scripts/browser-env.sh"
node "$root/tests/browser/play-test.js" "$site" "$root/build/web/shots"

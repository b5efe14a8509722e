#!/usr/bin/env bash
# Builds the browser version: installs the toolchain, builds the libraries once
# into a cache outside the checkout, builds the `web` preset into build/web and
# writes the finished static site to build/web/site (index.html, the .js, the
# .wasm, the packed data and everything under web/).
#   scripts/build-web.sh          the game
#   scripts/build-web.sh --tests  the game and the test programs (for scripts/test-web.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
tests=OFF
[ "${1:-}" = "--tests" ] && tests=ON

bash scripts/web/install.sh
source scripts/web/env.sh
prefix="$(bash scripts/web/build-libs.sh | tail -1)"
export TP_WEB_PREFIX="$prefix"

jobs="${TP_WEB_JOBS:-$(nproc)}"
[ "$jobs" -gt 8 ] && jobs=8
cmake --preset web -DTP_BUILD_TESTS="$tests" >/dev/null
cmake --build --preset web -j "$jobs" --target timeparcel $([ "$tests" = ON ] && echo all)

build="$root/build/web"
site="$build/site"
rm -rf "$site"
mkdir -p "$site"
cp "$build/src/timeparcel.js" "$build/src/timeparcel.wasm" "$build/src/timeparcel.data" "$site/"
if [ -d web ]; then cp -r web/. "$site/"; fi
# The music the page fetches after the start, and its list.
if [ -d "$build/packed/streamed" ]; then
  cp -r "$build/packed/streamed" "$site/streamed"
  (cd "$site/streamed" && find . -type f | sed 's|^\./||' | sort |
    python3 -c 'import json, sys; print(json.dumps([l.strip() for l in sys.stdin if l.strip()]))') >"$site/streamed.json"
else
  echo '[]' >"$site/streamed.json"
fi
if [ ! -f "$site/index.html" ]; then
  # Until the page of its own exists: the canvas, the loader, nothing else.
  cat >"$site/index.html" <<'HTML'
<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1, user-scalable=no">
<title>Time Parcel</title>
<style>
  html, body { margin: 0; height: 100%; background: #1b1f2a; overflow: hidden; }
  canvas { display: block; width: 100vw; height: 100vh; touch-action: none; }
</style>
</head>
<body>
<canvas id="canvas" oncontextmenu="event.preventDefault()"></canvas>
<script>
  var Module = { canvas: document.getElementById('canvas') };
</script>
<script src="timeparcel.js"></script>
</body>
</html>
HTML
fi
if [ -f "$site/sw.js" ]; then python3 scripts/stamp-web-site.py "$site" >/dev/null; fi
echo "The site is in $site"

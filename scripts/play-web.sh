#!/usr/bin/env bash
# Builds the browser version and serves it on this machine; prints the address.
#   scripts/play-web.sh [PORT]     (default 8080)
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8080}"
bash scripts/build-web.sh
echo "Time Parcel: http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site

# Sourced by the scripts that drive the browser build in Chromium: installs
# chromium and puppeteer-core (once, outside the checkout) and sets NODE_PATH.
browser_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ ! -x /usr/lib/chromium/chromium ] || ! command -v npm >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get -o DPkg::Lock::Timeout=300 update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=300 install -y -qq \
    --no-install-recommends chromium nodejs npm >/dev/null
fi
lock="$browser_root/tests/browser/package-lock.json"
browser_modules="${XDG_CACHE_HOME:-$HOME/.cache}/timeparcel-web/node-$(sha1sum <"$lock" | cut -c1-12)"
if [ ! -f "$browser_modules/.complete" ]; then
  rm -rf "$browser_modules"
  mkdir -p "$browser_modules"
  cp "$browser_root/tests/browser/package.json" "$lock" "$browser_modules/"
  (cd "$browser_modules" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
  touch "$browser_modules/.complete"
fi
export NODE_PATH="$browser_modules/node_modules${NODE_PATH:+:$NODE_PATH}"

# Sourced by the web scripts: the toolchain's environment and the library cache.
# Debian's emscripten links optimised code only when node finds its modules here.
export NODE_PATH=/usr/share/nodejs
export EMCC_SKIP_SANITY_CHECK=1
web_cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/timeparcel-web"

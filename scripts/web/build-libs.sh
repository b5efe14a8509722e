#!/usr/bin/env bash
# Builds the libraries of the browser build (SDL2, SDL2_image, SDL2_ttf with
# freetype, SDL2_mixer, SQLite, GoogleTest) from Debian's source packages with
# emscripten, once, into a cache folder outside the checkout keyed by their
# versions. Prints that folder (the install prefix) on its last line.
# emscripten's own SDL "ports" would download from the internet, which CI cannot.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/env.sh"

sources=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype sqlite3)
key="emscripten-$(dpkg-query -W -f='${Version}' emscripten)"
for s in "${sources[@]}"; do
  v=$(apt-cache showsrc --only-source "$s" | awk '/^Version:/{print $2}' | sort -V | tail -1)
  [ -n "$v" ] || { echo "build-libs: no source package $s (is the deb-src entry there?)" >&2; exit 1; }
  key+="_${s}-${v}"
done
key+="_gtest-$(dpkg-query -W -f='${Version}' googletest)"
# A change of the options below must rebuild too.
key="$(printf '%s %s' "$key" "$(sha1sum <"$0" | cut -c1-12)" | sha1sum | cut -c1-16)"
prefix="$web_cache_root/$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

jobs="${TP_WEB_JOBS:-$(nproc)}"
[ "$jobs" -gt 8 ] && jobs=8
rm -rf "$prefix"
work="$prefix.work"
rm -rf "$work"
mkdir -p "$work" "$prefix"
cd "$work"
echo "Building the browser libraries into $prefix" >&2
apt-get source -qq "${sources[@]}" >/dev/null 2>&1 || apt-get source "${sources[@]}" >&2

common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF)
build() {  # folder, cmake options...
  local dir="$1"; shift
  emcmake cmake -S "$dir" -B "$dir/_build" "${common[@]}" "$@" >"$dir.log" 2>&1 ||
    { tail -30 "$dir.log" >&2; exit 1; }
  cmake --build "$dir/_build" -j "$jobs" >>"$dir.log" 2>&1 && cmake --install "$dir/_build" >>"$dir.log" 2>&1 ||
    { tail -30 "$dir.log" >&2; exit 1; }
}
t0=$SECONDS
# SDL2: the game uses video, events, audio, timers and its renderer; the rest is off.
# No threads: a page has none without cross-origin isolation. Its configure makes
# some 300 checks; linking each through emcc takes most of the time, and compiling
# alone gives the very same SDL_config.h here, so the checks only compile.
build libsdl2-[0-9]*/ -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
  -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF \
  -DSDL_HIDAPI=OFF -DSDL_POWER=OFF -DSDL_DISKAUDIO=OFF -DSDL_CCACHE=OFF
echo "  SDL2 $((SECONDS - t0)) s" >&2; t0=$SECONDS
build freetype-[0-9]*/ -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build libsdl2-ttf-[0-9]*/ -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
img_off=()
for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV; do img_off+=("-DSDL2IMAGE_$f=OFF"); done
build libsdl2-image-[0-9]*/ -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON "${img_off[@]}"
# Ogg music through the stb_vorbis decoder that SDL2_mixer carries in its own
# source: one file, no libogg/libvorbis to build.
build libsdl2-mixer-[0-9]*/ -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF
cp -r /usr/src/googletest gtest
build gtest -Dgtest_disable_pthreads=ON -DBUILD_GMOCK=ON -DCMAKE_CXX_FLAGS=-fwasm-exceptions
echo "  freetype, ttf, image, mixer, googletest $((SECONDS - t0)) s" >&2; t0=$SECONDS
# SQLite: the amalgamation is made by its own configure with the native tclsh,
# then compiled once; one thread, as the page has. The save is one table of keys
# and values: what it never asks for (JSON, UTF-16, tracing, shared cache, blob
# streams ...) is left out, and it is compiled for size, which takes a tenth off
# the page's gzipped wasm. Only options that the amalgamation supports are used.
(cd sqlite3-*/ && ./configure -q >/dev/null 2>&1 && make -s sqlite3.c >/dev/null 2>&1) ||
  { echo "build-libs: the SQLite amalgamation failed" >&2; exit 1; }
sqlite_options=(-DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_JSON -DSQLITE_OMIT_DEPRECATED
  -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_COMPLETE -DSQLITE_OMIT_DECLTYPE
  -DSQLITE_OMIT_GET_TABLE -DSQLITE_OMIT_TCL_VARIABLE -DSQLITE_OMIT_UTF16 -DSQLITE_OMIT_TRACE
  -DSQLITE_OMIT_AUTHORIZATION -DSQLITE_OMIT_INCRBLOB -DSQLITE_DEFAULT_MEMSTATUS=0
  -DSQLITE_DQS=0)
emcc -Os -c sqlite3-*/sqlite3.c -o sqlite3.o "${sqlite_options[@]}"
emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
cp sqlite3-*/sqlite3.h sqlite3-*/sqlite3ext.h "$prefix/include/"
echo "  SQLite $((SECONDS - t0)) s" >&2
cd /
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"

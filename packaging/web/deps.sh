#!/usr/bin/env bash
# Builds the libraries of the browser version once, with Debian's emscripten, from Debian's own
# source packages: SDL2, SDL2_image (stb backend, SVG), SDL2_mixer (WAV), freetype, harfbuzz,
# SDL2_ttf and pugixml, as static libraries installed into DEPS/prefix.
#
# The sources come from the mirror this machine already uses, through a private apt list in
# DEPS/apt: the machine's own apt configuration is not touched. Each library is built once; a
# library is built again only when its build settings in this file change. Deleting DEPS starts
# from scratch.
#
# Usage: packaging/web/deps.sh DEPS        (emcc, emcmake, apt-get and dpkg-source on PATH)
# Afterwards DEPS/env.sh sets EM_CACHE for builds against the libraries. Exits with 3 when a
# source package cannot be fetched (no mirror reachable), 1 when a build fails.
set -euo pipefail

DEPS=$(mkdir -p "$1" && cd "$1" && pwd)
JOBS=$(nproc)
mkdir -p "$DEPS/src" "$DEPS/build" "$DEPS/prefix" "$DEPS/stamps"

# emcc builds missing system libraries (fetch, html5 variants) into its cache: a writable copy
# of Debian's read-only one.
if [ ! -f "$DEPS/em-cache/.copied" ]; then
  echo "web deps: copying emscripten's cache"
  rm -rf "$DEPS/em-cache"
  cp -a /usr/share/emscripten/cache "$DEPS/em-cache"
  touch "$DEPS/em-cache/.copied"
fi
cat > "$DEPS/env.sh" <<EOF
export EM_CACHE="$DEPS/em-cache"
export EM_FROZEN_CACHE=
export NODE_PATH=/usr/share/nodejs
EOF
# shellcheck source=/dev/null
source "$DEPS/env.sh"

# The mirror of this machine's Debian main, and its release.
mirror_and_suite() {
  local codename
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  local mirror
  mirror=$(apt-cache policy 2>/dev/null | awk -v s="$codename/main" '$3 == s && $2 ~ /^https?:/ {print $2; exit}')
  echo "${mirror:-http://deb.debian.org/debian} $codename"
}

APT_DIR="$DEPS/apt"
apt_private() {
  apt-get -q -o Dir::Etc::SourceList="$APT_DIR/sources.list" -o Dir::Etc::SourceParts="$APT_DIR/parts" \
    -o Dir::State::Lists="$APT_DIR/lists" -o Dir::Cache="$APT_DIR/cache" -o Dir::State::Status=/var/lib/dpkg/status \
    -o APT::Sandbox::User="$(id -un)" -o Debug::NoLocking=1 "$@"
}

# Fetches and unpacks one source package into DEPS/src (once); prints its folder.
fetch_source() {
  local pkg=$1 dir
  dir=$(find "$DEPS/src" -mindepth 1 -maxdepth 1 -type d -name "$pkg-[0-9]*" | head -n1)
  if [ -n "$dir" ]; then echo "$dir"; return; fi
  if [ ! -f "$APT_DIR/lists/.updated" ]; then
    mkdir -p "$APT_DIR/lists/partial" "$APT_DIR/cache/archives/partial" "$APT_DIR/parts"
    read -r mirror suite < <(mirror_and_suite)
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main" > "$APT_DIR/sources.list"
    echo "web deps: reading the source index of $mirror $suite" >&2
    apt_private update >&2 && [ -n "$(find "$APT_DIR/lists" -maxdepth 1 -name '*Sources*')" ] ||
      { echo "web deps: cannot read the source index of $mirror $suite" >&2; exit 3; }
    touch "$APT_DIR/lists/.updated"
  fi
  echo "web deps: fetching the source package $pkg" >&2
  (cd "$DEPS/src" && apt_private source "$pkg" >&2) || { echo "web deps: cannot fetch the source package $pkg" >&2; exit 3; }
  dir=$(find "$DEPS/src" -mindepth 1 -maxdepth 1 -type d -name "$pkg-[0-9]*" | head -n1)
  [ -n "$dir" ] || { echo "web deps: $pkg did not unpack" >&2; return 1; }
  echo "$dir"
}

# Configures, builds and installs one CMake project into the prefix, unless it was already built
# with the same settings.
build_cmake() {
  local name=$1 srcpkg=$2; shift 2
  local settings="$srcpkg $*"
  if [ -f "$DEPS/stamps/$name" ] && [ "$(cat "$DEPS/stamps/$name")" = "$settings" ]; then return; fi
  local src
  src=$(fetch_source "$srcpkg")
  echo "web deps: building $name"
  local start=$SECONDS
  rm -rf "$DEPS/build/$name"
  emcmake cmake -S "$src" -B "$DEPS/build/$name" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$DEPS/prefix" \
    -DCMAKE_FIND_ROOT_PATH="$DEPS/prefix" -DCMAKE_PREFIX_PATH="$DEPS/prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" > "$DEPS/build/$name.log" 2>&1 ||
    { tail -n 30 "$DEPS/build/$name.log"; return 1; }
  cmake --build "$DEPS/build/$name" -j"$JOBS" >> "$DEPS/build/$name.log" 2>&1 &&
    cmake --install "$DEPS/build/$name" >> "$DEPS/build/$name.log" 2>&1 ||
    { tail -n 30 "$DEPS/build/$name.log"; return 1; }
  echo "$settings" > "$DEPS/stamps/$name"
  echo "web deps: $name built in $((SECONDS - start)) s"
}

build_cmake sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_UNINSTALL=ON

build_cmake freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

# Text is shaped with harfbuzz, as Debian's desktop SDL2_ttf does: the same kerning, the same widths.
build_cmake harfbuzz harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF \
  -DHB_HAVE_GRAPHITE2=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_TESTS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Threads=ON

build_cmake sdl2_ttf libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON

# PNG and JPEG through stb_image (no libpng), SVG through nanosvg; nothing loaded at run time.
build_cmake sdl2_image libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_BMP=ON \
  -DSDL2IMAGE_GIF=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

# The game's sounds are WAV files.
build_cmake sdl2_mixer libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVE=ON

build_cmake pugixml pugixml -DPUGIXML_BUILD_TESTS=OFF

echo "web deps: ready in $DEPS/prefix"

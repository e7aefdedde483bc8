#!/usr/bin/env bash
# Builds the browser version into build/web/site: installs Debian's emscripten when it is
# missing, builds the libraries once (packaging/web/deps.sh, cached in build/web-deps), then the
# game, incrementally. Used by ./web and ./test.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup.sh

# brotli and gzip make the precompressed copies of the site; python3 packs the assets and finishes the site.
TOB_WEB_PACKAGES=(emscripten dpkg-dev cmake ninja-build nlohmann-json3-dev brotli gzip python3)
tob_install_packages "${TOB_WEB_PACKAGES[@]}"

packaging/web/deps.sh build/web-deps
source build/web-deps/env.sh
prefix="$PWD/build/web-deps/prefix"
# Configured anew when a library was rebuilt since.
if [ ! -f build/web/build.ninja ] || [ -n "$(find build/web-deps/stamps -newer build/web/CMakeCache.txt)" ]; then
  emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOBRISEN_TESTS=OFF \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >/dev/null
fi
cmake --build build/web -- -j"$(nproc)"

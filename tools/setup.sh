#!/usr/bin/env bash
# Set-up shared by ./run and ./test: installs the Debian packages the project needs when they are
# missing, then configures and builds the project incrementally in build/.
#   ./run:  tob_install_packages; tob_build_game build      (the game only)
#   ./test: tob_install_packages "${TOB_PACKAGES[@]}" "${TOB_TEST_PACKAGES[@]}"; tob_build build
# Usage: source tools/setup.sh

# What building and playing the game needs.
TOB_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libpugixml-dev
)
# What the tests need besides.
TOB_TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev  # the fuzz targets (fuzz/): clang with its libFuzzer runtime
  dpkg-dev lintian appstream fonts-comfortaa  # the Debian package: built, checked, and its game run
  xvfb x11-utils  # the window on a real X display (tests/desktop/window.sh)
  python3  # the art generators (tools/artgen) and the check that they write the committed files
)

# Prints the packages of the list given (TOB_PACKAGES when none) that are not installed.
tob_missing_packages() {
  local p missing=()
  [ $# -gt 0 ] || set -- "${TOB_PACKAGES[@]}"
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]}"
}

# Installs the packages of the list given (TOB_PACKAGES when none) that are missing.
tob_install_packages() {
  local missing
  missing=$(tob_missing_packages "$@")
  [ -z "$missing" ] && return 0
  echo "Installing: $missing"
  if [ "$(id -u)" = 0 ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
  else
    echo "These Debian packages are missing. Install them with:" >&2
    echo "  sudo apt-get install $missing" >&2
    return 1
  fi
}

# Configures DIR when it has no build yet (with the cmake arguments given), then builds all of it.
tob_build() {
  local dir="$1"; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null || return 1
  elif [ $# -gt 0 ]; then
    cmake "$dir" "$@" >/dev/null || return 1
  fi
  cmake --build "$dir" -- -j"$(nproc)" || return 1
}

# Builds only the game in DIR; a new build folder is configured without the tests, which need
# packages a player does not.
tob_build_game() {
  local dir="$1"
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DTOBRISEN_TESTS=OFF >/dev/null || return 1
  fi
  cmake --build "$dir" --target tobrisen -- -j"$(nproc)" || return 1
}

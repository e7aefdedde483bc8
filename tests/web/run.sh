#!/usr/bin/env bash
# The browser step of ./test: builds the browser version (packaging/web/build.sh) and plays it
# end to end in headless Chromium (tests/web/game.test.mjs, then webapp.test.mjs: compressed,
# throttled, offline, installable; driven by playwright-core from npm).
# Installs Chromium, emscripten and playwright-core when it can; when one of them cannot be had
# here (no root, no sudo, no registry), the step is skipped with the reason and exits 0.
# Needs the desktop game built in build/ (./test builds it first).
set -uo pipefail
cd "$(dirname "$0")/../.."
source tools/setup.sh

skip() {
  echo "browser test skipped: $*"
  exit 0
}

tob_install_packages chromium || skip "Debian's chromium is not installed (see the line above)"
command -v chromium >/dev/null || skip "no chromium on PATH"
tob_install_packages emscripten dpkg-dev cmake ninja-build nlohmann-json3-dev brotli gzip python3 ||
  skip "the web build's Debian packages are not installed (see the line above)"
command -v npm >/dev/null || tob_install_packages npm || skip "npm is not installed (see the line above)"

# playwright-core as package-lock.json pins it, into tests/web/node_modules (never a browser).
if [ ! -f tests/web/node_modules/playwright-core/package.json ] ||
   [ tests/web/package-lock.json -nt tests/web/node_modules/.package-lock.json ]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error) || skip "playwright-core cannot be installed from npm"
fi

packaging/web/deps.sh build/web-deps
case $? in
  0) ;;
  3) skip "the source packages of the web libraries cannot be fetched" ;;
  *) echo "browser test: the web libraries do not build (logs in build/web-deps/build/)" >&2; exit 1 ;;
esac
packaging/web/build.sh || exit 1

cd tests/web && node --test game.test.mjs && exec node --test webapp.test.mjs

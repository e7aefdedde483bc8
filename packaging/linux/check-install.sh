#!/usr/bin/env bash
# Installs a build into a scratch prefix, moves the prefix, and plays the game from there: an
# installed game finds its assets relative to itself, holds no path of the source tree, and with
# its own assets gone says so instead of playing the tree it was built from.
# Usage: packaging/linux/check-install.sh BUILD      (the ctest test install.moved-prefix)
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "install: $*"; exit 1; }

cmake --install "$build" --prefix "$tmp/first" --strip > "$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; exit 1; }
mv "$tmp/first" "$tmp/moved"
game="$tmp/moved/bin/tobrisen"
if grep -q -a -F "$src" "$game"; then fail "the installed binary holds the source tree's path $src"; fi
[ ! -e "$tmp/moved/bin/tobrisen-source-assets.txt" ] || fail "the build's note was installed"

cd "$tmp"
"$game" --check-assets
cat > title.tob <<'SCRIPT'
wait 7100
expect root.label start
screenshot title.png
SCRIPT
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --headless --ads none --store "$tmp/s.db" \
  --script title.tob --out "$tmp/out" || fail "the moved game did not play its title"
[ -s "$tmp/out/title.png" ] || fail "no screenshot"

rm -r "$tmp/moved/share/tobrisen/assets"
if "$game" --check-assets > damaged.log 2>&1; then fail "the game ran without its assets"; fi
grep -q "cannot find the game's assets" damaged.log || { cat damaged.log; fail "no clear message"; }
if grep -q -F "$src" damaged.log; then cat damaged.log; fail "the game looked in the source tree"; fi
echo "install ok: the moved prefix plays, and without its assets says so"

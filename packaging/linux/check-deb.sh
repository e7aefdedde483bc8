#!/usr/bin/env bash
# Builds the Debian package of a build folder and checks it: the game, its menu entry and its
# icon stand where freedesktop expects them, and the game unpacked from the package checks the
# assets installed beside it (and not those of the source tree).
# Usage: packaging/linux/check-deb.sh BUILD      (the ctest test package.deb)
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$tmp" > "$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; exit 1; }
deb=$(ls "$tmp"/tobrisen_*.deb)
dpkg-deb -x "$deb" "$tmp/root"
for f in usr/bin/tobrisen usr/share/applications/tobrisen.desktop usr/share/icons/hicolor/256x256/apps/tobrisen.png \
         usr/share/tobrisen/assets/manifest.json; do
  [ -e "$tmp/root/$f" ] || { echo "package: $f is missing"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-2.0-0' || { echo "package: no dependency on SDL2"; exit 1; }

game="$tmp/root/usr/bin/tobrisen"
(cd "$tmp" && "$game" --check-assets)
# Without its font the installed copy fails the check: the game read that copy.
rm "$tmp"/root/usr/share/tobrisen/assets/fonts/*.ttf
if (cd "$tmp" && "$game" --check-assets) > /dev/null 2>&1; then
  echo "package: the unpacked game did not check its own installed assets"
  exit 1
fi
echo "package ok: $(basename "$deb")"

#!/usr/bin/env bash
# Builds the Debian package of a build folder and checks it: the game, its menu entry, icons,
# AppStream metadata, manual page, copyright file and changelog stand where Debian and
# freedesktop expect them; the font is Debian's fonts-comfortaa, not a copy; lintian finds
# nothing (where lintian is installed); and the game unpacked from the package, with that font
# beside it, checks the assets installed with it (and not those of the source tree).
# Usage: packaging/linux/check-deb.sh BUILD      (the ctest test package.deb)
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "package: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$tmp" > "$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; exit 1; }
deb=$(ls "$tmp"/tobrisen_*.deb)
dpkg-deb -x "$deb" "$tmp/root"
root="$tmp/root"
for f in usr/games/tobrisen usr/share/applications/tobrisen.desktop \
         usr/share/metainfo/example.tobrisen.tobrisen.metainfo.xml usr/share/man/man6/tobrisen.6.gz \
         usr/share/doc/tobrisen/copyright usr/share/doc/tobrisen/changelog.Debian.gz \
         usr/share/icons/hicolor/scalable/apps/tobrisen.svg usr/share/tobrisen/assets/manifest.json \
         usr/share/tobrisen/assets/icon.png; do
  [ -e "$root/$f" ] || fail "$f is missing"
done
for n in 16 32 48 64 128 256 512; do
  icon="$root/usr/share/icons/hicolor/${n}x$n/apps/tobrisen.png"
  [ -e "$icon" ] || fail "no ${n}x$n icon"
  size=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$size" = "${n}x$n" ] || fail "the ${n}x$n icon is $size"
done
[ ! -e "$root/usr/bin" ] || fail "usr/bin is in the package; a game goes to usr/games"
link=$(readlink "$root/usr/share/tobrisen/assets/fonts/Comfortaa-Bold.ttf") || fail "the font is a copy, not a link"
[ "$link" = ../../../fonts/truetype/comfortaa/Comfortaa-Bold.ttf ] || fail "the font links to $link"
depends=$(dpkg-deb -f "$deb" Depends)
for d in libsdl2-2.0-0 fonts-comfortaa; do
  grep -q "$d" <<< "$depends" || fail "no dependency on $d ($depends)"
done

if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/example.tobrisen.tobrisen.metainfo.xml" > "$tmp/as.log" 2>&1 ||
    { cat "$tmp/as.log"; fail "appstreamcli finds the metadata wrong"; }
fi
if command -v lintian > /dev/null; then
  # Errors and warnings fail; lintian's informational tags are listed only.
  lintian --fail-on error,warning --display-info --info "$deb" > "$tmp/lintian.log" 2>&1 || { cat "$tmp/lintian.log"; fail "lintian"; }
  grep -q . "$tmp/lintian.log" && { echo "lintian notes:"; cat "$tmp/lintian.log"; }
else
  echo "package: lintian is not installed; the package was not linted"
fi

# The font as the font package installs it.
comfortaa=/usr/share/fonts/truetype/comfortaa
[ -e "$comfortaa/Comfortaa-Bold.ttf" ] || fail "fonts-comfortaa is not installed here: cannot run the unpacked game"
mkdir -p "$root/usr/share/fonts/truetype"
ln -s "$comfortaa" "$root/usr/share/fonts/truetype/comfortaa"

game="$root/usr/games/tobrisen"
(cd "$tmp" && "$game" --check-assets)
# With its own assets damaged the unpacked game says so; it never falls back on the source tree.
rm "$root/usr/share/tobrisen/assets/manifest.json"
if (cd "$tmp" && "$game" --check-assets) > "$tmp/damaged.log" 2>&1; then
  fail "the unpacked game did not check its own installed assets"
fi
grep -q "$root/usr/share/tobrisen/assets" "$tmp/damaged.log" || { cat "$tmp/damaged.log"; fail "the damage is not named"; }
if grep -q "$src" "$tmp/damaged.log"; then cat "$tmp/damaged.log"; fail "the unpacked game looked in the source tree"; fi
echo "package ok: $(basename "$deb")"

#!/usr/bin/env bash
# Without a display the game says so in one line and exits 1 at once, instead of playing unseen;
# headless runs need no display.
# Usage: tests/desktop/no-display.sh GAME
set -euo pipefail
game=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy)

set +e
timeout 20 "${nodisplay[@]}" "$game" --store "$tmp/s.db" > "$tmp/out" 2> "$tmp/err"
rc=$?
set -e
[ "$rc" = 1 ] || { cat "$tmp/err"; echo "no-display: the game exited $rc, not 1"; exit 1; }
[ "$(wc -l < "$tmp/err")" = 1 ] || { cat "$tmp/err"; echo "no-display: not one line"; exit 1; }
grep -q "^tobrisen: no display: .*; run with a display, or use --headless --script for tests$" "$tmp/err" ||
  { cat "$tmp/err"; echo "no-display: not the line"; exit 1; }

printf 'wait 100\nexpect root.frame 2\n' > "$tmp/short.tob"
"${nodisplay[@]}" "$game" --headless --ads none --store "$tmp/s.db" --script "$tmp/short.tob" --out "$tmp" ||
  { echo "no-display: a headless script did not run without a display"; exit 1; }
echo "no-display ok: $(cat "$tmp/err")"
